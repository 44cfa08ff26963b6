/*
 * Turns a finished PDF and the choices made for it into one IPP Print-Job request and sends it to
 * the local scheduler. SubmitPdfJob gathers the options, PrintJobRequest encodes them beside the
 * job's names, and the connection sends the request together with the open file. The answer then
 * decides between true, false and a raised SchedulerFailure.
 */
#include "platform/printsurface/CupsJob.h"

#include "platform/printsurface/PrintJob.h"
#include "platform/printsurface/PrinterCodes.h"

#include <QPageLayout>
#include <cups/cups.h>

namespace platform {

namespace {

const char* SidesOf(int duplex)
{
    switch (duplex) {
    case dupVertical: return "two-sided-long-edge";
    case dupHorizontal: return "two-sided-short-edge";
    default: return "one-sided";
    }
}

// The options of one job, freed with it.
class JobOptions {
public:
    ~JobOptions() { cupsFreeOptions(m_count, m_options); }
    void Add(const QByteArray& name, const QByteArray& value)
    {
        // cupsAddOption may move the array and returns the new count, so both members are updated
        // together. A name already present gets the new value, which is why the order of Add calls
        // matters.
        m_count = cupsAddOption(name.constData(), value.constData(), m_count, &m_options);
    }
    int Count() const { return m_count; }
    cups_option_t* Options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

ipp_t* PrintJobRequest(const PdfJob& job, const JobOptions& options)
{
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     job.Printer.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.JobName.toUtf8().constData());
    if (!job.DocumentName.isEmpty())
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                     job.DocumentName.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    // The same options are passed twice because each call encodes only those that belong to its
    // group. Operation attributes have to come before job attributes in an IPP request.
    cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_JOB);
    return request;
}

} // namespace

bool SubmitPdfJob(const PdfJob& job, const SchedulerConnection::Waiting& waiting)
{
    // CupsOptions holds names and values in turn; a last name without a value is passed over.
    JobOptions options;
    // The printer options the dialog chose first, so that the job's own choices below prevail.
    for (qsizetype index = 0; index + 1 < job.Choices.CupsOptions.size(); index += 2)
        options.Add(job.Choices.CupsOptions[index].toUtf8(), job.Choices.CupsOptions[index + 1].toUtf8());
    options.Add("media", job.Layout.pageSize().key().toUtf8());
    options.Add("sides", SidesOf(job.Duplex));
    if (job.Choices.Copies > 1) {
        options.Add("copies", QByteArray::number(job.Choices.Copies));
        options.Add("Collate", job.Choices.Collate ? "True" : "False");
    }
    SchedulerConnection connection(waiting);
    const SchedulerConnection::Answer answer =
        connection.Ask(PrintJobRequest(job, options), QStringLiteral("/printers/") + job.Printer, job.File);
    if (!answer)
        return false;
    // IPP's success codes, including the one for ignored or substituted attributes, lie below the
    // redirections, so a job taken with such changes still counts as taken.
    if (ippGetStatusCode(answer.get()) >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        throw SchedulerFailure{QString::fromUtf8(cupsLastErrorString())};
    return true;
}

} // namespace platform
