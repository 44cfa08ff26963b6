/*
 * Draws a caption with an etched rule beside it and, when switched on, a second rule near the
 * bottom edge. Layout works out both rules in twips from the sizes of the title label and the
 * widget, and paintEvent only converts the stored lines to pixels and draws them. The setters for
 * alignment and bottom line share their Apply helpers with loading and add the change notice, so
 * loading through ReadProperties sends none.
 */
#include "Frame.h"

#include "platform/vb/OleColor.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbError.h"

#include <QLabel>
#include <QPainter>

namespace bwFrame {

namespace {

const QString kDesignCaption = QStringLiteral("Caption");
const QSize kDesignSizeTwips(4125, 1005);
constexpr float kCaptionLeft = 50;
constexpr float kRuleGap = 100;
constexpr float kRuleRise = 10;
constexpr float kEtchDepth = 20;
constexpr float kBottomInset = 50;
constexpr qint32 kInvalidPropertyValue = 380;
constexpr qint32 kGetNotSupportedAtRunTime = 393;
constexpr platform::OleColor kButtonFace = 0x8000000F;
const QColor kDarkLine(0x80, 0x80, 0x80);
const QColor kLightLine(0xFF, 0xFF, 0xFF);

// The values run left, right, centre, so 1 is right and 2 is centre. ApplyAlignment rejects
// numbers outside 0 to 2 before they get here, which leaves 0 for the default case.
Qt::Alignment LabelAlignment(qint16 value)
{
    switch (value) {
    case 1: return Qt::AlignRight | Qt::AlignTop;
    case 2: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

} // namespace

Frame::Frame(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(kDesignCaption, this))
{
    QPalette surface = palette();
    surface.setColor(QPalette::Window, platform::OleToQColor(kButtonFace));
    setPalette(surface);
    setAutoFillBackground(true);
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAutoFillBackground(true);
    m_title->setAlignment(LabelAlignment(0));
    m_title->move(platform::TwipsToPixelsX(m_titleLeft), 0);
    m_title->adjustSize();
    m_line2[0].Visible = m_line2[1].Visible = false;
    resize(platform::TwipsToPixels(kDesignSizeTwips));
}

void Frame::InitProperties()
{
    ApplyBottomLine(false);
}

void Frame::ReadProperties(const platform::com::PropertyBag& bag)
{
    // A stored alignment outside 0 to 2 throws here, before any other property has been applied.
    ApplyAlignment(qint16(bag.ReadProperty(QStringLiteral("Alignment"), qint16(0)).toInt()));
    m_title->setText(bag.ReadProperty(QStringLiteral("Caption"), kDesignCaption).toString());
    m_title->setFont(bag.ReadProperty(QStringLiteral("Font"), AmbientFont()).value<QFont>());
    m_title->adjustSize();
    ApplyBottomLine(bag.ReadProperty(QStringLiteral("BottomLineVisible"), false).toBool());
    // The layout follows the first resize; a host may have sized the control before loading it.
    Layout();
}

void Frame::WriteProperties(platform::com::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Alignment"), m_alignment, qint16(0));
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), kDesignCaption);
    bag.WriteProperty(QStringLiteral("Font"), Font(), AmbientFont());
    // Reads the field, because the BottomLineVisible getter throws while the host runs.
    bag.WriteProperty(QStringLiteral("BottomLineVisible"), m_bottomLineVisible, false);
}

void Frame::SetAlignment(qint16 value)
{
    ApplyAlignment(value);
    PropertyChanged(QStringLiteral("Alignment"));
}

QString Frame::Caption() const
{
    return m_title->text();
}

void Frame::SetCaption(const QString& value)
{
    m_title->setText(value);
    m_title->adjustSize();
    Layout();
    PropertyChanged(QStringLiteral("Caption"));
}

QFont Frame::Font() const
{
    return m_title->font();
}

void Frame::SetFont(const QFont& value)
{
    m_title->setFont(value);
    m_title->adjustSize();
    PropertyChanged(QStringLiteral("Font"));
}

bool Frame::BottomLineVisible() const
{
    if (AmbientUserMode())
        throw platform::VbError(kGetNotSupportedAtRunTime, QString(), QStringLiteral("Get not supported at run time"));
    return m_bottomLineVisible;
}

void Frame::SetBottomLineVisible(bool value)
{
    ApplyBottomLine(value);
    PropertyChanged(QStringLiteral("BottomLineVisible"));
}

// The left edge comes from m_titleLeft and not from the label's geometry, which holds whole
// pixels: at 15 twips a pixel, 50 twips are 3.33 pixels.
QRectF Frame::TitleTwips() const
{
    const QRect title = m_title->geometry();
    return QRectF(m_titleLeft, 0, title.width() * platform::TwipsPerPixelX(), title.height() * platform::TwipsPerPixelY());
}

void Frame::ApplyAlignment(qint16 value)
{
    if (value < 0 || value > 2)
        throw platform::VbError(kInvalidPropertyValue, QString(), QStringLiteral("Invalid property value"));
    m_alignment = value;
    m_title->setAlignment(LabelAlignment(value));
}

void Frame::ApplyBottomLine(bool visible)
{
    m_bottomLineVisible = visible;
    m_line2[0].Visible = m_line2[1].Visible = visible;
    update();
}

void Frame::Layout()
{
    const bool blank = Caption().trimmed().isEmpty();
    // Has to be set before TitleTwips is called below, which reports it as the title's left edge.
    m_titleLeft = blank ? 0 : kCaptionLeft;
    m_title->move(platform::TwipsToPixelsX(m_titleLeft), 0);
    const QRectF title = TitleTwips();
    const float innerWidth = float(width() * platform::TwipsPerPixelX());
    const float height = float(this->height() * platform::TwipsPerPixelY());

    Line& dark = m_line1[0];
    // A title 600 twips wide gives 600 + 50 + 100 = 750 as the start of the rule; a blank caption
    // lets it start at 0.
    dark.X1 = blank ? 0 : float(title.width()) + m_titleLeft + kRuleGap;
    dark.Y1 = float(title.height() + title.top()) / 2 - kRuleRise;
    // Adding the start to the full width carries the rule past the right edge, where the widget
    // clips it, so no gap is left there.
    dark.X2 = innerWidth + dark.X1;
    dark.Y2 = dark.Y1;
    m_line1[1] = dark;
    // For a title 240 twips high the dark line lies at 240 / 2 - 10 = 110 and the light one at
    // 130.
    m_line1[1].Y1 = m_line1[1].Y2 = dark.Y1 + kEtchDepth;

    Line& bottom = m_line2[0];
    bottom.X1 = 0;
    bottom.Y1 = height - kBottomInset;
    bottom.X2 = innerWidth + bottom.X1;
    bottom.Y2 = bottom.Y1;
    // The copy takes Visible along; ApplyBottomLine keeps it equal in both lines, so a new layout
    // does not change what is shown.
    m_line2[1] = bottom;
    m_line2[1].Y1 = m_line2[1].Y2 = bottom.Y1 + kEtchDepth;
    update();
}

void Frame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto draw = [&painter](const Line& line, const QColor& color) {
        if (!line.Visible)
            return;
        // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
        painter.setPen(QPen(color, 0));
        painter.drawLine(platform::TwipsToPixelsX(line.X1), platform::TwipsToPixelsY(line.Y1),
                         platform::TwipsToPixelsX(line.X2), platform::TwipsToPixelsY(line.Y2));
    };
    draw(m_line1[0], kDarkLine);
    draw(m_line1[1], kLightLine);
    draw(m_line2[0], kDarkLine);
    draw(m_line2[1], kLightLine);
}

} // namespace bwFrame
