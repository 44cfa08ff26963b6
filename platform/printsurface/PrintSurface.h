#pragma once
// The print-and-preview surface: builds a paged document from text and drawing calls, measures text,
// keeps named styles, and shows, prints or hands the document on. Lengths are twips throughout.
//
// How the members map to C++:
//   - a property is a getter with its name and a setter Set + name (CurrentX() / SetCurrentX(v));
//     indexed properties take the index first (Devices(i), PaperSizes(code), ExportNavigation(i)).
//   - assignments that act are methods with the member's name: Paragraph(text), Text(text),
//     TextRTF(rtf), MeasureText(text), MeasureParagraph(text); StartDoc(), NewPage() and the rest.
//   - events are Qt signals, delivered synchronously inside the call that causes them:
//       NewPage      -> NewPageEvent()       (the first during StartDoc; CurrentPage/PageCount count it)
//       NewColumn    -> NewColumnEvent()
//       Error        -> Error()              (read ErrorCode())
//       BeforeUserZoom(zoom), AfterUserZoom(), BeforeUserPage(page), AfterUserPage()
//   - Styles() returns the named styles: Clear(), Add(name, 1), Apply(name).
//
// Layout: the text area of a page is the sheet less its margins, split into Columns columns; text
// flows from CurrentX/CurrentY. Output that would pass the bottom margin moves to the next column,
// or past the last column to a new page, before it is placed. ColumnLine is 1 at a page or column
// start and counts the lines that received output, so it reaches 2 with the first output.
//
// The surface keeps the document and its pages and raises the events; its other jobs are parts of its
// own: the page layout (PageLayout), text placement and line breaking (TextFlow), fonts and measuring
// (SurfaceFonts, with the named PrintStyles), header and footer (HeaderFooter), the preview's view
// (PreviewView), the export (DocumentExport), the printer (SurfacePrinter) and tables (SurfaceTable).

#include "platform/printsurface/Document.h"
#include "platform/printsurface/DocumentExport.h"
#include "platform/printsurface/HeaderFooter.h"
#include "platform/printsurface/PageLayout.h"
#include "platform/printsurface/PreviewView.h"
#include "platform/printsurface/PrintJob.h"
#include "platform/printsurface/PrintStyles.h"
#include "platform/printsurface/PrinterCodes.h"
#include "platform/printsurface/SurfaceErrors.h"
#include "platform/printsurface/SurfaceFonts.h"
#include "platform/printsurface/SurfacePrinter.h"
#include "platform/printsurface/TextFlow.h"
#include "platform/vb/OleColor.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QFontMetricsF;
class QPrinter;
class QWidget;

namespace platform {

namespace tables { class SurfaceTable; }

// DocumentState values.
enum DocumentStateCode : int { docNone = 0, docOpen = 1, docEnded = 2, docPrinting = 3 };

class PrintSurface : public QObject {
    Q_OBJECT
public:
    explicit PrintSurface(QObject* parent = nullptr);
    ~PrintSurface() override;

    // Called as any surface is destroyed, so that holders of a plain pointer to it can let go.
    using DestroyedHook = std::function<void(PrintSurface* surface)>;
    static void SetDestroyedHook(DestroyedHook hook);

