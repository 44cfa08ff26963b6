/*
 * Keeps a list of controls and applies it as the window's tab order, enabling each control and
 * then choosing which one gets the focus. The list holds guarded pointers, which turn null when a
 * control is deleted, so the loops test each entry before using it.
 */
#include "program/preferences/clsTabOrder.h"

#include <QRadioButton>

void clsTabOrder::Add(QWidget& control) { m_controls.append(&control); }

void clsTabOrder::Remove(const QWidget& control)
{
    for (qsizetype i = 0; i < m_controls.size(); ++i) {
        // Matches by object name and removes the first match alone.
        if (m_controls.at(i) && m_controls.at(i)->objectName() == control.objectName()) {
            m_controls.removeAt(i);
            return;
        }
    }
}

void clsTabOrder::Clear()
{
    while (!m_controls.isEmpty())
        m_controls.removeFirst();
}

void clsTabOrder::SetTabOrder()
{
    QWidget* previous = nullptr;
    qint32 position = 0;
    for (const QPointer<QWidget>& control : m_controls) {
        if (!control)
            continue;
        // The position advances for living controls only: with the second of three gone, the
        // others get 0 and 1.
        control->setProperty("TabIndex", position++);
        control->setEnabled(true);
        // Qt can chain two widgets only within the same window.
        if (previous && previous->window() == control->window())
            QWidget::setTabOrder(previous, control);
        previous = control;
    }

    for (const QPointer<QWidget>& control : m_controls) {
        if (!control)
            continue;
        auto* option = qobject_cast<QRadioButton*>(control.data());
        // The first entry that is no option button ends the search and sends the focus to the
        // first living entry. A list of unchecked option buttons alone leaves the focus where it
        // was.
        if (!option) {
            for (const QPointer<QWidget>& first : m_controls) {
                if (first) {
                    first->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
            return;
        }
        if (option->isChecked()) {
            option->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
