/*
 * Checks how source lines reach the page: line numbers, wrapping behind the continuation mark,
 * blanks at the line end, and page or column breaks. Some tests print whole texts through
 * PrintSource; others call OutputLineNumber and DrawText directly to control each token.
 * OutputLineNumber comes first there, because it starts the line and sets the width of the number
 * column from which the room for text is worked out. Results are read back as runs with position
 * and font.
 */
#include "EngineFixture.h"

#include "platform/vb/VbConvert.h"
#include "program/common/Globals.h"
#include "program/engine/FontStyles.h"
#include "program/settings/clsOptions.h"

#include <gtest/gtest.h>

using engine_testing::EngineTest;

namespace {

const QString kMark = QString(QChar(0x00BB));

class LineOutputTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up replaces the global options, so the two changes below must come after
        // it.
        EngineTest::SetUp();
        // Without indentation and connection lines, the pages hold just the numbers, the tokens
        // and the marks.
        g_Options.VBScriptOptions->IndentSourceCode = false;
        g_Options.VBScriptOptions->PrintConnections = false;
    }
    // Characters of the token font that fit between the line-number column and the right edge.
    int CharsPerLine()
    {
        // Depends on the current font and on g_lLineNumberWidth, so call it after OutputLineNumber
        // and ApplyStyle. The fraction is cut off: room for 80.6 characters gives 80.
        surface.RefreshTextArea();
        return int((surface.TextAreaRight() - surface.TextAreaLeft() - g_lLineNumberWidth) / CharWidth());
    }
};

TEST_F(LineOutputTest, NumbersEveryStepthLine)
{
    struct Case {
        qint16 step;
        qint32 first;
        QStringList numbers;
    };
    const std::vector<Case> cases = {
        {0, 1, {"00001", "00002", "00003"}},
        {1, 4, {"00004", "00005", "00006"}},
        {5, 4, {"     ", "00005", "     ", "     ", "     ", "     ", "00010"}},
        {1, 99999, {"99999", "100000", "100001"}},
    };
    for (const Case& c : cases) {
        g_Options.LineNumberStep = c.step;
        g_lLineNumber = c.first;
        // A page of its own per case keeps the lines of the previous case out of the comparison.
        surface.NewPage();
        QString source;
        for (int i = 0; i < c.numbers.size(); ++i)
            source += QStringLiteral("x\r");
        // Without the last line end, the text has as many lines as the case has numbers.
        source.chop(1);
        PrintSource(source);
        QStringList expected;
        for (const QString& number : c.numbers)
            expected << number + QStringLiteral(" x") + (expected.size() + 1 < c.numbers.size() ? " " : "");
        EXPECT_EQ(OutputLines(surface.CurrentPage()), expected) << "step " << c.step;
        EXPECT_EQ(g_lLineNumber, c.first + c.numbers.size());
    }
}

TEST_F(LineOutputTest, WithoutLineNumbersEachLineStartsWithOneBlank)
{
    g_Options.LineNumbersRequired = false;
    PrintSource(QStringLiteral("a\rb"));
    const auto runs = Runs();
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0].Text, QStringLiteral(" "));
    EXPECT_EQ(runs[0].FontClass, QStringLiteral("Line Numbers"));
    // The column is three characters wide here, although just one blank is printed in it.
    EXPECT_EQ(g_lLineNumberWidth, qint32(platform::RoundHalfEven(3 * CharWidth())));
    EXPECT_EQ(OutputLines(), QStringList({" a ", " b"}));
}

