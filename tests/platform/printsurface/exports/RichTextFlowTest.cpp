// TextRTF: rich text flowed onto the surface like paragraphs.

#include "SurfaceDocument.h"

#include <gtest/gtest.h>
#include <deque>

using namespace Qt::StringLiterals;
using namespace platform;
using exports_test::RunsOf;

namespace {

// Each test flows rich text onto a surface whose document has already started, then reads the
// placed runs back from its pages.
class RichTextFlowTest : public testing::Test {
protected:
    void SetUp() override
    {
        exports_test::SetUpSurface(surface);
        // Blue differs from the 0 that runs get when the rich text names no colour, so a test can
        // see both that it stays out of those runs and that it is back afterwards.
        surface.SetTextColor(RGB(0, 0, 255));
        // Connected before StartDoc, so the first page is counted too and newPages can equal the
        // number of pages.
        QObject::connect(&surface, &PrintSurface::NewPageEvent, [this] { ++newPages; });
        surface.StartDoc();
    }

    const RunStyle& StyleOf(const TextRun& run) const { return surface.GetDocument().Styles.at(size_t(run.Style)); }

    // The first run whose text, trimmed, is text; kept by the fixture, so the pointer stays valid.
    const TextRun* Find(const QString& text) const
    {
        // Every call reads the pages again and so sees text added since the last one. A text split
        // over two runs is not found.
        for (const Page& page : surface.GetDocument().Pages) {
            const RunList& runs = m_read.emplace_back(page.Runs.All());
            for (const TextRun& run : runs) {
                if (run.Text.trimmed() == text)
                    return &run;
            }
        }
        // Callers assert on the pointer before they use it.
        return nullptr;
    }
    // A deque, because adding at its end leaves references to the lists already held valid.
    // Mutable, because the const Find adds to it.
    mutable std::deque<RunList> m_read;

