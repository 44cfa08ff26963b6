/*
 * Creates objects from shared libraries that the registry names. A ProgID or a braced text becomes
 * a CLSID, CoGetClassObject finds and loads the library and gets its class factory, and
 * CoCreateInstance has that factory make the object. Factories are kept in a process-wide map, and
 * a ClassObjectHolder keeps one of its own; both ask StillCurrent whether the registration has to
 * be looked up again. The HRESULT functions report failure by their result, while CreateObject
 * throws. Registering a library uses the same loading step but not the map.
 */
#include "platform/com/Activation.h"

#include "platform/registry/Registry.h"
#include "platform/vb/CoarseClock.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <map>

namespace platform::com {

namespace {

using GetClassObjectFunction = HRESULT (*)(const CLSID&, const IID&, void**);
using RegisterFunction = HRESULT (*)();

// LibraryPath decides whether Factory may be kept after a new lookup; the two Checked fields only
// tell when that lookup is due.
struct CachedClass {
    QString LibraryPath;
    ComPtr<IClassFactory> Factory;
    quint64 CheckedAtChange = 0; // the registry's change count when the path was last looked up
    CoarseClock::time_point CheckedAt;
};

// Traced procedures create a tracer per call, so a class's registration is looked up again only after the
// registry changed in this process, or after this long for a change made by another process.
constexpr auto kRegistrationRecheck = std::chrono::milliseconds(250);

// Both conditions must hold: with an unchanged count, a lookup made 249 ms ago still counts and
// one made 250 ms ago does not. A changed count ends it at once, whatever the age.
bool StillCurrent(quint64 checkedAtChange, CoarseClock::time_point checkedAt, CoarseClock::time_point now)
{
    return checkedAtChange == RegistryChangeCount() && now - checkedAt < kRegistrationRecheck;
}

// Class objects of the process, on the one thread that creates objects.
std::map<CLSID, CachedClass>& ClassCache()
{
    static std::map<CLSID, CachedClass> cache;
    return cache;
}

// The default value of HKEY_CLASSES_ROOT\subKey as each root holds it, first read first (the user's, the
// machine's, the installation's); texts only.
QStringList ClassesRootTexts(const QString& subKey)
{
    HKEY key = 0;
    // A key that cannot be opened gives an empty list, which callers treat as "not registered".
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, subKey, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    QList<RegistryData> values;
    RegQueryValueLayers(key, QString(), &values);
    RegCloseKey(key);
    QStringList texts;
    for (RegistryData& value : values) {
        if (value.type != REG_SZ && value.type != REG_EXPAND_SZ)
            continue;
        // Stored texts may end in one or more NULs; they are cut off so that paths compare equal
        // and GUIDs parse.
        while (value.data.endsWith('\0'))
            value.data.chop(1);
        texts.append(QString::fromUtf8(value.data));
    }
    return texts;
}

// Sets the standard "cannot create" error with the reason in parentheses and returns its code, so
// callers can return the call directly.
HRESULT CannotCreate(const QString& source, const QString& reason) noexcept
{
    return SetErrorInfo(kErrCannotCreateObject, source,
                        StandardErrorDescription(kErrCannotCreateObject) + QStringLiteral(" (") + reason + QLatin1Char(')'));
}

// dlopen keeps the library for the process: objects handed out may live as long as it.
void* LoadLibrary(const QString& path, QString* failure)
{
    // dlopen looks up a bare name in the system's library folders and a relative path from the
    // current directory, so only an absolute path names one definite file.
    if (!QDir::isAbsolutePath(path)) {
        *failure = QStringLiteral("the registered library path \"%1\" is not absolute").arg(path);
        return nullptr;
    }
    // RTLD_NOW makes a library with unresolved symbols fail here, with a reason, and not at a
    // later call. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded later, which
    // matters as these libraries export the same names.
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        *failure = QString::fromLocal8Bit(dlerror());
    return library;
}

// The class object from the library at path, or the reason there is none.
ComPtr<IClassFactory> LoadClassFactory(const CLSID& clsid, const QString& path, QString* failure)
{
    void* library = LoadLibrary(path, failure);
    if (!library)
        return {};
    auto getClassObject = reinterpret_cast<GetClassObjectFunction>(dlsym(library, "DllGetClassObject"));
    if (!getClassObject) {
        *failure = QStringLiteral("%1 has no DllGetClassObject").arg(path);
        return {};
    }
    ComPtr<IClassFactory> factory;
    const HRESULT hr = getClassObject(clsid, IClassFactory::iid, factory.PutVoid());
    // A success code with a null factory counts as a failure too, so a returned factory is usable
    // without another check.
    if (FAILED(hr) || !factory) {
        *failure = QStringLiteral("%1 does not provide the class").arg(path);
        return {};
    }
    return factory;
}

// Runs an export that takes no arguments; its name also serves as the source of the errors. The
// catch is needed because an exception leaving a noexcept function would end the process.
HRESULT CallRegistration(const QString& libraryPath, const char* exportName) noexcept
{
    const QString source = QString::fromLatin1(exportName);
    try {
        QString failure;
        void* library = LoadLibrary(libraryPath, &failure);
        if (!library)
            return SetErrorInfo(vbErrFileNotFound, source, failure);
        auto call = reinterpret_cast<RegisterFunction>(dlsym(library, exportName));
        if (!call)
            return SetErrorInfo(453, source, QStringLiteral("Can't find DLL entry point %1 in %2").arg(source, libraryPath));
        return call();
    } catch (...) {
        return ResultOfCurrentException(source);
    }
}

} // namespace

HRESULT CLSIDFromProgID(const QString& progId, CLSID* clsid) noexcept
{
    if (!clsid)
        return E_POINTER;
    try {
        // The name becomes part of a registry path, where a backslash would lead to some other
        // key.
        if (progId.isEmpty() || progId.contains(QLatin1Char('\\')))
            return CO_E_CLASSSTRING;
        const QStringList texts = ClassesRootTexts(progId + QStringLiteral("\\CLSID"));
        // Only the first root's text is tried: if it is no GUID, the call fails without asking the
        // next root.
        const std::optional<GUID> guid = texts.isEmpty() ? std::nullopt : GUID::Parse(texts.first());
        if (!guid)
            return CO_E_CLASSSTRING;
        *clsid = *guid;
        return S_OK;
    } catch (...) {
        return ResultOfCurrentException(progId);
    }
}

HRESULT CLSIDFromString(const QString& text, CLSID* clsid) noexcept
{
    if (!clsid)
        return E_POINTER;
    // A leading brace settles the matter: such a text is parsed as a GUID and never tried as a
    // ProgID.
    if (text.trimmed().startsWith(QLatin1Char('{'))) {
        const std::optional<GUID> guid = GUID::Parse(text);
        if (!guid)
            return CO_E_CLASSSTRING;
        *clsid = *guid;
        return S_OK;
    }
    return CLSIDFromProgID(text, clsid);
}

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    try {
        // Taken before the registry is read, so the recheck interval runs from the start of the
        // lookup.
        const auto now = CoarseClock::now();
        auto cached = ClassCache().find(clsid);
        if (cached != ClassCache().end() && StillCurrent(cached->second.CheckedAtChange, cached->second.CheckedAt, now))
            return cached->second.Factory->QueryInterface(iid, object);

        const QString source = clsid.ToString();
        QStringList paths = ClassesRootTexts(QStringLiteral("CLSID\\%1\\InprocServer32").arg(source));
        // An empty default value counts as no registration in that root.
        paths.removeAll(QString());
        if (paths.isEmpty())
            return CannotCreate(source, QStringLiteral("class not registered"));
        // A registration whose library is gone or broken gives way to the next root's.
        QString firstFailure;
        for (const QString& path : std::as_const(paths)) {
            // When the path is the one already cached, the factory is kept and only its stamps are
            // renewed. A different path, say /b/x.so after /a/x.so, loads the new library and
            // replaces the entry; if that load fails, the old entry stays but is used only if a
            // later root still names its path.
            if (cached == ClassCache().end() || cached->second.LibraryPath != path) {
                QString failure;
                const ComPtr<IClassFactory> factory = LoadClassFactory(clsid, path, &failure);
                if (!factory) {
                    if (firstFailure.isEmpty())
                        firstFailure = failure;
                    continue;
                }
                // The zero stamps are placeholders, overwritten just below.
                cached = ClassCache().insert_or_assign(clsid, CachedClass{path, factory, 0, {}}).first;
            }
            cached->second.CheckedAtChange = RegistryChangeCount();
            cached->second.CheckedAt = now;
            return cached->second.Factory->QueryInterface(iid, object);
        }
        // No path gave a factory; the reason reported is that of the first root, which would have
        // taken precedence.
        return CannotCreate(source, firstFailure);
    } catch (...) {
        return ResultOfCurrentException(clsid.ToString());
    }
}

