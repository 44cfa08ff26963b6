#include "platform/registry/RegistryFile.h"

#include "platform/registry/Registry.h"

namespace platform::registry {

RegistryFile::RegistryFile(QString rootName, QString filePath, bool readOnly)
    : m_rootName(std::move(rootName)), m_filePath(std::move(filePath)), m_readOnly(readOnly)
{
}

const RegistryKey& RegistryFile::tree()
{
    return m_tree;
}

bool RegistryFile::writable() const
{
    return !m_readOnly;
}

qint32 RegistryFile::apply(const RegistryMutation& change, bool deferWrite)
{
    if (!writable())
        return ERROR_ACCESS_DENIED;
    const qint32 result = ApplyMutation(m_tree, change);
    if (result != ERROR_SUCCESS || deferWrite)
        return result;
    return flush();
}

qint32 RegistryFile::flush()
{
    return ERROR_SUCCESS;
}

} // namespace platform::registry
