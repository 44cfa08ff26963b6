// The numeric edit fields, the colour picker and the tabbed dialog control.

#include "RecordingUiServices.h"

#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabDialog.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::FakeUi;

TEST(NumericEditTest, FlagsContentThatIsNoNumberOfItsFormat)
{
    // The two flags part where a text suits one format only: 1.25 has a fraction, and 99999999999
    // is beyond 32 bits but fits a double. 1e999 is too large even for a double, and an empty
    // field is invalid in both.
    const struct {
        const char* text;
        bool wholeInvalid;
        bool decimalInvalid;
    } cases[] = {{"12", false, false}, {"-3", false, false}, {"1.25", true, false}, {"", true, true},
                 {"abc", true, true},  {"1e999", true, true}, {"99999999999", true, false}};
    for (const auto& c : cases) {
        platform::LongIntegerEdit whole;
        platform::DoubleSingleEdit decimal;
        whole.SetText(QString::fromLatin1(c.text));
        decimal.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(whole.InvalidFlag(), c.wholeInvalid) << c.text;
        EXPECT_EQ(decimal.InvalidFlag(), c.decimalInvalid) << c.text;
    }
}

TEST(NumericEditTest, ReportsEveryChangeAlsoTheProgramsOwnWrites)
{
    platform::LongIntegerEdit field;
    QSignalSpy changes(&field, &platform::NumericEdit::Change);
    field.SetText(QStringLiteral("4"));
    field.SetValue(QStringLiteral("5"));
    QTest::keyClick(field.Editor(), Qt::Key_6);
    // One signal each for SetText, SetValue and the typed key. The 6 lands behind the 5, giving
    // "56".
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(field.Value(), QStringLiteral("56"));
}

// The field only reports which button was hit; changing the value is left to whoever listens to
// ButtonHit, so the text is still "5" after both keys.
TEST(NumericEditTest, ArrowKeysPressTheSpinButtonsWithoutSteppingByThemselves)
{
    platform::LongIntegerEdit field;
    field.SetText(QStringLiteral("5"));
    QSignalSpy hits(&field, &platform::NumericEdit::ButtonHit);
    QTest::keyClick(field.Editor(), Qt::Key_Up);
    QTest::keyClick(field.Editor(), Qt::Key_Down);
    ASSERT_EQ(hits.count(), 2);
    EXPECT_EQ(hits.at(0).at(0).value<qint16>(), platform::NumericEdit::SpinUp);
    EXPECT_EQ(hits.at(1).at(0).value<qint16>(), platform::NumericEdit::SpinDown);
    EXPECT_EQ(field.Text(), QStringLiteral("5"));
}

TEST(NumericEditTest, FormatsNumbersWithItsDecimalPlaces)
{
    platform::DoubleSingleEdit margin;
    margin.SetDecimalPlaces(2);
    EXPECT_EQ(margin.Format(0.3), QStringLiteral("0.30"));
    margin.SetText(QStringLiteral("2.54"));
    EXPECT_DOUBLE_EQ(margin.Number(), 2.54);
    // With no decimal places the decimal separator goes as well: 3 gives "3", not "3.".
    margin.SetDecimalPlaces(0);
    EXPECT_EQ(margin.Format(3), QStringLiteral("3"));
}

TEST(ColorPickerTest, AChosenColourIsKeptAndReportedACancelledChoiceIsNot)
{
    // Drops replies left over from other tests; one still queued would answer the first click,
    // which has to count as cancelled.
    FakeUi().Reset();
    platform::ColorPicker picker;
    picker.SetColor(platform::RGB(1, 2, 3));
    QSignalSpy clicks(&picker, &platform::ColorPicker::Click);

    picker.click();   // no reply: cancelled
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(picker.Color(), platform::RGB(1, 2, 3));

    // The reply receives the picker's present colour, changes it in place and returns true to
    // accept. The picker takes over the new colour before the test reads it back.
    FakeUi().ColorDialogReplies << [](QColor& color) {
        EXPECT_EQ(color, QColor(1, 2, 3));
        color = QColor(200, 100, 50);
        return true;
    };
    picker.click();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(picker.Color(), platform::RGB(200, 100, 50));
}

TEST(TabDialogTest, ClickReportsThePreviousPageOnEveryChangeOnly)
{
    platform::TabDialog tabs;
    tabs.addTab(new QWidget, QStringLiteral("A"));
    tabs.addTab(new QWidget, QStringLiteral("B"));
    // The spy is attached after the pages are added, so signals sent while the control is being
    // filled are not counted.
    QSignalSpy clicks(&tabs, &platform::TabDialog::Click);
    tabs.SetTab(1);
    tabs.SetTab(1);
    tabs.SetTab(0);
    // Three calls give two signals, because the second SetTab(1) changes nothing. The argument is
    // the page that was left: 0 when going to B, then 1 when going back.
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 1);
    EXPECT_EQ(tabs.Tab(), 0);
}

} // namespace

namespace {

// A window with two fields, so that the focus has somewhere to go. The window is declared first
// because the fields take it as their parent while the members are initialised; it also deletes
// them, so the pointers are valid only as long as the struct.
struct TwoFields {
    QWidget window;
    platform::LongIntegerEdit* first = new platform::LongIntegerEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    TwoFields()
    {
        first->move(0, 0);
        second->move(0, 40);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
    }
};

TEST(NumericEditTest, ValidateCanKeepTheFocusAndOnlyAFocusThatLeftReportsLostFocus)
{
    for (const bool refuse : {true, false}) {
        TwoFields w;
        // Qt gives a widget the keyboard focus only in an active window, so without this wait the
        // focus checks below would fail for the wrong reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        w.first->setFocus();
        ASSERT_TRUE(w.first->Editor()->hasFocus());
        int lost = 0;
        // The handler answers through the reference: setting cancel to true keeps the focus in the
        // first field. LostFocus must then stay silent, and it comes exactly once when the focus
        // may leave.
        QObject::connect(w.first, &platform::NumericEdit::Validate, [refuse](bool& cancel) { cancel = refuse; });
        QObject::connect(w.first, &platform::NumericEdit::LostFocus, [&] { ++lost; });
        w.second->setFocus();
        // Runs events posted during the focus change, so that the focus has settled before it is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.first->Editor()->hasFocus(), refuse) << refuse;
        EXPECT_EQ(lost, refuse ? 0 : 1) << refuse;
    }
}

} // namespace
