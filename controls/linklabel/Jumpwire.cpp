/*
 * Runs a link control that shows either a text label (Standard) or a picture, both kept as child
 * labels of which one is visible. AdjustSize makes the control as large as the visible child, and
 * Refresh gives the text its plain or link look from m_hover and m_mouseOver. A left click goes to
 * ClickLink, which asks the sinks first and hands the URL to the shell unless one cancels. The
 * handlers share m_updating: while it is set, resize and show events trigger no further work and
 * no hover look starts.
 */
#include "Jumpwire.h"

#include "MRectMask.h"
#include "platform/shellexec/ShellServices.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbError.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace JumpwireKit {

using platform::OleColor;

namespace {

constexpr OleColor kDefaultBackColor = 0x8000000F;   // button face
constexpr OleColor kDefaultForeColor = 0x80000012;   // button text
constexpr OleColor kDefaultLinkColor = 0x00FF0000;   // blue
constexpr qint32 kInvalidPropertyValue = 380;
const QSize kDesignSizeTwips(1065, 825);

// The picture shown while the host has set none: a small globe.
QPixmap BuiltInIcon()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.setBrush(QColor(160, 200, 255));
    // The circle runs from 3 to 29 and is centred on 16, where the two straight axes below cross.
    const QRectF globe(3, 3, 26, 26);
    painter.drawEllipse(globe);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(10, 3, 12, 26));
    painter.drawLine(QPointF(16, 3), QPointF(16, 29));
    painter.drawLine(QPointF(3, 16), QPointF(29, 16));
    // Seven pixels above the centre a circle of radius 13 is about 10.9 pixels wide to each side,
    // so a line from 6 to 26 stays inside it; the same holds for the line below the centre.
    painter.drawLine(QPointF(6, 9), QPointF(26, 9));
    painter.drawLine(QPointF(6, 23), QPointF(26, 23));
    return icon;
}

// The underline belongs to the link look, which Hover and the pointer decide: a design keeps its font
// without it, so that an unchanged font stays the host's.
QFont DesignFont(QFont font)
{
    font.setUnderline(false);
    return font;
}

QVariant ColorValue(OleColor color) { return QVariant::fromValue<quint32>(color); }
// Reads 64 bits because system colours such as 0x8000000F exceed a signed 32-bit integer.
OleColor ColorOf(const QVariant& value) { return OleColor(value.toLongLong()); }

void RejectOutsideZeroToOne(qint32 value, const char* source)
{
    if (value < 0 || value > 1)
        throw platform::VbError(kInvalidPropertyValue, QString::fromLatin1(source),
                                QStringLiteral("Illegal Property Value"));
}

// Marks the control busy for a scope, so resizes, shows and hover starts it causes are ignored.
// Restores the outer state, so a resize inside a click does not end the click's busy time early.
class UpdatingScope {
public:
    // The outer state is copied before the flag is set; the other way round the destructor would
    // always leave the control busy.
    explicit UpdatingScope(bool& flag) : m_flag(flag), m_outer(flag) { m_flag = true; }
    ~UpdatingScope() { m_flag = m_outer; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& m_flag;
    const bool m_outer;
};

} // namespace

Jumpwire::Jumpwire(QWidget* parent)
    : QWidget(parent),
      m_label(new QLabel(QStringLiteral("Label1"), this)),
      m_image(new QLabel(this)),
      m_backColor(kDefaultBackColor),
      m_foreColor(kDefaultForeColor),
      m_linkColor(kDefaultLinkColor),
      m_defaultPicture(BuiltInIcon())
{
    m_label->setObjectName(QStringLiteral("Label1"));
    m_image->setObjectName(QStringLiteral("Image1"));
    m_label->setTextFormat(Qt::PlainText);
    for (QLabel* part : {m_label, m_image}) {
        part->move(0, 0);
        // Mouse events pass through the children to this widget, whose handlers then test
        // positions against the children's geometry.
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->setAutoFillBackground(false);
    }
    m_image->setPixmap(m_defaultPicture);
    m_label->adjustSize();
    m_image->adjustSize();
    setCursor(Qt::PointingHandCursor);
    // Without tracking Qt reports moves only while a button is held, and the hover look could not
    // start.
    setMouseTracking(true);
    resize(platform::TwipsToPixels(kDesignSizeTwips));
}

