#pragma once
// A one-line label that never asks for more width than it is given: a text too long for it loses its
// middle to an ellipsis (a path keeps its start and its file name) and shows whole in the tool tip.
// text() keeps the whole text.

#include <QLabel>

namespace platform {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The text as it shows at the label's present width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace platform
