/*
 * Runs the life of a printed document and passes the detailed work to its parts: layout, text
 * flow, header and footer, view, printer, export and tables. StartDoc opens a document with its
 * first page, NewPage closes one page and begins the next, and EndDoc closes the last and prints
 * at once unless a preview is wanted. The document state decides which calls are accepted. Device
 * and file failures are stored and announced by the Error signal, while view changes are announced
 * by ViewChanged.
 */
#include "platform/printsurface/PrintSurface.h"

#include "platform/printsurface/rtf/RichTextFlow.h"
#include "platform/printsurface/tables/SurfaceTable.h"

#include <algorithm>

namespace platform {

// The flow receives NewColumn as a callback, so it can ask for the next column or page without
// knowing the surface.
PrintSurface::PrintSurface(QObject* parent)
    : QObject(parent), m_styles(m_fonts), m_flow(m_document, m_fonts, m_layout, [this] { NewColumn(); })
{
}

namespace {

PrintSurface::DestroyedHook& DestroyedHookSlot()
{
    // One hook serves all surfaces; as a local static it exists from the first call, whatever the
    // order of static initialization.
    static PrintSurface::DestroyedHook hook;
    return hook;
}

} // namespace

PrintSurface::~PrintSurface()
{
    // Called while the surface's own members still exist; an empty hook is skipped.
    if (const DestroyedHook& hook = DestroyedHookSlot())
        hook(this);
}

void PrintSurface::SetDestroyedHook(DestroyedHook hook)
{
    DestroyedHookSlot() = std::move(hook);
}

// ---- document ----

void PrintSurface::StartDoc()
{
    m_errorCode = errNone;
    // A document in progress is left untouched, and the caller learns of the refusal through
    // Error.
    if (m_documentState == docOpen || m_documentState == docPrinting) {
        RaiseError(errAlreadyOpen);
        return;
    }
    // Clear would drop the name, which the caller may have set before starting.
    const QString name = m_document.Name;
    m_document.Clear();
    m_document.Name = name;
    m_fonts.DocumentStarted();
    m_currentPage = 0;
    m_view.SetPage(1, 0);
    m_documentState = docOpen;
    // A failed export is reported but does not stop the document, which still gets its first page.
    if (!m_export.Start())
        RaiseError(errCannotOpenFile);
    BeginPage();
}

void PrintSurface::EndDoc()
{
    if (m_documentState != docOpen)
        return;
    ClosePage();
    // The state changes before PrintDoc runs below, because PrintDoc puts back the state it finds.
    m_documentState = docEnded;
    if (!m_export.Finish(m_document))
        RaiseError(errCannotOpenFile);
    m_export.SetFile(QString());   // an export ends with its document: later previews and prints write no file
    emit ViewChanged();
    // Without a preview the document is printed without a dialog; the two zeros leave the range to
    // the printer's job settings.
    if (!m_preview)
        PrintDoc(false, 0, 0);
}

void PrintSurface::PageRecordChanged()
{
    // Layout, header and footer are copied into the open page only, so a change made halfway
    // through a document leaves finished pages as they were.
    if (!HasOpenPage())
        return;
    Page& page = CurrentPageRecord();
    m_layout.WriteTo(page);
    m_furniture.WriteTo(page, m_document);
}

void PrintSurface::BeginPage()
{
    m_document.Pages.push_back(m_layout.NewPage());
    m_document.Pages.back().BuildIn(m_pageRoom);
    PageRecordChanged();
    m_currentPage = PageCount();
    m_flow.StartPage();
    // Signalled last, when the page is counted and the flow has started on it, so that listeners
    // can already use it.
    emit NewPageEvent();
}

void PrintSurface::ClosePage()
{
    // The line in progress must reach the page before the page is finished, and the export is told
    // only after that, when the page is complete.
    m_flow.FinishLine();
    if (HasOpenPage())
        CurrentPageRecord().Finish(m_pageRoom);
    m_flow.PageClosed();
    if (!m_export.PageCompleted(m_document, m_currentPage))
        RaiseError(errCannotOpenFile);
}

// ---- pages and columns ----

void PrintSurface::NewPage()
{
    // StartDoc begins the first page itself, so a break without an open document gives one page,
    // not two. During printing it raises the error instead.
    if (m_documentState != docOpen) {
        StartDoc();
        return;
    }
    ClosePage();
    BeginPage();
}

void PrintSurface::NewColumn()
{
    // Leaving the last column starts a page, which announces NewPageEvent in place of
    // NewColumnEvent.
    if (m_documentState != docOpen || m_flow.Column() >= m_layout.Columns()) {
        NewPage();
        return;
    }
    m_flow.StartNextColumn();
    emit NewColumnEvent();
}

void PrintSurface::SetPreviewPage(int page)
{
    m_view.SetPage(page, PageCount());
    emit ViewChanged();
}

// ---- page layout ----

void PrintSurface::SetDuplex(int duplex)
{
    const bool offered = m_printer.SetDuplex(duplex);
    m_errorCode = errNone;
    // A duplex mode that is not offered is reported through Error and not thrown.
    if (!offered)
        RaiseError(errNotSupported);
}

void PrintSurface::SetColumns(int columns)
{
    m_layout.SetColumns(columns);
    PageRecordChanged();
}

void PrintSurface::SetMarginLeft(double twips)
{
    m_layout.SetMarginLeft(twips);
    PageRecordChanged();
}

void PrintSurface::SetMarginTop(double twips)
{
    m_layout.SetMarginTop(twips);
    PageRecordChanged();
}

void PrintSurface::SetMarginRight(double twips)
{
    m_layout.SetMarginRight(twips);
    PageRecordChanged();
}

void PrintSurface::SetMarginBottom(double twips)
{
    m_layout.SetMarginBottom(twips);
    PageRecordChanged();
}

void PrintSurface::SetScaleOutput(int percent)
{
    // 0 is accepted and printed as 100 percent. The scale belongs to the document and is read at
    // printing, so no page record has to be rewritten.
    if (percent < 0)
        InvalidValue(QStringLiteral("scale %1").arg(percent));
    m_document.ScaleOutput = percent;
}

void PrintSurface::SetPageBorder(int style)
{
    m_layout.SetBorder(style);
    PageRecordChanged();
}

// ---- preview ----

void PrintSurface::SetZoom(double percent)
{
    // The signal follows the change, so a refused percentage raises before listeners are told
    // anything.
    m_view.SetZoom(percent);
    emit ViewChanged();
}

void PrintSurface::SetZoomMin(double percent)
{
    m_view.SetZoomMin(percent);
    emit ViewChanged();
}

void PrintSurface::SetZoomMax(double percent)
{
    m_view.SetZoomMax(percent);
    emit ViewChanged();
}

void PrintSurface::SetZoomMode(int mode)
{
    m_view.SetZoomMode(mode);
    emit ViewChanged();
}

void PrintSurface::SetBackColor(OleColor color)
{
    m_view.SetBackColor(color);
    emit ViewChanged();
}

void PrintSurface::SetEmptyColor(OleColor color)
{
    m_view.SetEmptyColor(color);
    emit ViewChanged();
}

void PrintSurface::UserZoom(double zoom, int mode)
{
    emit BeforeUserZoom(zoom);
    // The mode is set directly on the view, so that ViewChanged comes once, from SetZoom, when
    // mode and zoom both hold.
    m_view.SetZoomMode(mode);
    SetZoom(zoom);
    emit AfterUserZoom();
}

void PrintSurface::UserPage(int page)
{
    // Callers may pass a page past either end. Page Down on the last page is clamped to the same
    // page and ends below without any event.
    page = std::clamp(page, 1, std::max(1, PageCount()));
    if (page == PreviewPage())
        return;
    emit BeforeUserPage(page);
    SetPreviewPage(page);
    emit AfterUserPage();
}

// ---- output ----

void PrintSurface::TextRTF(const QString& rtf)
{
    EnsureDocumentOpen();
    flow::FlowRichText(*this, rtf);
}

// ---- header and footer ----

void PrintSurface::SetHeader(const QString& text)
{
    // The open page is rewritten only if the setter answers true; the other header and footer
    // setters follow the same pattern.
    if (m_furniture.SetHeader(text))
        PageRecordChanged();
}

void PrintSurface::SetFooter(const QString& text)
{
    if (m_furniture.SetFooter(text))
        PageRecordChanged();
}

void PrintSurface::SetHeaderFontName(const QString& name)
{
    if (m_furniture.SetFontName(name))
        PageRecordChanged();
}

void PrintSurface::SetHeaderFontSize(double points)
{
    if (m_furniture.SetFontSize(points))
        PageRecordChanged();
}

void PrintSurface::SetHeaderFontBold(bool bold)
{
    if (m_furniture.SetFontBold(bold))
        PageRecordChanged();
}

void PrintSurface::SetHeaderFontItalic(bool italic)
{
    if (m_furniture.SetFontItalic(italic))
        PageRecordChanged();
}

void PrintSurface::SetHeaderFontUnderline(bool underline)
{
    if (m_furniture.SetFontUnderline(underline))
        PageRecordChanged();
}

void PrintSurface::SetHeaderColor(OleColor color)
{
    if (m_furniture.SetColor(color))
        PageRecordChanged();
}

void PrintSurface::SetHeaderFlag(bool flag)
{
    if (m_furniture.SetFlag(flag))
        PageRecordChanged();
}

// ---- drawing ----

PrintSurface::LineMark PrintSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    EnsureDocumentOpen();
    // The mark pairs the page number with the line's id on that page, which is what RedrawLine
    // needs to find it again.
    return {m_currentPage, CurrentPageRecord().AddLine(LineItem{x1, y1, x2, y2, m_penWidth, m_penColor})};
}