    // ---- document ----
    void StartDoc();                      // raises errAlreadyOpen while a document is open or printing
    void EndDoc();                        // closes the last page; prints it when Preview is False
    // Prints pages first..last (0 means from the first / to the last; both 0, the job's range) as the
    // print job set last asks (the dialog's choices when showDialog). A user abort raises Error with
    // errUserAbort; no printer raises Error with errPrinterNotAvailable; a file that cannot be written
    // (the chosen one, or the spool of a queue) errCannotOpenFile; a queue that refuses the job, a print
    // system that does not answer within its patience or cannot be reached errPrinterNotResponding; all of
    // them but the abort with an ErrorDescription. True when printed.
    bool PrintDoc(bool showDialog = false, int firstPage = 0, int lastPage = 0);
    // Before a print run that will ask the print system about the printer: whether the print system
    // answers at all, waiting as the hand-over of a job waits (progress, which may be null, is told while
    // it waits and can withdraw). False, with the Error event as PrintDoc raises it, when it stays silent
    // or the wait was withdrawn. One that cannot be reached holds nothing up: the hand-over tells that.
    bool PrinterAnswers(const QString& printer, PrintProgress* progress);
    // The job that PrintDoc, and EndDoc when Preview is False, send; progress (may be null) is told of each
    // page and can withdraw the job. The surface does not own progress.
    void SetPrintJob(const PrintJob& job, PrintProgress* progress = nullptr) { m_printer.SetJob(job, progress); }
    const PrintJob& GetPrintJob() const { return m_printer.Job(); }
    int DocumentState() const { return m_documentState; }
    bool Preview() const { return m_preview; }
    void SetPreview(bool preview) { m_preview = preview; }
    const Document& GetDocument() const { return m_document; }

    // ---- pages and columns ----
    void NewPage();
    void NewColumn();                     // past the last column: NewPage
    int CurrentPage() const { return m_currentPage; }
    int CurrentColumn() const { return m_flow.Column(); }
    int PageCount() const { return int(m_document.Pages.size()); }
    int PreviewPage() const { return m_view.Page(); }
    void SetPreviewPage(int page);
    int ColumnLine() const { return m_flow.ColumnLine(); }
    void SetColumnLine(int line) { m_flow.SetColumnLine(line); }

    // ---- page layout ----
    QString Device() const { return m_printer.Device(); }   // the default printer when none was chosen
    void SetDevice(const QString& name) { m_printer.SetDevice(name); }   // "": the default; unknown: VbError
    int PaperSize() const { return m_layout.PaperSize(); }
    void SetPaperSize(int code) { m_layout.SetPaperSize(code); }   // an unknown code raises VbError
    int PaperBin() const { return m_printer.PaperBin(); }
    void SetPaperBin(int code) { m_printer.SetPaperBin(code); }
    int PageOrientation() const { return m_layout.Orientation(); }
    void SetPageOrientation(int orientation) { m_layout.SetOrientation(orientation); }
    int Duplex() const { return m_printer.Duplex(); }
    void SetDuplex(int duplex);           // a mode the printer lacks: ErrorCode errNotSupported, Error event
    int PrintQuality() const { return m_printer.PrintQuality(); }
    void SetPrintQuality(int quality) { m_printer.SetPrintQuality(quality); }
    int ColorMode() const { return m_printer.ColorMode(); }
    void SetColorMode(int mode) { m_printer.SetColorMode(mode); }
    int Columns() const { return m_layout.Columns(); }
    void SetColumns(int columns);
    double MarginLeft() const { return m_layout.MarginLeft(); }
    double MarginTop() const { return m_layout.MarginTop(); }
    double MarginRight() const { return m_layout.MarginRight(); }
    double MarginBottom() const { return m_layout.MarginBottom(); }
    void SetMarginLeft(double twips);
    void SetMarginTop(double twips);
    void SetMarginRight(double twips);
    void SetMarginBottom(double twips);
    double PageWidth() const { return m_layout.Width(); }     // of the sheet, orientation applied
    double PageHeight() const { return m_layout.Height(); }
    void SetPageWidth(double twips) { m_layout.SetWidth(twips); }   // makes the paper custom (256)
    void SetPageHeight(double twips) { m_layout.SetHeight(twips); }
    double LineSpacing() const { return m_fonts.LineSpacing(); }   // percent of the font's line height
    void SetLineSpacing(double percent) { m_fonts.SetLineSpacing(percent); }
    int ScaleOutput() const { return m_document.ScaleOutput; }
    void SetScaleOutput(int percent);
    int PageBorder() const { return m_layout.Border(); }
    void SetPageBorder(int style);
    int SetupValue() const { return m_setupValue; }
    void SetSetupValue(int value) { m_setupValue = value; }

