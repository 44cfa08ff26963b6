/*
 * Works out from the environment which file holds each root and which roots refuse writes. An
 * override folder comes first, then the XDG entries, then fixed defaults. It only builds paths and
 * does not check that the files exist.
 */
#include "platform/registry/RegistryLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::registry {

namespace {

QString Environment(const char* name)
{
    // An unset variable reads as empty, so callers treat unset and empty alike.
    return QFile::decodeName(qgetenv(name));
}

// The XDG rules: relative entries are ignored, as if unset.
QString FirstAbsolute(const QStringList& candidates, const QString& fallback)
{
    // Splitting an unset list gives one empty entry, which is not absolute, so the fallback is
    // used. With "conf:/opt/xdg" the result is "/opt/xdg".
    for (const QString& candidate : candidates) {
        if (QDir::isAbsolutePath(candidate))
            return candidate;
    }
    return fallback;
}

// Found from the program file itself, which also holds when the program was started through a link.
QString RunningProgramFolder()
{
    // If the link cannot be read, the folder stays empty and so does installationFile.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

} // namespace

QString InstallationRootFile(const QString& installationFolder)
{
    return QDir::cleanPath(installationFolder + QStringLiteral("/registry/HKEY_LOCAL_MACHINE.reg"));
}

RegistryLocations RegistryLocations::FromEnvironment()
{
    RegistryLocations locations;
    QString userDir;
    QString machineDir;
    const QString sharedDir = Environment("BRELLWICK_REGISTRY_DIR");
    if (!sharedDir.isEmpty()) {
        // Both roots can share one folder because their file names differ.
        userDir = machineDir = sharedDir;
    } else {
        userDir = FirstAbsolute({Environment("XDG_CONFIG_HOME")}, QDir::homePath() + QStringLiteral("/.config"))
                  + QStringLiteral("/Brellwick");
        machineDir = FirstAbsolute(Environment("XDG_CONFIG_DIRS").split(u':'), QStringLiteral("/etc/xdg"))
                     + QStringLiteral("/Brellwick");
    }
    locations.userFile = QDir::cleanPath(userDir + QStringLiteral("/HKEY_CURRENT_USER.reg"));
    locations.machineFile = QDir::cleanPath(machineDir + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"));
    QString installationDir = Environment("BRELLWICK_INSTALLATION_DIR");
    if (installationDir.isEmpty())
        installationDir = RunningProgramFolder();
    if (!installationDir.isEmpty())
        locations.installationFile = InstallationRootFile(installationDir);
    // Upper-casing here lets the case-sensitive contains in isReadOnly match: "all,
    // hkey_current_user" is stored as "ALL" and "HKEY_CURRENT_USER".
    for (const QString& root : Environment("BRELLWICK_REGISTRY_READONLY").split(u',', Qt::SkipEmptyParts))
        locations.readOnlyRoots.append(root.trimmed().toUpper());
    return locations;
}

bool RegistryLocations::isReadOnly(const QString& rootName) const
{
    return readOnlyRoots.contains(QStringLiteral("ALL")) || readOnlyRoots.contains(rootName.toUpper());
}

} // namespace platform::registry
