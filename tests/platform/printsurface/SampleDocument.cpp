/*
 * Builds a fixed two-column listing through the public calls of a PrintSurface, long enough to run
 * past a given number of pages. Page set-up comes first, then each text style is recorded under a
 * name, and only then is the document opened, filled line by line and closed. The text depends on
 * the line number alone, so the same page count asks for the same content every time.
 */
#include "SampleDocument.h"

#include "platform/printsurface/PrintSurface.h"

namespace testing_support {

using namespace platform;

void BuildSampleDocument(PrintSurface& surface, int pages)
{
    surface.SetPaperSize(kPaperLetter);
    for (auto set : {&PrintSurface::SetMarginLeft, &PrintSurface::SetMarginRight})
        (surface.*set)(720);
    surface.SetMarginTop(1080);
    surface.SetMarginBottom(1080);
    surface.SetColumns(2);
    surface.SetHeaderFontName(QStringLiteral("Arial"));
    surface.SetHeaderFontSize(9);
    surface.SetHeaderFontBold(true);
    surface.SetHeaderColor(RGB(0, 0, 128));
    surface.SetHeader(QStringLiteral("C:\\Scripts\\sample.vbs||Page %d"));
    surface.SetFooter(QStringLiteral("Quillery||Printed today"));
    surface.SetPageBorder(pbColumnsTopBottom);

    struct StyleSpec {
        const char* Name;
        OleColor Color;
        bool Bold;
    };
    const StyleSpec styles[] = {{"Keywords", RGB(0, 0, 255), true}, {"Identifiers", 0, false},
                                {"Strings", RGB(128, 0, 128), false}, {"Comments", RGB(0, 128, 0), false},
                                {"Line Numbers", RGB(128, 128, 128), false}};
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(9);
    // Add receives only a name and a number, so the bold flag and colour must be on the surface
    // before it is called.
    for (const StyleSpec& style : styles) {
        surface.SetFontBold(style.Bold);
        surface.SetTextColor(style.Color);
        surface.Styles().Add(QString::fromLatin1(style.Name), 1);
    }

    surface.StartDoc();
    int line = 0;
    // The loop ends only when the count exceeds the pages asked for, so the finished document has
    // at least one page more.
    while (surface.PageCount() <= pages) {
        ++line;
        surface.Styles().Apply(QStringLiteral("Line Numbers"));
        surface.Paragraph(QString());
        // Starting the paragraph may itself open the extra page; stopping here keeps a further
        // line from being written on it.
        if (surface.PageCount() > pages)
            break;
        surface.Text(QStringLiteral("%1 ").arg(line, 5, 10, QLatin1Char('0')));
        const double x = surface.CurrentX();
        surface.Styles().Apply(QStringLiteral("Keywords"));
        surface.Text(line % 7 == 0 ? QStringLiteral("If ") : QStringLiteral("Dim "));
        surface.Styles().Apply(QStringLiteral("Identifiers"));
        surface.Text(QStringLiteral("value%1 = ").arg(line));
        surface.Styles().Apply(QStringLiteral("Strings"));
        surface.Text(QStringLiteral("\"text %1\" ").arg(line));
        surface.Styles().Apply(QStringLiteral("Comments"));
        surface.Text(QStringLiteral("' note"));
        if (line % 7 == 0) {
            surface.SetPenColor(RGB(128, 128, 128));
            // Every seventh line gets a vertical stroke 60 twips left of its code, 900 - 120 = 780
            // twips long.
            surface.DrawLine(x - 60, surface.CurrentY() + 120, x - 60, surface.CurrentY() + 900);
        }
    }
    surface.EndDoc();
}

} // namespace testing_support
