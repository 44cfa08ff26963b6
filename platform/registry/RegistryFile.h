#pragma once
// One root kept in one `.reg` file: read again whenever the file changed on disk, written atomically under a
// lock after laying this process's pending changes over the file's latest content.

#include "platform/registry/RegistryKey.h"
#include "platform/registry/RegistryMutation.h"

#include <QString>

namespace platform::registry {

class RegistryFile {
public:
    // rootName is the section prefix of the file ("HKEY_CURRENT_USER"); an empty filePath keeps the root
    // in memory only.
    RegistryFile(QString rootName, QString filePath, bool readOnly);

    // The tree as the file holds it now, with this process's unwritten changes laid over it.
    const RegistryKey& tree();
    bool writable() const;

    // Applies the change; unless deferred, writes the file at once (failures undo the change).
    qint32 apply(const RegistryMutation& change, bool deferWrite);
    // Writes the unwritten changes, if they change the file at all.
    qint32 flush();

private:
    QString m_rootName;
    QString m_filePath;
    bool m_readOnly;
    RegistryKey m_tree;
};

} // namespace platform::registry
