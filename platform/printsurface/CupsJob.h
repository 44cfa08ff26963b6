#pragma once
// Handing a finished print file to the print system. A job is drawn into a file of its own first and
// reaches the printer only once every page of it is drawn, so that a job cancelled while it is drawn
// never reaches the printer at all. The file goes with the job request itself, so that a hand-over that
// is cut short (withdrawn, or a scheduler that stops answering) leaves no job behind either.

#include "platform/printsurface/SchedulerConnection.h"

#include <QString>

class QPageLayout;

namespace platform {

struct PrintJob;

struct PdfJob {
    QString Printer;
    int File = -1;           // the PDF, open for reading at its start
    QString JobName;         // as the queue lists the job
    QString DocumentName;    // the document's name within it
    const PrintJob& Choices; // copies, collation and the printer options its dialog chose
    int Duplex = 0;          // a DuplexCode
    const QPageLayout& Layout;
};

// Sends the job and waits for the scheduler to take it, as SchedulerConnection waits. True when it took the
// job; false when the one waiting withdrew it. Raises SchedulerFailure with the scheduler's reason when it
// refuses the job, does not answer or cannot be reached.
bool SubmitPdfJob(const PdfJob& job, const SchedulerConnection::Waiting& waiting);

} // namespace platform
