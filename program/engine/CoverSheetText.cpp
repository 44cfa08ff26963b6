/*
 * Judges by its name whether a file can serve as a cover sheet, and turns the sheet's text into
 * what is printed. NameProblem builds on KindOf and IsWebAddress and answers with a message, or
 * with nothing when the name will do. The Kind found there also decides how environment values are
 * written into the text. No state is kept between calls; the results depend on the arguments, the
 * system locale and the process environment.
 */
#include "program/engine/CoverSheetText.h"

#include "platform/printsurface/export/Escaping.h"

#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace coversheet {

Kind KindOf(const QString& fileName)
{
    if (fileName.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        return Kind::RichText;
    if (fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return Kind::PlainText;
    return Kind::Nothing;
}

bool IsWebAddress(const QString& fileName)
{
    return fileName.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive);
}

QString NameProblem(const QString& fileName)
{
    const QString told = QStringLiteral("Coversheet file '") + fileName;
    // The ending is tested first, so a web address gets its own message only when it ends in .rtf
    // or .txt.
    if (KindOf(fileName) == Kind::Nothing)
        return told + QStringLiteral("' is neither an RTF file (.rtf) nor a text file (.txt): its page would stay empty");
    if (IsWebAddress(fileName))
        return told + QStringLiteral("' is a web address: only a file on this computer is printed");
    return {};
}

QString ReplaceDateMacros(QString text, const QDateTime& now)
{
    const QLocale locale = QLocale::system();
    const QString general = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(now.time(), QLocale::LongFormat);
    const std::pair<const char*, QString> macros[] = {
        {"<GeneralDate>", general},
        {"<LongDate>", locale.toString(now.date(), QLocale::LongFormat)},
        {"<ShortDate>", locale.toString(now.date(), QLocale::ShortFormat)},
        {"<LongTime>", locale.toString(now.time(), QLocale::LongFormat)},
        {"<ShortTime>", now.time().toString(QStringLiteral("HH:mm"))},
        {"<Today>", general},
    };
    for (const auto& [macro, value] : macros)
        text.replace(QLatin1String(macro), value, Qt::CaseInsensitive);
    return text;
}

QString ReplaceEnvironmentReferences(const QString& text, Kind kind)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('%'), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('%'), open + 1);
        // A percent sign without a partner is plain text: "50% off" comes out unchanged, and the
        // rest of the text is copied in one go.
        if (close < 0) {
            result += QStringView(text).mid(from);
            break;
        }
        result += QStringView(text).mid(from, open - from);
        if (close == open + 1) {
            // "%%" names nothing: the first percent sign stays and the second may open a reference.
            result += QLatin1Char('%');
            // With "a%%TEMP%b" the first round yields "a%" and goes on at index 2; the second sign
            // then pairs with the one at index 7, and TEMP is looked up.
            from = open + 1;
            continue;
        }
        const QString value = environment.value(text.mid(open + 1, close - open - 1));
        result += kind == Kind::RichText ? platform::exports::RtfEscaped(value) : value;
        from = close + 1;
    }
    return result;
}

QStringList Paragraphs(const QString& text)
{
    // CR LF has to come before the lone CR, or each Windows line end would split twice and add an
    // empty paragraph.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineEnd);
}

} // namespace coversheet
