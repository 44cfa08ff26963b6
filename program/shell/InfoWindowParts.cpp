/*
 * Dresses small fixed-size windows: one call sizes and paints the window, the others each create a
 * child, name it, place it and hand it back. Callers run SetDesign first, because AddBanner
 * centres on the window's width at that moment. The window is the parent of what is added and
 * deletes it.
 */
#include "program/shell/InfoWindowParts.h"

#include "platform/com/ControlHost.h"
#include "platform/vb/Twips.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace info_window {

namespace {
// At 96 dots per inch a pixel is 15 twips, so this is 10 pixels.
constexpr int kBannerTop = 150;
// Dark blue, the link labels' caption colour in either look.
constexpr int kLinkColor = 8388608;
} // namespace

void SetDesign(QWidget& window, int widthTwips, int heightTwips)
{
    window.setFixedSize(platform::TwipsToPixels(QSize(widthTwips, heightTwips)));
    QPalette palette = window.palette();
    // A pixmap brush tiles, so a picture smaller than the window repeats.
    palette.setBrush(QPalette::Window, QPixmap(QStringLiteral(":/quillery/background.png")));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

QLabel* AddBanner(QWidget& window, const QString& name)
{
    auto* banner = new QLabel(&window);
    banner->setObjectName(name);
    banner->setPixmap(QPixmap(QStringLiteral(":/quillery/banner.png")));
    // The label must take the picture's size before its width can centre it.
    banner->adjustSize();
    banner->move((window.width() - banner->width()) / 2, platform::TwipsToPixelsY(kBannerTop));
    return banner;
}

QLabel* AddHeading(QWidget& window, const QString& name, const QString& text, const QFont& font, const QColor& color,
                   int left, int top)
{
    auto* heading = new QLabel(text, &window);
    heading->setObjectName(name);
    heading->setFont(font);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, color);
    heading->setPalette(palette);
    // Measured after the font is set; outside a layout nothing else fits the label to its text.
    heading->adjustSize();
    heading->move(platform::TwipsToPixels(QPoint(left, top)));
    return heading;
}

platform::com::ControlHost* AddLinkLabel(QWidget& window, const QString& name, const QString& caption,
                                         const QString& url, const QString& font, int left, int top)
{
    platform::com::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), caption);
    bag.WriteProperty(QStringLiteral("Font"), font);
    bag.WriteProperty(QStringLiteral("BackStyle"), 0);
    // 8388608 is 0x800000: blue sits in the highest of three bytes, giving blue 128 without red or
    // green.
    bag.WriteProperty(QStringLiteral("ForeColor"), kLinkColor);
    bag.WriteProperty(QStringLiteral("LinkColor"), kLinkColor);
    bag.WriteProperty(QStringLiteral("URL"), url);
    auto* host = new platform::com::ControlHost(&window);
    host->setObjectName(name);
    host->setProperty(platform::com::ControlHost::kProgIdProperty, QStringLiteral("JumpwireKit.Jumpwire"));
    host->setProperty(platform::com::ControlHost::kPropertyBagProperty, bag.Text());
    host->move(platform::TwipsToPixels(QPoint(left, top)));
    return host;
}

} // namespace info_window