bool ClassObjectHolder::Current() const noexcept
{
    return m_factory && StillCurrent(m_checkedAtChange, m_checkedAt, CoarseClock::now());
}

// The pointer handed out is the holder's own, with no reference added here. A caller that needs it
// beyond the holder's next refresh or the holder's life must take its own reference.
HRESULT ClassObjectHolder::Get(IClassFactory** factory) noexcept
{
    if (!factory)
        return E_POINTER;
    *factory = nullptr;
    const auto now = CoarseClock::now();
    if (!m_factory || !StillCurrent(m_checkedAtChange, m_checkedAt, now)) {
        // Dropped before the lookup, so that a failure leaves the holder empty and the next call
        // tries again instead of using an outdated factory.
        m_factory.Reset();
        ComPtr<IClassFactory> fresh;
        const HRESULT hr = CoGetClassObject(m_clsid, IClassFactory::iid, fresh.PutVoid());
        if (FAILED(hr))
            return hr;
        m_factory = fresh;
        m_checkedAtChange = RegistryChangeCount();
        m_checkedAt = now;
    }
    *factory = m_factory.Get();
    return S_OK;
}

HRESULT CoCreateInstance(const CLSID& clsid, const IID& iid, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    ComPtr<IClassFactory> factory;
    const HRESULT hr = CoGetClassObject(clsid, IClassFactory::iid, factory.PutVoid());
    if (FAILED(hr))
        return hr;
    // The null first argument means that the object is created on its own, not aggregated into an
    // outer one.
    const HRESULT created = factory->CreateInstance(nullptr, iid, object);
    if (SUCCEEDED(created))
        return created;
    // Keep the class's own error (a failing constructor), but a missing interface is a failed creation.
    if (created == E_NOINTERFACE)
        return CannotCreate(clsid.ToString(), QStringLiteral("the class lacks the interface %1").arg(iid.ToString()));
    return created;
}

ComPtr<IUnknown> CreateObject(const QString& progIdOrClsid)
{
    CLSID clsid;
    // Whatever made the text unusable, the caller sees the one "cannot create object" error, with
    // the given text as its source.
    if (FAILED(CLSIDFromString(progIdOrClsid, &clsid)))
        throw VbError(kErrCannotCreateObject, progIdOrClsid,
                      StandardErrorDescription(kErrCannotCreateObject) + QStringLiteral(" (class not registered)"));
    ComPtr<IUnknown> object;
    ThrowIfFailed(CoCreateInstance(clsid, IUnknown::iid, object.PutVoid()));
    return object;
}

HRESULT RegisterLibrary(const QString& libraryPath) noexcept
{
    return CallRegistration(libraryPath, "DllRegisterServer");
}

HRESULT UnregisterLibrary(const QString& libraryPath) noexcept
{
    // Removing the registration does not unload the library, which stays in the process as after
    // any other load.
    return CallRegistration(libraryPath, "DllUnregisterServer");
}

} // namespace platform::com
