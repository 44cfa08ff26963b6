#pragma once
// Replacing a root file whole: the new contents go to a temporary file beside it, "<name>.tmp-XXXXXX"
// (six letters or digits), which is flushed to disk and renamed onto the file. Until the rename the file is
// the old one, whole; a replacement that fails or is never committed removes its temporary file. A symbolic
// link is followed, so the file it names is replaced and the link stays.
//
// The system calls go through the program's file layer (platform/files), which tests replace to fail one of
// them as a full disk or a lost permission would.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform::registry {

class FileReplacement {
public:
    explicit FileReplacement(const QString& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The file that the rename replaces: the path with its symbolic links followed.
    const QString& target() const { return m_target; }

    // Writes the contents to the temporary file and flushes them to disk; the platform's error number.
    qint32 write(const QByteArray& contents);
    // Renames the written temporary file onto the target.
    qint32 commit();

private:
    // A descriptor of a new temporary file, or -1 with errno set.
    int createTemporary();

    QString m_target;
    QByteArray m_temporary; // encoded path, empty while there is none
};

// Removes temporary files of replacements of this file that are older than a minute: left behind by a
// writer that was killed. A live writer's file is younger; nothing else matches the name.
void RemoveStaleTemporaries(const QString& path);

} // namespace platform::registry
