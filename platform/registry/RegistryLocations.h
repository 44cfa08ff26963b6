#pragma once
// Where the root files live and which roots may be written, from the environment:
// the user root in $XDG_CONFIG_HOME/Brellwick/ (default ~/.config), the machine root in the first
// $XDG_CONFIG_DIRS entry + /Brellwick/ (default /etc/xdg); BRELLWICK_REGISTRY_DIR puts both in that folder;
// BRELLWICK_REGISTRY_READONLY names the roots that refuse writes ("HKEY_LOCAL_MACHINE", a comma list, "all").

#include <QString>
#include <QStringList>

namespace platform::registry {

struct RegistryLocations {
    QString userFile;
    QString machineFile;
    QStringList readOnlyRoots; // upper-case root names, or "ALL"

    static RegistryLocations FromEnvironment();
    bool isReadOnly(const QString& rootName) const;
};

} // namespace platform::registry
