#pragma once
// Settings values between their properties' types and the variants the option routines pass around.

#include "platform/vb/VbError.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace settings {

inline QVariant ToVariant(qint32 value) { return QVariant(int(value)); }
inline QVariant ToVariant(qint16 value) { return QVariant(int(value)); }
inline QVariant ToVariant(double value) { return QVariant(value); }
inline QVariant ToVariant(bool value) { return QVariant(value); }
inline QVariant ToVariant(const QString& value) { return QVariant(value); }

// The text a value shows as, the way the platform turns a variant into text: "True"/"False", numbers in
// decimal with the locale's decimal separator.
QString VariantText(const QVariant& value);
template <typename T>
QString DisplayText(const T& value) { return VariantText(ToVariant(value)); }

// Stores a read value in a property; raises Type mismatch (13) or Overflow (6) when it does not fit.
// Numbers are read in the current locale and, failing that, with "." and then "," as the decimal separator
// when the text has just one of them, so that settings survive a change of locale either way.
void Convert(const QVariant& value, qint32& property);
void Convert(const QVariant& value, qint16& property);
void Convert(const QVariant& value, double& property);
void Convert(const QVariant& value, bool& property);
void Convert(const QVariant& value, QString& property);

// A screen length in twips, rounded half to even.
qint32 RoundedTwips(double twips);

// Reports, with a warning, that a stored value could not be used and its default was taken.
void ReportUnusableValue(const QString& module, const QString& procedure, const QString& value,
                         const QString& defaultText, const platform::VbError& error);

} // namespace settings
