/*
 * Checks how the engine cuts VBScript source into tokens line by line, and how that ends on
 * blanks, an abort request or a failed search. ParseVBScriptStatement takes the next line off a
 * SourceText, moves the source past it and returns the tokens. A line followed by another closes
 * with a blank and the line end as tokens; the last line lacks that pair. Fixed cases pin down
 * exact tokens, random texts compare feeding by line with feeding the whole, and a separate test
 * holds the engine's caseless comparisons against Qt's.
 */
#include "EngineFixture.h"

#include "program/common/Globals.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/SourceLines.h"
#include "program/engine/VbText.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using engine_testing::EngineTest;
using engine_testing::Texts;
using engine_testing::TokenizeLines;

namespace {

const QString CR = QStringLiteral("\r");

// One source text and the tokens expected of it, a list for each line. Many sources end in "\rz"
// so that the line under test is not the last one and its closing blank and line end show.
struct TokenCase {
    const char* name;
    QString text;
    std::vector<QStringList> lines;
};

class TokenizerTest : public EngineTest {};

// Blanks: leading ones vanish and a run inside a line becomes one token of a single blank.
// Comments: REM needs text after it on its line, else it is a plain word, and after a colon the
// blank before it joins the comment token.
TEST_F(TokenizerTest, TokensOfEachLine)
{
    // Numbers: 1.5 gives three tokens, and a number that ends the text without a line end falls
    // into single digits, so "12" gives "1" and "2" but "12\r" gives "12". Strings: a doubled
    // quote splits the literal, so "a""b" gives two string tokens, and an open string swallows
    // colons and a continuation mark up to its line end.
    const std::vector<TokenCase> cases = {
        {"hex, operators and a decimal", "x = &HFF& + 1.5\rz",
         {{"x", " ", "=", " ", "&HFF&", " ", "+", " ", "1", ".", "5", " ", CR}, {"z"}}},
        {"runs of blanks", "a b  c   d\rz", {{"a", " ", "b", " ", "c", " ", "d", " ", CR}, {"z"}}},
        {"property reference and With member", "obj.Value\r.Value\rz",
         {{"obj.Value", " ", CR}, {".", "Value", " ", CR}, {"z"}}},
        {"REM line after indentation", "   Rem this is it\rz", {{"Rem this is it", " ", CR}, {"z"}}},
        {"Remark is a word", "Remark = 1\rz", {{"Remark", " ", "=", " ", "1", " ", CR}, {"z"}}},
        {"REM before the line end is a word", "REM\rz", {{"REM", " ", CR}, {"z"}}},
        {"REM after code", "x = 1 REM note\rz", {{"x", " ", "=", " ", "1", " ", "REM note", " ", CR}, {"z"}}},
        {"REM after a colon", "x = 1 : REM note\rz",
         {{"x", " ", "=", " ", "1", " ", ":", " REM note", " ", CR}, {"z"}}},
        {"apostrophe comment on the last line", "x\r' last words", {{"x", " ", CR}, {"' last words"}}},
        {"doubled quote, hex and a trailing Rem", "x = \"a\"\"b\" & &h1F: Rem tail\rz",
         {{"x", " ", "=", " ", "\"a\"", "\"b\"", " ", "&", " ", "&h1F", ":", " Rem tail", " ", CR}, {"z"}}},
        {"number at the end without a line end", "x = 12", {{"x", " ", "=", " ", "1", "2"}}},
        {"number at the end with a line end", "x = 12\r", {{"x", " ", "=", " ", "12"}}},
        // A string never spans lines: unclosed, it ends at its line end, quote and all.
        {"string not closed on its line", "x = \"a\rb\"\rz",
         {{"x", " ", "=", " ", "\"a", " ", CR}, {"b", "\"", " ", CR}, {"z"}}},
        {"unclosed string at the end", "x = \"abc d", {{"x", " ", "=", " ", "\"abc d"}}},
        {"unclosed string on the last line", "x = \"abc\r", {{"x", " ", "=", " ", "\"abc"}}},
        {"unclosed string before a continuation", "MsgBox \"abc _\r  & x\rz",
         {{"MsgBox", " ", "\"abc _", " ", CR}, {"&", " ", "x", " ", CR}, {"z"}}},
        {"unclosed string over a colon", "x = \"abc: y = 1\rz", {{"x", " ", "=", " ", "\"abc: y = 1", " ", CR}, {"z"}}},
        {"a quote alone", "x = \"\rz", {{"x", " ", "=", " ", "\"", " ", CR}, {"z"}}},
        {"closed, then unclosed", "a = \"b\" & \"c\rz",
         {{"a", " ", "=", " ", "\"b\"", " ", "&", " ", "\"c", " ", CR}, {"z"}}},
        {"last line without a line end", "MsgBox(x)", {{"MsgBox", "(", "x", ")"}}},
        {"last line with a line end", "MsgBox(x)\r", {{"MsgBox", "(", "x", ")"}}},
        {"hash and ampersand alone", "#If a&b Then\rz",
         {{"#", "If", " ", "a", "&", "b", " ", "Then", " ", CR}, {"z"}}},
        {"accented letters belong to words", "caf\u00e9 = 1\rz", {{"caf\u00e9", " ", "=", " ", "1", " ", CR}, {"z"}}},
        {"characters beyond the basic plane in a string and a comment", "x = \"\U0001F600 a\" ' \U0001F600\rz",
         {{"x", " ", "=", " ", "\"\U0001F600 a\"", " ", "' \U0001F600", " ", CR}, {"z"}}},
    };
    for (const TokenCase& c : cases) {
        const std::vector<QStringList> lines = TokenizeLines(c.text);
        // The counts have to agree before the loop indexes both lists with the same i.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << c.name << ", line " << i;
    }
}

TEST_F(TokenizerTest, BlanksOnlyGiveAnEmptyListOfTheInitialSize)
{
    // A list without tokens is not cut down: it keeps the length of the text plus 101, here 104
    // empty strings. A list that is not empty therefore does not mean that the line had tokens.
    const std::vector<QStringList> lines = TokenizeLines(QStringLiteral("   "));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 3 + 101);
    EXPECT_TRUE(std::all_of(lines[0].cbegin(), lines[0].cend(), [](const QString& t) { return t.isEmpty(); }));
}

