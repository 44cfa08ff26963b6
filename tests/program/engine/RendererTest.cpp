/*
 * Prints short VBScript sources through the engine onto the fixture's print surface and reads back
 * what landed there: the text runs, their style class or font, their position and the line
 * numbers. Most tests set g_Options, print with PrintSource and compare whole lines. The tests of
 * the connection stack render single lines instead, because a whole-file parse empties that stack
 * at its start and end. Options, line counter, abort flag and surface are shared state, so a
 * second print within a test takes a new page and sets g_lLineNumber back to 1.
 */
#include "EngineFixture.h"

#include "program/common/Globals.h"
#include "program/engine/FontStyles.h"
#include "program/engine/clsDrawConnections.h"
#include "program/settings/clsOptions.h"

#include <gtest/gtest.h>
#include <QFile>
#include <map>

using engine_testing::EngineTest;

namespace {

class RendererTest : public EngineTest {
protected:
    // Each output line as "[Class]text" pieces, adjacent pieces of one class joined.
    QStringList StyledLines(int page = 1) const
    {
        // Keyed by the exact Y, so the runs of one printed line have to share the very same value;
        // the map then hands the lines back in ascending order of Y.
        std::map<double, std::vector<engine_testing::PrintedRun>> byLine;
        for (const auto& run : Runs(page))
            byLine[run.Y].push_back(run);
        QStringList lines;
        for (auto& [y, runs] : byLine) {
            // The sort has to be stable: a statement after a label starts at the label's own X,
            // and the two keep their printing order, giving "Retry:x = " and not the reverse.
            std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
            QString line;
            QString current;
            for (const auto& run : runs) {
                // current starts empty on each line, so the first run gets its tag even when the
                // line before ended in the same class.
                if (run.FontClass != current)
                    line += QLatin1Char('[') + run.FontClass + QLatin1Char(']');
                current = run.FontClass;
                line += run.Text;
            }
            lines << line;
        }
        return lines;
    }
    // One line through the renderer alone, without the file's own emptying of the connection stack.
    void RenderLine(const QString& line)
    {
        // The second line keeps the statement from being the last one. A last line loses its
        // closing blank and line end, so without "next" the trailing blank run would be missing.
        // One parse call reads the first line and leaves "next" alone.
        SourceText source(line + QStringLiteral("\rnext"));
        QString lineEnd = QStringLiteral("\r");
        LineTokens tokens = clsCodeProcessor::Instance().ParseVBScriptStatement(source, lineEnd);
        clsCodeProcessor::Instance().OutputVBScriptStatement(tokens, lineEnd);
    }
    void SetUp() override
    {
        EngineTest::SetUp();
        g_Options.VBScriptOptions->IndentSourceCode = false;
        g_Options.VBScriptOptions->PrintConnections = false;
    }
};

TEST_F(RendererTest, EachTokenInTheStyleOfItsClass)
{
    PrintSource(QStringLiteral("x = \"s t\" & 12 + &H1F ' c d\rELSEIF end if Then\rWith o: .Step = .Error: End With\r#If x Then\rRem done"));
    EXPECT_EQ(StyledLines(), QStringList({
        "[Line Numbers]00001 [Identifiers]x = [Strings]\"s t\"[Identifiers] [Constants]&[Identifiers] "
        "[Constants]12[Identifiers] + [Constants]&H1F[Identifiers] [Comments]' c d[Identifiers] ",
        "[Line Numbers]00002 [Keywords]Elseif[Identifiers] [Keywords]End[Identifiers] [Keywords]If[Identifiers] "
        "[Keywords]Then[Identifiers] ",
        "[Line Numbers]00003 [Keywords]With[Identifiers] o: .Step = .Error: [Keywords]End[Identifiers] "
        "[Keywords]With[Identifiers] ",
        "[Line Numbers]00004 #[Keywords]If[Identifiers] x [Keywords]Then[Identifiers] ",
        "[Line Numbers]00005 [Comments]Rem done",
        "[Line Numbers]00006 ",
    }));
}

// A string never spans lines: one left open ends at its line end, quote and text in the string style, and
// the next line is a line of its own with its own number.
TEST_F(RendererTest, AStringLeftOpenEndsAtItsLineEnd)
{
    PrintSource(QStringLiteral("x = \"abc\ry = 1"));
    EXPECT_EQ(StyledLines(), QStringList({
        "[Line Numbers]00001 [Identifiers]x = [Strings]\"abc[Identifiers] ",
        "[Line Numbers]00002 [Identifiers]y = [Constants]1",
    }));
}

TEST_F(RendererTest, KeywordsKeepTheirCaseWithoutFormatting)
{
    g_Options.VBScriptOptions->FormatKeywords = false;
    PrintSource(QStringLiteral("ELSEIF end if"));
    // value(0) gives an empty string if nothing was printed, so the comparison fails instead of
    // reading out of range. The text has no line end, hence no trailing blank.
    EXPECT_EQ(StyledLines().value(0),
              "[Line Numbers]00001 [Keywords]ELSEIF[Identifiers] [Keywords]end[Identifiers] [Keywords]if");
}

TEST_F(RendererTest, ExactlyEightFormsMakeAProcedureHeader)
{
    // A font name that sets headers apart is what the test recognises them by. The styles are
    // built from g_Options.Fonts, so CreateFontStyles has to run after the change.
    g_Options.Fonts.Item(QStringLiteral("Procedure Headers"))->Name = QStringLiteral("Times New Roman");
    basMain::CreateFontStyles();
    // The first eight entries are the accepted forms, in mixed case since case is ignored. The
    // rest come close and must stay ordinary: Public Sub and a bare Property Get are not among the
    // forms, Subtotal merely begins with the letters of Sub, and a lone Sub has no name after it.
    const std::vector<std::pair<const char*, bool>> lines = {
        {"private function f()", true}, {"Function f()", true},      {"Private Sub s()", true},
        {"sub s()", true},              {"Private Property Get p", true}, {"Public Property Let p(v)", true},
        {"Friend Sub s()", true},       {"Public Function f()", true}, {"Public Sub s()", false},
        {"Property Get p", false},      {"Private Const c = 1", false}, {"Subtotal = 1", false},
        {"Sub", false},
    };
    QString source;
    for (const auto& [line, header] : lines)
        source += QLatin1String(line) + QLatin1Char('\r');
    PrintSource(source);
    const auto runs = Runs();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Five digits padded with zeros and a blank, so index 0 looks for "00001 ". The run
        // printed right after that number is the first text of the source line, and its font tells
        // whether the line was taken as a header.
        const QString number = QStringLiteral("%1 ").arg(int(i + 1), 5, 10, QLatin1Char('0'));
        const auto numberRun = std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r.Text == number; });
        ASSERT_NE(numberRun, runs.end());
        const auto first = std::next(numberRun);
        ASSERT_NE(first, runs.end());
        EXPECT_EQ(first->FontName == QLatin1String("Times New Roman"), lines[i].second) << lines[i].first;
    }
}

