// The PDF writer against the preview: the same page rendered from the PDF by an outside reader and
// painted by the preview's renderer must look alike; fonts are embedded subsets with their text.

#include "OutsideTools.h"
#include "PdfCheck.h"
#include "SampleDocument.h"
#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/pdf/PdfSyntax.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::RunTool;

namespace {

constexpr int kDpi = 60;

QImage Picture()
{
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(QColor(0, 160, 0, 128));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 100, 100, QColor(0, 0, 255, 255));
    return picture;
}

// The page painted by the preview's renderer at kDpi on white.
QImage Painted(const Document& document, int page)
{
    const Page& record = document.Pages[size_t(page - 1)];
    QImage image(int(std::lround(record.Width * kDpi / 1440)), int(std::lround(record.Height * kDpi / 1440)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kDpi / 1440.0, kDpi / 1440.0);
    PageRenderer(document).Render(painter, page);
    return image;
}

// Mean difference of the two pictures per channel (0-255), both shrunk to a coarse grid first so that
// anti-aliasing and hinting differences between the two rasterisers do not count.
double Difference(const QImage& a, const QImage& b)
{
    const QSize grid(a.width() / 4, a.height() / 4);
    const QImage x = a.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < grid.height(); ++row)
        for (int column = 0; column < grid.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * grid.width() * grid.height());
}

TEST(PdfWriter, PagesLookAsThePreviewPaintsThem)
{
    REQUIRE_TOOL(pdftoppm, "pdftoppm");
    PrintSurface surface;
    testing_support::BuildSampleDocument(surface, 2);
    Document document = surface.GetDocument();
    // What the sample lacks: underlined text, a picture with transparency, characters beyond Latin-1,
    // and text the face has no glyphs for (drawn from another font).
    RunStyle underlined = document.Styles.front();
    underlined.Underline = true;
    underlined.Color = RGB(200, 0, 0);
    const int style = document.StyleIndex(underlined);
    document.Pages[0].Runs.Add(TextRun{QStringLiteral("Grüße ΑΒΓ Жизнь → ✓"), style, 720, 15000, 15150, 0, 0});
    // The header's face kerns: its text is shaped, a glyph for each letter.
    RunStyle underlinedHeader = document.Styles[size_t(document.Pages[0].HeaderStyle)];
    underlinedHeader.Underline = true;
    document.Pages[0].Runs.Add(TextRun{QStringLiteral("AVATAR Wave, To Yoke"), document.StyleIndex(underlinedHeader),
                                       720, 14000, 14150, 0, 0});
    document.Pages[0].AddPicture(PictureItem{Picture(), 6000, 13000, 3000, 1500});
    document.Pages[1].Runs.Add(TextRun{QStringLiteral("שלום عالم"), style, 720, 15000, 15150, 0, 0});

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("listing.pdf"));
    WritePdf(document, file);
    EXPECT_SOUND_PDF(file);
    const QString artifacts = QStringLiteral(QUILLERY_ARTIFACTS);
    QDir().mkpath(artifacts);
    for (int page = 1; page <= 2; ++page) {
        const QString prefix = folder.filePath(QStringLiteral("page%1").arg(page));
        const auto rendered = RunTool(pdftoppm, {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                                 QStringLiteral("-f"), QString::number(page), QStringLiteral("-singlefile"),
                                                 file, prefix});
        ASSERT_EQ(rendered.ExitCode, 0) << rendered.Errors.toStdString();
        const QImage fromPdf(prefix + QStringLiteral(".png"));
        const QImage painted = Painted(document, page);
        ASSERT_EQ(fromPdf.size(), painted.size());
        fromPdf.save(artifacts + QStringLiteral("/pdf-page%1.png").arg(page));
        painted.save(artifacts + QStringLiteral("/preview-page%1.png").arg(page));
        // The two rasterisers alone differ by about 3.3 here, Qt's own PDF writer included; a page
        // moved down by two pixels differs by 10.
        EXPECT_LT(Difference(fromPdf, painted), 4.5) << "page " << page;
    }
}