    // ---- preview ----
    double Zoom() const { return m_view.Zoom(); }
    void SetZoom(double percent);         // the Percentage mode's zoom, kept within ZoomMin..ZoomMax
    double ZoomMin() const { return m_view.ZoomMin(); }
    void SetZoomMin(double percent);
    double ZoomMax() const { return m_view.ZoomMax(); }
    void SetZoomMax(double percent);
    int ZoomMode() const { return m_view.ZoomMode(); }
    void SetZoomMode(int mode);           // 0..5, else VbError
    OleColor BackColor() const { return m_view.BackColor(); }
    void SetBackColor(OleColor color);
    OleColor EmptyColor() const { return m_view.EmptyColor(); }
    void SetEmptyColor(OleColor color);

    // ---- output ----
    // "" ends the current line; text prints as a wrapped paragraph.
    void Paragraph(const QString& text)
    {
        EnsureDocumentOpen();
        m_flow.Paragraph(text);
    }
    // At the current position, advancing CurrentX.
    void Text(const QString& text)
    {
        EnsureDocumentOpen();
        m_flow.Text(text);
    }
    void TextRTF(const QString& rtf);     // rich text flowed at the current position (rtf/RichTextFlow.h)
    double CurrentX() const { return m_flow.CurrentX(); }
    void SetCurrentX(double twips) { m_flow.SetCurrentX(twips); }
    double CurrentY() const { return m_flow.CurrentY(); }
    void SetCurrentY(double twips) { m_flow.SetCurrentY(twips); }
    double IndentLeft() const { return m_flow.IndentLeft(); }
    void SetIndentLeft(double twips) { m_flow.SetIndentLeft(twips); }
    double SpaceAfter() const { return m_flow.SpaceAfter(); }
    void SetSpaceAfter(double twips) { m_flow.SetSpaceAfter(twips); }

    void RefreshTextArea() {}             // the text area follows margins and columns at once; kept for callers
    double TextAreaLeft() const { return m_flow.TextArea().Left; }   // the current column's edges
    double TextAreaRight() const { return m_flow.TextArea().Right; }
    ColumnSpan TextArea() const { return m_flow.TextArea(); }        // both at once

    // ---- measuring (current font) ----
    double TextWidth(const QString& text) const { return m_fonts.TextWidth(text); }     // widest line
    double TextHeight(const QString& text) const { return m_fonts.TextHeight(text); }   // lines x line height
    void MeasureText(const QString& text) { m_flow.MeasureText(text); }         // inline, from CurrentX, no wrapping
    void MeasureParagraph(const QString& text) { m_flow.MeasureParagraph(text); }   // wrapped to the text area
    double MeasuredHeight() const { return m_flow.MeasuredHeight(); }

    // ---- font ----
    QString FontName() const { return m_fonts.Style().FontName; }
    void SetFontName(const QString& name) { m_fonts.SetFontName(name); }
    double FontSize() const { return m_fonts.Style().FontSize; }
    void SetFontSize(double points) { m_fonts.SetFontSize(points); }   // above 0 and up to 2048, else VbError
    bool FontBold() const { return m_fonts.Style().Bold; }
    void SetFontBold(bool bold) { m_fonts.SetBold(bold); }
    bool FontItalic() const { return m_fonts.Style().Italic; }
    void SetFontItalic(bool italic) { m_fonts.SetItalic(italic); }
    bool FontUnderline() const { return m_fonts.Style().Underline; }
    void SetFontUnderline(bool underline) { m_fonts.SetUnderline(underline); }
    OleColor TextColor() const { return m_fonts.Style().Color; }
    void SetTextColor(OleColor color) { m_fonts.SetColor(color); }
    PrintStyles& Styles() { return m_styles; }
    // The current font and colour as one value (what Styles keep).
    const RunStyle& CurrentStyle() const { return m_fonts.Style(); }
    void SetCurrentStyle(const RunStyle& style) { m_fonts.SetStyle(style); }

