/*
 * Turns stored variants into typed properties, and values back into the text shown for them. The
 * numeric Convert overloads go through NumberOf, which tries a text in the current locale, then in
 * the C locale, then with its one separator read as a decimal point. If all three fail it raises
 * Type mismatch, which the loading code answers with the default.
 */
#include "SettingConversions.h"

#include "program/common/Traced.h"

#include "platform/vb/VbConvert.h"

#include <optional>

namespace settings {

namespace {

// Settings are written without group separators, so none is accepted when reading them back.
QLocale Strict(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// A text saved under another locale: "." or "," as its one decimal separator.
std::optional<double> OtherLocaleNumber(const QString& text)
{
    if (const auto number = platform::ParseNumber(text, Strict(QLocale::c())))
        return number;
    // With two separators, as in "1.234,5", there is no telling which is the decimal one, so the
    // text is refused. A lone comma, as in "0,5", becomes "0.5" below.
    if (text.count(u'.') + text.count(u',') != 1)
        return std::nullopt;
    return platform::ParseNumber(QString(text).replace(u',', u'.'), Strict(QLocale::c()));
}

double NumberOf(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();
    const QString text = value.toString();
    if (const auto number = platform::ParseNumber(text, Strict(QLocale())))
        return *number;
    if (const auto number = OtherLocaleNumber(text))
        return *number;
    throw platform::VbError(platform::vbErrTypeMismatch);
}

} // namespace

QString VariantText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return platform::CStr(value.toDouble());
    default:
        return value.toString();
    }
}

// NumberOf and the rounding run before the assignment, so a throw leaves the property as it was.
void Convert(const QVariant& value, qint32& property) { property = platform::CLng(NumberOf(value)); }
void Convert(const QVariant& value, qint16& property) { property = platform::CInt(NumberOf(value)); }
void Convert(const QVariant& value, double& property) { property = NumberOf(value); }
// The variant's own conversion is used here, so a text that is no Boolean raises no Type mismatch.
void Convert(const QVariant& value, bool& property) { property = value.toBool(); }
void Convert(const QVariant& value, QString& property) { property = value.toString(); }

qint32 RoundedTwips(double twips)
{
    return platform::CLng(twips);
}

void ReportUnusableValue(const QString& module, const QString& procedure, const QString& value,
                         const QString& defaultText, const platform::VbError& error)
{
    // Throwing inside Traced raises the error under the given module and procedure, with the stage
    // naming the value and its default.
    Traced(module, procedure, [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Read ") + value + QStringLiteral(": unusable, default '") + defaultText
                    + QStringLiteral("' assumed"));
        throw error;
    });
}

} // namespace settings