// Null and repeated sinks are ignored, so a sink gets each event once. The list holds bare
// pointers, so a sink must unadvise before it is destroyed.
void Jumpwire::Advise(JumpwireEvents* sink)
{
    if (sink && !m_sinks.contains(sink))
        m_sinks << sink;
}

void Jumpwire::Unadvise(JumpwireEvents* sink)
{
    m_sinks.removeAll(sink);
}

// Walks a copy, so sinks may change the list during the call. One removed by an earlier sink is
// skipped, and one added meanwhile first hears the next event.
template <typename Raise>
void Jumpwire::RaiseEvent(Raise raise)
{
    // A sink may unadvise itself while it is called.
    const QList<JumpwireEvents*> sinks = m_sinks;
    for (JumpwireEvents* sink : sinks) {
        if (m_sinks.contains(sink))
            raise(*sink);
    }
}

// The sinks share one cancel variable and are asked in the order they were added. With no sinks it
// stays false and the jump goes ahead.
bool Jumpwire::RaiseHyperJump()
{
    bool cancel = false;
    RaiseEvent([&cancel](JumpwireEvents& sink) { sink.HyperJump(cancel); });
    return cancel;
}

void Jumpwire::InitProperties()
{
    m_backColor = kDefaultBackColor;
    m_foreColor = kDefaultForeColor;
    m_linkColor = kDefaultLinkColor;
    m_hover = true;
    m_style = Standard;
    m_picture = QPixmap();
    m_url.clear();
    m_mouseOver = false;
    {
        UpdatingScope updating(m_updating);
        SetLabelText(AmbientDisplayName(*this));
        SetLabelColor(platform::OleToQColor(m_foreColor));
        m_label->setFont(AmbientFont());
        m_label->adjustSize();
        m_backStyle = Opaque;
        update();
    }
    AdjustSize();
}

void Jumpwire::ReadProperties(const platform::com::PropertyBag& bag)
{
    m_backColor = ColorOf(bag.ReadProperty(QStringLiteral("BackColor"), ColorValue(kDefaultBackColor)));
    m_foreColor = ColorOf(bag.ReadProperty(QStringLiteral("ForeColor"), ColorValue(kDefaultForeColor)));
    m_linkColor = ColorOf(bag.ReadProperty(QStringLiteral("LinkColor"), ColorValue(kDefaultLinkColor)));
    m_hover = bag.ReadProperty(QStringLiteral("Hover"), true).toBool();
    // Read before the caption, since SetLabelText looks at the style to decide whether the control
    // follows the label's size.
    m_style = bag.ReadProperty(QStringLiteral("Style"), qint32(Standard)).toInt();
    m_picture = bag.ReadProperty(QStringLiteral("Picture"), QPixmap()).value<QPixmap>();
    m_url = bag.ReadProperty(QStringLiteral("URL"), QString()).toString();
    {
        UpdatingScope updating(m_updating);
        SetLabelText(bag.ReadProperty(QStringLiteral("Caption"), AmbientDisplayName(*this)).toString());
        m_label->setFont(bag.ReadProperty(QStringLiteral("Font"), AmbientFont()).value<QFont>());
        m_label->adjustSize();
        m_backStyle = bag.ReadProperty(QStringLiteral("BackStyle"), qint16(Opaque)).toInt();
        // Calls the QWidget method directly, because SetEnabled would also report a property
        // change during loading.
        QWidget::setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
        // The loaded text colour and the underline are not applied here; the Refresh in showEvent
        // does that.
        update();
    }
    if (!m_picture.isNull())
        ShowPicture();
    AdjustSize();
}

void Jumpwire::WriteProperties(platform::com::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), AmbientDisplayName(*this));
    // Both sides drop the underline. With Hover off, Refresh has underlined the label, and an
    // untouched ambient font would otherwise be written as a changed one.
    bag.WriteProperty(QStringLiteral("Font"), DesignFont(Font()), DesignFont(AmbientFont()));
    bag.WriteProperty(QStringLiteral("BackStyle"), qint16(m_backStyle), qint16(Opaque));
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("BackColor"), ColorValue(m_backColor), ColorValue(kDefaultBackColor));
    bag.WriteProperty(QStringLiteral("ForeColor"), ColorValue(m_foreColor), ColorValue(kDefaultForeColor));
    bag.WriteProperty(QStringLiteral("Hover"), m_hover, true);
    bag.WriteProperty(QStringLiteral("LinkColor"), ColorValue(m_linkColor), ColorValue(kDefaultLinkColor));
    bag.WriteProperty(QStringLiteral("Style"), m_style, qint32(Standard));
    bag.WriteProperty(QStringLiteral("Picture"), m_picture, QPixmap());
    bag.WriteProperty(QStringLiteral("URL"), m_url, QString());
}

