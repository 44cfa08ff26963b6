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

#include "platform/printsurface/Document.h"
#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/PrintJob.h"
#include "platform/printsurface/PrintStyles.h"
#include "platform/printsurface/PrinterCodes.h"
#include "platform/printsurface/RecentEntries.h"
#include "platform/printsurface/SurfaceErrors.h"
#include "platform/vb/OleColor.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QFontMetricsF;
class QPageLayout;
class QPrinter;
class QWidget;

namespace platform {

namespace exports { class DocumentExporter; }
namespace tables { class SurfaceTable; }

// DocumentState values.
enum DocumentStateCode : int { docNone = 0, docOpen = 1, docEnded = 2, docPrinting = 3 };

// ZoomMode values (the shared zoom-mode list).
enum ZoomModeCode : int {
    zmPercentage = 0, zmThumbnail = 1, zmTwoPages = 2, zmWholePage = 3, zmPageWidth = 4, zmStretch = 5,
};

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
    void SetPrintJob(const PrintJob& job, PrintProgress* progress = nullptr);
    const PrintJob& GetPrintJob() const { return m_printJob; }
    int DocumentState() const { return m_documentState; }
    bool Preview() const { return m_preview; }
    void SetPreview(bool preview) { m_preview = preview; }
    const Document& GetDocument() const { return m_document; }

    // ---- pages and columns ----
    void NewPage();
    void NewColumn();                     // past the last column: NewPage
    int CurrentPage() const { return m_currentPage; }
    int CurrentColumn() const { return m_currentColumn; }
    int PageCount() const { return int(m_document.Pages.size()); }
    int PreviewPage() const { return m_previewPage; }
    void SetPreviewPage(int page);
    int ColumnLine() const { return m_columnLine; }
    void SetColumnLine(int line) { m_columnLine = line; }

    // ---- page layout ----
    QString Device() const;               // the printer in use; the default printer when none was chosen
    void SetDevice(const QString& name);  // "" chooses the default printer; an unknown name raises VbError
    int PaperSize() const { return m_paperSize; }
    void SetPaperSize(int code);          // a code the paper table does not know raises VbError
    int PaperBin() const { return m_paperBin; }
    void SetPaperBin(int code) { m_paperBin = code; }
    int PageOrientation() const { return m_orientation; }
    void SetPageOrientation(int orientation);
    int Duplex() const { return m_duplex; }
    void SetDuplex(int duplex);           // a mode the printer lacks: ErrorCode errNotSupported, Error event
    int PrintQuality() const { return m_printQuality; }
    void SetPrintQuality(int quality) { m_printQuality = quality; }
    int ColorMode() const { return m_colorMode; }
    void SetColorMode(int mode) { m_colorMode = mode == cmMonochrome ? cmMonochrome : cmColor; }
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    double MarginLeft() const { return m_marginLeft; }
    double MarginTop() const { return m_marginTop; }
    double MarginRight() const { return m_marginRight; }
    double MarginBottom() const { return m_marginBottom; }
    void SetMarginLeft(double twips);
    void SetMarginTop(double twips);
    void SetMarginRight(double twips);
    void SetMarginBottom(double twips);
    double PageWidth() const;             // of the sheet, orientation applied
    double PageHeight() const;
    void SetPageWidth(double twips);      // makes the paper custom (256)
    void SetPageHeight(double twips);
    double LineSpacing() const { return m_lineSpacing; }   // percent of the font's line height
    void SetLineSpacing(double percent);
    int ScaleOutput() const { return m_scaleOutput; }
    void SetScaleOutput(int percent);
    int PageBorder() const { return m_pageBorder; }
    void SetPageBorder(int style);
    int SetupValue() const { return m_setupValue; }
    void SetSetupValue(int value) { m_setupValue = value; }

    // ---- preview ----
    double Zoom() const { return m_zoom; }
    void SetZoom(double percent);         // the Percentage mode's zoom, kept within ZoomMin..ZoomMax
    double ZoomMin() const { return m_zoomMin; }
    void SetZoomMin(double percent);
    double ZoomMax() const { return m_zoomMax; }
    void SetZoomMax(double percent);
    int ZoomMode() const { return m_zoomMode; }
    void SetZoomMode(int mode);           // 0..5, else VbError
    OleColor BackColor() const { return m_backColor; }
    void SetBackColor(OleColor color);
    OleColor EmptyColor() const { return m_emptyColor; }
    void SetEmptyColor(OleColor color);

