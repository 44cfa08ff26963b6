#include "platform/printsurface/PrintToQueue.h"

#include "platform/printsurface/CupsJob.h"
#include "platform/printsurface/Document.h"
#include "platform/printsurface/PrintPdf.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/SideFileDevice.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The spool, open for reading from its start, closed with this. Raises as a spool that cannot be written
// (as a side file that cannot be read back does).
class SpoolReader {
public:
    SpoolReader(const QString& path, const QString& target)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0)
            exports::CannotWrite(target, errno);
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
    exports::RemoveStaleSideFiles(name, false);   // spools of killed runs
    exports::SideFileDevice spool(name);
    if (!DrawPrintPdf(pages, spool, name))
        return false;
    spool.Complete();
    const SpoolReader reader(spool.FileName(), name);
    return SubmitPdfJob({job.Printer, reader.Fd(), job.JobName, pages.Source.Title, job.Choices, job.Duplex, pages.Sheet},
                        waiting);
}

} // namespace platform
