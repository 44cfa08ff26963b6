#include "platform/printsurface/export/ExportFiles.h"

#include "platform/vb/VbError.h"

#include <QFile>
#include <algorithm>

namespace platform::exports {

namespace {

constexpr qint32 kFileAccessError = 75;   // "Path/File access error"
constexpr qint64 kCopyChunk = 1 << 20;

[[noreturn]] void CannotWrite(const QString& path, const QString& cause)
{
    throw VbError(kFileAccessError, QStringLiteral("PrintSurface"),
                  QStringLiteral("Cannot write the export file '%1': %2").arg(path, cause));
}

} // namespace

QString LocalPath(const QString& target)
{
    QString path = target;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString PageFileName(const QString& target, int page)
{
    const QString path = LocalPath(target);
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype split = dot > nameStart ? dot : path.size();
    return path.left(split) + QString::number(page) + path.mid(split);
}

namespace {

// A file that failed part-way is removed, so no half export is left to open.
class ExportFile {
public:
    explicit ExportFile(const QString& path) : m_file(path) { m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate); }

    void Write(QByteArrayView data)
    {
        if (m_ok && !data.isEmpty())
            m_ok = m_file.write(data.data(), data.size()) == data.size();
    }

    void Close()
    {
        if (m_ok)
            m_ok = m_file.flush();
        const QString cause = m_file.errorString();
        const bool opened = m_file.isOpen();
        m_file.close();
        if (m_ok)
            return;
        if (opened)
            m_file.remove();
        CannotWrite(m_file.fileName(), cause);
    }

    // What was to be written cannot be had: the file goes.
    [[noreturn]] void Abandon(const QString& cause)
    {
        m_file.close();
        m_file.remove();
        CannotWrite(m_file.fileName(), cause);
    }

private:
    QFile m_file;
    bool m_ok = false;
};

} // namespace

ExportSpool::ExportSpool(const QString& target)
    : m_target(LocalPath(target)), m_file(LocalPath(target) + QStringLiteral(".XXXXXX"))
{
    if (!m_file.open())
        Fail();
}

void ExportSpool::Fail() const
{
    CannotWrite(m_target, m_file.errorString());
}

void ExportSpool::Append(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        Fail();
    m_size += bytes.size();
}

void ExportSpool::WriteFile(const QString& path, std::initializer_list<QByteArrayView> head, qint64 from, qint64 to,
                            std::initializer_list<QByteArrayView> tail)
{
    if (!m_file.flush() || !m_file.seek(from))
        Fail();
    ExportFile file(path);
    for (const QByteArrayView& part : head)
        file.Write(part);
    QByteArray chunk;
    for (qint64 at = from; at < to; at += chunk.size()) {
        chunk = m_file.read(std::min(kCopyChunk, to - at));
        if (chunk.isEmpty())
            file.Abandon(m_file.errorString());
        file.Write(chunk);
    }
    for (const QByteArrayView& part : tail)
        file.Write(part);
    file.Close();
    if (!m_file.seek(m_size))
        Fail();
}

} // namespace platform::exports
