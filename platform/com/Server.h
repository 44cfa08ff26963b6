#pragma once
// A library's side of registration and activation: it lists its classes once and gets the four exports
// from PLATFORM_COM_SERVER_EXPORTS, e.g.
//
//   const platform::com::ServerInfo& Server() { static const ServerInfo info{...}; return info; }
//   PLATFORM_COM_SERVER_EXPORTS(Server())

#include "platform/com/ClassFactory.h"

#include <QList>
#include <QString>
#include <dlfcn.h>

namespace platform::com {

struct ServerClass {
    CLSID Clsid;
    QString ProgId;                  // "Faultwise.ErrorTrace"
    CreateInstanceFunction Create;
    bool Control = false;            // an ActiveX control (registered with the Control key)
};

struct ServerInfo {
    QString TypeLibName;             // "Faultwise"
    GUID LibId;
    QString TypeLibVersion;          // "6.1"
    QList<ServerClass> Classes;
};

// Writes or removes the classes' entries under HKEY_CLASSES_ROOT: CLSID\{clsid} with InprocServer32 (the
// library's absolute path, apartment threading), ProgID, TypeLib, Version and Control; the ProgID key with
// its CLSID; TypeLib\{libid}\version. Failures are recorded in the thread's error record.
HRESULT RegisterServer(const ServerInfo& server, const QString& libraryPath) noexcept;
HRESULT UnregisterServer(const ServerInfo& server) noexcept;

namespace detail {

// Built inside the library (libraries are compiled with hidden visibility), so that its class objects
// and locks count for that library.
__attribute__((visibility("hidden"))) inline HRESULT GetClassObject(const ServerInfo& server, const CLSID& clsid,
                                                                    const IID& iid, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (const ServerClass& entry : server.Classes) {
        if (entry.Clsid == clsid)
            return Guarded(QString(), [&]() -> HRESULT { return MakeObject<ClassFactory>(entry.Create)->QueryInterface(iid, object); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

// The absolute path of the library this copy of the function was compiled into.
__attribute__((visibility("hidden"))) inline QString ThisLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ThisLibraryPath), &info) == 0 || !info.dli_fname)
        return {};
    return QString::fromLocal8Bit(info.dli_fname);
}

__attribute__((visibility("hidden"))) inline HRESULT CanUnloadNow()
{
    return LibraryObjectCount() == 0 && LibraryLockCount() == 0 ? S_OK : S_FALSE;
}

} // namespace detail

} // namespace platform::com

// The exports every library has; the loader finds them by these names.
#define PLATFORM_COM_SERVER_EXPORTS(serverInfo)                                                                     \
    extern "C" __attribute__((visibility("default"))) platform::com::HRESULT DllRegisterServer()                   \
    {                                                                                                              \
        return platform::com::RegisterServer(serverInfo, platform::com::detail::ThisLibraryPath());                \
    }                                                                                                              \
    extern "C" __attribute__((visibility("default"))) platform::com::HRESULT DllUnregisterServer()                 \
    {                                                                                                              \
        return platform::com::UnregisterServer(serverInfo);                                                        \
    }                                                                                                              \
    extern "C" __attribute__((visibility("default"))) platform::com::HRESULT DllGetClassObject(                    \
        const platform::com::CLSID& clsid, const platform::com::IID& iid, void** object)                           \
    {                                                                                                              \
        return platform::com::detail::GetClassObject(serverInfo, clsid, iid, object);                                      \
    }                                                                                                              \
    extern "C" __attribute__((visibility("default"))) platform::com::HRESULT DllCanUnloadNow()                     \
    {                                                                                                              \
        return platform::com::detail::CanUnloadNow();                                                              \
    }
