#include "platform/printsurface/export/ExportFiles.h"

#include "platform/vb/VbError.h"

#include <QFile>

namespace platform::exports {

namespace {
constexpr qint32 kFileAccessError = 75;   // "Path/File access error"
}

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
        throw VbError(kFileAccessError, QStringLiteral("PrintSurface"),
                      QStringLiteral("Cannot write the export file '%1': %2").arg(m_file.fileName(), cause));
    }

private:
    QFile m_file;
    bool m_ok = false;
};

} // namespace

void WriteExportFile(const QString& path, std::initializer_list<QByteArrayView> parts)
{
    ExportFile file(path);
    for (const QByteArrayView& part : parts)
        file.Write(part);
    file.Close();
}

void WriteExportFile(const QString& path, const QByteArrayView& head, const std::vector<QByteArray>& body,
                     const QByteArrayView& tail)
{
    ExportFile file(path);
    file.Write(head);
    for (const QByteArray& part : body)
        file.Write(part);
    file.Write(tail);
    file.Close();
}

} // namespace platform::exports
