// The tokenizer of clsCodeProcessor: one physical source line into its tokens.

#include "platform/vb/DoEvents.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/VbText.h"
#include "program/engine/clsCodeProcessor.h"

#include <array>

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
bool IsQuote(QChar c) { return c == kQuote; }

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

// One-character tokens are many; the ASCII ones are made once and shared.
QString CharacterToken(QChar c)
{
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> texts;
        for (char16_t u = 0; u < 128; ++u)
            texts[u] = QString(QChar(u));
        return texts;
    }();
    return c.unicode() < 128 ? ascii[c.unicode()] : QString(c);
}

bool AbortRequested()
{
    platform::DoEvents();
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

QString clsCodeProcessor::GetNextToken(const QStringList& tokens, qsizetype& index) const
{
    ++index;
    return index < tokens.size() ? tokens.at(index) : CharacterToken(kLineEnd);
}

QStringList clsCodeProcessor::ParseVBScriptStatement(SourceText& text, QString& terminator)
{
    Q_UNUSED(terminator)
    QStringList tokens;
    tokens.reserve(16);   // a statement has a dozen tokens or so
    bool completed = false;
    Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("ParseVBScriptStatement"), [&](Tracer& tracer) {
        const qsizetype initialSize = text.Remaining() + 101;
        if (!m_builder)
            m_builder = std::make_unique<CStringBuilder>();
        CStringBuilder& builder = *m_builder;
        // Gathers c and the following characters while they pass the test; c becomes the first that fails.
        const auto gather = [&](QChar& c, const auto& belongs) {
            builder.Reset();
            builder.Append(c);
            // Past the end the line end comes back, which belongs to no token gathered here.
            for (c = GetNextChar(text);; c = GetNextChar(text)) {
                platform::DoEvents();
                if (g_bAbortRequested || !belongs(c))
                    break;
                builder.Append(c);
            }
            return builder.ToString();
        };
        const auto restOfLine = [&](QChar& c) { return gather(c, [](QChar next) { return next != kLineEnd; }); };

        while (text.At(0) == kBlank)
            text.Skip(1);
        QChar c = GetNextChar(text);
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
                tokens << CharacterToken(kBlank) << CharacterToken(kLineEnd);
                break;
            }
            if (c == QLatin1Char('\t')) {
                c = GetNextChar(text);
            } else if (c == kBlank) {
                const qsizetype blanks = CharactersBefore(text, IsNotBlank);
                text.Skip(blanks < 0 ? text.Remaining() : blanks);
                tokens << CharacterToken(kBlank);
                c = GetNextChar(text);
            } else if (IsLetter(c) || c == QLatin1Char('_')) {
                tracer.Stage(QStringLiteral("Processing a keyword or Comment"));
                if (StartsRemComment(c, text)) {
                    tokens << restOfLine(c);
                } else {
                    tracer.Stage(QStringLiteral("Processing a keyword"));
                    tokens << gather(c, IsWordCharacter);
                }
            } else if (IsDigit(c)) {
                const qsizetype digits = CharactersBefore(text, IsNotDigit);
                tokens << (digits < 0 ? CharacterToken(c) : c + text.Take(digits));
                c = GetNextChar(text);
            } else if (c == QLatin1Char('&')) {
                tracer.Stage(QStringLiteral("Processing a Hex value"));
                c = GetNextChar(text);
                if (c.toUpper() == QLatin1Char('H')) {
                    tokens << QLatin1Char('&') + gather(c, [](QChar next) {
                                  return IsHexDigit(next) || next == QLatin1Char('&');
                              });
                } else {
                    tokens << QStringLiteral("&");
                    if (!text.IsEmpty() || c != kLineEnd)
                        continue;  // c is classified next
                }
            } else if (c == QLatin1Char('\'')) {
                const qsizetype length = CharactersBefore(text, IsLineEnd);
                if (length < 0) {
                    tokens << c + text.Take(text.Remaining());
                    break;
                }
                tokens << c + text.Take(length);
                c = GetNextChar(text);
            } else if (c == QLatin1Char(':')) {
                tracer.Stage(QStringLiteral("Processing multiple lines statement"));
                tokens << QStringLiteral(":");
                c = GetNextChar(text);
                if (StartsRemComment(c, text))
                    tokens << restOfLine(c);
            } else if (c == kQuote) {
                const qsizetype length = CharactersBefore(text, IsQuote);
                if (length >= 0) {
                    QString literal = kQuote + text.Take(length + 1);
                    literal.replace(kLineEnd, kBlank);
                    tokens << literal;
                }
                c = GetNextChar(text);
            } else {
                tokens << CharacterToken(c);
                c = GetNextChar(text);
            }
            if (AbortRequested())
                break;
        }
        if (tokens.isEmpty())
            tokens.resize(initialSize);
        completed = true;
    });
    // A failed line yields no tokens at all; its text stays consumed as far as it was read.
    if (!completed)
        tokens.clear();
    return tokens;
}
