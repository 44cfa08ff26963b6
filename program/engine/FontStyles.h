#pragma once
// The named print styles of the font classes, and the current font of g_vsPrinter.

#include <QString>
#include <QtGlobal>

namespace basCommonRoutines {

// Creates the style of one font class from its clsFont; a class whose font cannot be set gets no style.
void CreateFontStyle(const QString& fontClass);
// Sets the current font of g_vsPrinter; black in monochrome. A failing step ends it without a report.
void SetPrinterFont(const QString& name, qint16 size, qint32 color, bool bold, bool italic, bool underline);
// Applies a named style to g_vsPrinter; a failure is skipped.
void ApplyStyle(const QString& styleName);

} // namespace basCommonRoutines

namespace basMain {

// The ten font-class styles, in class order; the current font is that of "TOC" afterwards.
void CreateFontStyles();

} // namespace basMain
