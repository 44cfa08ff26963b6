#pragma once
// A colour picker button: shows its colour and lets the user choose another through the colour dialog
// (platform::Ui()). In a window design: a promoted QToolButton (platform::ColorPicker, header
// "platform/widgets/ColorPicker.h").

#include "platform/vb/OleColor.h"

#include <QToolButton>

namespace platform {

class ColorPicker : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)

public:
    explicit ColorPicker(QWidget* parent = nullptr);

    // The default member: an RGB colour (0x00BBGGRR; a system colour is kept as given).
    OleColor Color() const { return m_color; }
    // Raises no Click.
    void SetColor(OleColor color);

signals:
    // The user chose a new colour.
    void Click();

private:
    void Choose();
    void ShowColor();

    OleColor m_color = 0;
};

} // namespace platform