bool PrintSurface::RedrawLine(const LineMark& mark, double x1, double y1, double x2, double y2)
{
    // A line can be changed only while its page is still the open one; an id of 0 stands for no
    // line. The redrawn line takes the pen width and colour of now, not those it was first drawn
    // with.
    if (!HasOpenPage() || mark.Page != m_currentPage || mark.Id == 0)
        return false;
    return CurrentPageRecord().RedrawLine(mark.Id, LineItem{x1, y1, x2, y2, m_penWidth, m_penColor});
}

namespace {

double DotsPerInch(int dotsPerMeter)
{
    // An inch is 0.0254 metres, so 3780 dots per metre is about 96 dots per inch, which is also
    // assumed for a picture without a resolution.
    return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
}

} // namespace

double PrintSurface::PictureWidth(const QImage& picture)
{
    // Pixels to inches to twips: 960 pixels at 96 dots per inch are 10 inches, or 14400 twips.
    return picture.width() * 1440.0 / DotsPerInch(picture.dotsPerMeterX());
}

double PrintSurface::PictureHeight(const QImage& picture)
{
    return picture.height() * 1440.0 / DotsPerInch(picture.dotsPerMeterY());
}

void PrintSurface::DrawPicture(const QImage& picture, double x, double y, double width, double height)
{
    EnsureDocumentOpen();
    if (picture.isNull())
        return;
    PictureItem item;
    item.Image = picture;
    item.X = x;
    item.Y = y;
    // A negative measure asks for the picture's natural size. Each direction is decided alone, so
    // giving only a width does not keep the proportions; 0 is taken literally.
    item.Width = width >= 0 ? width : PictureWidth(picture);
    item.Height = height >= 0 ? height : PictureHeight(picture);
    CurrentPageRecord().AddPicture(std::move(item));
}

