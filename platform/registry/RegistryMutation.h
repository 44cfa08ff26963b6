#pragma once
// One change to a root's tree. Changes are kept until written, so that they can be laid again over a file
// that another process rewrote in the meantime.

#include "platform/registry/RegistryKey.h"

namespace platform::registry {

struct RegistryMutation {
    enum Kind { CreateKey, SetValue, DeleteValue, DeleteKey };
    Kind kind;
    QStringList path;
    QString name;
    quint32 type = 0;
    QByteArray data;
};

} // namespace platform::registry

// Moved as bytes when a batch's list of changes grows.
Q_DECLARE_TYPEINFO(platform::registry::RegistryMutation, Q_RELOCATABLE_TYPE);

namespace platform::registry {

// Applies the change and returns the platform's error number (0, 2 for a missing key or value, 5 for a key
// that still has sub-keys, 87 for a key deeper than kMaxKeyDepth); a failed change leaves the tree as it was.
qint32 ApplyMutation(RegistryKey& root, const RegistryMutation& change);

} // namespace platform::registry