TEST_F(RendererTest, AHeaderPrintsInItsFontWithEachClassColour)
{
    for (const int colorMode : {2, 1}) {
        g_Options.ColorMode = colorMode;
        g_Options.Fonts.Item(QStringLiteral("Procedure Headers"))->Name = QStringLiteral("Times New Roman");
        basMain::CreateFontStyles();
        // Tos is -1 for an empty stack and 0 with one entry, so this push is what lets the check
        // below notice a header that leaves the stack alone.
        clsDrawConnections::Instance().PushKeyword(QStringLiteral("If"), true, false, false);
        g_lLineNumber = 1;
        // Each colour mode gets a page of its own; otherwise the second pass would also read the
        // header runs of the first.
        surface.NewPage();
        const int page = surface.CurrentPage();
        RenderLine(QStringLiteral("Sub Main() ' go"));
        EXPECT_EQ(clsDrawConnections::Instance().Tos(), -1) << "the header empties the connection stack";
        // Reads the page afresh at each call. The second comparison with the same list therefore
        // shows that Public Sub Main() added no run in the header font.
        const auto headerRuns = [&] {
            QStringList classes;
            for (const auto& run : Runs(page))
                if (run.FontName == QLatin1String("Times New Roman"))
                    classes << run.FontClass + QLatin1Char(':') + run.Text;
            return classes;
        };
        // Mode 2 splits the header into a run for each change of class, all in the header font.
        // Mode 1 needs a single colour, so the same text comes out as one run of class black.
        const QStringList expected = colorMode == 2
            ? QStringList({"Keywords:Sub", "Identifiers: Main() ", "Comments:' go", "Identifiers: "})
            : QStringList({"black:Sub Main() ' go "});
        EXPECT_EQ(headerRuns(), expected);
        RenderLine(QStringLiteral("Public Sub Main()"));
        EXPECT_EQ(headerRuns(), expected) << "an ordinary line prints in the ordinary styles";
    }
}

