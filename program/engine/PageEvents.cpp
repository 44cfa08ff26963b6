/*
 * Furnishes the pages and columns of the current print surface while they are being built. NewPage
 * and NewColumn have the connection lines adjusted and move the cursor to the start of the text
 * area; NewPage also draws the watermark and sets header, footer and border. PrepareNewPage works
 * from the other side: it asks the code processor for a break and then sets the header and footer
 * itself. The watermark picture is kept from page to page, so StartRun has to come before the
 * first page of a run.
 */
#include "program/engine/PageEvents.h"

#include "program/common/Application.h"
#include "program/common/AtScopeEnd.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/basMain_PageFurniture.h"
#include "program/engine/VbText.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsDrawConnections.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// The procedures belong to the preview window, which owns the page events.
const QString kModule = QStringLiteral("frmPreview");

// A picture box sizes itself at the screen's 96 dots per inch.
constexpr double kPictureTwipsPerPixel = 15;

bool CoverSheetIsSet() { return !vbtext::IsBlankText(SettingsInForce().CoverSheetFileName); }

// Cover sheet and contents pages carry no header or footer: true, with both blanked, on those.
bool BlankOnCoverOrContents(platform::PrintSurface& surface)
{
    if (g_lPrintSection != 2 && g_lPrintSection != 3)
        return false;
    surface.SetHeader(QString());
    surface.SetFooter(QString());
    return true;
}

} // namespace

PageEvents& PageEvents::Instance()
{
    static PageEvents events;
    return events;
}

// Forgetting the file name makes PrintWaterMark decode again even when the path is the same as in
// the last run, so a picture replaced on disk in between is picked up.
void PageEvents::StartRun()
{
    m_waterMarkFile.clear();
    m_waterMark = QImage();
    m_waterMarkMissingTold = false;
}

void PageEvents::NewPage()
{
    Traced(kModule, QStringLiteral("vsPrinter_NewPage"), [this](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (surface.PageCount() > 0)
            clsDrawConnections::Instance().AdjustCoordinates(clsDrawConnections::arNewPage);
        PrintWaterMark();
        PrintPageHeaderFooter();
        // The condition covers the whole test before the question mark: with a cover sheet set and
        // one page counted the border is 0, and from the second page on it is the setting again.
        surface.SetPageBorder(CoverSheetIsSet() && surface.PageCount() == 1 ? 0 : SettingsInForce().PageBorder);
        // Refreshed first, because the next line reads the left edge of the text area.
        surface.RefreshTextArea();
        surface.SetCurrentX(surface.TextAreaLeft());
        surface.SetCurrentY(surface.MarginTop());
        surface.SetColumnLine(1);
    });
}

void PageEvents::NewColumn()
{
    Traced(kModule, QStringLiteral("VSPrinter_NewColumn"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        surface.RefreshTextArea();
        surface.SetCurrentX(surface.TextAreaLeft());
        // Column 1 is left out here: the lines that run on to a new page are adjusted in NewPage.
        if (surface.CurrentColumn() >= 2)
            clsDrawConnections::Instance().AdjustCoordinates(clsDrawConnections::arNewColumn);
    });
}

void PageEvents::PrepareNewPage()
{
    // A call that arrives while a page is being prepared returns at once, so one break cannot set
    // off another.
    if (m_preparingPage)
        return;
    Traced(kModule, QStringLiteral("PrepareNewPage"), [this](Tracer&) {
        m_preparingPage = true;
        // Lowers the flag also when a step below throws. The object lives as long as the process,
        // so a flag left standing would turn every later call into a no-op.
        const auto release = AtScopeEnd([this] { m_preparingPage = false; });
        platform::PrintSurface& surface = CurrentPrinter();
        // Indent and page number are read before the break: the indent is put back afterwards, and
        // the page number tells a new page from a mere new column.
        const double indentLeft = surface.IndentLeft();
        const int page = surface.CurrentPage();
        const bool pageBegun = surface.ColumnLine() >= 2 || surface.CurrentColumn() >= 2;
        bool pageOnly = false;
        clsCodeProcessor::Instance().NewPageOrColumn(pageOnly);
        // The header and footer name the file the page starts with: a further column of a page already
        // begun keeps them, whatever file comes next.
        if (!pageBegun || surface.CurrentPage() != page)
            PrintHeaderAndFooter();
        surface.SetCurrentY(surface.MarginTop());
        surface.SetIndentLeft(indentLeft);
        m_preparingPage = false;
        surface.SetHeaderFlag(false);
    });
}

void PageEvents::PrintWaterMark()
{
    Traced(kModule, QStringLiteral("PrintWaterMark"), [this](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (surface.CurrentPage() == 1 && CoverSheetIsSet())
            return;
        // The setting is kept as typed for the message; the trimmed text is what names the file.
        const QString setting = SettingsInForce().WatermarkBitmapFile;
        const QString file = vbtext::Trim(setting);
        if (file.isEmpty())
            return;
        // A folder fails this test too and is reported in the same way as a missing file.
        if (!QFileInfo(file).isFile()) {
            // Said once per run: the pages go on without it.
            if (!m_waterMarkMissingTold)
                platform::Ui().MsgBox(QStringLiteral("Watermark file '") + setting + QStringLiteral("' does not exist"),
                                      platform::vbInformation | platform::vbOKOnly, App().Title());
            m_waterMarkMissingTold = true;
            return;
        }
        // Decoded once per run, not once per page.
        if (file != m_waterMarkFile) {
            QImageReader reader(file);
            QImage picture = reader.read();
            if (picture.isNull())
                throw platform::VbError(481, {}, QStringLiteral("Invalid picture"));
            // Both fields change only after a successful read. A picture that cannot be decoded
            // therefore never counts as the one in hand, and the next page tries it again.
            m_waterMark = std::move(picture);
            m_waterMarkFile = file;
        }
        // An inch has 1440 twips, which over 96 dots gives 15 per pixel. A picture of 400 by 200
        // pixels becomes 6000 by 3000 twips and starts at 3000 on a page 12000 wide; one wider
        // than the page gets a negative start and overhangs both sides equally.
        const double width = m_waterMark.width() * kPictureTwipsPerPixel;
        const double height = m_waterMark.height() * kPictureTwipsPerPixel;
        surface.DrawPicture(m_waterMark, (surface.PageWidth() - width) / 2, (surface.PageHeight() - height) / 2,
                            width, height);
    });
}

void PageEvents::PrintPageHeader()
{
    Traced(kModule, QStringLiteral("PrintPageHeader"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (BlankOnCoverOrContents(surface))
            return;
        pagefurniture::SetPageHeader(surface);
    });
}

void PageEvents::PrintPageFooter()
{
    Traced(kModule, QStringLiteral("PrintPageFooter"), [](Tracer&) {
        pagefurniture::SetPageFooter(CurrentPrinter());
    });
}

void PageEvents::PrintHeaderAndFooter()
{
    Traced(kModule, QStringLiteral("PrintHeaderAndFooter"), [this](Tracer&) {
        PrintPageHeader();
        PrintPageFooter();
    });
}

// Serves NewPage, while PrepareNewPage goes through PrintHeaderAndFooter. A single check at the
// start covers header and footer together.
void PageEvents::PrintPageHeaderFooter()
{
    Traced(kModule, QStringLiteral("PrintPageHeaderFooter"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (BlankOnCoverOrContents(surface))
            return;
        pagefurniture::ApplyHeaderFont(surface, pagefurniture::HeaderFontOrder::NameFirst);
        surface.SetHeader(basMain::GetHeaderText());
        surface.SetFooter(basMain::GetFooterText());
    });
}
