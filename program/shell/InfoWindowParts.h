#pragma once
// What the splash window and the about box share: their background picture, the banner, the headings
// and the hosted link labels. Positions are twips, as in the window designs.

#include <QString>

class QColor;
class QFont;
class QLabel;
class QWidget;

namespace platform::com {
class ControlHost;
}

namespace info_window {

// Sizes the window and draws the shared background picture from its top left corner.
void SetDesign(QWidget& window, int widthTwips, int heightTwips);
// The banner image, centred horizontally with its top 150 twips down.
QLabel* AddBanner(QWidget& window, const QString& name);
QLabel* AddHeading(QWidget& window, const QString& name, const QString& text, const QFont& font, const QColor& color,
                   int left, int top);
// A Jumpwire link label; created by LoadHostedControls(window) once every host is placed.
platform::com::ControlHost* AddLinkLabel(QWidget& window, const QString& name, const QString& caption,
                                         const QString& url, const QString& font, int left, int top);

} // namespace info_window