TEST_F(RendererTest, EndOfProcedureEmptiesTheConnectionStack)
{
    clsCodeProcessorTestAccess::OutputLineNumber();
    // The stack is filled again before each form, since the one before has emptied it. Case is
    // ignored, and a word or a comment may follow the closing words.
    for (const char* line : {"End Sub", "end function x", "End Property", "End Sub ' done"}) {
        clsDrawConnections::Instance().PushKeyword(QStringLiteral("If"), true, false, false);
        RenderLine(QLatin1String(line));
        EXPECT_EQ(clsDrawConnections::Instance().Tos(), -1) << line;
    }
    // End Subroutine begins with the letters of End Sub, but the word goes on, so the entry stays
    // and Tos remains 0. The same entry then gives the whole-file parse below something to empty.
    clsDrawConnections::Instance().PushKeyword(QStringLiteral("If"), true, false, false);
    RenderLine(QStringLiteral("End Subroutine"));
    EXPECT_EQ(clsDrawConnections::Instance().Tos(), 0);
    QString text = QStringLiteral("x = 1");
    clsCodeProcessor::Instance().ParseVBScript(text);  // a file's own start and end empty it
    EXPECT_EQ(clsDrawConnections::Instance().Tos(), -1);
}

TEST_F(RendererTest, LineLabels)
{
    g_Options.VBScriptOptions->IndentSourceCode = true;
    // The blank after a label is dropped before code, so "Retry: y" prints as "Retry:y", but kept
    // before REM, where it belongs to the comment token. A keyword before the colon keeps its
    // keyword style, and a label alone on its line prints without the usual trailing blank.
    PrintSource(QStringLiteral("Retry:\rRetry:x = 1\rRetry: REM note\rNext: REM done\rRetry: y = 2\rElse:"));
    EXPECT_EQ(StyledLines(), QStringList({
        "[Line Numbers]00001 [Identifiers]Retry:",
        "[Line Numbers]00002 [Identifiers]Retry:x = [Constants]1[Identifiers] ",
        "[Line Numbers]00003 [Identifiers]Retry:[Comments] REM note",
        "[Line Numbers]00004 [Keywords]Next[Identifiers]:[Comments] REM done",
        "[Line Numbers]00005 [Identifiers]Retry:y = [Constants]2[Identifiers] ",
        "[Line Numbers]00006 [Keywords]Else[Identifiers]:",
    }));
    // The statement after a label starts where the label does, over it.
    const auto runs = Runs();
    const auto at = [&](const QString& text) {
        return std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r.Text.startsWith(text); });
    };
    ASSERT_NE(at("x = "), runs.end());
    ASSERT_NE(at(" REM note"), runs.end());
    ASSERT_NE(at("y = "), runs.end());
    const double labelX = at("Retry:")->X;
    EXPECT_EQ(at("x = ")->X, labelX);
    EXPECT_EQ(at(" REM note")->X, labelX);
    EXPECT_EQ(at("y = ")->X, labelX);
    EXPECT_EQ(at(" REM note")->FontClass, QStringLiteral("Comments"));
}

