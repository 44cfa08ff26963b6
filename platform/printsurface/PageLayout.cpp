/*
 * Keeps the sheet, margins and columns consistent as they change one by one. Setters check a value
 * before storing it, and those that affect the columns then rebuild the grid through Regrid. The
 * paper is stored in portrait form, and the orientation decides which side counts as width. A page
 * takes its sheet from NewPage and the rest from WriteTo, so a new page needs both.
 */
#include "platform/printsurface/PageLayout.h"

#include "platform/printsurface/PaperTable.h"
#include "platform/printsurface/SurfaceErrors.h"

#include <QPageLayout>

namespace platform {

void PageLayout::Regrid()
{
    // Width() depends on paper and orientation, so this has to run after the new values are
    // stored.
    m_grid = ColumnGrid::Of(Width(), m_marginLeft, m_marginRight, m_columns, kColumnSpacing);
}

void PageLayout::SetPaperSize(int code)
{
    // The custom code brings no size of its own: the current one stays, and with it the grid.
    if (code == kPaperCustom) {
        m_paperSize = code;
        return;
    }
    const std::optional<QPageSize> paper = StandardPaper(code);
    // An unknown code is refused before any member is touched, so the old paper stays complete.
    if (!paper)
        InvalidValue(QStringLiteral("paper size %1").arg(code));
    const QSizeF twips = PaperSizeTwips(*paper);
    m_paperSize = code;
    m_paperWidth = twips.width();
    m_paperHeight = twips.height();
    Regrid();
}

void PageLayout::SetOrientation(int orientation)
{
    if (orientation != orPortrait && orientation != orLandscape)
        InvalidValue(QStringLiteral("orientation %1").arg(orientation));
    m_orientation = orientation;
    Regrid();
}

void PageLayout::SetWidth(double twips)
{
    RequireLength(twips, QStringLiteral("page width"));
    if (twips == 0)
        InvalidValue(QStringLiteral("page width 0"));
    // The given width is that of the sheet as it lies. In landscape it is the portrait height that
    // changes: a width of 15840 goes into m_paperHeight.
    m_paperSize = kPaperCustom;
    (m_orientation == orLandscape ? m_paperHeight : m_paperWidth) = twips;
    Regrid();
}

void PageLayout::SetHeight(double twips)
{
    RequireLength(twips, QStringLiteral("page height"));
    if (twips == 0)
        InvalidValue(QStringLiteral("page height 0"));
    // The mirror image of SetWidth: in landscape the height is the portrait width.
    m_paperSize = kPaperCustom;
    (m_orientation == orLandscape ? m_paperWidth : m_paperHeight) = twips;
    Regrid();
}

void PageLayout::SetMarginLeft(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    m_marginLeft = twips;
    Regrid();
}

void PageLayout::SetMarginTop(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    // Columns run from side to side and do not depend on this margin, so the grid stays as it is.
    m_marginTop = twips;
}

void PageLayout::SetMarginRight(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    m_marginRight = twips;
    Regrid();
}

void PageLayout::SetMarginBottom(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    m_marginBottom = twips;
}

void PageLayout::SetColumns(int columns)
{
    if (columns < 1)
        InvalidValue(QStringLiteral("columns %1").arg(columns));
    m_columns = columns;
    Regrid();
}

QPageLayout PageLayout::Sheet() const
{
    // A point is 20 twips, so 12240 twips become 612 points. ExactMatch keeps Qt from swapping a
    // custom size for a standard one close to it. The size goes in as portrait because QPageLayout
    // turns it by the orientation, and the margins are zero because the recorded coordinates
    // already start at the sheet's corner.
    const std::optional<QPageSize> paper = StandardPaper(m_paperSize);
    return QPageLayout(paper ? *paper
                             : QPageSize(QSizeF(m_paperWidth / 20.0, m_paperHeight / 20.0), QPageSize::Point,
                                         QString(), QPageSize::ExactMatch),
                       m_orientation == orLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

Page PageLayout::NewPage() const
{
    // Margins, columns and border are not set here; they can still change while the page is
    // current and come through WriteTo.
    Page page;
    page.Width = Width();
    page.Height = Height();
    page.PaperSize = m_paperSize;
    page.Orientation = m_orientation;
    page.ColumnSpacing = kColumnSpacing;
    return page;
}

void PageLayout::WriteTo(Page& page) const
{
    // The sheet's size and orientation are left alone, so a paper change does not alter a page
    // already begun.
    page.MarginLeft = m_marginLeft;
    page.MarginTop = m_marginTop;
    page.MarginRight = m_marginRight;
    page.MarginBottom = m_marginBottom;
    page.Columns = m_columns;
    page.Border = m_border;
}

} // namespace platform
