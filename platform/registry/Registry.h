#pragma once
// The registry as the program sees it: Win32-shaped calls over our own store, one `.reg` text file per root.
//
// HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE each live in a file (places in RegistryLocations.h, text form in
// RegFileFormat.h); HKEY_CLASSES_ROOT is the user's Software\Classes laid over the machine's, and both over
// the Software\Classes of the installation's machine root (the registration that the program's own
// installation or build tree carries; the program never writes it), read user first and written to the
// user's, as for an ordinary user (a value or key found only below the user's is not the user's to delete:
// ERROR_ACCESS_DENIED); the other predefined roots are empty and read-only. Keys and value names are
// case-insensitive and keep their case; values keep their order and exact bytes. Every call sees the files
// as they are on disk now; a write outside a batch writes its file before it returns and reports a failed
// write. Call from one thread at a time.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {

using HKEY = quintptr;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000, HKEY_CURRENT_USER = 0x80000001,
                      HKEY_LOCAL_MACHINE = 0x80000002, HKEY_USERS = 0x80000003,
                      HKEY_PERFORMANCE_DATA = 0x80000004, HKEY_CURRENT_CONFIG = 0x80000005,
                      HKEY_DYN_DATA = 0x80000006;

enum : qint32 {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_MORE_DATA = 234,
    ERROR_NO_MORE_ITEMS = 259,
    ERROR_REGISTRY_IO_FAILED = 1016,
    ERROR_KEY_DELETED = 1018,
};

enum : quint32 {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_QWORD = 11,
};

enum : quint32 {
    KEY_QUERY_VALUE = 0x1,
    KEY_SET_VALUE = 0x2,
    KEY_CREATE_SUB_KEY = 0x4,
    KEY_ENUMERATE_SUB_KEYS = 0x8,
    KEY_NOTIFY = 0x10,
    KEY_CREATE_LINK = 0x20,
    KEY_READ = 0x20019,
    KEY_WRITE = 0x20006,
    KEY_ALL_ACCESS = 0xF003F,
};

enum : quint32 { REG_CREATED_NEW_KEY = 1, REG_OPENED_EXISTING_KEY = 2 };

// A sub-key path uses "\" between names; empty names (doubled, leading or trailing "\") are skipped.
// Opening or creating with write rights (set value, create sub-key, create link, delete) under an unwritable
// root fails with ERROR_ACCESS_DENIED, as for an ordinary user under the local-machine root.
qint32 RegOpenKeyEx(HKEY key, const QString& subKey, quint32 samDesired, HKEY* result);
qint32 RegCreateKeyEx(HKEY key, const QString& subKey, quint32 samDesired, HKEY* result,
                      quint32* disposition = nullptr);
qint32 RegCloseKey(HKEY key);
// The exact stored bytes; the value name "" is the key's default value.
qint32 RegQueryValueEx(HKEY key, const QString& valueName, quint32* type, QByteArray* data);
qint32 RegSetValueEx(HKEY key, const QString& valueName, quint32 type, const QByteArray& data);
qint32 RegDeleteValue(HKEY key, const QString& valueName);
// Fails with ERROR_ACCESS_DENIED while the key has sub-keys, as the platform does.
qint32 RegDeleteKey(HKEY key, const QString& subKey);
// Sub-keys in case-insensitive name order; ERROR_NO_MORE_ITEMS past the last.
qint32 RegEnumKeyEx(HKEY key, quint32 index, QString* name);
// Values in the order they were first written; ERROR_NO_MORE_ITEMS past the last.
qint32 RegEnumValue(HKEY key, quint32 index, QString* name, quint32* type = nullptr, QByteArray* data = nullptr);

// The value as each file the key's root is laid from holds it, first read first (for HKEY_CLASSES_ROOT the
// user's classes, the machine's, the installation's; one file for the other roots), so that a caller can pass
// over an entry that leads nowhere. ERROR_FILE_NOT_FOUND when none holds it.
struct RegistryData {
    quint32 type = REG_NONE;
    QByteArray data;
};
qint32 RegQueryValueLayers(HKEY key, const QString& valueName, QList<RegistryData>* values);

// Whether writes under this root (or a key handle's root) would be accepted now, without writing anything.
bool RegistryRootWritable(HKEY key);

// Where a process that registers libraries (regsvr) keeps their classes: HKEY_CLASSES_ROOT then reads and
// writes that one place alone, so that registering and unregistering see and change nothing else. User: the
// user's classes; Installation: the machine root of the installation in installationFolder, as an installer
// registers machine-wide. Lasts until ReloadRegistryConfiguration.
enum class RegistrationScope { User, Installation };
void SetRegistrationScope(RegistrationScope scope, const QString& installationFolder = {});

// Gathers writes: while at least one batch is alive, writes change memory only and each file is written once
// when the outermost batch ends, and not at all when the batch left it as it was (a value written and deleted
// again, as the root probe does). Inside a batch each file is looked at once, so reads see one state of it
// plus the batch's own changes. Write failures of the files show in Commit(), which ends the batch early.
class RegistryWriteBatch {
public:
    RegistryWriteBatch();
    ~RegistryWriteBatch();
    RegistryWriteBatch(const RegistryWriteBatch&) = delete;
    RegistryWriteBatch& operator=(const RegistryWriteBatch&) = delete;

    // Ends this batch; for the outermost one writes the changed files and returns ERROR_SUCCESS or the first
    // failure (whose changes are then dropped, the store showing the files as they are).
    qint32 Commit();

private:
    bool m_active = true;
};

// Counts the changes of the store's contents that this process has seen: its own writes, reloads, and files
// found changed on disk when read. Lets a cache of registry data tell cheaply that it is still current.
quint64 RegistryChangeCount();

// The root files found damaged and replaced since the last call, each kept as "<file>.bak": the backups' paths.
QStringList TakeRegistryBackupsKept();

// Closes every open key and forgets the loaded files (and the backups kept of them, untold), so that the next
// call reads the environment (BRELLWICK_REGISTRY_DIR, BRELLWICK_REGISTRY_READONLY, XDG_CONFIG_HOME,
// XDG_CONFIG_DIRS) and the files anew.
void ReloadRegistryConfiguration();

} // namespace platform