TEST_F(LineOutputTest, ATokenThatDoesNotFitWrapsBehindTheMark)
{
    clsCodeProcessorTestAccess::OutputLineNumber();
    basCommonRoutines::ApplyStyle(QStringLiteral("Strings"));
    const int room = CharsPerLine();
    // Three characters short of a full line, so that "bbb" fills it to the last place and "cccc"
    // finds no room.
    const QString filler(room - 3, QLatin1Char('a'));
    clsCodeProcessorTestAccess::DrawText(filler);
    clsCodeProcessorTestAccess::DrawText(QStringLiteral("bbb"));  // exactly the room left
    clsCodeProcessorTestAccess::DrawText(QStringLiteral("cccc"));
    const auto runs = Runs();
    // The line number, the filler joined with "bbb" in one run, the mark, and the wrapped token.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].Text, filler + QStringLiteral("bbb"));
    const engine_testing::PrintedRun& mark = runs[2];
    const engine_testing::PrintedRun& wrapped = runs[3];
    EXPECT_EQ(mark.Text, kMark);
    EXPECT_EQ(mark.FontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(mark.FontSize, 8);
    EXPECT_EQ(mark.Color, 0u);
    EXPECT_GT(mark.Y, runs[1].Y);
    EXPECT_EQ(wrapped.Text, QStringLiteral("cccc"));
    EXPECT_EQ(wrapped.FontClass, QStringLiteral("Strings"));
    EXPECT_EQ(wrapped.FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(wrapped.Y, mark.Y);
    surface.RefreshTextArea();
    const double markInTokenFont = surface.TextWidth(kMark);
    // The mark hangs two of its widths, measured in the token font, to the left of where the
    // line's text starts.
    EXPECT_DOUBLE_EQ(mark.X, surface.TextAreaLeft() + g_lLineNumberWidth - 2 * markInTokenFont);
    // The token-font width has to be taken before this switch. The wrapped text follows the mark
    // by the mark's width in its own font plus one width in the token font as a gap.
    surface.SetFontName(QStringLiteral("Times New Roman"));
    const double markInMarkFont = surface.TextWidth(kMark);
    EXPECT_DOUBLE_EQ(wrapped.X, mark.X + markInMarkFont + markInTokenFont);
}

TEST_F(LineOutputTest, BlanksPastTheEndOfALineAreLeftOutUnlessTextFollowsThem)
{
    // The line ends half a character past the last character that fits on it.
    const auto lineThatEndsHalfACharacterOn = [&] {
        clsCodeProcessorTestAccess::OutputLineNumber();
        basCommonRoutines::ApplyStyle(QStringLiteral("Identifiers"));
        surface.RefreshTextArea();
        const double room = surface.TextAreaRight() - surface.CurrentX();
        const int fit = int(room / CharWidth());
        // Moves the right edge so that half a character is left over: room for 80.3 characters
        // becomes 80.5, and so does room for 80.9.
        surface.SetMarginRight(surface.MarginRight() + room - (fit + 0.5) * CharWidth());
        return QString(fit, QLatin1Char('a'));
    };
    const QString word = lineThatEndsHalfACharacterOn();
    // The word fits; the blanks behind it, its own and the line's, do not, and take nothing to a new line.
    clsCodeProcessorTestAccess::DrawText(word + QStringLiteral("  "));
    // Neither these blanks nor the word's own two may start a new line while no text follows them.
    clsCodeProcessorTestAccess::DrawText(QStringLiteral(" "));
    EXPECT_EQ(OutputLines(), QStringList{QStringLiteral("00001 ") + word});

    // Text after them on the same source line keeps them: they start the next line, and the text does not
    // close up to the word, however narrow.
    surface.SetFontSize(3);
    // At size 3 a character takes 3/8 of the width it has at size 8, so "b" would fit into the
    // half character left over. It must wrap all the same, behind the three blanks held back.
    clsCodeProcessorTestAccess::DrawText(QStringLiteral("b"));
    EXPECT_EQ(OutputLines(), (QStringList{QStringLiteral("00001 ") + word, kMark + QStringLiteral("   b")}));
}

TEST_F(LineOutputTest, ATokenWiderThanALineBreaksCharacterByCharacter)
{
    clsCodeProcessorTestAccess::OutputLineNumber();
    basCommonRoutines::ApplyStyle(QStringLiteral("Comments"));
    clsCodeProcessorTestAccess::DrawText(QStringLiteral("ab "));
    const int perLine = CharsPerLine();
    QString token;
    // With "ab " in front this makes two full lines and ten characters more. The running alphabet
    // shows up a character that is lost, doubled or out of order at a break.
    for (int i = 0; i < 2 * perLine + 7; ++i)
        token += QChar(QLatin1Char('A' + i % 26));
    clsCodeProcessorTestAccess::DrawText(token);
    QString printed;
    int marks = 0;
    for (const auto& run : Runs()) {
        if (run.Text == kMark)
            ++marks;
        else if (run.FontClass == QLatin1String("Comments"))
            printed += run.Text;
    }
    EXPECT_EQ(printed, QStringLiteral("ab ") + token);
    EXPECT_EQ(marks, 2);
    // Three lines mean that the token begins in the room left behind "ab "; starting it on a fresh
    // line would take four.
    EXPECT_EQ(OutputLines().size(), 3);
}

TEST_F(LineOutputTest, ACharacterWiderThanALineGetsALineOfItsOwn)
{
    clsCodeProcessorTestAccess::OutputLineNumber();
    surface.SetMarginLeft(5000);
    surface.SetMarginRight(5000);
    // One W is now wider than the narrowed text area. No line can hold it, so it has to be printed
    // anyway, or wrapping would go on for ever.
    surface.SetFontSize(300);
    clsCodeProcessorTestAccess::DrawText(QStringLiteral("WW"));
    QString printed;
    for (const auto& run : Runs())
        if (run.Text != kMark && run.FontSize == 300)
            printed += run.Text;
    EXPECT_EQ(printed, QStringLiteral("WW"));
}

TEST_F(LineOutputTest, EmptyTokensAndAbortPrintNothing)
{
    clsCodeProcessorTestAccess::OutputLineNumber();
    const double x = surface.CurrentX();
    clsCodeProcessorTestAccess::DrawText(QString());
    EXPECT_EQ(surface.CurrentX(), x);
    g_bAbortRequested = true;
    clsCodeProcessorTestAccess::DrawText(QStringLiteral("x"));
    // The flag is global and stops output for whatever prints next, so it is cleared before the
    // check.
    g_bAbortRequested = false;
    EXPECT_EQ(surface.CurrentX(), x);
}

TEST_F(LineOutputTest, NewPageOrColumn)
{
    clsCodeProcessorTestAccess::NewPageOrColumn(true);
    EXPECT_EQ(surface.PageCount(), 1) << "nothing printed yet: no new page";

    surface.SetColumns(2);
    // Text goes out before each of the calls below, because an empty page or column is not left
    // for a new one.
    surface.Text(QStringLiteral("x"));
    clsCodeProcessorTestAccess::NewPageOrColumn(false);
    EXPECT_EQ(surface.CurrentColumn(), 2);
    EXPECT_EQ(surface.PageCount(), 1);
    surface.Text(QStringLiteral("x"));
    clsCodeProcessorTestAccess::NewPageOrColumn(false);
    EXPECT_EQ(surface.PageCount(), 2);
    EXPECT_EQ(surface.CurrentColumn(), 1);
    surface.Text(QStringLiteral("x"));
    // Page 2 still has its second column free, but a page-only break passes over it and opens page
    // 3.
    clsCodeProcessorTestAccess::NewPageOrColumn(true);
    EXPECT_EQ(surface.PageCount(), 3);
}

TEST_F(LineOutputTest, LineNumbersBreakThePageOrColumnBeforeTheLine)
{
    for (const int columns : {1, 2}) {
        surface.SetColumns(columns);
        surface.NewPage();
        const int page = surface.CurrentPage();
        // Ten twips above the bottom margin no line fits, so the break must come before the number
        // is printed, not between the number and its text.
        surface.SetCurrentY(surface.PageHeight() - surface.MarginBottom() - 10);
        clsCodeProcessorTestAccess::OutputLineNumber();
        if (columns == 1)
            EXPECT_EQ(surface.CurrentPage(), page + 1);
        else
            EXPECT_EQ(surface.CurrentColumn(), 2);
    }
}

} // namespace
