/*
 * Turns Qt's currentChanged, which carries the new index, into Click, which carries the previous
 * one.
 */
#include "platform/widgets/TabDialog.h"

namespace platform {

TabDialog::TabDialog(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
        const int previous = m_shown;
        m_shown = tab;
        emit Click(previous);
    });
}

} // namespace platform