// ---- printer ----

bool PrintSurface::PrintDialog(PrintJob& job, bool thisDocument, QWidget* parent) const
{
    // The range is offered from the document to print; one still to be built has no last page yet.
    const int lastPage = thisDocument && m_documentState == docEnded ? PageCount() : 0;
    return m_printer.Dialog(job, m_layout, m_document.Name, lastPage, parent);
}

bool PrintSurface::PrintDoc(bool showDialog, int firstPage, int lastPage)
{
    m_errorCode = errNone;
    // Stops a second print started from within a running one, for example by a signal handler.
    if (m_documentState == docPrinting) {
        RaiseError(errAlreadyOpen);
        return false;
    }
    // An empty document and a cancelled dialog both return false without raising an error, so
    // false alone does not mean failure.
    if (PageCount() == 0)
        return false;
    PrintJob job = m_printer.Job();
    if (showDialog && !PrintDialog(job, true))
        return false;
    // The arguments count only without a dialog and when at least one is given: (false, 3, 0)
    // prints from page 3 to the end. Otherwise the job's range replaces them.
    if (showDialog || (firstPage <= 0 && lastPage <= 0)) {
        firstPage = job.FromPage;
        lastPage = job.ToPage;
    }
    const QString printer = job.Printer.isEmpty() ? Device() : job.Printer;
    // A printer is needed only when the job does not go to a file.
    if (job.OutputFile.isEmpty() && printer.isEmpty()) {
        RaiseError(errPrinterNotAvailable, QStringLiteral("No printer was chosen, and there is no default printer."));
        return false;
    }
    // The first page is settled before it becomes the lower bound of the last. Of 10 pages, 5 to 2
    // prints page 5 alone, and 12 becomes 10.
    firstPage = std::clamp(firstPage > 0 ? firstPage : 1, 1, PageCount());
    lastPage = std::clamp(lastPage > 0 ? lastPage : PageCount(), firstPage, PageCount());

    // Remembered because an open document may be printed too and must stay open afterwards. Error
    // handlers still see docPrinting, as the state is put back after them.
    const int stateBefore = m_documentState;
    m_documentState = docPrinting;
    const std::optional<SurfaceError> failure = m_printer.Print(m_document, m_layout, job, printer, firstPage, lastPage);
    if (failure)
        RaiseError(*failure);
    m_documentState = stateBefore;
    return !failure;
}

