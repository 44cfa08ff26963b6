#pragma once
// Tests and fuzzing runs keep their settings in a folder of their own, so that they never touch the
// user's; nor do they read the build tree's own registration: they register what they need.

#include <QFile>
#include <QTemporaryDir>

namespace testing_support {

inline void UseOwnSettingsFolders(const QTemporaryDir& home)
{
    qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(home.filePath(QStringLiteral("registry"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("BRELLWICK_INSTALLATION_DIR", QFile::encodeName(home.filePath(QStringLiteral("installation"))));
    qunsetenv("BRELLWICK_REGISTRY_READONLY");
}

} // namespace testing_support
