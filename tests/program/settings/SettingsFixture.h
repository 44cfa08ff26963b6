#pragma once
// Settings tests: read and write the registry store directly, and count the store's file writes.

#include "tests/program/common/ProgramTestFixture.h"

#include "platform/registry/Registry.h"

#include <QFileInfo>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace program_test {

using Values = QList<std::pair<QString, QString>>;

inline const QString kBase = QStringLiteral("Software\\Brellwick\\Quillery");

// The values of a key as name and text, in their stored order; empty when the key is missing.
inline Values ValuesOf(platform::HKEY root, const QString& key)
{
    Values values;
    platform::HKEY handle = 0;
    if (platform::RegOpenKeyEx(root, key, platform::KEY_READ, &handle) != platform::ERROR_SUCCESS)
        return values;
    QString name;
    QByteArray data;
    for (quint32 i = 0; platform::RegEnumValue(handle, i, &name, nullptr, &data) == platform::ERROR_SUCCESS; ++i)
        values.append({name, QString::fromUtf8(data)});
    platform::RegCloseKey(handle);
    return values;
}

// Every key below key, as paths relative to it, depth first.
inline QStringList KeyTree(platform::HKEY root, const QString& key, const QString& prefix = {})
{
    QStringList keys;
    platform::HKEY handle = 0;
    if (platform::RegOpenKeyEx(root, key, platform::KEY_READ, &handle) != platform::ERROR_SUCCESS)
        return keys;
    QString name;
    for (quint32 i = 0; platform::RegEnumKeyEx(handle, i, &name) == platform::ERROR_SUCCESS; ++i) {
        const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('\\') + name;
        keys << path << KeyTree(root, key + QLatin1Char('\\') + name, path);
    }
    platform::RegCloseKey(handle);
    return keys;
}

inline void SetRaw(platform::HKEY root, const QString& key, const QString& name, quint32 type, const QByteArray& data)
{
    platform::HKEY handle = 0;
    ASSERT_EQ(platform::RegCreateKeyEx(root, key, platform::KEY_ALL_ACCESS, &handle), platform::ERROR_SUCCESS);
    ASSERT_EQ(platform::RegSetValueEx(handle, name, type, data), platform::ERROR_SUCCESS);
    platform::RegCloseKey(handle);
}

inline void SetText(platform::HKEY root, const QString& key, const QString& name, const QString& text)
{
    SetRaw(root, key, name, platform::REG_SZ, text.toUtf8());
}

// Counts the times a root file is written (each write lands by renaming a finished file onto it).
class FileWriteCounter {
public:
    explicit FileWriteCounter(const QString& file)
        : m_name(QFileInfo(file).fileName().toLocal8Bit()), m_fd(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWriteCounter() { close(m_fd); }

    int Writes()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t length; (length = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && m_name == event->name)
                    ++m_writes;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_writes;
    }

private:
    QByteArray m_name;
    int m_fd;
    int m_writes = 0;
};

using SettingsFixture = ProgramTestFixture;

} // namespace program_test
