/*
 * Keeps named copies of the current font and colour and puts them back on request. Apply searches
 * the recent names, then the names as spelled, then the case-folded store; the first two hold
 * copies, so each change to the store must empty them.
 */
#include "platform/printsurface/PrintStyles.h"

#include "platform/printsurface/SurfaceFonts.h"
#include "platform/vb/VbError.h"

namespace platform {

void PrintStyles::Clear()
{
    m_styles.clear();
    m_byAskedName.clear();
    m_recent.Clear();
}

void PrintStyles::Add(const QString& name, int /*what*/)
{
    m_styles.insert(name.toCaseFolded(), m_fonts.Style());
    m_byAskedName.clear();
    m_recent.Clear();
}

void PrintStyles::Apply(const QString& name)
{
    // Compares the exact spelling, so "Title" and "TITLE" take separate entries for the same
    // style.
    if (const Recent* recent = m_recent.Find([&](const Recent& entry) { return entry.Name == name; })) {
        m_fonts.SetStyle(recent->Style);
        return;
    }
    auto asked = m_byAskedName.constFind(name);
    if (asked == m_byAskedName.constEnd()) {
        const auto found = m_styles.constFind(name.toCaseFolded());
        if (found == m_styles.constEnd())
            throw VbError(vbErrInvalidProcedureCall, QStringLiteral("PrintSurface"),
                          QStringLiteral("There is no style named '%1'").arg(name));
        // Only names that were found are kept, so a style added later is not hidden by an earlier
        // failure.
        asked = m_byAskedName.insert(name, *found);
    }
    m_recent.Remember({name, *asked});
    m_fonts.SetStyle(*asked);
}

} // namespace platform