    // ---- output ----
    void Paragraph(const QString& text);  // "" ends the current line; text prints as a wrapped paragraph
    void Text(const QString& text);       // at the current position, advancing CurrentX
    void TextRTF(const QString& rtf);     // rich text flowed at the current position (rtf/RichTextFlow.h)
    double CurrentX() const { return m_currentX; }
    void SetCurrentX(double twips) { m_currentX = twips; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentY(double twips) { m_currentY = twips; }
    double IndentLeft() const { return m_indentLeft; }
    void SetIndentLeft(double twips) { m_indentLeft = twips; }
    double SpaceAfter() const { return m_spaceAfter; }
    void SetSpaceAfter(double twips) { m_spaceAfter = twips; }

    void RefreshTextArea();               // the text area follows margins and columns at once; kept for callers
    double TextAreaLeft() const;          // the current column's edges
    double TextAreaRight() const;
    ColumnSpan TextArea() const;          // both at once

    // ---- measuring (current font) ----
    double TextWidth(const QString& text) const;     // widest line
    double TextHeight(const QString& text) const;    // lines x line height
    void MeasureText(const QString& text);           // inline, from CurrentX, no wrapping
    void MeasureParagraph(const QString& text);      // wrapped to the text area
    double MeasuredHeight() const { return m_measuredHeight; }

    // ---- font ----
    QString FontName() const { return m_style.FontName; }
    void SetFontName(const QString& name);
    double FontSize() const { return m_style.FontSize; }
    void SetFontSize(double points);      // above 0 and up to 2048, else VbError
    bool FontBold() const { return m_style.Bold; }
    void SetFontBold(bool bold);
    bool FontItalic() const { return m_style.Italic; }
    void SetFontItalic(bool italic);
    bool FontUnderline() const { return m_style.Underline; }
    void SetFontUnderline(bool underline);
    OleColor TextColor() const { return m_style.Color; }
    void SetTextColor(OleColor color);
    PrintStyles& Styles() { return m_styles; }
    // The current font and colour as one value (what Styles keep).
    const RunStyle& CurrentStyle() const { return m_style; }
    void SetCurrentStyle(const RunStyle& style);

    // ---- header and footer ----
    QString Header() const { return m_header; }
    void SetHeader(const QString& text);  // "left|centre|right", "%d" the page number
    QString Footer() const { return m_footer; }
    void SetFooter(const QString& text);
    QString HeaderFontName() const { return m_headerStyle.FontName; }
    void SetHeaderFontName(const QString& name);
    double HeaderFontSize() const { return m_headerStyle.FontSize; }
    void SetHeaderFontSize(double points);
    bool HeaderFontBold() const { return m_headerStyle.Bold; }
    void SetHeaderFontBold(bool bold);
    bool HeaderFontItalic() const { return m_headerStyle.Italic; }
    void SetHeaderFontItalic(bool italic);
    bool HeaderFontUnderline() const { return m_headerStyle.Underline; }
    void SetHeaderFontUnderline(bool underline);
    OleColor HeaderColor() const { return m_headerStyle.Color; }
    void SetHeaderColor(OleColor color);
    bool HeaderFlag() const { return m_headerFlag; }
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
    int DeviceCount() const;
    QString Devices(int index) const;     // sorted names; "" outside the range
    bool PaperSizes(int code) const;      // the printer offers it; without a printer: the paper table
    bool PaperBins(int code) const;
    // Shows the print dialog with the job's choices, for this surface's page layout and, when the job is
    // to print this surface's ended document, its page range; on OK the job holds what the user chose.
    bool PrintDialog(PrintJob& job, bool thisDocument, QWidget* parent = nullptr) const;
    QString DocumentName() const { return m_document.Name; }
    void SetDocumentName(const QString& name) { m_document.Name = name; }
    // What the document shows, for the title of the PDFs made from it and the print job's document name.
    // Kept from one document to the next, as the name is.
    QString DocumentTitle() const { return m_document.Title; }
    void SetDocumentTitle(const QString& title) { m_document.Title = title; }
    QString PageProgressText() const { return m_pageProgressText; }   // "%d": the page being printed
    void SetPageProgressText(const QString& text) { m_pageProgressText = text; }
    int ErrorCode() const { return m_errorCode; }
    // What the user is to be told of the last error beyond its code: the file or printer and the reason;
    // empty when there is nothing more, or it is told elsewhere (an export's, by ExportFailure).
    QString ErrorDescription() const { return m_errorDescription; }
    // Sets ErrorCode and ErrorDescription and raises the Error event (for the surface's extensions too).
    void RaiseError(int code, const QString& description = QString());

    // ---- export (handed to the exporter at StartDoc; the RTF header with each page) ----
    int ExportFormat() const { return m_exportFormat; }
    void SetExportFormat(int format) { m_exportFormat = format; }
    QString ExportFile() const { return m_exportFile; }
    void SetExportFile(const QString& file) { m_exportFile = file; }   // for one document: EndDoc clears it
    QString ExportNavigation(int index) const;           // 0 top bar, 1 bottom bar
    void SetExportNavigation(int index, const QString& html);
    QString ExportRtfHeader() const { return m_exportRtfHeader; }
    void SetExportRtfHeader(const QString& rtf) { m_exportRtfHeader = rtf; }   // from this page on; StartDoc clears it
    // Why the document's export could not be written, naming the file and the system's reason; empty while
    // all went well. StartDoc clears it.
    QString ExportFailure() const { return m_exportFailure; }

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
    const QFontMetricsF& Metrics(const RunStyle& style) const;
    // Height of one line of the style with LineSpacing applied.
    double LineHeight(const RunStyle& style) const;
    // Sets up a printer for the job (its printer or file, copies, duplex) and this surface's paper,
    // orientation, quality and document name.
    void ConfigurePrinter(QPrinter& printer, const PrintJob& job) const;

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

    Page NewPageRecord() const;
    Page& CurrentPageRecord();
    bool HasOpenPage() const;
    void BeginPage();
    void ClosePage();
    // Runs one step of the document's export; a failure is kept, raised as the Error event, and ends the export.
    template <typename Step>
    void Exporting(Step step);
    void EnsureDocumentOpen();
    void PlaceRun(const QString& text);
    void BreakIfPastBottom(double height);
    void EndLine();
    void FinishLineBaselines();
    void WrapParagraph(const QString& text, bool measureOnly, double* height);
    void FontChanged();
    FontMetricsCache::Font& CurrentFont() const;
    double CurrentLineHeight() const;
    void PageRecordChanged();
    // Header and footer are set again at every page: a value that stays leaves the page record be.
    template <typename Field, typename Value>
    void SetPageField(Field& field, const Value& value)
    {
        if (field == value)
            return;
        field = value;
        PageRecordChanged();
    }
    void UserZoom(double zoom, int mode);
    void UserPage(int page);
    bool PrintPages(const PrintJob& job, const QString& printerName, int firstPage, int lastPage);
    void ConfigurePage(QPrinter& printer) const;
    QPageLayout PaperLayout() const;   // the sheet every printed page is drawn on
    int JobDuplex(const PrintJob& job) const;
    tables::SurfaceTable& Tables() const;

    Document m_document;
    PageRoom m_pageRoom;   // what the current page is built in
    int m_documentState = docNone;
    bool m_preview = true;
    int m_currentPage = 0;
    int m_currentColumn = 1;
    int m_previewPage = 1;
    int m_columnLine = 1;

    QString m_device;
    int m_paperSize = kPaperLetter;
    double m_paperWidth = 12240;          // portrait sheet of the paper code (or the custom size)
    double m_paperHeight = 15840;
    int m_paperBin = 7;
    int m_orientation = orPortrait;
    int m_duplex = dupSimplex;
    int m_printQuality = -4;
    int m_colorMode = cmColor;
    int m_columns = 1;
    double m_marginLeft = 1440, m_marginTop = 1440, m_marginRight = 1440, m_marginBottom = 1440;
    double m_lineSpacing = 100;
    int m_scaleOutput = 100;
    int m_pageBorder = pbNone;
    int m_setupValue = 0;

    double m_zoom = 100, m_zoomMin = 10, m_zoomMax = 400;
    int m_zoomMode = zmPercentage;
    OleColor m_backColor = 0xFFFFFF;
    OleColor m_emptyColor = 0x808080;

    double m_currentX = 1440, m_currentY = 1440;
    double m_indentLeft = 0, m_spaceAfter = 0;
    double m_measuredHeight = 0;
    bool m_lineHasOutput = false;
    double m_lineHeight = 0;              // tallest run on the current line
    double m_lineAscent = 0;
    int m_lastRunStyle = -1;

    RunStyle m_style{QStringLiteral("Arial"), 10};
    int m_styleIndex = -1;                // m_style's index in the document, -1 until used
    PrintStyles m_styles;
    std::unique_ptr<FontMetricsCache> m_metrics;
    mutable FontMetricsCache::Font* m_font = nullptr;   // m_style's, until the font changes
    // The text area as last worked out, and the layout it was worked out for.
    struct TextAreaLayout {
        double SheetWidth = -1, MarginLeft = 0, MarginRight = 0;
        int Columns = 0, Column = 0;
        bool operator==(const TextAreaLayout&) const = default;
    };
    mutable TextAreaLayout m_textAreaLayout;
    mutable ColumnSpan m_textArea;
    struct RecentStyle {
        RunStyle Style;
        int Index = -1;
        FontMetricsCache::Font* Font = nullptr;
    };
    RecentEntries<RecentStyle, 8> m_recentStyles;   // styles set before the current one, with their entries

    QString m_header, m_footer;
    RunStyle m_headerStyle{QStringLiteral("Arial"), 10};
    bool m_headerFlag = false;

    double m_penWidth = 1;
    OleColor m_penColor = 0;

    PrintJob m_printJob;
    PrintProgress* m_printProgress = nullptr;
    QString m_pageProgressText = QStringLiteral("Printing Page %d");
    int m_errorCode = errNone;
    QString m_errorDescription;

    int m_exportFormat = 0;
    QString m_exportFile;
    std::array<QString, 2> m_exportNavigation;
    QString m_exportRtfHeader;
    QString m_exportFailure;
    std::unique_ptr<exports::DocumentExporter> m_exporter;

    QString m_tableSeparators = QStringLiteral("|;");
    int m_tableMode = 0;
    mutable std::unique_ptr<tables::SurfaceTable> m_tables;
};

} // namespace platform
