#pragma once
// Creating objects by class identifier or ProgID: the class's InprocServer32 entry under HKEY_CLASSES_ROOT
// names the library (an absolute path), which is loaded and asked for its class object through
// DllGetClassObject. The entries of the user's, the machine's and the installation's roots are tried in that
// order, so a registration whose library is gone gives way to the next. Class objects are kept for the
// process while the registration still names the same library, so unregistering a class makes later
// creations fail.

#include "platform/com/ClassFactory.h"
#include "platform/vb/CoarseClock.h"

#include <QString>

namespace platform::com {

// Error 429 "ActiveX component can't create object": the failure of every creation below.
inline constexpr qint32 kErrCannotCreateObject = vbErrCannotCreateObject;

// The ProgID's class; CO_E_CLASSSTRING when it is not registered.
HRESULT CLSIDFromProgID(const QString& progId, CLSID* clsid) noexcept;
// The ProgID text or a braced class identifier.
HRESULT CLSIDFromString(const QString& text, CLSID* clsid) noexcept;

// On failure the thread's error record holds error 429 with the reason as its description.
HRESULT CoCreateInstance(const CLSID& clsid, const IID& iid, void** object) noexcept;
HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object) noexcept;

// For a caller that needs one class's object on every call: what CoGetClassObject gave, kept while
// CoGetClassObject would still answer from its cache (the registry unchanged in this process, and
// checked again after a while for changes made by another process).
class ClassObjectHolder {
public:
    explicit ClassObjectHolder(const CLSID& clsid) : m_clsid(clsid) {}
    // The class object, held by the holder until a later Get finds it stale. On failure the thread's
    // error record holds error 429.
    HRESULT Get(IClassFactory** factory) noexcept;
    // Whether the class object held is still current, so that Get would hand it out without asking anew:
    // a check without a call into the class's library or a reference taken.
    bool Current() const noexcept;

private:
    CLSID m_clsid;
    ComPtr<IClassFactory> m_factory;
    quint64 m_checkedAtChange = 0;
    CoarseClock::time_point m_checkedAt;
};

// The caller's side: raise VbError 429 when the object cannot be created.
template<class I>
ComPtr<I> CreateInstance(const CLSID& clsid)
{
    ComPtr<I> object;
    ThrowIfFailed(CoCreateInstance(clsid, I::iid, object.PutVoid()));
    return object;
}

// By ProgID or braced class identifier, as CreateObject does.
ComPtr<IUnknown> CreateObject(const QString& progIdOrClsid);

// Self-registration of a library file: loads it and calls its DllRegisterServer or DllUnregisterServer.
// The path must be absolute. Errors are recorded in the thread's error record.
HRESULT RegisterLibrary(const QString& libraryPath) noexcept;
HRESULT UnregisterLibrary(const QString& libraryPath) noexcept;

} // namespace platform::com