    // ---- header and footer ----
    QString Header() const { return m_furniture.Header(); }
    void SetHeader(const QString& text);  // "left|centre|right", "%d" the page number
    QString Footer() const { return m_furniture.Footer(); }
    void SetFooter(const QString& text);
    QString HeaderFontName() const { return m_furniture.Style().FontName; }
    void SetHeaderFontName(const QString& name);
    double HeaderFontSize() const { return m_furniture.Style().FontSize; }
    void SetHeaderFontSize(double points);
    bool HeaderFontBold() const { return m_furniture.Style().Bold; }
    void SetHeaderFontBold(bool bold);
    bool HeaderFontItalic() const { return m_furniture.Style().Italic; }
    void SetHeaderFontItalic(bool italic);
    bool HeaderFontUnderline() const { return m_furniture.Style().Underline; }
    void SetHeaderFontUnderline(bool underline);
    OleColor HeaderColor() const { return m_furniture.Style().Color; }
    void SetHeaderColor(OleColor color);
    bool HeaderFlag() const { return m_furniture.Flag(); }
    void SetHeaderFlag(bool flag);

    // ---- drawing ----
    double PenWidth() const { return m_penWidth; }
    void SetPenWidth(double twips) { m_penWidth = twips; }
    OleColor PenColor() const { return m_penColor; }
    void SetPenColor(OleColor color) { m_penColor = color; }
    // A line drawn on the current page, for redrawing it while the page is current.
    struct LineMark {
        int Page = 0;
        quint32 Id = 0;
    };
    LineMark DrawLine(double x1, double y1, double x2, double y2);
    // Draws the marked line again with new ends and the current pen, without keeping the old one: a line
    // that grows as output goes on is recorded once. False (and nothing drawn) when the line is not on the
    // current page.
    bool RedrawLine(const LineMark& mark, double x1, double y1, double x2, double y2);
    // At the picture's own size (its resolution, 96 dpi when it has none), or the size given.
    void DrawPicture(const QImage& picture, double x, double y, double width = -1, double height = -1);
    static double PictureWidth(const QImage& picture);   // twips
    static double PictureHeight(const QImage& picture);

    // ---- printer ----
    int DeviceCount() const { return m_printer.DeviceCount(); }
    QString Devices(int index) const { return m_printer.Devices(index); }   // sorted names; "" outside the range
    // The printer offers it; without a printer: the paper table.
    bool PaperSizes(int code) const { return m_printer.PaperSizes(code); }
    bool PaperBins(int code) const { return m_printer.PaperBins(code); }
    // Shows the print dialog with the job's choices, for this surface's page layout and, when the job is
    // to print this surface's ended document, its page range; on OK the job holds what the user chose.
    bool PrintDialog(PrintJob& job, bool thisDocument, QWidget* parent = nullptr) const;
    QString DocumentName() const { return m_document.Name; }
    void SetDocumentName(const QString& name) { m_document.Name = name; }
    // What the document shows, for the title of the PDFs made from it and the print job's document name.
    // Kept from one document to the next, as the name is.
    QString DocumentTitle() const { return m_document.Title; }
    void SetDocumentTitle(const QString& title) { m_document.Title = title; }
    QString PageProgressText() const { return m_printer.PageProgressText(); }   // "%d": the page being printed
    void SetPageProgressText(const QString& text) { m_printer.SetPageProgressText(text); }
    int ErrorCode() const { return m_errorCode; }
    // What the user is to be told of the last error beyond its code: the file or printer and the reason;
    // empty when there is nothing more, or it is told elsewhere (an export's, by ExportFailure).
    QString ErrorDescription() const { return m_errorDescription; }
    // Sets ErrorCode and ErrorDescription and raises the Error event (for the surface's extensions too).
    void RaiseError(int code, const QString& description = QString());

