#pragma once
// The platform's text rules the engine leans on: Trim removes blanks only, comparisons may ignore case.

#include <QString>
#include <QStringView>

namespace vbtext {

inline bool IsBlank(QChar c) { return c == QLatin1Char(' '); }

// Letters as the user's collation places them between "a" and "z": the Latin letters, accents included.
inline bool IsLetter(QChar c)
{
    if (c.unicode() < 128)
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

inline bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The widest indentation step the language dialog offers; a stored value outside 0..32 is held to it,
// so that blanks per tab or per depth cannot run away.
inline qint32 ClampTabSize(qint32 tabSize) { return tabSize < 0 ? 0 : tabSize > 32 ? 32 : tabSize; }

inline QString LTrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.mid(i);
}

// Trim without a copy.
inline QStringView TrimmedView(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsBlank(text[start]))
        ++start;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// Empty, or blanks only. The settings keep an empty text as one blank, so wherever a text setting is
// tested for being empty, this is the test.
inline bool IsBlankText(QStringView text) { return TrimmedView(text).isEmpty(); }

// A text without blanks at either end is handed back shared, not copied.
inline QString Trim(const QString& text)
{
    const QStringView trimmed = TrimmedView(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

namespace detail {

// As Qt compares ignoring case; pairs of ASCII characters are folded here, without a call per prefix.
template <typename Prefix>
inline bool StartsWithNoCase(QStringView text, Prefix prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char16_t a = text[i].unicode();
        char16_t b = prefix[i].unicode();
        if ((a | b) >= 0x80)   // the ASCII before it cannot end in half a surrogate pair
            return text.mid(i).startsWith(prefix.mid(i), Qt::CaseInsensitive);
        if (a >= u'A' && a <= u'Z')
            a += 0x20;
        if (b >= u'A' && b <= u'Z')
            b += 0x20;
        if (a != b)
            return false;
    }
    return true;
}

} // namespace detail

inline bool StartsWithNoCase(QStringView text, QStringView prefix) { return detail::StartsWithNoCase(text, prefix); }
inline bool StartsWithNoCase(QStringView text, QLatin1String prefix) { return detail::StartsWithNoCase(text, prefix); }

// Texts of different lengths never compare equal, ignoring case or not.
inline bool EqualsNoCase(QStringView a, QStringView b) { return a.size() == b.size() && StartsWithNoCase(a, b); }
inline bool EqualsNoCase(QStringView a, QLatin1String b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// Cuts every string literal: from a double quote up to and including the next one, or to the end.
inline QString RemoveStringLiterals(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool inString = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            inString = !inString;
        else if (!inString)
            result.append(c);
    }
    return result;
}

struct ThenSearch {
    bool Found = false;      // " Then " occurs in the code, string literals and trailing comment cut off
    bool TextAfter = false;  // something but blanks follows it: a single-line If
};

inline ThenSearch SearchThen(const QString& statement)
{
    QString code = RemoveStringLiterals(statement);
    const qsizetype quote = code.indexOf(QLatin1Char('\''));
    if (quote >= 0)
        code.truncate(quote);
    code = QLatin1Char(' ') + code + QLatin1Char(' ');
    const qsizetype then = code.indexOf(QLatin1String(" Then "), 0, Qt::CaseInsensitive);
    if (then < 0)
        return {};
    return {true, !Trim(code.mid(then + 6)).isEmpty()};
}

} // namespace vbtext
