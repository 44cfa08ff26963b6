/*
 * Carries out one recorded change on a root's tree. The same change may run twice, first on the
 * tree in memory and again over a freshly loaded file, so each case copes with keys that have come
 * or gone in between.
 */
#include "platform/registry/RegistryMutation.h"

#include "platform/registry/Registry.h"

namespace platform::registry {

qint32 ApplyMutation(RegistryKey& root, const RegistryMutation& change)
{
    // A deeper key would make the file unreadable as a whole.
    if (change.path.size() > kMaxKeyDepth)
        return ERROR_INVALID_PARAMETER;
    switch (change.kind) {
    case RegistryMutation::CreateKey:
        root.ensurePath(change.path);
        return ERROR_SUCCESS;
    case RegistryMutation::SetValue:
        // Missing keys on the path are made, so a replay restores a key that another process
        // deleted.
        root.ensurePath(change.path).setValue(change.name, change.type, change.data);
        return ERROR_SUCCESS;
    case RegistryMutation::DeleteValue: {
        RegistryKey* key = root.find(change.path);
        return key && key->removeValue(change.name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    }
    case RegistryMutation::DeleteKey: {
        // An empty path means the root itself, which has no parent to remove it from.
        if (change.path.isEmpty())
            return ERROR_ACCESS_DENIED;
        RegistryKey* parent = root.find(change.path.first(change.path.size() - 1));
        const RegistryKey* key = parent ? parent->child(change.path.last()) : nullptr;
        if (!key)
            return ERROR_FILE_NOT_FOUND;
        if (key->childCount() > 0)
            return ERROR_ACCESS_DENIED;
        parent->removeChild(change.path.last());
        return ERROR_SUCCESS;
    }
    }
    return ERROR_INVALID_PARAMETER;
}

} // namespace platform::registry
