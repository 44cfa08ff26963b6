// The page furniture of output runs: what each new page and column of the surface being built gets.

#include "program/preview/frmPreview.h"

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/basMain_PageFurniture.h"
#include "program/engine/VbText.h"
#include "program/engine/clsDrawConnections.h"
#include "program/settings/clsOptions.h"
#include "platform/shellexec/ShellServices.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>

namespace {

const QString kModule = QStringLiteral("frmPreview");

// A picture box sizes itself at the screen's 96 dots per inch.
constexpr double kPictureTwipsPerPixel = 15;

bool CoverSheetIsSet() { return !vbtext::Trim(g_Options.CoverSheetFileName).isEmpty(); }

bool IsCoverOrContents() { return g_lPrintSection == 2 || g_lPrintSection == 3; }

} // namespace

void frmPreview::vsPrinter_NewPage()
{
    Traced(kModule, QStringLiteral("vsPrinter_NewPage"), [this](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (surface.PageCount() > 0)
            clsDrawConnections::Instance().AdjustCoordinates(clsDrawConnections::arNewPage);
        PrintWaterMark();
        PrintPageHeaderFooter();
        surface.SetPageBorder(CoverSheetIsSet() && surface.PageCount() == 1 ? 0 : g_Options.PageBorder);
        surface.RefreshTextArea();
        surface.SetCurrentX(surface.TextAreaLeft());
        surface.SetCurrentY(surface.MarginTop());
        surface.SetColumnLine(1);
        UpdateStatusPage();
    });
}

void frmPreview::vsPrinter_NewColumn()
{
    Traced(kModule, QStringLiteral("VSPrinter_NewColumn"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        surface.RefreshTextArea();
        surface.SetCurrentX(surface.TextAreaLeft());
        if (surface.CurrentColumn() >= 2)
            clsDrawConnections::Instance().AdjustCoordinates(clsDrawConnections::arNewColumn);
    });
}

void frmPreview::PrepareNewPage()
{
    if (m_preparingPage)
        return;
    Traced(kModule, QStringLiteral("PrepareNewPage"), [this](Tracer&) {
        m_preparingPage = true;
        const auto release = qScopeGuard([this] { m_preparingPage = false; });
        platform::PrintSurface& surface = CurrentPrinter();
        const double indentLeft = surface.IndentLeft();
        const int page = surface.CurrentPage();
        const bool pageBegun = surface.ColumnLine() >= 2 || surface.CurrentColumn() >= 2;
        NewPageOrColumn(false);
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

void frmPreview::NewPageOrColumn(bool PageOnly)
{
    try {
        platform::PrintSurface& surface = CurrentPrinter();
        if (surface.ColumnLine() < 2 && surface.CurrentColumn() < 2)
            return;
        surface.SetColumnLine(1);
        if (!PageOnly && surface.CurrentColumn() < surface.Columns() && surface.Columns() > 1)
            surface.NewColumn();
        else
            surface.NewPage();
    } catch (const std::exception&) {
        platform::Err().Clear();
    }
}

void frmPreview::ForgetWaterMark()
{
    m_waterMarkFile.clear();
    m_waterMark = QImage();
    picWaterMark->clear();
}

void frmPreview::PrintWaterMark()
{
    Traced(kModule, QStringLiteral("PrintWaterMark"), [this](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (surface.CurrentPage() == 1 && CoverSheetIsSet())
            return;
        const QString file = vbtext::Trim(g_Options.WatermarkBitmapFile);
        if (file.isEmpty())
            return;
        if (!QFileInfo(file).isFile()) {
            platform::Ui().MsgBox(QStringLiteral("Watermark file '") + g_Options.WatermarkBitmapFile
                                      + QStringLiteral("' does not exist"),
                                  platform::vbInformation | platform::vbOKOnly, App().Title(), this);
            return;
        }
        // Decoded once per run, not once per page.
        if (file != m_waterMarkFile) {
            QImageReader reader(file);
            QImage picture = reader.read();
            if (picture.isNull())
                throw platform::VbError(481, {}, QStringLiteral("Invalid picture"));
            m_waterMark = std::move(picture);
            m_waterMarkFile = file;
            picWaterMark->setPixmap(QPixmap::fromImage(m_waterMark));
        }
        const double width = m_waterMark.width() * kPictureTwipsPerPixel;
        const double height = m_waterMark.height() * kPictureTwipsPerPixel;
        surface.DrawPicture(m_waterMark, (surface.PageWidth() - width) / 2, (surface.PageHeight() - height) / 2,
                            width, height);
    });
}

void frmPreview::PrintPageHeader()
{
    Traced(kModule, QStringLiteral("PrintPageHeader"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (IsCoverOrContents()) {
            surface.SetHeader(QString());
            surface.SetFooter(QString());
            return;
        }
        surface.SetHeaderFlag(false);
        pagefurniture::ApplyHeaderFont(surface, pagefurniture::HeaderFontOrder::SizeFirst);
        surface.SetHeader(basMain::GetHeaderText());
    });
}

void frmPreview::PrintPageFooter()
{
    Traced(kModule, QStringLiteral("PrintPageFooter"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        surface.SetHeaderFlag(false);
        pagefurniture::ApplyHeaderFont(surface, pagefurniture::HeaderFontOrder::SizeFirst);
        surface.SetFooter(basMain::GetFooterText());
    });
}

void frmPreview::PrintHeaderAndFooter()
{
    Traced(kModule, QStringLiteral("PrintHeaderAndFooter"), [this](Tracer&) {
        PrintPageHeader();
        PrintPageFooter();
    });
}

void frmPreview::PrintPageHeaderFooter()
{
    Traced(kModule, QStringLiteral("PrintPageHeaderFooter"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        if (IsCoverOrContents()) {
            surface.SetHeader(QString());
            surface.SetFooter(QString());
            return;
        }
        pagefurniture::ApplyHeaderFont(surface, pagefurniture::HeaderFontOrder::NameFirst);
        surface.SetHeader(basMain::GetHeaderText());
        surface.SetFooter(basMain::GetFooterText());
    });
}

void frmPreview::DrawSeparatorLine()
{
    Traced(kModule, QStringLiteral("DrawProcSeparatorLine"), [](Tracer&) {});
}

qint32 frmPreview::StartDoc(QString& DocumentName)
{
    qint32 result = 0;
    Traced(kModule, QStringLiteral("StartDoc"), [&](Tracer& tracer) {
        tracer.Stage(QStringLiteral("Call ShellExecute for file ") + DocumentName);
        result = platform::Shell().ShellOpen(DocumentName);
    });
    return result;
}
