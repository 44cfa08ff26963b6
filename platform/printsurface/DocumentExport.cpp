/*
 * Drives one exporter through the life of a document: Start creates it when a file is set,
 * PageCompleted feeds it, and Finish closes and drops it. Each step goes through Run, which turns
 * a VbError into false and a kept reason.
 */
#include "platform/printsurface/DocumentExport.h"

#include "platform/printsurface/SurfaceErrors.h"
#include "platform/printsurface/export/Exporters.h"
#include "platform/vb/VbError.h"

namespace platform {

DocumentExport::DocumentExport() = default;
DocumentExport::~DocumentExport() = default;

QString DocumentExport::Navigation(int index) const
{
    if (index < 0 || index > 1)
        InvalidValue(QStringLiteral("navigation bar %1").arg(index));
    return m_navigation[index];
}

void DocumentExport::SetNavigation(int index, const QString& html)
{
    if (index < 0 || index > 1)
        InvalidValue(QStringLiteral("navigation bar %1").arg(index));
    m_navigation[index] = html;
}

template <typename Step>
bool DocumentExport::Run(Step step)
{
    try {
        step();
        return true;
    } catch (const VbError& error) {
        // Without an exporter the later steps do nothing and return true, so one failure is
        // reported once. Exceptions other than VbError pass through to the caller.
        m_exporter.reset();   // removes what it had written
        m_failure = error.Description;
        return false;
    }
}

bool DocumentExport::Start()
{
    m_exporter.reset();
    m_failure.clear();
    m_rtfHeader.clear();   // set per source file: an earlier document's must not head this one
    if (m_file.isEmpty())
        return true;
    // m_exporter is still null here, so a creation that throws leaves no exporter behind.
    return Run([this] { m_exporter = exports::CreateExporter({m_format, m_file, m_navigation}); });
}

bool DocumentExport::PageCompleted(const Document& document, int page)
{
    if (!m_exporter)
        return true;
    return Run([&] { m_exporter->PageCompleted(document, page, m_rtfHeader); });
}

bool DocumentExport::Finish(const Document& document)
{
    if (!m_exporter)
        return true;
    const bool finished = Run([&] { m_exporter->Finish(document); });
    // Dropped after success too, so a PageCompleted before the next Start writes nothing.
    m_exporter.reset();
    return finished;
}

} // namespace platform
