#pragma once
// What a caller of the Faultwise library compiles against: the identities of its class and the interface
// _ErrorTrace. Callers create the class by identifier through platform/com and never link the library.

#include "platform/com/Dispatch.h"
#include "platform/com/ErrObject.h"

namespace faultwise {

using platform::com::CLSID;
using platform::com::GUID;
using platform::com::HRESULT;
using platform::com::IID;

inline constexpr GUID LIBID_Faultwise{0x17A81687, 0xB04C, 0x11D4, {0x84, 0x86, 0x00, 0x00, 0xE2, 0x04, 0x53, 0xC8}};
inline constexpr CLSID CLSID_ErrorTrace{0x17A81689, 0xB04C, 0x11D4, {0x84, 0x86, 0x00, 0x00, 0xE2, 0x04, 0x53, 0xC8}};
inline const QString kErrorTraceProgId = QStringLiteral("Faultwise.ErrorTrace");
inline const QString kTypeLibVersion = QStringLiteral("6.1");

enum ERROR_SEVERITY : qint32 { ES_TERMINAL = 1, ES_WARNING = 2 };

// Every member returns an HRESULT; a failure leaves its error in the thread's error record
// (platform::com::ThrowIfFailed turns it back into a VbError).
struct _ErrorTrace : platform::com::IUnknown {
    static constexpr IID iid{0x3917FC06, 0xF2CE, 0x4339, {0xBC, 0xF3, 0xFA, 0x75, 0x2E, 0xD0, 0xA9, 0x8D}};
    using BaseInterface = platform::com::IUnknown;

    // Keeps both objects and names, then sets the stage to strStage.
    virtual HRESULT Context(platform::com::IDispatch* objApp, platform::com::ErrObject* objErr,
                            const QString& ComponentName, const QString& MemberNAme,
                            const QString& strStage = QString()) noexcept = 0;
    virtual HRESULT put_Stage(const QString& value) noexcept = 0;
    // Reports the pending error in the report window and returns when the user has closed it.
    virtual HRESULT ShowError(ERROR_SEVERITY& Severity) noexcept = 0;
    virtual HRESULT SaveError() noexcept = 0;
    virtual HRESULT get_SavedErrorNumber(qint32* value) noexcept = 0;
    virtual HRESULT get_SavedErrorSource(QString* value) noexcept = 0;
    virtual HRESULT get_SavedErrorDescription(QString* value) noexcept = 0;
    // Fails with the saved error.
    virtual HRESULT RethrowSavedError() noexcept = 0;
    virtual HRESULT put_TRACE(bool& value) noexcept = 0;
    virtual HRESULT ReadOption(QString& Key, QString& Keyword, QVariant& Default, QVariant* result) noexcept = 0;
    virtual HRESULT StringToBoolean(const QString& szValue, bool* result) noexcept = 0;
};

} // namespace faultwise