void Jumpwire::SetBackColor(OleColor value)
{
    m_backColor = value;
    update();
    PropertyChanged(QStringLiteral("BackColor"));
}

void Jumpwire::SetBackStyle(qint32 value)
{
    RejectOutsideZeroToOne(value, "Jumpwire.BackStyle");
    m_backStyle = value;
    update();
    PropertyChanged(QStringLiteral("BackStyle"));
}

QString Jumpwire::Caption() const
{
    return m_label->text();
}

// The property change is reported even for an equal text, while the Change event comes only when
// the text differs.
void Jumpwire::SetCaption(const QString& value)
{
    SetLabelText(value);
    PropertyChanged(QStringLiteral("Caption"));
}

void Jumpwire::SetForeColor(OleColor value)
{
    m_foreColor = value;
    Refresh();
    PropertyChanged(QStringLiteral("ForeColor"));
}

void Jumpwire::SetEnabled(bool value)
{
    QWidget::setEnabled(value);
    PropertyChanged(QStringLiteral("Enabled"));
}

// Includes the underline that Refresh last set.
QFont Jumpwire::Font() const
{
    return m_label->font();
}

void Jumpwire::SetFont(const QFont& value)
{
    m_label->setFont(value);
    m_label->adjustSize();
    AdjustSize();
    // The new font replaced the one Refresh had underlined, so the link look has to be put back.
    Refresh();
    PropertyChanged(QStringLiteral("Font"));
}

void Jumpwire::SetHover(bool value)
{
    m_hover = value;
    Refresh();
    PropertyChanged(QStringLiteral("Hover"));
}

void Jumpwire::SetLinkColor(OleColor value)
{
    m_linkColor = value;
    Refresh();
    PropertyChanged(QStringLiteral("LinkColor"));
}

// The image label takes the picture in either style, ready for a later switch, but only the
// graphical style resizes and raises Change. A null picture brings the globe back.
void Jumpwire::SetPicture(const QPixmap& value)
{
    m_picture = value;
    ShowPicture();
    if (m_style == Graphical) {
        AdjustSize();
        RaiseEvent([](JumpwireEvents& sink) { sink.Change(); });
    }
    PropertyChanged(QStringLiteral("Picture"));
}

void Jumpwire::SetStyle(qint32 value)
{
    RejectOutsideZeroToOne(value, "Jumpwire.Style");
    if (value != m_style) {
        m_style = value;
        // A hover belongs to the old style's label; the next mouse move can start a new one.
        m_mouseOver = false;
        AdjustSize();
        Refresh();
    }
    PropertyChanged(QStringLiteral("Style"));
}

void Jumpwire::SetURL(const QString& value)
{
    m_url = value;
    PropertyChanged(QStringLiteral("URL"));
}

qint32 Jumpwire::ScaleHeight() const
{
    return platform::PixelsToTwipsY(height());
}

qint32 Jumpwire::ScaleWidth() const
{
    return platform::PixelsToTwipsX(width());
}

// An empty URL returns 0 before the cursor or the shell is touched; otherwise the shell's result
// is passed on unread.
qint32 Jumpwire::HyperJump(const QString& URL)
{
    if (URL.isEmpty())
        return 0;
    setCursor(Qt::WaitCursor);
    const qint32 result = platform::Shell().ShellOpen(URL);
    setCursor(Qt::PointingHandCursor);
    return result;
}

void Jumpwire::Refresh()
{
    if (m_style == Standard) {
        // Hover off means the link look at all times; Hover on means it only while the pointer is
        // over the label.
        const bool linkLook = !m_hover || m_mouseOver;
        const QColor color = platform::OleToQColor(linkLook ? m_linkColor : m_foreColor);
        if (m_label->palette().color(QPalette::WindowText) != color)
            SetLabelColor(color);
        if (m_label->font().underline() != linkLook) {
            QFont font = m_label->font();
            font.setUnderline(linkLook);
            m_label->setFont(font);
        }
        UpdatingScope updating(m_updating);
        m_label->repaint();
    } else {
        UpdatingScope updating(m_updating);
        m_image->repaint();
    }
}

