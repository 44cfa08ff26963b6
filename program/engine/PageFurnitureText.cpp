/*
 * Builds the header and footer texts of a page. ExpandHeaderCode turns one code into its value,
 * SurfaceText joins three texts with bars, and RtfExportHeader splits such a joined text at the
 * bars again to fill an RTF template. Formatted dates and times are kept between calls, since page
 * after page tends to ask for the same ones.
 */
#include "program/engine/PageFurnitureText.h"

#include "platform/printsurface/export/Escaping.h"
#include "program/engine/VbText.h"

#include <QLocale>
#include <QStringList>
#include <optional>
#include <utility>

namespace pagefurniture {

namespace {

// Formatting through the system's locale (which reads the time zone again) costs more than the rest of
// a small file's page: each text is made once for its date, or its second (one kept per kind of value).
template <class Value>
QString LongFormatted(const Value& value)
{
    // "{Datetime}" asks for a date and then a time; with one slot shared by both, each would push
    // the other out and nothing would be saved.
    static std::optional<std::pair<Value, QString>> last;
    if (!last || last->first != value)
        last.emplace(value, QLocale::system().toString(value, QLocale::LongFormat));
    return last->second;
}

QString LongDate(const QDateTime& now) { return LongFormatted(now.date()); }

QString LongTime(const QDateTime& now)
{
    static const bool showsMilliseconds =
        QLocale::system().timeFormat(QLocale::LongFormat).contains(QLatin1Char('z'), Qt::CaseInsensitive);
    QTime time = now.time();
    // Cutting the milliseconds lets 10:15:30.120 and 10:15:30.870 share one kept text. They stay
    // when the locale's format shows them, and an invalid time is passed on as it is.
    if (time.isValid() && !showsMilliseconds)
        time = QTime(time.hour(), time.minute(), time.second());
    return LongFormatted(time);
}

// N includes the literal's closing null, hence N - 1: "{Date}" is an array of 7 and is compared as
// 6 characters.
template <qsizetype N>
bool Is(const QString& code, const char (&macro)[N])
{
    return vbtext::EqualsNoCase(code, QLatin1String(macro, N - 1));
}

} // namespace

QString FileNameWithoutPath(const QString& path)
{
    // A separator that is missing gives -1, so a bare name is returned whole from position 0. In
    // "C:\src/a.bas" the positions are 2 and 6, the larger one wins and "a.bas" remains.
    const qsizetype separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

QString ExpandHeaderCode(const QString& code, const QString& sourceFile, qint32 currentPage, const QDateTime& now)
{
    if (Is(code, "{Filename}"))
        return sourceFile;
    if (Is(code, "{Filename - No Path}"))
        return FileNameWithoutPath(sourceFile);
    if (Is(code, "{Date}"))
        return LongDate(now);
    if (Is(code, "{Page Number}"))
        return QStringLiteral("Page ") + QString::number(currentPage);
    if (Is(code, "{Time}"))
        return LongTime(now);
    if (Is(code, "{Datetime}"))
        return LongDate(now) + QStringLiteral("  ") + LongTime(now);
    if (Is(code, "{Blank}"))
        return QStringLiteral(" ");
    return code;
}

bool UsesClock(const QString& code)
{
    return Is(code, "{Date}") || Is(code, "{Time}") || Is(code, "{Datetime}");
}

QString SurfaceText(const QString& left, const QString& centre, const QString& right)
{
    QString text;
    text.reserve(left.size() + centre.size() + right.size() + 2);
    return text.append(left).append(QLatin1Char('|')).append(centre).append(QLatin1Char('|')).append(right);
}

QString RtfExportHeader(const QString& headerSurfaceText)
{
    if (headerSurfaceText.isEmpty())
        return {};
    QString rtf = QStringLiteral("{\\rtf1\\viewkind4\\uc1\\pard\\lang2057\\b\\f0\\fs17 {{left}} \\tab {{center}} \\tab {{right}}\\par }");
    const QStringList parts = headerSurfaceText.split(QLatin1Char('|'));
    const auto part = [&parts](int index) {
        // Escaped first, so that the page field's own braces stay markup.
        return platform::exports::RtfEscaped(parts.value(index))
            .replace(QStringLiteral("%d"), QStringLiteral("{\\field{\\*\\fldinst PAGE}}"), Qt::CaseInsensitive);
    };
    // Splitting a text that is not empty yields at least one part, so only the centre and right
    // need a size check. For "Report" the two removals below clear the unused markers, and the
    // tabs stay.
    rtf.replace(QStringLiteral("{{left}}"), part(0));
    if (parts.size() > 1)
        rtf.replace(QStringLiteral("{{center}}"), part(1));
    if (parts.size() > 2)
        rtf.replace(QStringLiteral("{{right}}"), part(2));
    rtf.remove(QStringLiteral("{{center}}"));
    rtf.remove(QStringLiteral("{{right}}"));
    return rtf;
}

} // namespace pagefurniture
