#pragma once
// The text of a cover sheet: date and time macros, environment references, and its paragraphs.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace coversheet {

enum class Kind { RichText, PlainText, Nothing };

// By the end of the name, without regard to case.
Kind KindOf(const QString& fileName);

// A name with the web scheme prefix is never read.
bool IsWebAddress(const QString& fileName);

// What keeps the file from being printed as a cover sheet by its name alone (neither RTF nor text, or a web
// address), for the user; empty when the name is fine. fileName without the blanks around it.
QString NameProblem(const QString& fileName);

// "<GeneralDate>", "<LongDate>", "<ShortDate>", "<LongTime>", "<ShortTime>", "<Today>" in any case.
QString ReplaceDateMacros(QString text, const QDateTime& now);

// Every %NAME% becomes the variable's value (empty when it is not set); values are RTF-escaped for a
// rich-text cover. One pass from left to right: an inserted value is never read again.
QString ReplaceEnvironmentReferences(const QString& text, Kind kind);

// One paragraph per line, whatever its line end (CR LF, LF or CR); empty lines kept.
QStringList Paragraphs(const QString& text);

} // namespace coversheet
