#pragma once
// Files and folders that cannot be read: their mode stops an ordinary user; a test run as root reads them
// as an unprivileged user while the scope lasts. What that user must still read (the test's folder, its
// registry) is opened to everyone with OpenToEveryone.

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

class UnprivilegedScope {
public:
    UnprivilegedScope() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~UnprivilegedScope()
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    bool m_wasRoot;
};

// The folder may be searched and its files read by everyone (not its subfolders).
inline void OpenToEveryone(const QString& folder)
{
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        chmod(QFile::encodeName(folder + QLatin1Char('/') + file).constData(), 0644);
    chmod(QFile::encodeName(folder).constData(), 0755);
}

// Takes every right away from the file or folder; true when that worked.
inline bool CloseToEveryone(const QString& path)
{
    return chmod(QFile::encodeName(path).constData(), 0) == 0;
}

} // namespace testing_support
