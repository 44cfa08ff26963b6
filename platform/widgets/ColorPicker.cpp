/*
 * Keeps a button's icon in step with its stored colour. The dialog and the program's own writes
 * both go through SetColor, which redraws the swatch; Choose emits Click after that, so a slot
 * reads the new colour.
 */
#include "platform/widgets/ColorPicker.h"

#include "platform/ui/UiServices.h"

#include <QColor>
#include <QPixmap>

namespace platform {

ColorPicker::ColorPicker(QWidget* parent) : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &ColorPicker::Choose);
    ShowColor();
}

void ColorPicker::SetColor(OleColor color)
{
    m_color = color;
    ShowColor();
}

void ColorPicker::Choose()
{
    QColor color = OleToQColor(m_color);
    if (!Ui().ColorDialog(color, this))
        return;
    SetColor(QColorToOle(color));
    emit Click();
}

void ColorPicker::ShowColor()
{
    QPixmap swatch(24, 12);
    swatch.fill(OleToQColor(m_color));
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
}

} // namespace platform