bool PrintSurface::PrinterAnswers(const QString& printer, PrintProgress* progress)
{
    m_errorCode = errNone;
    const std::optional<SurfaceError> failure = m_printer.Answers(printer, progress);
    if (failure)
        RaiseError(*failure);
    return !failure;
}

// ---- errors ----

void PrintSurface::RaiseError(int code, const QString& description)
{
    // Code and description are stored before the signal, so that a handler can read them.
    m_errorCode = code;
    m_errorDescription = description;
    emit Error();
}

// ---- tables ----

tables::SurfaceTable& PrintSurface::Tables() const
{
    // Made at first use, since many documents have no table; even reading a cell through the const
    // TableCell can create it.
    if (!m_tables)
        m_tables = std::make_unique<tables::SurfaceTable>();
    return *m_tables;
}

void PrintSurface::StartTable()
{
    EnsureDocumentOpen();
    Tables().StartTable(*this);
}

void PrintSurface::AddTable(const QString& format, const QString& header, const QString& body)
{
    EnsureDocumentOpen();
    Tables().AddTable(*this, format, header, body);
}

QVariant PrintSurface::TableCell(int setting, int row1, int col1, int row2, int col2) const
{
    // Reading or setting a cell does not open a document, unlike starting, adding or ending a
    // table.
    return Tables().TableCell(*this, tables::TableCellRef{setting, row1, col1, row2, col2});
}

void PrintSurface::SetTableCell(int setting, const QVariant& value, int row1, int col1, int row2, int col2)
{
    Tables().SetTableCell(*this, tables::TableCellRef{setting, row1, col1, row2, col2}, value);
}

void PrintSurface::EndTable()
{
    EnsureDocumentOpen();
    Tables().EndTable(*this);
}

} // namespace platform
