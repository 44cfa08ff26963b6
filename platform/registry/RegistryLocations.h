#pragma once
// Where the root files live and which roots may be written, from the environment:
// the user root in $XDG_CONFIG_HOME/Brellwick/ (default ~/.config), the machine root in the first
// $XDG_CONFIG_DIRS entry + /Brellwick/ (default /etc/xdg); BRELLWICK_REGISTRY_DIR puts both in that folder;
// BRELLWICK_REGISTRY_READONLY names the roots that refuse writes ("HKEY_LOCAL_MACHINE", a comma list, "all").
// The installation's machine root holds the registration of the libraries that an installation (or a build
// tree) lays out: registry/HKEY_LOCAL_MACHINE.reg in the running program's folder, or in the folder that
// BRELLWICK_INSTALLATION_DIR names.

#include <QString>
#include <QStringList>

namespace platform::registry {

struct RegistryLocations {
    QString userFile;
    QString machineFile;
    QString installationFile;
    QStringList readOnlyRoots; // upper-case root names, or "ALL"

    static RegistryLocations FromEnvironment();
    bool isReadOnly(const QString& rootName) const;
};

// The machine root of the installation whose program (and libraries) live in installationFolder.
QString InstallationRootFile(const QString& installationFolder);

} // namespace platform::registry