TEST(PdfWriter, FontsAreEmbeddedSubsetsWithTheirText)
{
    REQUIRE_TOOL(pdffonts, "pdffonts");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    PrintSurface surface;
    testing_support::BuildSampleDocument(surface, 3);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("listing.pdf"));
    PdfConverter().ConvertToPdf(surface, file);
    EXPECT_SOUND_PDF(file);

    const QStringList fonts = RunTool(pdffonts, {file}).Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_GE(fonts.size(), 3) << "regular and bold listing faces, the header's face";
    for (const QString& line : fonts) {
        EXPECT_TRUE(line.contains(QStringLiteral("CID TrueType"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("Identity-H\\s+yes\\s+\\w+\\s+yes"))))
            << line.toStdString();
    }
    // Three pages with four faces' outlines in full would be far larger.
    EXPECT_LT(QFileInfo(file).size(), 120 * 1024);

    const QString text = RunTool(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")}).Output;
    EXPECT_TRUE(text.contains(QStringLiteral("00001 Dim value1 = \"text 1\" ' note")));
    EXPECT_TRUE(text.contains(QStringLiteral("C:\\Scripts\\sample.vbs")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 3")));
}

TEST(PdfWriter, AFaceWithoutTrueTypeOutlinesStillGivesItsText)
{
    REQUIRE_TOOL(pdftotext, "pdftotext");
    // PostScript outlines, as the print system's own fonts have them.
    const QString family = QStringLiteral("Nimbus Mono PS");
    if (!QFontDatabase::hasFamily(family) || !QRawFont::fromFont(QFont(family)).fontTable("glyf").isEmpty())
        GTEST_SKIP() << "no face with PostScript outlines here";
    PrintSurface surface;
    surface.SetFontName(family);
    surface.StartDoc();
    surface.Paragraph(QStringLiteral("Const Answer = 42"));
    surface.EndDoc();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("listing.pdf"));
    PdfConverter().ConvertToPdf(surface, file);
    EXPECT_SOUND_PDF(file);
    EXPECT_TRUE(RunTool(pdftotext, {file, QStringLiteral("-")}).Output.contains(QStringLiteral("Const Answer = 42")));
}

// Copying or searching the PDF gives the text as written: characters beyond one UTF-16 unit, marks that
// combine with their letter, ligatures, joined and right-to-left scripts, characters the face draws with
// the same glyph, and characters no installed face has. Each case stands alone on a page of its own.
TEST(PdfWriter, TextReadsBackAsWritten)
{
    REQUIRE_TOOL(pdftotext, "pdftotext");
    struct Case {
        const char* Face;
        QString Text;
    };
    const Case cases[] = {
        {"Courier New", QStringLiteral("x \U0001D400 y")},
        {"DejaVu Sans", QStringLiteral("x \U0001D400 y")},
        {"Courier New", QStringLiteral("ok \U0001F600 ok")},
        {"Arial", QStringLiteral("ok \U0001F600 ok")},
        {"Arial", QStringLiteral("e\u0301te\u0301")},
        {"DejaVu Sans", QStringLiteral("e\u0301te\u0301")},
        {"Courier New", QStringLiteral("e\u0301te\u0301")},
        {"Arial", QStringLiteral("\u0639\u0627\u0644\u0645")},
        {"Courier New", QStringLiteral("\u0639\u0627\u0644\u0645")},
        {"DejaVu Sans", QStringLiteral("office fluff")},
        {"Times New Roman", QStringLiteral("Grüße ΑΒΓ Жизнь → ✓")},
        {"Courier New", QStringLiteral("a;b\u037E c\u2044d\u2215e")},
        {"Arial", QStringLiteral("\u1230\u120B\u121D \u0915\u093F \u0928\u092E\u0938\u094D\u0924\u0947")},
    };
    PrintSurface surface;
    surface.SetFontSize(14);
    surface.StartDoc();
    for (const Case& c : cases) {
        if (&c != cases)
            surface.NewPage();
        surface.SetFontName(QString::fromLatin1(c.Face));
        surface.Text(c.Text);
    }
    surface.EndDoc();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("texts.pdf"));
    PdfConverter().ConvertToPdf(surface, file);
    EXPECT_SOUND_PDF(file);

    const auto read = RunTool(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    ASSERT_EQ(read.ExitCode, 0) << read.Errors.toStdString();
    // The reader marks a right-to-left stretch with embedding controls, which are not text.
    const QStringList pages = QString(read.Output).remove(QRegularExpression(QStringLiteral("[\u202A-\u202E]")))
                                  .split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pages[qsizetype(i)].trimmed().toUcs4(), cases[i].Text.toUcs4()) << cases[i].Face << ", case " << i;
}

TEST(PdfSyntax, NumbersAreShortAndExact)
{
    struct Case {
        double Value;
        int Decimals;
        const char* Text;
    };
    const Case cases[] = {{0, 2, "0"},         {12, 2, "12"},        {-0.5, 2, "-0.5"},       {1234.567, 2, "1234.57"},
                          {0.004, 2, "0"},     {-0.004, 2, "0"},     {0.125, 3, "0.125"},     {0.1, 3, "0.1"},
                          {0.05, 2, "0.05"},   {-15.999, 2, "-16"},  {1e300 * 1e10, 2, "0"}};
    for (const Case& c : cases) {
        QByteArray out;
        pdf::AppendNumber(out, c.Value, c.Decimals);
        EXPECT_EQ(out, QByteArray(c.Text)) << c.Value;
    }
}

} // namespace
