/*
 * Registers and unregisters a library's classes and type library under HKEY_CLASSES_ROOT. Both
 * entry points run their body inside Guarded, so a VbError thrown on a failed write, removal or
 * commit leaves as an HRESULT. Each opens a RegistryWriteBatch before its first registry call and
 * commits it after the last. The class and type library key names come from shared helpers, so
 * that removal finds what registration wrote.
 */
#include "platform/com/Server.h"

#include "platform/registry/Registry.h"

#include <QDir>

namespace platform::com {

namespace {

QString ClassKey(const ServerClass& entry)
{
    return QStringLiteral("CLSID\\") + entry.Clsid.ToString();
}

QString TypeLibKey(const ServerInfo& server)
{
    return QStringLiteral("TypeLib\\") + server.LibId.ToString();
}

// Writes a text value under HKEY_CLASSES_ROOT\subKey, creating the key.
void SetText(const QString& subKey, const QString& valueName, const QString& text)
{
    HKEY key = 0;
    qint32 status = RegCreateKeyEx(HKEY_CLASSES_ROOT, subKey, KEY_WRITE, &key);
    if (status == ERROR_SUCCESS) {
        status = RegSetValueEx(key, valueName, REG_SZ, text.toUtf8());
        RegCloseKey(key);
    }
    // Checks both calls at once: status holds the create error, or the write error if the key
    // could be created. The key is closed by now.
    if (status != ERROR_SUCCESS)
        throw VbError(vbErrPermissionDenied, QStringLiteral("DllRegisterServer"),
                      QStringLiteral("Cannot write the registry key HKEY_CLASSES_ROOT\\%1 (error %2)").arg(subKey).arg(status));
}

// For a key whose presence alone is the mark, so it gets no value.
void CreateKey(const QString& subKey)
{
    HKEY key = 0;
    if (RegCreateKeyEx(HKEY_CLASSES_ROOT, subKey, KEY_WRITE, &key) == ERROR_SUCCESS)
        RegCloseKey(key);
}

// Removes a key with everything below it; a missing key is no failure.
qint32 DeleteTree(HKEY parent, const QString& subKey)
{
    HKEY key = 0;
    qint32 status = RegOpenKeyEx(parent, subKey, KEY_ALL_ACCESS, &key);
    if (status == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS)
        return status;
    QStringList children;
    QString name;
    // Names are gathered before anything is deleted, because removing a child while enumerating
    // would shift the indexes and skip siblings.
    for (quint32 index = 0; RegEnumKeyEx(key, index, &name) == ERROR_SUCCESS; ++index)
        children << name;
    // Children go first, so that the key is empty when RegDeleteKey gets it; the first failure
    // stops the walk and leaves this key in place.
    for (const QString& child : children) {
        status = DeleteTree(key, child);
        if (status != ERROR_SUCCESS)
            break;
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return status;
    status = RegDeleteKey(parent, subKey);
    // A key that has vanished since it was opened counts as removed.
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

} // namespace

HRESULT RegisterServer(const ServerInfo& server, const QString& libraryPath) noexcept
{
    return Guarded(QStringLiteral("DllRegisterServer"), [&] {
        // ThisLibraryPath gives an empty path when it fails. A relative one would be resolved
        // against the folder of whichever process loads the library.
        if (libraryPath.isEmpty() || !QDir::isAbsolutePath(libraryPath))
            throw VbError(vbErrFileNotFound, QStringLiteral("DllRegisterServer"),
                          QStringLiteral("The library's own path is unknown"));
        RegistryWriteBatch batch;
        for (const ServerClass& entry : server.Classes) {
            const QString key = ClassKey(entry);
            // An empty value name sets the key's default value.
            SetText(key, QString(), entry.ProgId);
            SetText(key + QStringLiteral("\\InprocServer32"), QString(), libraryPath);
            SetText(key + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"), QStringLiteral("Apartment"));
            SetText(key + QStringLiteral("\\ProgID"), QString(), entry.ProgId);
            SetText(key + QStringLiteral("\\TypeLib"), QString(), server.LibId.ToString());
            SetText(key + QStringLiteral("\\Version"), QString(), server.TypeLibVersion);
            if (entry.Control)
                CreateKey(key + QStringLiteral("\\Control"));
            // The way back from name to class: a ProgID leads to its CLSID, whose key holds the
            // library path.
            SetText(entry.ProgId, QString(), entry.ProgId);
            SetText(entry.ProgId + QStringLiteral("\\CLSID"), QString(), entry.Clsid.ToString());
        }
        SetText(TypeLibKey(server) + QLatin1Char('\\') + server.TypeLibVersion, QString(), server.TypeLibName);
        const qint32 status = batch.Commit();
        if (status != ERROR_SUCCESS)
            throw VbError(vbErrPermissionDenied, QStringLiteral("DllRegisterServer"),
                          QStringLiteral("The registry could not be saved (error %1)").arg(status));
    });
}

HRESULT UnregisterServer(const ServerInfo& server) noexcept
{
    return Guarded(QStringLiteral("DllUnregisterServer"), [&] {
        RegistryWriteBatch batch;
        QStringList keys;
        for (const ServerClass& entry : server.Classes)
            keys << ClassKey(entry) << entry.ProgId;
        // Removes the type library's key whole, with every version below it, while registration
        // writes just one version.
        keys << TypeLibKey(server);
        for (const QString& key : keys) {
            const qint32 status = DeleteTree(HKEY_CLASSES_ROOT, key);
            if (status != ERROR_SUCCESS)
                throw VbError(vbErrPermissionDenied, QStringLiteral("DllUnregisterServer"),
                              QStringLiteral("Cannot remove the registry key HKEY_CLASSES_ROOT\\%1 (error %2)").arg(key).arg(status));
        }
        const qint32 status = batch.Commit();
        if (status != ERROR_SUCCESS)
            throw VbError(vbErrPermissionDenied, QStringLiteral("DllUnregisterServer"),
                          QStringLiteral("The registry could not be saved (error %1)").arg(status));
    });
}

} // namespace platform::com