TEST_F(TokenizerTest, ReadsOnlyItsOwnLine)
{
    SourceText source(QStringLiteral("a = 1\rb = 2\r"));
    QString lineEnd = CR;
    clsCodeProcessor::Instance().ParseVBScriptStatement(source, lineEnd);
    // The line end is consumed together with its line, so the next call starts right at "b".
    EXPECT_EQ(source.Rest(), QStringLiteral("b = 2\r"));
    // Peeking leaves the source where it is, so the call after it still gets the same "b". At the
    // end of the text the two differ: GetNextChar answers with a line end, so a loop reading up to
    // one stops there too, while PeekNextChar gives an empty string.
    EXPECT_EQ(clsCodeProcessor::Instance().PeekNextChar(source), QStringLiteral("b"));
    EXPECT_EQ(clsCodeProcessor::Instance().GetNextChar(source), QLatin1Char('b'));
    SourceText empty;
    EXPECT_EQ(clsCodeProcessor::Instance().GetNextChar(empty), QLatin1Char('\r'));
    EXPECT_EQ(clsCodeProcessor::Instance().PeekNextChar(empty), QString());
}

TEST_F(TokenizerTest, AnAbortRequestEndsTheLineAtOnce)
{
    g_bAbortRequested = true;
    SourceText source(QStringLiteral("a = 1\rb = 2\r"));
    QString lineEnd = CR;
    const QStringList tokens = Texts(clsCodeProcessor::Instance().ParseVBScriptStatement(source, lineEnd));
    // Lowered before the checks because the flag is global.
    g_bAbortRequested = false;
    EXPECT_TRUE(std::all_of(tokens.cbegin(), tokens.cend(), [](const QString& t) { return t.isEmpty(); }));
    // The text has 12 characters, so at most two were read before the abort took hold.
    EXPECT_GE(source.Remaining(), 10);
}

} // namespace

