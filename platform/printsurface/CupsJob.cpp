#include "platform/printsurface/CupsJob.h"

#include "platform/printsurface/PrintJob.h"
#include "platform/printsurface/PrintSurface.h"

#include <QFile>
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
        m_count = cupsAddOption(name.constData(), value.constData(), m_count, &m_options);
    }
    int Count() const { return m_count; }
    cups_option_t* Options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

} // namespace

QString SubmitPdfJob(const QString& printer, const QString& pdf, const QString& title, const PrintJob& job,
                     int duplex, const QPageLayout& layout)
{
    JobOptions options;
    // The printer options the dialog chose first, so that the job's own choices below prevail.
    for (qsizetype index = 0; index + 1 < job.CupsOptions.size(); index += 2)
        options.Add(job.CupsOptions[index].toUtf8(), job.CupsOptions[index + 1].toUtf8());
    options.Add("media", layout.pageSize().key().toUtf8());
    options.Add("sides", SidesOf(duplex));
    if (job.Copies > 1) {
        options.Add("copies", QByteArray::number(job.Copies));
        options.Add("Collate", job.Collate ? "True" : "False");
    }
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), QFile::encodeName(pdf).constData(),
                                  title.toUtf8().constData(), options.Count(), options.Options());
    return id > 0 ? QString() : QString::fromUtf8(cupsLastErrorString());
}

} // namespace platform
