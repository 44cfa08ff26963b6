#pragma once
// Printing to a queue of the print system: the pages are drawn into a spool file of the temporary folder
// and handed over once the file is whole; a spool that could not be written whole never reaches the queue.

#include "platform/printsurface/SchedulerConnection.h"

#include <QString>

namespace platform {

struct PagesToPrint;
struct PrintJob;

struct QueueJob {
    QString Printer;
    QString JobName;
    const PrintJob& Choices;
    int Duplex = 0;          // a DuplexCode
};

// False when the job was withdrawn, while drawn or while the scheduler was waited for. Raises VbError naming
// the spool file and the system's reason when it cannot be written, and SchedulerFailure when the
// scheduler refuses the job, does not answer or cannot be reached.
bool PrintToQueue(const PagesToPrint& pages, const QueueJob& job, const SchedulerConnection::Waiting& waiting);

} // namespace platform
