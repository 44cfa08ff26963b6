#pragma once
// Small documents written on a real print surface for the export, rich-text and table tests.

#include "DocumentText.h"
#include "platform/printsurface/PrintSurface.h"

#include <QFile>
#include <QFontMetricsF>
#include <QString>
#include <vector>

namespace exports_test {

// Letter, 1 inch margins, 10 pt Courier New in black; Preview, so EndDoc prints nothing.
inline void SetUpSurface(platform::PrintSurface& surface)
{
    surface.SetPreview(true);
    surface.SetPaperSize(platform::kPaperLetter);
    for (auto set : {&platform::PrintSurface::SetMarginLeft, &platform::PrintSurface::SetMarginTop,
                     &platform::PrintSurface::SetMarginRight, &platform::PrintSurface::SetMarginBottom})
        (surface.*set)(1440);
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(10);
    surface.SetTextColor(0);
}

// One piece of text on the current line, in the given colour and weight.
inline void Write(platform::PrintSurface& surface, const QString& text, platform::OleColor color = 0,
                  bool bold = false)
{
    surface.SetTextColor(color);
    surface.SetFontBold(bold);
    surface.Text(text);
}

using testing_support::RunsOf;

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace exports_test
