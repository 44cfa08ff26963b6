// The tokenizer of clsCodeProcessor: one physical source line into its tokens.

#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/EventPacing.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/VbText.h"
#include "program/engine/clsCodeProcessor.h"

#include <algorithm>

namespace {

const QChar kLineEnd = QLatin1Char('\r');
const QChar kBlank = QLatin1Char(' ');
const QChar kQuote = QLatin1Char('"');

using vbtext::IsDigit;
using vbtext::IsLetter;

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool IsWordCharacter(QChar c) { return IsLetter(c) || IsDigit(c) || c == QLatin1Char('_') || c == QLatin1Char('.'); }
bool IsNotBlank(QChar c) { return c != kBlank; }
bool IsNotDigit(QChar c) { return !IsDigit(c); }
bool IsLineEnd(QChar c) { return c == kLineEnd; }
// A string literal ends at its closing quote, or at its line end when it has none: strings never span lines.
bool EndsStringLiteral(QChar c) { return c == kQuote || c == kLineEnd; }

// Characters before the first one that `matches`, from the read position, or -1 when none follows: what
// the file's expression object finds with the pattern for that one character class. Like the object's
// searches, it cannot run without the object.
qsizetype CharactersBefore(const SourceText& text, bool (*matches)(QChar))
{
    CurrentRegExp();
    const QString& whole = text.Text();
    for (qsizetype i = text.Position(); i < whole.size(); ++i)
        if (matches(whole[i]))
            return i - text.Position();
    return -1;
}

// c followed by the text, leading blanks removed, begins with "REM " (any case).
bool StartsRemComment(QChar c, const SourceText& text)
{
    qsizetype offset = 0;
    QChar first = c;
    if (c == kBlank) {
        while (text.At(offset) == kBlank)
            ++offset;
        first = text.At(offset++);
    }
    return first.toUpper() == QLatin1Char('R') && text.At(offset).toUpper() == QLatin1Char('E') &&
           text.At(offset + 1).toUpper() == QLatin1Char('M') && text.At(offset + 2) == kBlank;
}

bool AbortRequested()
{
    engine::PaceEvents();
    return g_bAbortRequested;
}

} // namespace

QChar clsCodeProcessor::GetNextChar(SourceText& text)
{
    if (text.IsEmpty())
        return kLineEnd;
    const QChar c = text.At(0);
    text.Skip(1);
    return c;
}

QString clsCodeProcessor::PeekNextChar(const SourceText& text) const
{
    return text.IsEmpty() ? QString() : QString(text.At(0));
}

QString clsCodeProcessor::GetNextToken(const LineTokens& tokens, qsizetype& index) const
{
    ++index;
    return index < tokens.size() ? tokens.At(index) : QString(kLineEnd);
}

LineTokens clsCodeProcessor::ParseVBScriptStatement(SourceText& text, QString& terminator)
{
    Q_UNUSED(terminator)
    LineTokens tokens(text.Text());
    bool completed = false;
    Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("ParseVBScriptStatement"), [&](Tracer& tracer) {
        const qsizetype initialSize = text.Remaining() + 101;
        // c and where it stands in the text; past the end the line end comes back, standing at the end.
        QChar c;
        qsizetype at = 0;
        const auto next = [&] {
            at = text.Position();
            c = GetNextChar(text);
        };
        // A token from `start` up to the character in hand.
        const auto tokenTo = [&](qsizetype start) { tokens.AppendPiece(start, at - start); };
        // A token from `start` over c and the following characters while they pass the test; c becomes the
        // first that fails. The line end that comes back past the end belongs to no token gathered here.
        const auto gather = [&](qsizetype start, const auto& belongs) {
            for (next(); !AbortRequested() && belongs(c); next()) {
            }
            tokenTo(start);
        };
        const auto restOfLine = [&] { gather(at, [](QChar next) { return next != kLineEnd; }); };

        while (text.At(0) == kBlank)
            text.Skip(1);
        next();
        for (bool last = false; !last;) {
            if (text.IsEmpty()) {
                // The character in hand is still classified, unless it is the line end.
                if (c == kLineEnd)
                    break;
                last = true;
            }
            if (AbortRequested())
                break;
            if (c == kLineEnd) {
                tokens.AppendBlank();
                if (at < text.Text().size())
                    tokens.AppendPiece(at, 1);
                else
                    tokens.AppendLineEnd();   // a line held without its line end, more text behind it
                break;
            }
            if (c == QLatin1Char('\t')) {
                next();
            } else if (c == kBlank) {
                tokens.AppendPiece(at, 1);
                const qsizetype blanks = CharactersBefore(text, IsNotBlank);
                text.Skip(blanks < 0 ? text.Remaining() : blanks);
                next();
            } else if (IsLetter(c) || c == QLatin1Char('_')) {
                tracer.Stage(QStringLiteral("Processing a keyword or Comment"));
                if (StartsRemComment(c, text)) {
                    restOfLine();
                } else {
                    tracer.Stage(QStringLiteral("Processing a keyword"));
                    gather(at, IsWordCharacter);
                }
            } else if (IsDigit(c)) {
                const qsizetype digits = CharactersBefore(text, IsNotDigit);
                tokens.AppendPiece(at, digits < 0 ? 1 : 1 + digits);
                text.Skip(std::max<qsizetype>(digits, 0));
                next();
            } else if (c == QLatin1Char('&')) {
                tracer.Stage(QStringLiteral("Processing a Hex value"));
                const qsizetype ampersand = at;
                next();
                if (c.toUpper() == QLatin1Char('H')) {
                    gather(ampersand, [](QChar next) { return IsHexDigit(next) || next == QLatin1Char('&'); });
                } else {
                    tokens.AppendPiece(ampersand, 1);
                    if (!text.IsEmpty() || c != kLineEnd)
                        continue;  // c is classified next
                }
            } else if (c == QLatin1Char('\'')) {
                const qsizetype length = CharactersBefore(text, IsLineEnd);
                if (length < 0) {
                    tokens.AppendPiece(at, 1 + text.Remaining());
                    text.Skip(text.Remaining());
                    break;
                }
                tokens.AppendPiece(at, 1 + length);
                text.Skip(length);
                next();
            } else if (c == QLatin1Char(':')) {
                tracer.Stage(QStringLiteral("Processing multiple lines statement"));
                tokens.AppendPiece(at, 1);
                next();
                if (StartsRemComment(c, text))
                    restOfLine();
            } else if (c == kQuote) {
                const qsizetype length = CharactersBefore(text, EndsStringLiteral);
                if (length < 0)
                    tokens.AppendPiece(at, 1 + text.Remaining());   // unclosed at the end of the text
                else if (text.At(length) == kQuote)
                    tokens.AppendPiece(at, 1 + length + 1);
                else
                    tokens.AppendPiece(at, 1 + length);             // unclosed: the line end stays the line's own
                text.Skip(length < 0 ? text.Remaining() : text.At(length) == kQuote ? length + 1 : length);
                next();
            } else {
                tokens.AppendPiece(at, 1);
                next();
            }
            if (g_bAbortRequested)
                break;
        }
        if (tokens.isEmpty())
            tokens.MakeEmpty(initialSize);
        completed = true;
    });
    // A failed line yields no tokens at all; its text stays consumed as far as it was read.
    if (!completed)
        tokens.Clear();
    return tokens;
}
