#pragma once
// Handing a finished print file to the print system. A job is drawn into a file of its own first and
// reaches the printer only once every page of it is drawn, so that a job cancelled while it is drawn
// never reaches the printer at all.

#include <QString>

class QPageLayout;

namespace platform {

struct PrintJob;

// Sends the PDF file to the printer as one job titled title, on paper of the layout, with the job's
// copies, collation, sides and the printer options its dialog chose. The print system's reason when it
// refuses the job; "" when it took it.
QString SubmitPdfJob(const QString& printer, const QString& pdf, const QString& title, const PrintJob& job,
                     int duplex, const QPageLayout& layout);

} // namespace platform
