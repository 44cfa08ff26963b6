/*
 * Points the registry store at a temporary folder before a test and back at the previous one
 * afterwards, so tests neither see each other's keys nor touch real settings. The store takes up
 * its environment variables on a reload, so a reload follows each change to them. Tests reach the
 * data in two ways: through the registry calls, wrapped by the static helpers, or as raw file
 * bytes that bypass the store. Bytes changed behind a store that has already read its files need a
 * reload before they show.
 */
#pragma once
// Each test gets registry files of its own in a fresh folder, and the store reads them anew.

#include "platform/registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class RegistryFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedDir = qgetenv("BRELLWICK_REGISTRY_DIR");
        qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(m_dir.path()));
        // Cleared so that a setting inherited from the shell cannot make writes fail.
        qunsetenv("BRELLWICK_REGISTRY_READONLY");
        platform::ReloadRegistryConfiguration();
    }

    void TearDown() override
    {
        qputenv("BRELLWICK_REGISTRY_DIR", m_savedDir);
        qunsetenv("BRELLWICK_REGISTRY_READONLY");
        // Runs while the temporary folder still exists, since members are destroyed only after
        // TearDown.
        platform::ReloadRegistryConfiguration();
    }

    QString folder() const { return m_dir.path(); }
    QString userFile() const { return m_dir.filePath(QStringLiteral("HKEY_CURRENT_USER.reg")); }
    QString machineFile() const { return m_dir.filePath(QStringLiteral("HKEY_LOCAL_MACHINE.reg")); }

    // A missing file and an empty one both give an empty array.
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteAll(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A failure is recorded without stopping the test, and the handle returned is then normally
    // zero. The caller owns the handle and closes it.
    static platform::HKEY Create(platform::HKEY root, const QString& path, quint32 access = platform::KEY_ALL_ACCESS)
    {
        platform::HKEY key = 0;
        EXPECT_EQ(platform::RegCreateKeyEx(root, path, access, &key), platform::ERROR_SUCCESS) << qPrintable(path);
        return key;
    }

    // Writes one value through a key of its own, as the settings do.
    static qint32 Set(platform::HKEY root, const QString& path, const QString& name, quint32 type,
                      const QByteArray& data)
    {
        platform::HKEY key = 0;
        // ERROR_SUCCESS is zero, so any other result ends the call here, before there is a handle
        // to close.
        if (const qint32 error = platform::RegCreateKeyEx(root, path, platform::KEY_WRITE, &key))
            return error;
        const qint32 result = platform::RegSetValueEx(key, name, type, data);
        platform::RegCloseKey(key);
        return result;
    }

    static qint32 Query(platform::HKEY root, const QString& path, const QString& name, quint32* type,
                        QByteArray* data)
    {
        platform::HKEY key = 0;
        // Opens and never creates, so asking for a missing key leaves the registry unchanged.
        if (const qint32 error = platform::RegOpenKeyEx(root, path, platform::KEY_READ, &key))
            return error;
        const qint32 result = platform::RegQueryValueEx(key, name, type, data);
        platform::RegCloseKey(key);
        return result;
    }

    // Any failure becomes "<missing>", which keeps an absent value apart from an empty one. The
    // type is read but not compared, so numbers and binary data come back as raw bytes too.
    static QByteArray Text(platform::HKEY root, const QString& path, const QString& name)
    {
        QByteArray data;
        quint32 type = 0;
        return Query(root, path, name, &type, &data) == platform::ERROR_SUCCESS ? data : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_savedDir;
};
