// The PDF converter read back with the outside PDF readers.

#include "OutsideTools.h"
#include "PdfCheck.h"
#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;
using testing_support::RunTool;

namespace {

// Three Letter pages of numbered lines in mixed styles, a header with the page number.
void BuildDocument(PrintSurface& surface, int pages)
{
    surface.SetPaperSize(kPaperLetter);
    surface.SetMarginLeft(720);
    surface.SetMarginTop(1080);
    surface.SetMarginRight(720);
    surface.SetMarginBottom(1080);
    surface.SetHeaderFontName(QStringLiteral("Arial"));
    surface.SetHeaderFontSize(9);
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(10);
    // The order of calls matters here: "Identifiers" is added while the font is plain 10 point
    // Courier New, "Keywords" only after bold and the blue colour are set.
    surface.Styles().Add(QStringLiteral("Identifiers"), 1);
    surface.SetFontBold(true);
    surface.SetTextColor(RGB(0, 0, 160));
    surface.Styles().Add(QStringLiteral("Keywords"), 1);
    // Connected before StartDoc, so the handler is in place for page events from the start. The
    // test looks for "Page 1", "Page 2" and so on in the text read back, which is what %d has to
    // become on each page.
    QObject::connect(&surface, &PrintSurface::NewPageEvent, &surface,
                     [&surface] { surface.SetHeader(QStringLiteral("Listing||Page %d")); });
    surface.StartDoc();
    int line = 0;
    // This condition alone would end the loop only after page pages + 1 had begun; the break below
    // normally ends it first, so that exactly the asked number of pages exists.
    while (surface.PageCount() <= pages) {
        ++line;
        surface.Styles().Apply(QStringLiteral("Keywords"));
        surface.Text(QStringLiteral("Dim "));
        surface.Styles().Apply(QStringLiteral("Identifiers"));
        surface.Text(QStringLiteral("line%1").arg(line, 4, 10, QLatin1Char('0')));
        surface.Paragraph(QString());
        // On the last page, stop when another line would not fit above the bottom margin. In
        // twips, a Letter page is 15840 high, so text may reach 15840 - 1080 = 14760.
        if (surface.PageCount() == pages && surface.CurrentY() + surface.TextHeight(QStringLiteral("Tg"))
                > surface.PageHeight() - surface.MarginBottom())
            break;
    }
    surface.EndDoc();
}

TEST(PdfConverter, WritesPagesOfTheirSizeWithTheTextInReadingOrder)
{
    REQUIRE_TOOL(pdfinfo, "pdfinfo");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    PrintSurface surface;
    BuildDocument(surface, 3);
    ASSERT_EQ(surface.PageCount(), 3);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("listing.pdf"));
    PdfConverter().ConvertToPdf(surface, file);
    EXPECT_SOUND_PDF(file);

    const auto info = RunTool(pdfinfo, {file});
    ASSERT_EQ(info.ExitCode, 0) << info.Errors.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
        << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))))
        << info.Output.toStdString();

    // Every font an embedded subset named as one ("ABCDEF+"), with its characters' codes, and the faces the
    // Windows names stand for.
    REQUIRE_TOOL(pdffonts, "pdffonts");
    // The first two lines pdffonts prints are the column titles and a rule of dashes.
    const QStringList fontLines = RunTool(pdffonts, {file}).Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty());
    for (const QString& line : fontLines) {
        // Columns are counted from the end because a font type such as "CID TrueType" itself
        // splits at its blank. The last two are the object number and generation, so a row of 9
        // pieces has embedded, subset and unicode at 4, 5 and 6.
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 6) << line.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "embedded: " << line.toStdString();
        EXPECT_EQ(columns[columns.size() - 4], QStringLiteral("yes")) << "subset: " << line.toStdString();
        EXPECT_EQ(columns[columns.size() - 3], QStringLiteral("yes")) << "unicode: " << line.toStdString();
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+Liberation")))) << line.toStdString();
    }

    const auto text = RunTool(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_EQ(text.ExitCode, 0);
    // pdftotext ends each page with a form feed, so three pages give a last, empty piece as well;
    // hence at least 3.
    const QStringList pages = text.Output.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    // Carried on from page to page, never reset: a line lost, doubled or out of order at a page
    // break fails the comparison.
    int expected = 1;
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Page %1").arg(page + 1)));
        const QRegularExpression lineText(QStringLiteral("Dim line(\\d{4})"));
        for (auto match = lineText.globalMatch(pages[page]); match.hasNext();) {
            EXPECT_EQ(match.next().captured(1).toInt(), expected);
            ++expected;
        }
    }
    // Without this, text in which no line matched would pass the loop above unnoticed.
    EXPECT_GT(expected, 100);
}

TEST(PdfConverter, AFileThatCannotBeWrittenRaisesAnErrorNamingItAndTheSystemsReason)
{
    PrintSurface surface;
    BuildDocument(surface, 1);
    QTemporaryDir folder;
    struct Case {
        QString File;
        QString Cause;
    };
    // The expected reasons come from strerror itself, so they hold in any locale. A missing
    // folder, a folder in place of a file, and an empty name, whose reason is the converter's own
    // wording.
    std::vector<Case> cases = {
        {folder.filePath(QStringLiteral("missing/out.pdf")), QString::fromLocal8Bit(strerror(ENOENT))},
        {folder.path(), QString::fromLocal8Bit(strerror(EISDIR))},
        {QString(), QStringLiteral("no file name was given")},
    };
    // Root may write despite the permission bits, so this case holds only for other users.
    if (geteuid() != 0) {
        QDir(folder.path()).mkdir(QStringLiteral("locked"));
        // Read and search but no write: the folder can be entered, yet no file can be created in
        // it.
        QFile::setPermissions(folder.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        cases.push_back({folder.filePath(QStringLiteral("locked/x.pdf")), QString::fromLocal8Bit(strerror(EACCES))});
    }
    for (const Case& c : cases) {
        try {
            PdfConverter().ConvertToPdf(surface, c.File);
            ADD_FAILURE() << "no error for " << c.File.toStdString();
        } catch (const VbError& error) {
            EXPECT_EQ(error.Description, QStringLiteral("Cannot write the file '%1': %2").arg(c.File, c.Cause));
        }
    }
}

// StartDoc is never called, so the surface has no page. The refusal must also leave no file
// behind.
TEST(PdfConverter, ADocumentWithoutPagesIsRefused)
{
    PrintSurface surface;
    QTemporaryDir folder;
    EXPECT_THROW(PdfConverter().ConvertToPdf(surface, folder.filePath(QStringLiteral("x.pdf"))), VbError);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.pdf"))));
}

} // namespace
