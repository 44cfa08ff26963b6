// The statement renderer of clsCodeProcessor: the line driver and the printing of one line's tokens.

#include "program/common/Globals.h"
#include "program/common/IgnoringErrors.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/EventPacing.h"
#include "program/engine/LanguageKeywords.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/SourceLines.h"
#include "program/engine/VbText.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsDrawConnections.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"

namespace {

const QString kModule = QStringLiteral("clsCodeProcessor");
const QChar kLineEnd = QLatin1Char('\r');
const QString kProcedureHeader = QStringLiteral(
    "^(private function|function|private sub|sub|private property|public property|friend|public function) ");
const QString kProcedureEnd = QStringLiteral("^(end function|end sub|end property) ");
// The letters the patterns' words begin with.
const QLatin1String kProcedureHeaderInitials("pfs");
const QLatin1String kProcedureEndInitials("e");

// A pattern anchored at the start, tried only where the text could match it: a text that starts with an
// ASCII character other than the pattern's initials (either case) cannot.
bool MatchesAtStart(const QString& pattern, QLatin1String initials, const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text[0];
    if (first.unicode() < 0x80 && !initials.contains(first.toLower()))
        return false;
    RegExpObject& regExp = CurrentRegExp();
    regExp.SetPattern(pattern);
    return regExp.Test(text);
}

// The blanks a line starts with, as the expression "[ ]*" counts them.
qsizetype LeadingBlanks(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

// The tokens joined, line ends removed, trimmed: one text of the line's length, however long the line.
QString LineText(const LineTokens& tokens)
{
    QString line = tokens.Joined(kLineEnd, 1);   // and room for the blank the re-indenter puts behind it
    qsizetype end = line.size();
    while (end > 0 && vbtext::IsBlank(line[end - 1]))
        --end;
    line.truncate(end);
    qsizetype start = 0;
    while (start < line.size() && vbtext::IsBlank(line[start]))
        ++start;
    return line.remove(0, start);
}

// The trimmed line followed by a blank, as far as a pattern anchored at the start can reach into it: a long
// line is not copied whole to have its first words matched.
QString StartFollowedByBlank(const QString& lineText)
{
    constexpr qsizetype kReach = 64;
    const QStringView trimmed = vbtext::TrimmedView(lineText);
    return trimmed.size() > kReach ? trimmed.left(kReach).toString() : trimmed.toString() + QLatin1Char(' ');
}

// What the status bar shows of a line: no more than fits it, however long the line.
QString StatusText(const QString& lineText)
{
    constexpr qsizetype kStatusCharacters = 512;
    return lineText.size() > kStatusCharacters ? lineText.left(kStatusCharacters) : lineText;
}

bool IsCharacter(const QString& token, char c) { return token.size() == 1 && token[0] == QLatin1Char(c); }

bool IsWord(const QString& token)
{
    const QChar first = token.at(0);
    return vbtext::IsLetter(first) || first == QLatin1Char('_') || first == QLatin1Char('#');
}

QString Capitalised(const QString& keyword) { return keyword.left(1).toUpper() + keyword.mid(1).toLower(); }

} // namespace

clsCodeProcessor& clsCodeProcessor::Instance()
{
    static clsCodeProcessor instance;
    return instance;
}

void clsCodeProcessor::ParseVBScript(QString& text)
{
    TextLines lines(std::exchange(text, QString()), vbtext::ClampTabSize(SettingsInForce().VBScriptOptions->TabSize));
    ParseVBScript(lines);
    text = lines.Rest();
}

void clsCodeProcessor::ParseVBScript(SourceLines& lines)
{
    Traced(kModule, QStringLiteral("ParseVBScript"), [&](Tracer&) {
        clsDrawConnections::Instance().UnstackAll();
        QString lineEnd(kLineEnd);
        while (!lines.AtEnd()) {
            SourceText& text = lines.Text();
            const qsizetype before = text.Position();
            LineTokens tokens = ParseVBScriptStatement(text, lineEnd);
            OutputVBScriptStatement(tokens, lineEnd);
            m_report->FileProgress(lines.Consumed(), lines.Size());
            if (g_bAbortRequested)
                return;
            // A tokenizer call that failed before reading anything would fail on the same text again.
            if (text.Position() == before)
                break;
        }
        clsDrawConnections::Instance().UnstackAll();
    });
}

// A line label: the text before the first ":" is a label name, and not a keyword ("Else:", "Next: REM x").
bool clsCodeProcessor::IsLabelLine(const QString& lineText) const
{
    const qsizetype colon = lineText.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QString label = lineText.left(colon);
    return basCommonRoutines::IsLineLabel(label + QLatin1Char(':')) && !basMain::IsKeyword(label);
}

void clsCodeProcessor::PrintWords(const QString& token)
{
    // Each word with the blank after it; the last one as it is (empty after a trailing blank).
    qsizetype start = 0;
    for (qsizetype blank = token.indexOf(QLatin1Char(' ')); blank >= 0;
         start = blank + 1, blank = token.indexOf(QLatin1Char(' '), start))
        DrawText(token.mid(start, blank + 1 - start));
    DrawText(token.mid(start));
}

void clsCodeProcessor::OutputVBScriptStatement(LineTokens& tokens, QString& terminator)
{
    Q_UNUSED(terminator)
    Traced(kModule, QStringLiteral("OutputVBScriptStatement"), [&](Tracer& tracer) {
        if (g_bAbortRequested)
            return;
        platform::PrintSurface& printer = CurrentPrinter();
        const clsLanguageOptions& options = *SettingsInForce().VBScriptOptions;
        QString lineText = LineText(tokens);
        m_report->Status(StatusText(lineText));

        const bool header = MatchesAtStart(kProcedureHeader, kProcedureHeaderInitials, lineText);
        if (header)
            clsDrawConnections::Instance().UnstackAll();

        QString connectionText = lineText;
        if (IsLabelLine(lineText)) {
            const double x = printer.CurrentX();
            SetFonts(QStringLiteral("Identifiers"), false);
            DrawText(tokens.At(0) + QLatin1Char(':'));
            printer.SetCurrentX(x);
            // The label, its colon and a blank after it; any other token after the colon is kept.
            qsizetype dropped = 2;
            if (tokens.size() > 2 && tokens.View(2) == u" ")
                dropped = 3;
            tokens.RemoveFirst(dropped);
            tokens.AppendLineEnd();
            lineText = LineText(tokens);
        }

        const bool procedureEnd = MatchesAtStart(kProcedureEnd, kProcedureEndInitials, StartFollowedByBlank(lineText));
        if (options.IndentSourceCode) {
            // The line text is handed over, not copied: nothing below reads it but through the re-indented line.
            connectionText.clear();
            const clsIndentVBScript::IndentedLine indented = clsIndentVBScript::Instance().IndentLineParts(std::move(lineText));
            connectionText = indented.Text;   // its parts are read trimmed: the indentation changes nothing there
            DrawIndentation(indented.Blanks + LeadingBlanks(indented.Text));
        }

        bool afterMemberAccess = false;   // a word behind "." or "!" is a member, never a keyword
        bool handedOver = false;
        for (qsizetype index = -1; index + 1 < tokens.size();) {
            QString token = GetNextToken(tokens, index);
            if (vbtext::StartsWithNoCase(vbtext::LTrim(token), u"REM ")) {
                SetFonts(QStringLiteral("Comments"), header);
                PrintWords(token);
                OutputLineNumber();
                break;
            }
            if (token.startsWith(kLineEnd)) {
                if (options.PrintConnections) {
                    tracer.Stage(QStringLiteral("Draw connections"));
                    clsDrawConnections::Instance().DrawConnections();
                }
                OutputLineNumber();
                break;
            }
            const QChar first = token.isEmpty() ? QChar() : token.at(0);
            if (token.isEmpty() || IsCharacter(token, ' ')) {
                SetFonts(QStringLiteral("Identifiers"), header);
                DrawText(token);
            } else if (first == QLatin1Char('\'')) {
                SetFonts(QStringLiteral("Comments"), header);
                PrintWords(token);
            } else if (first == QLatin1Char('"')) {
                SetFonts(QStringLiteral("Strings"), header);
                PrintWords(token);
            } else if (vbtext::IsDigit(first) || first == QLatin1Char('&')) {
                SetFonts(QStringLiteral("Constants"), header);
                DrawText(token);
            } else if (IsWord(token)) {
                bool candidate = false;
                if (!afterMemberAccess && basMain::IsKeyword(token)) {
                    if (options.FormatKeywords)
                        token = Capitalised(token);
                    SetFonts(QStringLiteral("Keywords"), header);
                    candidate = options.PrintConnections;
                } else if (token == QLatin1String("#")) {
                    candidate = options.PrintConnections;
                } else {
                    SetFonts(QStringLiteral("Identifiers"), header);
                }
                if (candidate && !handedOver) {
                    clsDrawConnections::Instance().FilterConnectionKeyword(connectionText, token);
                    handedOver = true;
                }
                DrawText(token);
            } else {
                SetFonts(QStringLiteral("Identifiers"), header);
                DrawText(token);
            }
            afterMemberAccess = IsCharacter(token, '.') || IsCharacter(token, '!');
            engine::PaceEvents();
        }

        if (procedureEnd)
            clsDrawConnections::Instance().UnstackAll();
    });
}

void clsCodeProcessor::SetFonts(const QString& fontClass, bool headerFlag)
{
    IgnoringErrors([&] {
        platform::PrintSurface& printer = CurrentPrinter();
        if (!headerFlag) {
            printer.Styles().Apply(fontClass);
            return;
        }
        printer.Styles().Apply(QStringLiteral("Procedure Headers"));
        printer.SetTextColor(SettingsInForce().ColorMode == 2 ? platform::OleColor(SettingsInForce().Fonts.Item(fontClass)->Color) : 0);
    });
}
