/*
 * Widens captions whose text does not fit, then makes the window wide enough for the result. Each
 * group on each tab page is first adjusted by itself and reports how much wider it must become.
 * The largest of these amounts is then added to all groups, the tab widget, the button strip and
 * the dialog, so they keep in line with each other. When no group needs to grow, the dialog keeps
 * its size.
 */
#include "program/preferences/CaptionRoom.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace preferences {

namespace {

bool IsCaption(const QWidget& widget)
{
    // A label with word wrap can use more lines instead of more width, and one without text has no
    // caption to fit.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() && !label->wordWrap();
    return qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
}

// The controls the design placed in a group; not the group's own parts that fill it.
QList<QWidget*> PlacedControls(QWidget& group)
{
    QList<QWidget*> controls;
    for (QWidget* child : group.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->geometry() != group.rect())
            controls.append(child);
    }
    std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return controls;
}

int RightEdge(const QList<QWidget*>& controls)
{
    int right = 0;
    for (const QWidget* control : controls)
        right = std::max(right, control->geometry().right() + 1);
    return right;
}

// Rows are told by overlapping vertical spans; controls that merely touch, one ending at y 30
// where the other begins, are in different rows.
bool SameRow(const QWidget& a, const QWidget& b)
{
    return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

// Widens the captions of a group that need it; returns how much wider the group must become.
int WidenCaptions(QWidget& group)
{
    const QList<QWidget*> controls = PlacedControls(group);
    if (controls.isEmpty())
        return 0;
    // The free space right of the controls is kept. In a group 200 wide whose controls end at 180
    // it is 20; if a caption pushes that edge to 195, the group must grow by 195 + 20 - 200 = 15.
    // Growth in a shorter row may need nothing.
    const int padding = std::max(0, group.width() - RightEdge(controls));
    for (QWidget* caption : controls) {
        const int need = caption->sizeHint().width() - caption->width();
        if (!IsCaption(*caption) || need <= 0)
            continue;
        const int oldRight = caption->geometry().right() + 1;
        caption->resize(caption->width() + need, caption->height());
        for (QWidget* other : controls) {
            if (other != caption && other->x() >= oldRight && SameRow(*other, *caption))
                other->move(other->x() + need, other->y());
        }
    }
    return std::max(0, RightEdge(controls) + padding - group.width());
}

void Widen(QWidget& widget, int extra) { widget.resize(widget.width() + extra, widget.height()); }
void ShiftRight(QWidget& widget, int extra) { widget.move(widget.x() + extra, widget.y()); }

} // namespace

void GiveCaptionsRoom(QDialog& dialog, QTabWidget& pages, QWidget& sideArea, QWidget& buttonStrip)
{
    QList<QWidget*> groups;
    int extra = 0;
    for (int index = 0; index < pages.count(); ++index) {
        for (QWidget* group : PlacedControls(*pages.widget(index))) {
            groups.append(group);
            extra = std::max(extra, WidenCaptions(*group));
        }
    }
    if (extra == 0)
        return;
    for (QWidget* group : groups)
        Widen(*group, extra);
    ShiftRight(sideArea, extra);
    Widen(pages, extra);
    Widen(buttonStrip, extra);
    // Buttons are placed relative to the strip, whose left edge stays put, so each must move to
    // keep its distance from the right edge.
    for (QWidget* button : buttonStrip.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ShiftRight(*button, extra);
    dialog.setFixedSize(dialog.width() + extra, dialog.height());
}

} // namespace preferences
