/*
 * Serves a Windows-style registry from a few files, one tree of keys in each. A handle stands for
 * a root, a path and the rights asked for. The calls on a key first pass through Resolve, which
 * looks the handle up, checks its rights and checks that the key still exists. Reads then go
 * through the root's layers from first to last, while changes go to the first layer alone. One
 * Store holds the handles, the loaded files and the batch depth for the whole process, and a
 * change of scope or a reload empties it of handles and files.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryFile.h"
#include "platform/registry/RegistryLocations.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace platform {

namespace {

using registry::RegistryFile;
using registry::RegistryKey;
using registry::RegistryMutation;

constexpr quint32 kDelete = 0x10000, kWriteDac = 0x40000, kWriteOwner = 0x80000;
// Asking for any one of these makes an open or create fail on a root that cannot be written, so
// the caller learns it there and not at the first change.
constexpr quint32 kWriteRights =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | kDelete | kWriteDac | kWriteOwner;

// Holds the path by name and no pointer into a tree, so each call finds the key afresh and a key
// deleted meanwhile is noticed.
struct OpenKey {
    HKEY root;
    QStringList path;
    quint32 access;
};

// Where a key of a root lives: one file and the path inside it. The classes root has up to three, the
// user's first, then the machine's and the installation's (only one while a registration scope is set).
struct Layer {
    RegistryFile* file;
    QStringList path;

    // Null when this layer's file lacks the path, which is normal for the classes root: a key may
    // live in just one of its files.
    const RegistryKey* key() const { return file->tree().find(path); }
};

// An empty result also means "not a predefined root"; resolve() and RegCloseKey tell roots from
// opened handles by it.
QString RootName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    case HKEY_PERFORMANCE_DATA: return QStringLiteral("HKEY_PERFORMANCE_DATA");
    case HKEY_CURRENT_CONFIG: return QStringLiteral("HKEY_CURRENT_CONFIG");
    case HKEY_DYN_DATA: return QStringLiteral("HKEY_DYN_DATA");
    }
    return {};
}

// Names that the file format could not hold.
bool StorableName(const QString& name)
{
    return !name.contains(QChar(0)) && !name.contains(u'\n') && !name.contains(u'\r');
}

// Empty parts are dropped, so "\Software\\App\" gives Software, App, and an empty subkey gives no
// names and addresses the parent key itself.
QStringList SplitPath(const QString& subKey)
{
    return subKey.split(u'\\', Qt::SkipEmptyParts);
}

class Store {
public:
    static Store& Instance()
    {
        static Store store;
        return store;
    }

    // Unwritten changes of a batch still go to the files they were made for.
    void reset()
    {
        for (RegistryFile* file : loadedFiles())
            file->flush();
        // Handles opened before are invalid from here on; the predefined roots still work, as they
        // are not in this table.
        m_handles.clear();
        m_user.reset();
        m_machine.reset();
        m_installation.reset();
        // The next use reads the locations from the environment again.
        m_locations.reset();
        m_scope.reset();
    }

    void setScope(RegistrationScope scope, const QString& installationFolder)
    {
        // Has to come first: it clears the scope and the locations that the next lines set, and
        // drops files that were opened with another path or read-only state.
        reset();
        m_scope = scope;
        if (scope == RegistrationScope::Installation)
            locations().installationFile = registry::InstallationRootFile(installationFolder);
    }

    qint32 resolve(HKEY key, OpenKey* result)
    {
        // A root grants every right here; whether its file can be written is checked separately,
        // in change().
        if (!RootName(key).isEmpty()) {
            *result = {key, {}, KEY_ALL_ACCESS};
            return ERROR_SUCCESS;
        }
        const auto it = m_handles.find(key);
        if (it == m_handles.end())
            return ERROR_INVALID_HANDLE;
        *result = it->second;
        return ERROR_SUCCESS;
    }

    HKEY open(OpenKey key)
    {
        const HKEY handle = m_nextHandle++;
        m_handles.emplace(handle, std::move(key));
        return handle;
    }

    bool close(HKEY key) { return m_handles.erase(key) > 0; }

    // In order of precedence: the first layer takes the changes and hides equal names in those
    // below. A root without a file gives an empty list, so it has no subkeys and cannot be
    // written.
    QList<Layer> layers(HKEY root, const QStringList& path)
    {
        switch (root) {
        case HKEY_CURRENT_USER: return {{&user(), path}};
        case HKEY_LOCAL_MACHINE: return {{&machine(), path}};
        case HKEY_CLASSES_ROOT: {
            // The classes root is a subtree of each file: ".txt" under it is Software\Classes\.txt
            // in the user's file and again in the machine's.
            const QStringList classes = QStringList{QStringLiteral("Software"), QStringLiteral("Classes")} + path;
            QList<Layer> found;
            for (RegistryFile* file : classesFiles())
                found.append({file, classes});
            return found;
        }
        }
        return {};
    }

    bool writable(HKEY root)
    {
        // The classes root can be read-only by itself, even where the user's file under it can be
        // written.
        if (root == HKEY_CLASSES_ROOT && locations().isReadOnly(RootName(root)))
            return false;
        const QList<Layer> found = layers(root, {});
        return !found.isEmpty() && found.first().file->writable();
    }

    bool exists(HKEY root, const QStringList& path)
    {
        // A root itself always exists, even one that no file stands behind.
        if (path.isEmpty())
            return true;
        for (const Layer& layer : layers(root, path)) {
            if (layer.key())
                return true;
        }
        return false;
    }

    // Takes a path relative to the root and rewrites it to the path inside the first layer's file.
    qint32 change(HKEY root, RegistryMutation change)
    {
        const QList<Layer> found = layers(root, change.path);
        if (found.isEmpty() || !writable(root))
            return ERROR_ACCESS_DENIED;
        change.path = found.first().path;
        // While a batch is open the file is told so, and endBatch() flushes it later.
        return found.first().file->apply(change, m_batchDepth > 0);
    }

    void beginBatch()
    {
        // Batches nest, and only the outermost one acts on the files. Those not loaded yet are
        // held by file() when they are first used.
        if (m_batchDepth++ == 0) {
            for (RegistryFile* file : loadedFiles())
                file->holdView(true);
        }
    }

    qint32 endBatch()
    {
        // An inner batch ends with success before anything is flushed; the outcome belongs to the
        // outermost one.
        if (--m_batchDepth > 0)
            return ERROR_SUCCESS;
        qint32 result = ERROR_SUCCESS;
        for (RegistryFile* file : loadedFiles()) {
            file->holdView(false);
            // Every file is flushed even after one has failed, and the first error is the one
            // returned.
            const qint32 flushed = file->flush();
            if (result == ERROR_SUCCESS)
                result = flushed;
        }
        return result;
    }

private:
    // Only files already in use, so that starting or ending a batch or a reset does not load one.
    QList<RegistryFile*> loadedFiles() const
    {
        QList<RegistryFile*> files;
        for (RegistryFile* file : {m_user.get(), m_machine.get(), m_installation.get()}) {
            if (file)
                files.append(file);
        }
        return files;
    }

    registry::RegistryLocations& locations()
    {
        if (!m_locations)
            m_locations = registry::RegistryLocations::FromEnvironment();
        return *m_locations;
    }

    // The files the classes root is laid from, first read first.
    QList<RegistryFile*> classesFiles()
    {
        if (m_scope == RegistrationScope::User)
            return {&user()};
        if (m_scope == RegistrationScope::Installation)
            return {&installation()};
        QList<RegistryFile*> files{&user(), &machine()};
        const QString& installationFile = locations().installationFile;
        // A file that already serves as the user's or the machine's must not be loaded a second
        // time: two trees of it would be held side by side and its values listed twice.
        if (!installationFile.isEmpty() && installationFile != locations().machineFile
            && installationFile != locations().userFile)
            files.append(&installation());
        return files;
    }

    RegistryFile& user()
    {
        return file(m_user, HKEY_CURRENT_USER, locations().userFile, locations().isReadOnly(RootName(HKEY_CURRENT_USER)));
    }
    RegistryFile& machine()
    {
        return file(m_machine, HKEY_LOCAL_MACHINE, locations().machineFile, locations().isReadOnly(RootName(HKEY_LOCAL_MACHINE)));
    }
    // Only an installer registering into it writes the installation's root.
    RegistryFile& installation()
    {
        // The installation's file is written as a machine root, so it carries that root's name.
        return file(m_installation, HKEY_LOCAL_MACHINE, locations().installationFile, m_scope != RegistrationScope::Installation);
    }

    // Path and read-only state count only when the slot is filled; later calls get the same file
    // whatever they pass, until reset() empties the slot.
    RegistryFile& file(std::unique_ptr<RegistryFile>& slot, HKEY root, const QString& path, bool readOnly)
    {
        if (!slot) {
            slot = std::make_unique<RegistryFile>(RootName(root), path, readOnly);
            // A file first used in the middle of a batch joins it, as beginBatch() could not reach
            // it.
            slot->holdView(m_batchDepth > 0);
        }
        return *slot;
    }

    std::optional<registry::RegistryLocations> m_locations;
    std::optional<RegistrationScope> m_scope;
    std::unique_ptr<RegistryFile> m_user;
    std::unique_ptr<RegistryFile> m_machine;
    std::unique_ptr<RegistryFile> m_installation;
    std::map<HKEY, OpenKey> m_handles;
    // Not set back by reset(), so a handle from before it stays invalid and cannot come to name
    // another key.
    HKEY m_nextHandle = 1;
    // Also kept across reset(): a batch object still alive will count it down later.
    int m_batchDepth = 0;
};

// The handle's key as it stands now, checked for the access the call needs.
qint32 Resolve(HKEY key, quint32 access, OpenKey* result)
{
    Store& store = Store::Instance();
    if (const qint32 error = store.resolve(key, result))
        return error;
    // Every right asked for must be there. Callers that pass 0 need none, only a valid handle and
    // a living key.
    if ((result->access & access) != access)
        return ERROR_ACCESS_DENIED;
    if (!store.exists(result->root, result->path))
        return ERROR_KEY_DELETED;
    return ERROR_SUCCESS;
}

} // namespace

qint32 RegOpenKeyEx(HKEY key, const QString& subKey, quint32 samDesired, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = 0;
    OpenKey parent;
    if (const qint32 error = Resolve(key, 0, &parent))
        return error;
    Store& store = Store::Instance();
    // The new handle's rights come from samDesired alone, not from the parent's.
    const QStringList path = parent.path + SplitPath(subKey);
    if (!store.exists(parent.root, path))
        return ERROR_FILE_NOT_FOUND;
    if ((samDesired & kWriteRights) && !store.writable(parent.root))
        return ERROR_ACCESS_DENIED;
    *result = store.open({parent.root, path, samDesired});
    return ERROR_SUCCESS;
}

qint32 RegCreateKeyEx(HKEY key, const QString& subKey, quint32 samDesired, HKEY* result, quint32* disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = 0;
    OpenKey parent;
    if (const qint32 error = Resolve(key, 0, &parent))
        return error;
    const QStringList names = SplitPath(subKey);
    // Checked before anything is created, so a bad name in the middle of a path leaves no keys
    // behind.
    for (const QString& name : names) {
        if (!StorableName(name))
            return ERROR_INVALID_PARAMETER;
    }
    Store& store = Store::Instance();
    const QStringList path = parent.path + names;
    // A key found in any layer counts as existing: one that only the machine's classes have is
    // opened, not created in the user's file.
    const bool existed = store.exists(parent.root, path);
    // An existing key can be opened for reading on a read-only root; creating one always needs a
    // writable root.
    if ((!existed || (samDesired & kWriteRights)) && !store.writable(parent.root))
        return ERROR_ACCESS_DENIED;
    if (!existed) {
        if (const qint32 error = store.change(parent.root, {RegistryMutation::CreateKey, path, {}, 0, {}}))
            return error;
    }
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = store.open({parent.root, path, samDesired});
    return ERROR_SUCCESS;
}

qint32 RegCloseKey(HKEY key)
{
    if (!RootName(key).isEmpty())
        return ERROR_SUCCESS;
    return Store::Instance().close(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

qint32 RegQueryValueEx(HKEY key, const QString& valueName, quint32* type, QByteArray* data)
{
    OpenKey open;
    if (const qint32 error = Resolve(key, KEY_QUERY_VALUE, &open))
        return error;
    // A layer that has the key but not the value is passed over, so values of one key can come
    // from different files.
    for (const Layer& layer : Store::Instance().layers(open.root, open.path)) {
        const RegistryKey* found = layer.key();
        if (const registry::RegistryValue* value = found ? found->value(valueName) : nullptr) {
            if (type)
                *type = value->type;
            if (data)
                *data = value->data;
            return ERROR_SUCCESS;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

qint32 RegSetValueEx(HKEY key, const QString& valueName, quint32 type, const QByteArray& data)
{
    OpenKey open;
    if (const qint32 error = Resolve(key, KEY_SET_VALUE, &open))
        return error;
    if (!StorableName(valueName))
        return ERROR_INVALID_PARAMETER;
    // Goes to the first layer; a value of the same name in a lower one stays and is hidden.
    return Store::Instance().change(open.root, {RegistryMutation::SetValue, open.path, valueName, type, data});
}

qint32 RegDeleteValue(HKEY key, const QString& valueName)
{
    OpenKey open;
    if (const qint32 error = Resolve(key, KEY_SET_VALUE, &open))
        return error;
    Store& store = Store::Instance();
    // Only the first layer can lose the value. If a lower one has it too, reads find that one
    // after the deletion.
    const QList<Layer> found = store.layers(open.root, open.path);
    const RegistryKey* own = found.isEmpty() ? nullptr : found.first().key();
    if (!own || !own->value(valueName)) {
        // Only a layer below has it (the machine's or the installation's classes): not ours to delete.
        const bool elsewhere = RegQueryValueEx(key, valueName, nullptr, nullptr) == ERROR_SUCCESS;
        return elsewhere ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
    }
    return store.change(open.root, {RegistryMutation::DeleteValue, open.path, valueName, 0, {}});
}

qint32 RegDeleteKey(HKEY key, const QString& subKey)
{
    OpenKey parent;
    if (const qint32 error = Resolve(key, 0, &parent))
        return error;
    Store& store = Store::Instance();
    const QStringList path = parent.path + SplitPath(subKey);
    // Only a root has an empty path here; an empty subkey on an opened handle deletes that
    // handle's own key.
    if (path.isEmpty())
        return ERROR_ACCESS_DENIED;
    if (!store.exists(parent.root, path))
        return ERROR_FILE_NOT_FOUND;
    const QList<Layer> found = store.layers(parent.root, path);
    // The list has a first layer, as exists() found the path in one. A key that only lower layers
    // have is refused, not reported missing.
    if (!found.first().key())
        return ERROR_ACCESS_DENIED;
    return store.change(parent.root, {RegistryMutation::DeleteKey, path, {}, 0, {}});
}

qint32 RegEnumKeyEx(HKEY key, quint32 index, QString* name)
{
    OpenKey open;
    if (const qint32 error = Resolve(key, KEY_ENUMERATE_SUB_KEYS, &open))
        return error;
    // Merges the layers' children under their folded names: emplace keeps the first spelling met,
    // the first layer's. The map's order gives the index, and it is rebuilt on each call, so
    // creating or deleting a subkey between calls shifts the later indexes.
    std::map<QString, QString> names;
    for (const Layer& layer : Store::Instance().layers(open.root, open.path)) {
        if (const RegistryKey* found = layer.key()) {
            for (const RegistryKey* child : found->children())
                names.emplace(RegistryKey::fold(child->name()), child->name());
        }
    }
    if (index >= names.size())
        return ERROR_NO_MORE_ITEMS;
    if (name)
        *name = std::next(names.begin(), index)->second;
    return ERROR_SUCCESS;
}

qint32 RegEnumValue(HKEY key, quint32 index, QString* name, quint32* type, QByteArray* data)
{
    OpenKey open;
    if (const qint32 error = Resolve(key, KEY_QUERY_VALUE, &open))
        return error;
    QList<const registry::RegistryValue*> values;
    for (const Layer& layer : Store::Instance().layers(open.root, open.path)) {
        const RegistryKey* found = layer.key();
        for (const registry::RegistryValue& value : found ? found->values() : QList<registry::RegistryValue>{}) {
            // A name already listed hides the same name in a lower layer, whatever its case. With
            // "Path" in the user's file and "PATH" and "Icon" in the machine's, index 0 is Path, 1
            // is Icon, and 2 ends the list.
            const bool shadowed = std::any_of(values.begin(), values.end(), [&](const auto* seen) {
                return seen->name.compare(value.name, Qt::CaseInsensitive) == 0;
            });
            if (!shadowed)
                values.append(&value);
        }
    }
    if (index >= quint32(values.size()))
        return ERROR_NO_MORE_ITEMS;
    const registry::RegistryValue& value = *values[index];
    if (name)
        *name = value.name;
    if (type)
        *type = value.type;
    if (data)
        *data = value.data;
    return ERROR_SUCCESS;
}

// Unlike RegQueryValueEx, gives the value of every layer that has it, the winning one first. With
// no match the list is set empty; when the handle fails it is left as it was.
qint32 RegQueryValueLayers(HKEY key, const QString& valueName, QList<RegistryData>* values)
{
    OpenKey open;
    if (const qint32 error = Resolve(key, KEY_QUERY_VALUE, &open))
        return error;
    QList<RegistryData> found;
    for (const Layer& layer : Store::Instance().layers(open.root, open.path)) {
        const RegistryKey* own = layer.key();
        if (const registry::RegistryValue* value = own ? own->value(valueName) : nullptr)
            found.append({value->type, value->data});
    }
    if (values)
        *values = found;
    return found.isEmpty() ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

// Asks about the root only: the handle's own rights and whether its key still exists do not
// matter. False for an invalid handle.
bool RegistryRootWritable(HKEY key)
{
    OpenKey open;
    Store& store = Store::Instance();
    return store.resolve(key, &open) == ERROR_SUCCESS && store.writable(open.root);
}

RegistryWriteBatch::RegistryWriteBatch()
{
    Store::Instance().beginBatch();
}

RegistryWriteBatch::~RegistryWriteBatch()
{
    // A batch whose scope a failure unwinds still writes what it holds; its own failure then has nobody
    // to be told to, and must not end the program.
    try {
        Commit();
    } catch (...) {
    }
}

// Call it to learn the outcome, which the destructor drops. A second call does nothing and returns
// success.
qint32 RegistryWriteBatch::Commit()
{
    if (!m_active)
        return ERROR_SUCCESS;
    // Cleared before the batch ends, so that if endBatch() throws, the destructor does not count
    // the depth down a second time.
    m_active = false;
    return Store::Instance().endBatch();
}

quint64 RegistryChangeCount()
{
    return registry::RegistryFile::ChangeCount();
}

QStringList TakeRegistryBackupsKept()
{
    return registry::RegistryFile::TakeBackupsKept();
}

void SetRegistrationScope(RegistrationScope scope, const QString& installationFolder)
{
    Store::Instance().setScope(scope, installationFolder);
    // A new scope can change what keys read as without any write, so it is noted as a change, and
    // only once the new scope is in place.
    registry::RegistryFile::NoteChange();
}

void ReloadRegistryConfiguration()
{
    // This also drops a scope set earlier, so the classes root is laid from all its files again.
    Store::Instance().reset();
    registry::RegistryFile::NoteChange();
    // As at a fresh start, nothing is left to tell of the files forgotten.
    registry::RegistryFile::TakeBackupsKept();
}

} // namespace platform