// An equal text returns early and raises nothing. In the standard style a new text raises Resize
// from AdjustSize first and Change after it.
void Jumpwire::SetLabelText(const QString& text)
{
    if (m_label->text() == text)
        return;
    m_label->setText(text);
    m_label->adjustSize();
    if (m_style == Standard)
        AdjustSize();
    RaiseEvent([](JumpwireEvents& sink) { sink.Change(); });
}

void Jumpwire::SetLabelColor(const QColor& color)
{
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, color);
    m_label->setPalette(palette);
}

void Jumpwire::ShowPicture()
{
    m_image->setPixmap(m_picture.isNull() ? m_defaultPicture : m_picture);
    m_image->adjustSize();
}

// Also undoes a size given by the host: resizeEvent calls this, and the control snaps back to its
// visible child. The busy scope keeps the resize made here from calling it again.
void Jumpwire::AdjustSize()
{
    {
        UpdatingScope updating(m_updating);
        if (m_style == Standard) {
            // Asks isHidden and not isVisible, which is also false for a child merely because its
            // parent is not shown yet.
            if (!m_image->isHidden())
                m_image->hide();
            if (m_label->isHidden())
                m_label->show();
            resize(m_label->size());
            // Comes after the resize, since ScaleWidth and ScaleHeight measure the control as it
            // now is.
            setMask(MRectMask::CreateRectMask(ScaleWidth(), ScaleHeight()));
        } else {
            m_label->hide();
            m_image->show();
            m_image->adjustSize();
            // A mask left from the standard style would clip the picture to the old label's
            // rectangle.
            clearMask();
            resize(m_image->size());
        }
    }
    // Raised after the scope has ended, so a sink that resizes the control is not ignored, unless
    // an outer scope still holds it busy.
    RaiseEvent([](JumpwireEvents& sink) { sink.Resize(); });
}

void Jumpwire::ClickLink()
{
    // Kept from before the events, since a sink may change m_mouseOver, for example by setting
    // Style. While hovering, Click is raised inside the busy time and the plain look follows;
    // otherwise Click comes after the busy time.
    const bool hoverDrag = m_mouseOver;
    {
        UpdatingScope updating(m_updating);
        if (!RaiseHyperJump())
            HyperJump(m_url);
        if (hoverDrag)
            RaiseEvent([](JumpwireEvents& sink) { sink.Click(); });
    }
    if (hoverDrag) {
        m_mouseOver = false;
        Refresh();
    } else {
        RaiseEvent([](JumpwireEvents& sink) { sink.Click(); });
    }
}

void Jumpwire::paintEvent(QPaintEvent*)
{
    if (m_backStyle == Transparent)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), platform::OleToQColor(m_backColor));
}

void Jumpwire::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_updating)
        AdjustSize();
}

void Jumpwire::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_updating)
        Refresh();
}

void Jumpwire::mouseMoveEvent(QMouseEvent* event)
{
    const bool overLabel = m_style == Standard && m_label->geometry().contains(event->position().toPoint());
    if (overLabel && !m_mouseOver && !m_updating && m_hover && !m_url.isEmpty()) {
        m_mouseOver = true;
        Refresh();
    } else if (!overLabel && m_mouseOver) {
        // With a button held, Qt keeps sending moves from outside the widget and holds back the
        // leave event, so the hover look is ended here.
        leaveEvent(event);
    }
}

void Jumpwire::leaveEvent(QEvent*)
{
    if (m_mouseOver && m_hover) {
        m_mouseOver = false;
        Refresh();
    }
}

void Jumpwire::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is down clears the flag, and the left release is
    // then no click.
    m_pressed = event->button() == Qt::LeftButton;
}

void Jumpwire::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    const QLabel* part = m_style == Standard ? m_label : m_image;
    // The release must also fall on the visible child, so dragging off it before letting go
    // abandons the click.
    if (!clicked || !part->geometry().contains(event->position().toPoint()))
        return;
    try {
        ClickLink();
    } catch (...) {
        // Nothing may leave an event handler; a failed hand-over to the shell is not reported anyway.
    }
}

} // namespace JumpwireKit