namespace {

TEST_F(TokenizerTest, AFailedLineYieldsNoTokensAndTheFileStillEnds)
{
    expectErrorReports = true;
    g_objRegExp.reset();  // every search fails
    SourceText source(QStringLiteral("ab cd\rx"));
    QString lineEnd = CR;
    EXPECT_TRUE(clsCodeProcessor::Instance().ParseVBScriptStatement(source, lineEnd).isEmpty());
    EXPECT_EQ(ErrorReports(), 1);
    // The search failed after "ab" and its blank had been taken, and they are not put back.
    EXPECT_EQ(source.Rest(), QStringLiteral("cd\rx")) << "consumed as far as it was read";

    // Here each line fails, a blank one among them. The parse still has to use up the text, since
    // a failed line that consumed nothing would keep it from ending.
    QString text = QStringLiteral("a b\rc d\r   \re f");
    clsCodeProcessor::Instance().ParseVBScript(text);
    EXPECT_TRUE(text.isEmpty());
}

} // namespace

namespace {

// Tokens of every line, the tokenizer handed one line at a time.
std::vector<QStringList> TokenizeByLines(const QString& text)
{
    TextLines lines(text, 4);
    QString lineEnd = CR;
    std::vector<QStringList> tokens;
    // The loop has no step of its own; it relies on the calls in its body to use up the text.
    while (!lines.AtEnd())
        tokens.push_back(Texts(clsCodeProcessor::Instance().ParseVBScriptStatement(lines.Text(), lineEnd)));
    return tokens;
}

// The tokenizer reads no further than a line end: given one line at a time it yields what it yields for
// the whole text, the last line's missing line-end pair and blank lines included.
TEST_F(TokenizerTest, LinesOneAtATimeTokenizeAsTheWholeText)
{
    // The line end stands twice among the 19 pieces, which makes empty lines and short last lines
    // more frequent.
    const char* pieces[] = {"\r", "\r", " ", "  ", "x", "Rem ", "rem", ":", "'", "\"", "&", "&H", "1", "2.5", "_", ".", "#", "If", "\u00e9"};
    // The fixed seed gives the same 2000 texts on each run, so a failure can be repeated.
    QRandomGenerator random(22);
    for (int i = 0; i < 2000; ++i) {
        QString text;
        // Between 0 and 39 pieces, so the empty text is covered as well.
        for (int n = random.bounded(0, 40); n > 0; --n)
            text += QString::fromUtf8(pieces[random.bounded(int(std::size(pieces)))]);
        ASSERT_EQ(TokenizeByLines(text), TokenizeLines(text)) << text.toStdString();
    }
}

// The engine's own ignoring of case folds ASCII itself; it must agree with Qt's everywhere else too.
TEST(VbTextTest, ComparisonsIgnoringCaseAgreeWithQt)
{
    const QString kelvin = QString(QChar(0x212A));   // folds to "k"
    // Qt supplies the expected answer in each check, so the table holds inputs alone. "@" and "`",
    // like "[" and "{", lie 0x20 apart as letters of two cases do, yet are no letters, so folding
    // by that bit alone would match them wrongly.
    const std::pair<QString, QString> cases[] = {
        {"Select Case x", "select case"}, {"SELECT", "select case"}, {"End If", "end if"}, {"End Ifx", "end if"},
        {"", ""}, {"x", ""}, {"", "x"}, {"@", "`"}, {"[", "{"}, {"Z", "z"}, {"\u00c9T\u00c9", "\u00e9t\u00e9"},
        {kelvin + "ey", "key"}, {"ke" + kelvin, "KEK"}, {"\u00dfx", "ssx"}, {"a\U00010400", "A\U00010428"},
        {"if\u0130", "IFi"}, {"\u0131f", "If"},
    };
    for (const auto& [text, other] : cases) {
        const QString label = text + " | " + other;
        EXPECT_EQ(vbtext::StartsWithNoCase(text, other), QStringView(text).startsWith(other, Qt::CaseInsensitive))
            << label.toStdString();
        EXPECT_EQ(vbtext::EqualsNoCase(text, other), text.compare(other, Qt::CaseInsensitive) == 0) << label.toStdString();
        const QByteArray latin1 = other.toLatin1();
        if (QString::fromLatin1(latin1) == other) {
            EXPECT_EQ(vbtext::EqualsNoCase(text, QLatin1String(latin1)),
                      text.compare(QLatin1String(latin1), Qt::CaseInsensitive) == 0) << label.toStdString();
            EXPECT_EQ(vbtext::StartsWithNoCase(text, QLatin1String(latin1)),
                      QStringView(text).startsWith(QLatin1String(latin1), Qt::CaseInsensitive)) << label.toStdString();
        }
    }
}

} // namespace