    // ---- export (handed to the exporter at StartDoc; the RTF header with each page) ----
    int ExportFormat() const { return m_export.Format(); }
    void SetExportFormat(int format) { m_export.SetFormat(format); }
    QString ExportFile() const { return m_export.File(); }
    void SetExportFile(const QString& file) { m_export.SetFile(file); }   // for one document: EndDoc clears it
    QString ExportNavigation(int index) const { return m_export.Navigation(index); }   // 0 top bar, 1 bottom bar
    void SetExportNavigation(int index, const QString& html) { m_export.SetNavigation(index, html); }
    QString ExportRtfHeader() const { return m_export.RtfHeader(); }
    // From this page on; StartDoc clears it.
    void SetExportRtfHeader(const QString& rtf) { m_export.SetRtfHeader(rtf); }
    // Why the document's export could not be written, naming the file and the system's reason; empty while
    // all went well. StartDoc clears it.
    QString ExportFailure() const { return m_export.Failure(); }

    // ---- tables (the table printer, tables/SurfaceTable.h) ----
    void StartTable();
    void AddTable(const QString& format, const QString& header, const QString& body);
    QVariant TableCell(int setting, int row1 = -1, int col1 = -1, int row2 = -1, int col2 = -1) const;
    void SetTableCell(int setting, const QVariant& value, int row1 = -1, int col1 = -1, int row2 = -1,
                      int col2 = -1);
    void EndTable();
    QString TableSeparators() const { return m_tableSeparators; }
    void SetTableSeparators(const QString& separators) { m_tableSeparators = separators; }
    int TableMode() const { return m_tableMode; }
    void SetTableMode(int mode) { m_tableMode = mode; }

    // ---- for renderers and extensions ----
    // Metrics of a style on the 1440-dpi device; cached per font.
    const QFontMetricsF& Metrics(const RunStyle& style) const { return m_fonts.Metrics(style); }
    // Height of one line of the style with LineSpacing applied.
    double LineHeight(const RunStyle& style) const { return m_fonts.LineHeight(style); }
    // Sets up a printer for the job (its printer or file, copies, duplex) and this surface's paper,
    // orientation, quality and document name.
    void ConfigurePrinter(QPrinter& printer, const PrintJob& job) const
    {
        m_printer.Configure(printer, job, m_layout, m_document.Name);
    }

signals:
    void NewPageEvent();
    void NewColumnEvent();
    void Error();
    void BeforeUserZoom(double newZoom);
    void AfterUserZoom();
    void BeforeUserPage(int newPage);
    void AfterUserPage();
    // Not an event of the surface: tells preview widgets that the document or the view changed.
    void ViewChanged();

private:
    friend class PreviewWidget;

    Page& CurrentPageRecord() { return m_document.Pages.back(); }
    bool HasOpenPage() const { return m_documentState == docOpen && !m_document.Pages.empty(); }
    void EnsureDocumentOpen()
    {
        if (m_documentState != docOpen)
            StartDoc();
    }
    void BeginPage();
    void ClosePage();
    // Margins, columns, border, header and footer into the current page.
    void PageRecordChanged();
    void RaiseError(const SurfaceError& error) { RaiseError(error.Code, error.Description); }
    void UserZoom(double zoom, int mode);
    void UserPage(int page);
    tables::SurfaceTable& Tables() const;

    Document m_document;
    PageRoom m_pageRoom;   // what the current page is built in
    int m_documentState = docNone;
    bool m_preview = true;
    int m_currentPage = 0;
    int m_setupValue = 0;

    PageLayout m_layout;
    SurfaceFonts m_fonts;
    PrintStyles m_styles;
    TextFlow m_flow;
    HeaderFooter m_furniture;
    PreviewView m_view;
    DocumentExport m_export;
    SurfacePrinter m_printer;

    double m_penWidth = 1;
    OleColor m_penColor = 0;

    int m_errorCode = errNone;
    QString m_errorDescription;

    QString m_tableSeparators = QStringLiteral("|;");
    int m_tableMode = 0;
    mutable std::unique_ptr<tables::SurfaceTable> m_tables;
};

} // namespace platform
