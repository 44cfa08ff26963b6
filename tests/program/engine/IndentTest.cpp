/*
 * Feeds source lines one at a time to the indenter and compares the text it returns, blanks
 * included. The indenter is a singleton that remembers open blocks, continuations and Type blocks
 * from line to line, so the order of lines matters and Reset separates one sample from the next.
 * Tab size and comment style come from the global options, which each test sets before it indents.
 */
#include "EngineFixture.h"

#include "program/engine/clsIndentVBScript.h"
#include "program/settings/clsOptions.h"

#include <gtest/gtest.h>

using engine_testing::EngineTest;

namespace {

class IndentTest : public EngineTest {
protected:
    QStringList Indent(const QStringList& lines)
    {
        QStringList result;
        for (const QString& line : lines)
            result << clsIndentVBScript::Instance().IndentLine(line);
        return result;
    }
    // The expected form of a line: its indentation, its text and the one blank the indenter leaves
    // at the end, so At(4, "Case 1") is four blanks, "Case 1" and a blank.
    static QString At(int blanks, const QString& line) { return QString(blanks, QLatin1Char(' ')) + line + QLatin1Char(' '); }
};

const QStringList kProcedure = {
    "Sub Main()",      "' whole-line comment", "Select Case x", "Case 1",   "y = 1 ' trailing", "Case Else",
    "y = 2",           "End Select",           "If a Then b = 1", "If a _", "And b Then",       "c = 1",
    "End If",          "For i = 1 To 2",       "For j = 1 _",     "To 3",   "z = i + _",        "j",
    "Next",            "Rem note",             "Next",            "End Sub",
};

TEST_F(IndentTest, ReindentsAProcedureInBothCommentStyles)
{
    g_Options.VBScriptOptions->TabSize = 4;
    for (const int style : {1, 0}) {
        g_Options.VBScriptOptions->CommentsIndentStyle = style;
        clsIndentVBScript::Instance().Reset();
        // With a tab of 4, a continued line stands two tabs deeper than the line it continues: "If
        // a _" at 4 puts "And b Then" at 12. Case labels share the column of their Select Case,
        // and a trailing comment is set off by one extra tab. The styles differ at "Rem note", two
        // blocks deep: style 1 puts it at 8 with the code, style 0 at 4.
        const QStringList expected = {
            At(0, "Sub Main()"),   At(4, "' whole-line comment"), At(4, "Select Case x"), At(4, "Case 1"),
            QString(8, QLatin1Char(' ')) + "y = 1 " + QString(4, QLatin1Char(' ')) + "' trailing ",
            At(4, "Case Else"),    At(8, "y = 2"),   At(4, "End Select"),   At(4, "If a Then b = 1"),
            At(4, "If a _"),       At(12, "And b Then"), At(8, "c = 1"),    At(4, "End If"),
            At(4, "For i = 1 To 2"), At(8, "For j = 1 _"), At(16, "To 3"), At(12, "z = i + _"), At(20, "j"),
            At(8, "Next"),         At(style == 1 ? 8 : 4, "Rem note"), At(4, "Next"), At(0, "End Sub"),
        };
        EXPECT_EQ(Indent(kProcedure), expected) << "comment style " << style;
    }
}

TEST_F(IndentTest, StatementsJoinedByColonsAndStrings)
{
    g_Options.VBScriptOptions->TabSize = 2;
    // A For behind a colon still opens a block, while the colon and If inside the string do
    // nothing. The second Next has no block left to close, and the depth stays at 0.
    EXPECT_EQ(Indent({"a = 1: For i = 1 To 3", "b = \"x: If y\"", "Next: Next", "c = 1"}),
              QStringList({At(0, "a = 1: For i = 1 To 3"), At(2, "b = \"x: If y\""), At(0, "Next: Next"),
                           At(0, "c = 1")}));
    clsIndentVBScript::Instance().Reset();
    // "xRem" is a name and starts no comment, but a separate "rem" does in lower case too. The
    // surplus End If leaves the depth at 0.
    EXPECT_EQ(Indent({"If x Then ' note", "xRem = 1", "x = 1 rem note", "End If", "End If", "y = 1"}),
              QStringList({"If x Then   ' note ", At(2, "xRem = 1"), "  x = 1   rem note ",
                           At(0, "End If"), At(0, "End If"), At(0, "y = 1")}));
    clsIndentVBScript::Instance().Reset();
    // Inside a Type block "If As Long" is a field and opens nothing. The control character before
    // "Sub S" is dropped, and a line of blanks comes back empty, without the usual blank at its
    // end.
    EXPECT_EQ(Indent({"Private Type T", "If As Long", "End Type", QString(QChar(4)) + "Sub S", "   ", "x"}),
              QStringList({At(0, "Private Type T"), At(2, "If As Long"), At(0, "End Type"), At(0, "Sub S"), "",
                           At(2, "x")}));
}

TEST_F(IndentTest, ResetForgetsAnOpenIfContinuationAndTypeBlock)
{
    g_Options.VBScriptOptions->TabSize = 2;
    Indent({"Sub A()", "If a _"});
    clsIndentVBScript::Instance().Reset();
    EXPECT_EQ(Indent({"x = 1", "y = 2"}), QStringList({At(0, "x = 1"), At(0, "y = 2")}));

    // If the Type block stayed open, "If a Then" would pass for a field and "x = 1" would not
    // reach column 4.
    Indent({"Public Type T"});
    clsIndentVBScript::Instance().Reset();
    EXPECT_EQ(Indent({"Sub Main()", "If a Then", "x = 1"}),
              QStringList({At(0, "Sub Main()"), At(2, "If a Then"), At(4, "x = 1")}));
}

TEST_F(IndentTest, TabSizeAndDepthCannotOverflow)
{
    g_Options.VBScriptOptions->TabSize = -5;
    // A negative tab size counts as 0, so the nested line stays at the margin.
    EXPECT_EQ(Indent({"If a Then", "x"}), QStringList({At(0, "If a Then"), At(0, "x")}));

    clsIndentVBScript::Instance().Reset();
    g_Options.VBScriptOptions->TabSize = 100000;
    // An oversized tab is cut to 32 blanks.
    EXPECT_EQ(Indent({"If a Then", "x"}), QStringList({At(0, "If a Then"), At(32, "x")}));

    clsIndentVBScript::Instance().Reset();
    for (int i = 0; i < 2000; ++i)
        clsIndentVBScript::Instance().IndentLine(QStringLiteral("If a Then"));
    // 2000 open blocks at 32 blanks would make 64000; the indentation stops at 32767.
    EXPECT_EQ(clsIndentVBScript::Instance().IndentLine(QStringLiteral("x")), At(32767, "x"));
}

} // namespace
