#pragma once
// One value of a key: its name (compared without regard to case, its case kept), type and exact bytes.

#include <QByteArray>
#include <QString>

namespace platform::registry {

struct RegistryValue {
    QString name;
    quint32 type = 0;
    QByteArray data;
};

} // namespace platform::registry

// Moved as bytes when a key's list of values grows.
Q_DECLARE_TYPEINFO(platform::registry::RegistryValue, Q_RELOCATABLE_TYPE);
