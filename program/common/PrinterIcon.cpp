/*
 * Draws a fallback printer at several sizes and passes it to the theme lookup, which returns it
 * when the theme has no such icon.
 */
#include "program/common/PrinterIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A sheet going in at the top, the printer's body, and the printed sheet coming out at the front.
QPixmap DrawnPrinter(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes use a 32 by 32 grid; at size 16 the factor is 0.5, so the 14-wide sheet becomes 7
    // pixels wide.
    painter.scale(size / 32.0, size / 32.0);
    const QPen outline(QColor(0x40, 0x40, 0x40), 1.5);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 3, 14, 10));
    painter.setBrush(QColor(0x9a, 0x9e, 0xa6));
    painter.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    painter.setBrush(QColor(0x3c, 0xb0, 0x4a));
    painter.drawEllipse(QRectF(23.5, 15, 3, 3));
    painter.setBrush(Qt::white);
    // Painted after the body, so it covers the body's lower edge at y 24.
    painter.drawRect(QRectF(8, 20, 16, 9));
    painter.drawLine(QPointF(11, 23.5), QPointF(21, 23.5));
    painter.drawLine(QPointF(11, 26), QPointF(18, 26));
    return picture;
}

} // namespace

QIcon PrinterIcon()
{
    QIcon drawn;
    for (const int size : {16, 22, 32, 48})
        drawn.addPixmap(DrawnPrinter(size));
    return QIcon::fromTheme(QStringLiteral("document-print"), drawn);
}