    PrintSurface surface;
    int newPages = 0;
};

TEST_F(RichTextFlowTest, RunsKeepTheirFontsAttributesAndColours)
{
    // \fs counts half points, so \fs20 is 10 points and \fs30 is 15. The colour table opens with
    // an empty entry 0, which makes red entry 1.
    surface.TextRTF(uR"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;})"
                    uR"(\f0\fs20 plain {\b bold} {\cf1\i red} {\ul under}\par\f1\fs30 mono\par})"_s);

    const TextRun* plain = Find(u"plain"_s);
    const TextRun* bold = Find(u"bold"_s);
    const TextRun* red = Find(u"red"_s);
    const TextRun* under = Find(u"under"_s);
    const TextRun* mono = Find(u"mono"_s);
    ASSERT_TRUE(plain && bold && red && under && mono);
    EXPECT_EQ(StyleOf(*plain), (RunStyle{u"Arial"_s, 10, false, false, false, 0}));
    EXPECT_EQ(StyleOf(*bold), (RunStyle{u"Arial"_s, 10, true, false, false, 0}));
    EXPECT_EQ(StyleOf(*red), (RunStyle{u"Arial"_s, 10, false, true, false, RGB(255, 0, 0)}));
    EXPECT_TRUE(StyleOf(*under).Underline);
    EXPECT_EQ(StyleOf(*mono), (RunStyle{u"Courier New"_s, 15, false, false, false, 0}));
    // One line each paragraph, words in order.
    EXPECT_EQ(plain->Y, red->Y);
    EXPECT_LT(plain->X, bold->X);
    EXPECT_LT(bold->X, red->X);
    EXPECT_GT(mono->Y, plain->Y);
    // The surface's own font comes back.
    EXPECT_EQ(surface.FontName(), u"Courier New");
    // The last run is also Courier New but 15 points and colour 0, so the size and the colour show
    // the restoring, not the name.
    EXPECT_EQ(surface.FontSize(), 10);
    EXPECT_EQ(surface.TextColor(), RGB(0, 0, 255));
}

TEST_F(RichTextFlowTest, LongParagraphsWrapAtTheColumnEdgeWithoutCuttingWords)
{
    QStringList words;
    for (int i = 0; i < 120; ++i)
        words << u"word%1"_s.arg(i);
    surface.TextRTF(u"{\\rtf1\\fs24 "_s + words.join(u' ') + u"\\par}"_s);

    QStringList placed;
    QList<double> tops;
    for (const TextRun& run : RunsOf(surface.GetDocument().Pages.front())) {
        // Trimmed, since a blank at the end of a line may hang over the edge; one unit is left for
        // rounding.
        EXPECT_LE(run.X + surface.Metrics(StyleOf(run)).horizontalAdvance(run.Text.trimmed().toString()), surface.TextAreaRight() + 1);
        EXPECT_GE(run.X, surface.TextAreaLeft());
        placed << run.Text.trimmed().toString();
        if (!tops.contains(run.Y))
            tops << run.Y;
    }
    // Joining with blanks exposes a cut word, as "word12" would come back as "wor d12". It also
    // shows that the first page holds all 120 words in order.
    EXPECT_EQ(placed.join(u' '), words.join(u' '));
    // Each distinct top is one line.
    EXPECT_GE(tops.size(), 5);
}

TEST_F(RichTextFlowTest, TextBeyondThePagePagesLikeParagraphs)
{
    QString rtf = u"{\\rtf1 "_s;
    for (int i = 0; i < 150; ++i)
        rtf += u"line %1\\par "_s.arg(i);
    surface.TextRTF(rtf + u'}');
    surface.EndDoc();

    const auto& pages = surface.GetDocument().Pages;
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(newPages, int(pages.size()));
    for (const Page& page : pages) {
        // Half a unit is left for rounding at the lower edge.
        for (const TextRun& run : RunsOf(page))
            EXPECT_LE(run.Y + run.Height, page.BodyBottom() + 0.5);
    }
    ASSERT_NE(Find(u"line 149"_s), nullptr);
}

TEST_F(RichTextFlowTest, PageBreaksTabsAndLineBreaks)
{
    surface.TextRTF(uR"({\rtf1 a\tab b\line c\page d\par})"_s);
    const auto& pages = surface.GetDocument().Pages;
    ASSERT_EQ(pages.size(), 2u);
    const TextRun* a = Find(u"a"_s);
    const TextRun* b = Find(u"b"_s);
    const TextRun* c = Find(u"c"_s);
    ASSERT_TRUE(a && b && c);
    // With no tab stops set, RTF places them every 720 twips; "a" is narrower than that, so "b"
    // starts at the first one.
    EXPECT_DOUBLE_EQ(b->X, surface.TextAreaLeft() + 720);
    EXPECT_EQ(a->Y, b->Y);
    EXPECT_GT(c->Y, b->Y);
    EXPECT_DOUBLE_EQ(c->X, surface.TextAreaLeft());
    EXPECT_EQ(RunsOf(pages[1]).front().Text, u"d");
}

// Written by LibreOffice from libreoffice-cover.fodt beside it.
TEST_F(RichTextFlowTest, RendersWhatLibreOfficeWritesWithItsAttributes)
{
    // With the variable unset the path begins at /tests, the file does not open and the test stops
    // here.
    QFile file(qEnvironmentVariable("QUILLERY_SOURCE_DIR") + u"/tests/fixtures/printsurface/libreoffice-cover.rtf"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    surface.TextRTF(QString::fromLatin1(file.readAll()));

    const TextRun* cover = Find(u"Cover"_s);
    const TextRun* bold = Find(u"Bold"_s);
    const TextRun* italic = Find(u"Italic"_s);
    const TextRun* red = Find(u"Red"_s);
    // Found although its run may carry a blank at either side, since Find trims.
    const TextRun* cafe = Find(u"café"_s);
    const TextRun* mono = Find(u"Mono line"_s);
    ASSERT_TRUE(cover && bold && italic && red && cafe && mono);
    EXPECT_EQ(StyleOf(*cover), (RunStyle{u"Liberation Serif"_s, 12, false, false, false, 0}));
    EXPECT_EQ(StyleOf(*bold), (RunStyle{u"Liberation Serif"_s, 12, true, false, false, 0}));
    EXPECT_EQ(StyleOf(*italic), (RunStyle{u"Liberation Serif"_s, 12, false, true, false, 0}));
    EXPECT_EQ(StyleOf(*red), (RunStyle{u"Liberation Serif"_s, 12, false, false, false, RGB(255, 0, 0)}));
    EXPECT_EQ(StyleOf(*cafe).FontName, u"Liberation Serif");
    EXPECT_EQ(StyleOf(*mono), (RunStyle{u"Liberation Mono"_s, 10, false, false, false, 0}));
    EXPECT_GT(mono->Y, cover->Y);
}

TEST_F(RichTextFlowTest, HostileInputPrintsWhatItCanAndNeverHangs)
{
    // The groups are never closed, and no table backs font 999 or colour 999.
    QString rtf(50000, u'{');
    rtf += uR"(\fs0\f999\cf999 x)"_s;
    surface.TextRTF(rtf);
    // An empty text must leave what is already placed alone.
    surface.TextRTF(QString());
    ASSERT_NE(Find(u"x"_s), nullptr);
    // With no font table the surface's own font is used.
    EXPECT_EQ(StyleOf(*Find(u"x"_s)).FontName, u"Courier New");
}

} // namespace
