#pragma once
// A bar the user drags to divide two panes; it reports the mouse in twips within the bar and leaves
// moving to its host.

#include <QFrame>
#include <functional>

class SplitterBar : public QFrame {
    Q_OBJECT
public:
    SplitterBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The bar's colour shows a drag under way: button shadow while dragging, button face otherwise.
    bool Dragging() const { return m_dragging; }
    void SetDragging(bool dragging);

    // Position along the bar's drag direction, in twips within the bar.
    std::function<void(Qt::MouseButton, qint32)> MouseDown;
    std::function<void(qint32)> MouseMove;
    std::function<void(qint32)> MouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qint32 Along(const QMouseEvent* event) const;

    Qt::Orientation m_orientation;
    bool m_dragging = false;
};
