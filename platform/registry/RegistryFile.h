#pragma once
// One root kept in one `.reg` file. Reads see the file as it is now (a cheap stat tells whether to read it
// again); a write takes the file's lock, reads the file again, lays this process's unwritten changes over it
// and replaces the file atomically (FileReplacement.h), removing what killed writers left behind. A damaged
// file reads as the keys and values before its damage (RegFileFormat.h); the first write replaces it with them
// and this process's changes, keeping it as "<file>.bak", and it stays in place until its replacement is
// renamed over it. A file that cannot be read at all reads as empty.

#include "platform/registry/RegistryKey.h"
#include "platform/registry/RegistryMutation.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::registry {

// What stat tells of a file: enough to see that it was replaced or changed.
struct FileStamp {
    bool exists = false;
    quint64 device = 0, inode = 0, size = 0;
    qint64 modifiedNs = 0, changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

class RegistryFile {
public:
    // rootName is the section prefix in the file ("HKEY_CURRENT_USER").
    RegistryFile(QString rootName, QString filePath, bool readOnly);

    // The tree as the file holds it now, with this process's unwritten changes laid over it.
    const RegistryKey& tree();
    // While held, the file is looked at once only (a batch sees one state of it plus its own changes).
    void holdView(bool hold);
    // Not marked read-only, and the file and its folder may be written.
    bool writable();

    // Applies the change; unless deferred, writes the file at once.
    qint32 apply(const RegistryMutation& change, bool deferWrite);
    // Writes the unwritten changes if they change the file at all. On failure they are dropped, so the tree
    // shows the file as it is, and the error is returned.
    qint32 flush();

    // How many changes of any root's contents this process has seen.
    static quint64 ChangeCount();
    static void NoteChange();
    // The backups of damaged files kept since the last call, as their paths.
    static QStringList TakeBackupsKept();

private:
    void look();
    void refresh();
    void load(const FileStamp& stamp);
    bool seenTooSoon() const;
    bool mayReplaceFile() const;
    // Whether text is what the file holds now.
    bool fileHolds(const QByteArray& text);
    qint32 writeLocked();

    QString m_rootName;
    QString m_filePath;
    bool m_readOnly;
    bool m_loaded = false;
    bool m_damaged = false;
    bool m_holdView = false;
    bool m_lookedWhileHeld = false;
    std::optional<bool> m_writable; // known since the last look at the file
    FileStamp m_stamp;
    qint64 m_loadedAtNs = 0; // wall clock when the file was last read or written
    QByteArray m_fileBytes; // the file as last read or written
    std::optional<QByteArray> m_fileText; // its tree as this store writes it, once asked for
    RegistryKey m_tree;
    QList<RegistryMutation> m_pending;
};

} // namespace platform::registry
