/*
 * Checks a font size before it is stored, so a refused one leaves the style as it was, and copies
 * the current values into a page.
 */
#include "platform/printsurface/HeaderFooter.h"

#include "platform/printsurface/SurfaceErrors.h"

namespace platform {

bool HeaderFooter::SetFontSize(double points)
{
    RequireFontSize(points);
    return Change(m_style.FontSize, points);
}

void HeaderFooter::WriteTo(Page& page, Document& document) const
{
    page.Header = m_header;
    page.Footer = m_footer;
    // The page keeps only an index; the style itself lives in the document, which is why the
    // document is needed here.
    page.HeaderStyle = document.StyleIndex(m_style);
    page.HeaderFlag = m_flag;
}

} // namespace platform
