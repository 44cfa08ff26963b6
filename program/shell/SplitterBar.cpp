/*
 * Turns mouse events on the bar into calls of whichever callbacks the host has set. The handlers
 * leave the dragging state alone; the host switches it through SetDragging.
 */
#include "program/shell/SplitterBar.h"

#include "platform/vb/Twips.h"

#include <QMouseEvent>

SplitterBar::SplitterBar(Qt::Orientation orientation, QWidget* parent) : QFrame(parent), m_orientation(orientation)
{
    // A vertical bar parts left from right, so its pointer shows sideways movement.
    setCursor(orientation == Qt::Vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    setAutoFillBackground(true);
    SetDragging(false);
}

void SplitterBar::SetDragging(bool dragging)
{
    m_dragging = dragging;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(dragging ? QPalette::Dark : QPalette::Button));
    setPalette(colours);
}

qint32 SplitterBar::Along(const QMouseEvent* event) const
{
    // Rounds to whole pixels first: 4.6 becomes 5, or 75 twips at 96 dots per inch.
    const QPointF at = event->position();
    return m_orientation == Qt::Vertical ? platform::PixelsToTwipsX(qRound(at.x())) : platform::PixelsToTwipsY(qRound(at.y()));
}

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    if (MouseDown)
        MouseDown(event->button(), Along(event));
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    // Without a pressed button a bar only shows its pointer.
    if (MouseMove && (event->buttons() & Qt::LeftButton))
        MouseMove(Along(event));
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event)
{
    // At release buttons() no longer holds the released button, so button() is asked.
    if (MouseUp && event->button() == Qt::LeftButton)
        MouseUp(Along(event));
}
