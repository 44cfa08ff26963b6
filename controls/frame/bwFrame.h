#pragma once
// The caption frame's identities and interface, for hosts and for the library itself.

#include "platform/com/Dispatch.h"

#include <QFont>

namespace bwFrame {

inline const QString kTypeLibName = QStringLiteral("bwFrame");
inline const QString kTypeLibVersion = QStringLiteral("1.1");
inline const QString kProgID = QStringLiteral("bwFrame.Frame");
inline constexpr platform::com::GUID LIBID_bwFrame{0xDAC73117, 0xFF15, 0x44ED, {0x84, 0x8D, 0xB8, 0x46, 0xCE, 0x0D, 0x08, 0x30}};
inline constexpr platform::com::CLSID CLSID_Frame{0x9B64C040, 0xC2F8, 0x4190, {0x8D, 0xC3, 0x4E, 0x77, 0x26, 0xA2, 0x1C, 0xE0}};
// The event interface; the frame raises no events.
inline constexpr platform::com::IID DIID___Frame{0x9401E513, 0x4195, 0x42B4, {0x81, 0x98, 0x9A, 0xCE, 0xBC, 0x4E, 0x87, 0xB2}};

// The control's default interface, in its member order.
struct _Frame : platform::com::IDispatch {
    static constexpr platform::com::IID iid{0x04FB4A31, 0x046D, 0x497D, {0x91, 0x3E, 0x83, 0x68, 0x1B, 0x28, 0x06, 0x0B}};
    using BaseInterface = platform::com::IDispatch;
    using HRESULT = platform::com::HRESULT;

    virtual HRESULT get_Alignment(qint16* value) noexcept = 0;
    virtual HRESULT put_Alignment(qint16 value) noexcept = 0;
    virtual HRESULT get_Caption(QString* value) noexcept = 0;
    virtual HRESULT put_Caption(const QString& value) noexcept = 0;
    virtual HRESULT get_Font(QFont* value) noexcept = 0;
    virtual HRESULT putref_Font(const QFont& value) noexcept = 0;
    // Fails with error 393 while the host runs.
    virtual HRESULT get_BottomLineVisible(bool* value) noexcept = 0;
    virtual HRESULT put_BottomLineVisible(bool value) noexcept = 0;
};

} // namespace bwFrame
