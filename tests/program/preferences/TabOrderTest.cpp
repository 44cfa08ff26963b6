// The tab order list: positions, enabling and the initial focus.

#include "program/preferences/clsTabOrder.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Bare window with four controls, never shown. The window owns the controls and is declared first,
// since their initialisers take its address. focusWidget() still answers while hidden: it names
// the child that last asked for the focus.
struct Window {
    QWidget window;
    QRadioButton* first = new QRadioButton(QStringLiteral("first"), &window);
    QRadioButton* second = new QRadioButton(QStringLiteral("second"), &window);
    QLineEdit* text = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
};

TEST(TabOrderTest, NumbersTheEntriesInListOrderAndEnablesThem)
{
    Window w;
    // Disabled beforehand, so that the later isEnabled() check proves SetTabOrder() did the
    // enabling.
    w.text->setEnabled(false);
    w.other->setObjectName(QStringLiteral("other"));
    clsTabOrder order;
    // Added in another order than the controls were created. Qt's own focus chain follows
    // creation, so text comes after other just because the list says so.
    order.Add(*w.other);
    order.Add(*w.text);
    order.Add(*w.first);
    order.SetTabOrder();

    EXPECT_EQ(w.other->property("TabIndex").toInt(), 0);
    EXPECT_EQ(w.text->property("TabIndex").toInt(), 1);
    EXPECT_EQ(w.first->property("TabIndex").toInt(), 2);
    EXPECT_TRUE(w.text->isEnabled());
    EXPECT_EQ(w.other->nextInFocusChain(), w.text);
    EXPECT_EQ(w.window.focusWidget(), w.other);
}

TEST(TabOrderTest, FocusGoesToTheSelectedOptionButtonOrElseToTheFirstEntry)
{
    struct Case {
        bool firstChecked;
        bool secondChecked;
        int expected;   // 0 first, 1 second
    } cases[] = {{false, false, 0}, {true, false, 0}, {false, true, 1}};
    for (const Case& c : cases) {
        Window w;
        // Sibling radio buttons exclude one another by default; switched off, each takes exactly
        // the state its case names.
        w.first->setAutoExclusive(false);
        w.second->setAutoExclusive(false);
        w.first->setChecked(c.firstChecked);
        w.second->setChecked(c.secondChecked);
        clsTabOrder order;
        order.Add(*w.first);
        order.Add(*w.second);
        order.Add(*w.text);
        order.SetTabOrder();
        EXPECT_EQ(w.window.focusWidget(), c.expected == 0 ? static_cast<QWidget*>(w.first) : w.second)
            << c.firstChecked << c.secondChecked;
    }
}

TEST(TabOrderTest, RemoveTakesTheEntryOfTheSameNameAndClearEmpties)
{
    Window w;
    w.text->setObjectName(QStringLiteral("txt"));
    w.other->setObjectName(QStringLiteral("other"));
    clsTabOrder order;
    order.Add(*w.text);
    order.Add(*w.other);
    // With the first entry gone, other moves up from position 1 to 0.
    order.Remove(*w.text);
    EXPECT_EQ(order.Count(), 1);
    order.SetTabOrder();
    EXPECT_EQ(w.other->property("TabIndex").toInt(), 0);
    order.Clear();
    EXPECT_EQ(order.Count(), 0);
}

TEST(TabOrderTest, AControlDestroyedMeanwhileIsPassedOver)
{
    Window w;
    clsTabOrder order;
    order.Add(*w.text);
    order.Add(*w.other);
    // Deleting a child also detaches it from its window, so the window won't delete it again. The
    // list still had an entry for it, which must not use up a number: other gets 0, not 1.
    delete w.text;
    order.SetTabOrder();
    EXPECT_EQ(w.other->property("TabIndex").toInt(), 0);
    EXPECT_EQ(w.window.focusWidget(), w.other);
}

} // namespace
