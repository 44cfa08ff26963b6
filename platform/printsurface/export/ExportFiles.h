#pragma once
// Where exports go: target names, page file names, the body of an export as it grows, and writing the
// finished file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>
#include <initializer_list>

namespace platform::exports {

// The target with both "/" and "\" taken as folder separators.
QString LocalPath(const QString& target);

// The file of page n of a paged export: the target without its extension, n, the extension
// ("out/list.html", 2 -> "out/list2.html"). The extension starts at the name's last dot when
// that is not its first character.
QString PageFileName(const QString& target, int page);

// The body of an export, appended page by page to a temporary file beside the target, so that no export
// holds its output in memory. At the end the target is written from it, with what only the end knows (a
// style sheet, font and colour tables) in front. The temporary file goes with the spool.
class ExportSpool {
public:
    // Raises VbError naming the target when the temporary file cannot be made (a missing or read-only folder).
    explicit ExportSpool(const QString& target);

    // Raises VbError naming the target when the bytes cannot be written.
    void Append(QByteArrayView bytes);
    qint64 Size() const { return m_size; }

    // Writes path as the head parts, the spooled bytes [from, to) and the tail parts. Raises VbError naming
    // the file and the cause, and then leaves no partial file behind.
    void WriteFile(const QString& path, std::initializer_list<QByteArrayView> head, qint64 from, qint64 to,
                   std::initializer_list<QByteArrayView> tail);
    void WriteFile(const QString& path, std::initializer_list<QByteArrayView> head,
                   std::initializer_list<QByteArrayView> tail)
    {
        WriteFile(path, head, 0, m_size, tail);
    }

private:
    [[noreturn]] void Fail() const;

    QString m_target;
    QTemporaryFile m_file;
    qint64 m_size = 0;
};

} // namespace platform::exports