TEST_F(RendererTest, TabsAndIndentation)
{
    // Without indentation the eight leading blanks vanish and the tab inside the first line prints
    // as one blank. With it, the body of the If moves in by TabSize, here three blanks, whatever
    // the source had.
    g_Options.VBScriptOptions->TabSize = 3;
    g_Options.VBScriptOptions->IndentSourceCode = false;
    PrintSource(QStringLiteral("If\ta Then\r        x = 1\rEnd If"));
    EXPECT_EQ(OutputLines(), QStringList({"00001 If a Then ", "00002 x = 1 ", "00003 End If"}));

    g_Options.VBScriptOptions->IndentSourceCode = true;
    g_lLineNumber = 1;
    surface.NewPage();
    PrintSource(QStringLiteral("If a Then\rx = 1\rEnd If"));
    EXPECT_EQ(OutputLines(surface.CurrentPage()), QStringList({"00001 If a Then ", "00002    x = 1 ", "00003 End If"}));
}

} // namespace

namespace {

TEST_F(RendererTest, AnAbortEndsTheFileAfterTheCurrentLine)
{
    // 300 lines are more than one page holds, so the print runs into a page break, and the abort
    // is requested from within that break, in the middle of the parse.
    QObject::connect(&surface, &platform::PrintSurface::NewPageEvent, [] { g_bAbortRequested = true; });
    QString text;
    for (int i = 1; i <= 300; ++i)
        text += QStringLiteral("line%1 = %1\r").arg(i);
    clsCodeProcessorTestAccess::OutputLineNumber();
    clsCodeProcessor::Instance().ParseVBScript(text);
    ASSERT_TRUE(g_bAbortRequested);
    // The flag is global, so it is lowered before the checks, which could otherwise leave it
    // raised for later tests.
    g_bAbortRequested = false;
    EXPECT_EQ(surface.PageCount(), 2);
    EXPECT_LE(Runs(2).size(), 1u) << "nothing of the file after the break";
    // ParseVBScript takes the text by reference and uses it up; a completed parse leaves it empty.
    // After an abort it holds the remainder, cut at the start of a line.
    EXPECT_TRUE(text.startsWith(QStringLiteral("line"))) << "the unprinted rest stays with the caller";
    EXPECT_TRUE(text.endsWith(QStringLiteral("line300 = 300\r")));
}

TEST_F(RendererTest, TheSampleBesideTheProgramPrintsWholeAndReindented)
{
    g_Options.VBScriptOptions->IndentSourceCode = true;
    g_Options.VBScriptOptions->PrintConnections = true;
    QFile sample(qEnvironmentVariable("QUILLERY_BINARY_DIR") + QStringLiteral("/bin/Quillery.vbs"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly)) << "the build copies the sample beside the program";
    QString text = QString::fromUtf8(sample.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    // Single line feeds come second. Replaced first, they would turn each "\r\n" into two line
    // ends and double the lines; in this order "a\r\nb\n" becomes "a\rb\r", two lines.
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const qsizetype lines = text.count(QLatin1Char('\r'));
    PrintSource(text);
    const QStringList printed = OutputLines();
    EXPECT_EQ(printed.size(), lines);
    EXPECT_TRUE(printed.contains(QStringLiteral("00001 ' Quillery sample: how each kind of source text prints ")));
    EXPECT_TRUE(printed.contains(QStringLiteral("00008   Dim intIndex, strItem ")));
    const auto caseElse = std::find_if(printed.begin(), printed.end(),
                                       [](const QString& line) { return line.contains(QLatin1String("Case Else")); });
    ASSERT_NE(caseElse, printed.end());
    EXPECT_EQ(caseElse->mid(6), QStringLiteral("  Case Else ")) << "at the depth of its Select Case";
    EXPECT_FALSE(Lines().empty()) << "connection lines for its blocks";
}

} // namespace
