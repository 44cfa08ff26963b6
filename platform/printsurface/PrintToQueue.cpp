#include "platform/printsurface/PrintToQueue.h"

#include "platform/printsurface/CupsJob.h"
#include "platform/printsurface/Document.h"
#include "platform/printsurface/PrintPdf.h"
#include "platform/printsurface/export/SideFileDevice.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The spool, open for reading from its start, closed with this.
class SpoolReader {
public:
    explicit SpoolReader(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw VbError(75, QStringLiteral("PrintSurface"),
                          QStringLiteral("Cannot read the file '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    ~SpoolReader() { ::close(m_fd); }
    SpoolReader(const SpoolReader&) = delete;
    SpoolReader& operator=(const SpoolReader&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

bool PrintToQueue(const PagesToPrint& pages, const QueueJob& job, const SchedulerConnection::Waiting& waiting)
{
    const QString name = QDir(QDir::tempPath()).filePath(QStringLiteral("quillery-print.pdf"));
    exports::SideFileDevice spool(name);
    if (!DrawPrintPdf(pages, spool, name))
        return false;
    spool.Complete();
    const SpoolReader reader(spool.FileName());
    return SubmitPdfJob({job.Printer, reader.Fd(), job.JobName, pages.Source.Title, job.Choices, job.Duplex, pages.Sheet},
                        waiting);
}

} // namespace platform
