/*
 * Fixes the contract between a host and the link label: the identifiers a host asks for, the
 * numbers its events carry and the interface it calls through. JumpwireObject implements
 * _Jumpwire, and the registration code publishes the identifiers. Hosts compiled against these
 * values depend on them, so a changed number or a moved member breaks them without any compile
 * error.
 */
#pragma once
// The link label's identities and interfaces, for hosts and for the library itself.

#include "platform/com/Dispatch.h"
#include "platform/vb/OleColor.h"

#include <QFont>
#include <QPixmap>

namespace JumpwireKit {

// The fixed qint32 base lets JumpwireObject convert to and from the plain integers that the widget
// stores, without loss.
enum BackStyles : qint32 { Transparent = 0, Opaque = 1 };
enum Styles : qint32 { Standard = 0, Graphical = 1 };

inline const QString kTypeLibName = QStringLiteral("JumpwireKit");
inline const QString kTypeLibVersion = QStringLiteral("3.0");
inline const QString kProgID = QStringLiteral("JumpwireKit.Jumpwire");
inline constexpr platform::com::GUID LIBID_JumpwireKit{0x7E65892D, 0xF38B, 0x11D2, {0xBC, 0x07, 0x00, 0x55, 0x00, 0x3B, 0x26, 0xDE}};
inline constexpr platform::com::CLSID CLSID_Jumpwire{0x7E65892F, 0xF38B, 0x11D2, {0xBC, 0x07, 0x00, 0x55, 0x00, 0x3B, 0x26, 0xDE}};
inline constexpr platform::com::IID DIID___Jumpwire{0x90CC389A, 0xA05B, 0x11D3, {0xB3, 0xC9, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};

// Dispatch identifiers of the events of __Jumpwire.
enum JumpwireEventId : qint32 { DISPID_Click = 1, DISPID_HyperJump = 2, DISPID_Change = 3, DISPID_Resize = 4 };

// The control's default interface, in its member order.
struct _Jumpwire : platform::com::IDispatch {
    // Differs from DIID___Jumpwire only in the last digit of the first field, 3899 against 389A,
    // so the two are easily confused.
    static constexpr platform::com::IID iid{0x90CC3899, 0xA05B, 0x11D3, {0xB3, 0xC9, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};
    using BaseInterface = platform::com::IDispatch;
    using HRESULT = platform::com::HRESULT;
    using OLE_COLOR = platform::OleColor;

    // Each getter returns its value through the pointer, since the return value is taken by the
    // HRESULT. JumpwireObject answers a null pointer with E_POINTER.
    virtual HRESULT get_BackColor(OLE_COLOR* value) noexcept = 0;
    virtual HRESULT put_BackColor(OLE_COLOR value) noexcept = 0;
    virtual HRESULT get_BackStyle(BackStyles* value) noexcept = 0;
    virtual HRESULT put_BackStyle(BackStyles value) noexcept = 0;
    virtual HRESULT get_Caption(QString* value) noexcept = 0;
    virtual HRESULT put_Caption(const QString& value) noexcept = 0;
    virtual HRESULT get_ForeColor(OLE_COLOR* value) noexcept = 0;
    virtual HRESULT put_ForeColor(OLE_COLOR value) noexcept = 0;
    virtual HRESULT get_Enabled(bool* value) noexcept = 0;
    virtual HRESULT put_Enabled(bool value) noexcept = 0;
    virtual HRESULT get_Font(QFont* value) noexcept = 0;
    virtual HRESULT putref_Font(const QFont& value) noexcept = 0;
    virtual HRESULT get_Hover(bool* value) noexcept = 0;
    virtual HRESULT put_Hover(bool value) noexcept = 0;
    virtual HRESULT get_LinkColor(OLE_COLOR* value) noexcept = 0;
    virtual HRESULT put_LinkColor(OLE_COLOR value) noexcept = 0;
    // A null pixmap is "nothing".
    virtual HRESULT putref_Picture(const QPixmap& value) noexcept = 0;
    // Here the getter follows the setter, the reverse of the other pairs. Keep it so, because the
    // declaration order decides the slot that a compiled caller uses.
    virtual HRESULT get_Picture(QPixmap* value) noexcept = 0;
    virtual HRESULT get_Style(Styles* value) noexcept = 0;
    virtual HRESULT put_Style(Styles value) noexcept = 0;
    virtual HRESULT get_URL(QString* value) noexcept = 0;
    virtual HRESULT put_URL(const QString& value) noexcept = 0;
    virtual HRESULT get_ScaleHeight(qint32* value) noexcept = 0;
    virtual HRESULT get_ScaleWidth(qint32* value) noexcept = 0;
    // The result pointer is required even when the caller has no use for the number.
    virtual HRESULT HyperJump(const QString& URL, qint32* result) noexcept = 0;
    virtual HRESULT Refresh() noexcept = 0;
};

} // namespace JumpwireKit
