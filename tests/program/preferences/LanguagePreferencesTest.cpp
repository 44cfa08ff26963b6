// The language preferences window and the mechanics it shares with the page layout window: live
// edits into its draft with a fresh sample, OK and Cancel, the close box, the loading and font flags.

#include "PreferenceFixture.h"

#include "platform/printsurface/PreviewWidget.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

namespace preferences_test {
namespace {

using testing_support::FakeUi;

// The tests work on the open window through its controls and look at three places: the settings
// behind the window, the sample drawn on its surface, and the stored settings. m_renders counts
// the draws of the sample and stands at 0 once OpenLanguageDialog returns.
class LanguagePreferencesTest : public PreferenceTest {
protected:
    // Returns a reference, so a value assigned through it lands in the very settings that the
    // window edits or will load.
    static clsOptions& Settings() { return SettingsOf<frmLanguagePreferences>(); }
    // The pointer leads to the font inside the settings. Writing to it changes the setting behind
    // the window's back: no control is updated and no sample drawn.
    static std::shared_ptr<clsFont> Font(const char* fontClass) { return Settings().Fonts.Item(QString::fromLatin1(fontClass)); }
};

TEST_F(LanguagePreferencesTest, FirstOpeningShowsCommentsAndRendersTheSampleOnItsOwnSurface)
{
    auto& dialog = OpenLanguageDialog();
    // While this window is in use the engine's output goes to its own surface; unloading it hands
    // g_vsPrinter back to the preview.
    EXPECT_EQ(g_vsPrinter, dialog.Vp);
    EXPECT_TRUE(SampleText(*dialog.Vp).contains(QStringLiteral("intTotal")));
    EXPECT_EQ(dialog.Vp->DocumentState(), platform::docEnded);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(FakeUi().CurrentMousePointer(), platform::vbDefault);
    EXPECT_GT(g_lLineNumber, 1);   // counted on from 1 through the sample
    EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(" - Language Preferences")));
    EXPECT_EQ(Control<QListWidget>(dialog, "lstFontFor").currentItem()->text(), QStringLiteral("Comments"));
    EXPECT_EQ(Control<QComboBox>(dialog, "cboFontSize").currentText(), QString::number(Font("Comments")->Size));
    EXPECT_EQ(Control<platform::ColorPicker>(dialog, "clrpForground").Color(), platform::OleColor(Font("Comments")->Color));
    EXPECT_TRUE(Reports().isEmpty()) << Reports().join('\n').toStdString();
}

TEST_F(LanguagePreferencesTest, AChangeWritesIntoTheSettingsAtOnceAndRendersOnce)
{
    auto& dialog = OpenLanguageDialog();
    const qint16 keywordsSize = Font("Keywords")->Size;
    // Comments is the class selected since the opening, so the new size goes to it and Keywords
    // has to stay as it was.
    Select(Control<QComboBox>(dialog, "cboFontSize"), QStringLiteral("24"));
    EXPECT_EQ(Font("Comments")->Size, 24);
    EXPECT_EQ(Font("Keywords")->Size, keywordsSize);
    EXPECT_EQ(m_renders, 1);

    // The stored size alone does not prove that the sample was drawn with it. This looks up the
    // sample's trailing comment among the drawn runs and reads the size from the style the run
    // refers to. If no run holds that text, the flag stays false and the test fails.
    bool commentRunIn24 = false;
    const platform::Document& document = dialog.Vp->GetDocument();
    for (const platform::Page& page : document.Pages)
        for (const platform::DisplayItem& item : page.Items())
            if (const auto* run = std::get_if<platform::TextRun>(&item))
                if (run->Text.contains(QStringLiteral("a trailing comment")))
                    commentRunIn24 = document.Styles.at(run->Style).FontSize == 24;
    EXPECT_TRUE(commentRunIn24);
}

TEST_F(LanguagePreferencesTest, ASizeChosenForSeveralClassesReachesEachAndTheControlsKeepTheShownClass)
{
    auto& dialog = OpenLanguageDialog();
    auto& classes = Control<QListWidget>(dialog, "lstFontFor");
    // Clearing the selection does not move the current item, so the controls go on showing
    // Comments while Keywords and Strings are the selected classes. The size has to follow the
    // selection and leave the shown class alone.
    classes.clearSelection();
    classes.findItems(QStringLiteral("Keywords"), Qt::MatchExactly).first()->setSelected(true);
    classes.findItems(QStringLiteral("Strings"), Qt::MatchExactly).first()->setSelected(true);
    const qint16 commentsSize = Font("Comments")->Size;
    m_renders = 0;
    Select(Control<QComboBox>(dialog, "cboFontSize"), QStringLiteral("12"));
    EXPECT_EQ(Font("Keywords")->Size, 12);
    EXPECT_EQ(Font("Strings")->Size, 12);
    EXPECT_EQ(Font("Comments")->Size, commentsSize);
    // Two classes were changed but the sample is drawn once, not once for each class.
    EXPECT_EQ(m_renders, 1);
}

TEST_F(LanguagePreferencesTest, ShowingFontsStoresNothingIntoOtherClassesAndDrawsNothing)
{
    auto& dialog = OpenLanguageDialog();
    auto& classes = Control<QListWidget>(dialog, "lstFontFor");
    // Strings gets a size of its own and is then selected beside Comments. Activation fills the
    // size box with the size of Comments; if that went through the change handler as an edit, it
    // would overwrite the 20 in Strings.
    Font("Strings")->Size = 20;
    classes.findItems(QStringLiteral("Strings"), Qt::MatchExactly).first()->setSelected(true);
    m_renders = 0;
    Activate(dialog);   // shows the current class again with two classes selected
    EXPECT_EQ(Font("Strings")->Size, 20);
    EXPECT_EQ(m_renders, 1);

    m_renders = 0;
    // With the flag raised the window takes changes in its font controls as its own filling of
    // them and draws nothing. The flag is global, so the test lowers it again.
    g_bShowingFonts = true;
    Select(Control<QComboBox>(dialog, "cboFontName"), Control<QComboBox>(dialog, "cboFontName").itemText(0));
    Control<QAction>(dialog, "Bold").trigger();
    EXPECT_EQ(m_renders, 0);
    g_bShowingFonts = false;
}

TEST_F(LanguagePreferencesTest, FormatButtonsAndColourStoreIntoTheSelectedClass)
{
    auto& dialog = OpenLanguageDialog();
    QAction& italic = Control<QAction>(dialog, "Italic");
    // Read before the click, because the button toggles whatever the settings held.
    const bool before = Font("Comments")->Italic;
    italic.trigger();
    EXPECT_EQ(Font("Comments")->Italic, !before);
    EXPECT_EQ(m_renders, 1);

    // Queues the answer to the colour dialog: the function writes the chosen colour into its
    // argument and returns true for an accepted choice. It has to be queued before the click that
    // opens the dialog.
    FakeUi().ColorDialogReplies << [](QColor& color) {
        color = QColor(0x12, 0x34, 0x56);
        return true;
    };
    Control<platform::ColorPicker>(dialog, "clrpForground").click();
    EXPECT_EQ(Font("Comments")->Color, qint32(platform::RGB(0x12, 0x34, 0x56)));
    EXPECT_EQ(m_renders, 2);
}

TEST_F(LanguagePreferencesTest, MonochromeBoxStoresTheColourModeAndRenders)
{
    auto& dialog = OpenLanguageDialog();
    auto& box = Control<QCheckBox>(dialog, "chkMonochromePrinting");
    // Ticked stores colour mode 1, unticked mode 2. A box that is set to the state it already has
    // sends no signal, so the two draws also show that it started unticked.
    box.setChecked(true);
    EXPECT_EQ(Settings().ColorMode, 1);
    box.setChecked(false);
    EXPECT_EQ(Settings().ColorMode, 2);
    EXPECT_EQ(m_renders, 2);
}

TEST_F(LanguagePreferencesTest, OkSavesEverySettingAndHidesKeepingTheWindowLoaded)
{
    auto& dialog = OpenLanguageDialog();
    dialog.show();
    Select(Control<QComboBox>(dialog, "cboFontSize"), QStringLiteral("26"));
    // Checked before OK as well: the edit is in the draft at this point and must not have reached
    // the stored settings.
    EXPECT_FALSE(StoredSettings().contains(QStringLiteral("\"Size\"=\"26\"")));
    Control<QPushButton>(dialog, "cmdOk").click();
    EXPECT_TRUE(StoredSettings().contains(QStringLiteral("\"Size\"=\"26\"")));
    EXPECT_FALSE(dialog.isVisible());
    // OK hides the window without unloading it, so the same instance and its drawn sample remain
    // for the next showing.
    EXPECT_TRUE(frmLanguagePreferences::IsLoaded());
    EXPECT_FALSE(SampleText(*dialog.Vp).isEmpty());
}

TEST_F(LanguagePreferencesTest, CancelForgetsTheEditsAndTheNextShowingStartsFromTheStoredSettings)
{
    auto& dialog = OpenLanguageDialog();
    dialog.show();
    const qint16 stored = g_Options.Fonts.Item(QStringLiteral("Comments"))->Size;
    // If the stored size were 26 already, choosing 26 would change nothing and the checks below
    // would prove nothing.
    ASSERT_NE(stored, 26);
    Select(Control<QComboBox>(dialog, "cboFontSize"), QStringLiteral("26"));
    EXPECT_EQ(Font("Comments")->Size, 26) << "the draft";
    EXPECT_TRUE(SampleText(*dialog.Vp).contains(QStringLiteral("intTotal")));
    Control<QPushButton>(dialog, "cmdCancel").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_Options.Fonts.Item(QStringLiteral("Comments"))->Size, stored);
    EXPECT_FALSE(StoredSettings().contains(QStringLiteral("\"Size\"=\"26\"")));

    // The hidden window is still the same instance, so showing it again has to fill both the draft
    // and the controls from the stored settings, or the cancelled 26 would come back.
    dialog.Display();
    EXPECT_EQ(Font("Comments")->Size, stored);
    EXPECT_EQ(Control<QComboBox>(dialog, "cboFontSize").currentText(), QString::number(stored));
}

TEST_F(LanguagePreferencesTest, TheCloseBoxUnloadsAndTheNextOpeningLoadsFromTheSettings)
{
    auto& dialog = OpenLanguageDialog();
    dialog.show();
    dialog.close();
    // Closing leaves the deletion to a deferred event, and no event loop runs here to deliver it,
    // so it is sent by hand. From then on the reference dialog must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmLanguagePreferences::IsLoaded());
    EXPECT_EQ(g_vsPrinter, frmPreview::Instance().vsPrinter);

    // Set while no window is loaded, so the 7 can reach the new window only through its loading.
    Settings().LineNumberStep = 7;
    auto& again = OpenLanguageDialog();
    EXPECT_EQ(Control<platform::NumericEdit>(again, "txtLineNumberStep").Text(), QStringLiteral("7"));
    EXPECT_EQ(g_vsPrinter, again.Vp);
}

TEST_F(LanguagePreferencesTest, AnOpenDocumentOnTheSurfaceIsLeftAloneButTheWindowIsRestored)
{
    auto& dialog = OpenLanguageDialog();
    dialog.Vp->StartDoc();
    // Cleared so that the check below shows the activation setting it again. The activation does
    // this even though it draws no sample while a document is open on the surface.
    g_vsPrinter = nullptr;
    Activate(dialog);
    EXPECT_EQ(g_vsPrinter, dialog.Vp);
    EXPECT_EQ(dialog.Vp->DocumentState(), platform::docOpen);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(FakeUi().CurrentMousePointer(), platform::vbDefault);
    // Closes the document that the test itself opened; the activation left it open.
    dialog.Vp->EndDoc();
}

TEST_F(LanguagePreferencesTest, SurfaceErrorsOneToFiveAreShownAndOthersIgnored)
{
    auto& dialog = OpenLanguageDialog();
    // A null message marks a code for which nothing may be shown: 0 and 6 lie just outside the
    // range, 42 far from it.
    const struct {
        int code;
        const char* message;
    } cases[] = {{1, "Cannot open file"}, {2, "Line too long"}, {3, "Cannot access Printer"},
                 {4, "Printer fails to respond"}, {5, "User aborted printing"}, {0, nullptr}, {6, nullptr}, {42, nullptr}};
    for (const auto& c : cases) {
        // Clears the messages of the code before, so each comparison sees those of one error.
        FakeUi().Reset();
        dialog.Vp->RaiseError(c.code);
        const QStringList shown = FakeUi().MessagesShown();
        if (c.message)
            EXPECT_EQ(shown, QStringList{QString::fromLatin1(c.message)}) << c.code;
        else
            EXPECT_TRUE(shown.isEmpty()) << c.code;
    }
    // Not even code 5, whose message speaks of an abort by the user, raises the abort flag.
    EXPECT_FALSE(g_bAbortRequested);
}

TEST_F(LanguagePreferencesTest, SetDeviceEmptyTakesTheSurfacesPrinterAndAnUnknownNameKeepsTheSelection)
{
    auto& dialog = OpenLanguageDialog();
    auto& printers = Control<QComboBox>(dialog, "cmbDevice");
    // Keeps the emptying and refilling of the list from running the window's handler for a chosen
    // printer.
    const QSignalBlocker quiet(printers);
    printers.clear();
    printers.addItems({QStringLiteral("Alpha Laser"), QStringLiteral("Beta Ink")});
    printers.setCurrentIndex(1);

    QString unknown = QStringLiteral("Gamma");
    dialog.SetDevice(unknown);
    EXPECT_EQ(printers.currentIndex(), 1);

    // Part of the name is enough and case is ignored, so "alpha" finds "Alpha Laser" at index 0,
    // whereas "Gamma" matched nothing and left index 1 selected.
    QString alpha = QStringLiteral("alpha");
    dialog.SetDevice(alpha);
    EXPECT_EQ(printers.currentIndex(), 0);

    // SetDevice takes its argument by reference and writes to it: an empty name comes back as the
    // surface's own printer. Hence a named variable and not a literal.
    QString empty;
    dialog.SetDevice(empty);
    EXPECT_EQ(empty, dialog.Vp->Device());
}

TEST_F(LanguagePreferencesTest, LineStepSpinsWithinItsBoundsAndRendersOnlyInside)
{
    auto& dialog = OpenLanguageDialog();
    auto& step = Control<platform::LongIntegerEdit>(dialog, "txtLineNumberStep");
    // Text put into the field goes into the settings at once but draws nothing; the spin button
    // both stores and draws, taking 5 to 6.
    step.SetText(QStringLiteral("5"));
    EXPECT_EQ(Settings().LineNumberStep, 5);
    EXPECT_EQ(m_renders, 0);
    emit step.ButtonHit(platform::NumericEdit::SpinUp, 0);
    EXPECT_EQ(Settings().LineNumberStep, 6);
    EXPECT_EQ(m_renders, 1);

    // 32 is the upper bound. One more step up is refused with a beep, and neither text, setting
    // nor sample changes. Leaving the field afterwards draws the sample once.
    step.SetText(QStringLiteral("32"));
    step.SetDataChanged(false);
    m_renders = 0;
    FakeUi().Reset();
    emit step.ButtonHit(platform::NumericEdit::SpinUp, 0);
    EXPECT_EQ(step.Text(), QStringLiteral("32"));
    EXPECT_EQ(Settings().LineNumberStep, 32);
    EXPECT_EQ(m_renders, 0);
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("Beep")).size(), 1);
    emit step.LostFocus();
    EXPECT_EQ(m_renders, 1);
}

TEST_F(LanguagePreferencesTest, LineNumberBoxEnablesItsFieldsAndATabChangeEnablesThemAgain)
{
    auto& dialog = OpenLanguageDialog();
    auto& tabs = Control<platform::TabDialog>(dialog, "tabMain");
    auto& required = Control<QCheckBox>(dialog, "chkLineNumbersRequired");
    // Ticked first, so that the unticking is a real change and runs the handler whatever state the
    // box was loaded with.
    required.setChecked(true);
    required.setChecked(false);
    EXPECT_FALSE(Settings().LineNumbersRequired);
    EXPECT_FALSE(Control<platform::NumericEdit>(dialog, "txtLineNumberStep").isEnabled());
    EXPECT_FALSE(Control<QRadioButton>(dialog, "OptRestartLineNumbers_1").isEnabled());
    tabs.SetTab(1);
    EXPECT_TRUE(Control<platform::NumericEdit>(dialog, "txtLineNumberStep").isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptRestartLineNumbers_2").isEnabled());

    m_renders = 0;
    // The number at the end of the button's name is the value it stores, and each choice draws
    // once.
    Control<QRadioButton>(dialog, "OptRestartLineNumbers_1").click();
    EXPECT_EQ(Settings().ResetLineNumbersOn, 1);
    Control<QRadioButton>(dialog, "OptRestartLineNumbers_2").click();
    EXPECT_EQ(Settings().ResetLineNumbersOn, 2);
    EXPECT_EQ(m_renders, 2);
}

TEST_F(LanguagePreferencesTest, TickingConnectionsTicksIndentationSetsTheCommentStyleAndRendersTwice)
{
    // Set before the window opens, since it fills its controls from the settings when it loads.
    Settings().VBScriptOptions->PrintConnections = false;
    Settings().VBScriptOptions->IndentSourceCode = false;
    Settings().VBScriptOptions->CommentsIndentStyle = 0;
    auto& dialog = OpenLanguageDialog();
    Control<platform::TabDialog>(dialog, "tabMain").SetTab(2);
    auto& indent = Control<QCheckBox>(dialog, "chkVBScriptIndentSourceCode");
    auto& connections = Control<QCheckBox>(dialog, "chkVBScriptPrintConnections");
    ASSERT_FALSE(indent.isChecked());
    ASSERT_FALSE(connections.isChecked());
    EXPECT_EQ(m_renders, 0);

    // Ticking this box also ticks the indentation box, whose own handler stores its setting and
    // draws; the connections box then accounts for the second draw. The comment style moves from 0
    // to 1 along the way.
    connections.setChecked(true);
    EXPECT_TRUE(Settings().VBScriptOptions->PrintConnections);
    EXPECT_TRUE(Settings().VBScriptOptions->IndentSourceCode);
    EXPECT_EQ(Settings().VBScriptOptions->CommentsIndentStyle, 1);
    EXPECT_TRUE(indent.isChecked());
    EXPECT_EQ(m_renders, 2);

    // The link works one way: taking the connections off leaves the indentation on.
    connections.setChecked(false);
    EXPECT_FALSE(Settings().VBScriptOptions->PrintConnections);
    EXPECT_TRUE(indent.isChecked());

    // The buttons still show the style the page was filled with; clicking it stores it again.
    Control<QRadioButton>(dialog, "optVBScriptCommentIndentStyle_0").click();
    EXPECT_EQ(Settings().VBScriptOptions->CommentsIndentStyle, 0);
    indent.setChecked(false);
    EXPECT_FALSE(Control<platform::NumericEdit>(dialog, "txtVBScriptTab").isEnabled());
}

TEST_F(LanguagePreferencesTest, DefaultsAnsweredNoChangesNothingAndYesRestoresTheFonts)
{
    auto& dialog = OpenLanguageDialog();
    Font("Comments")->Size = 28;
    auto& classes = Control<QListWidget>(dialog, "lstFontFor");
    // Leaves two later classes selected, the first one not, and row 7 current. NoUpdate moves the
    // current row without touching that selection. After the reset the first row has to be
    // selected again.
    classes.findItems(QStringLiteral("Keywords"), Qt::MatchExactly).first()->setSelected(true);
    classes.findItems(QStringLiteral("Text"), Qt::MatchExactly).first()->setSelected(true);
    classes.item(0)->setSelected(false);
    classes.setCurrentRow(7, QItemSelectionModel::NoUpdate);

    // Answers are queued before the click because the question is asked during it. With No the
    // size written above has to survive.
    FakeUi().MsgBoxReplies << platform::vbNo;
    Control<QPushButton>(dialog, "cmdResetDefaultFonts").click();
    EXPECT_EQ(Font("Comments")->Size, 28);

    m_renders = 0;
    FakeUi().MsgBoxReplies << platform::vbYes;
    Control<QPushButton>(dialog, "cmdResetDefaultFonts").click();
    // Compared with 28 and not with a fixed default, so the check holds whatever default size the
    // class has.
    EXPECT_NE(Font("Comments")->Size, 28);
    EXPECT_TRUE(classes.item(0)->isSelected());
    EXPECT_EQ(m_renders, 1);
    const auto questions = FakeUi().CallsOf(QStringLiteral("MsgBox"));
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_EQ(questions.last().Text, QStringLiteral("Are you sure that you want to reset all the default font attributes?"));
    EXPECT_EQ(questions.last().Style, platform::vbYesNo | platform::vbQuestion);
}


TEST_F(LanguagePreferencesTest, DisplayShowsTheWindowAndItsActivationDrawsTheSample)
{
    // Instance() loads the window without showing it, so there are no pages yet. The sample is
    // drawn on activation, which the window system delivers later, hence the wait.
    auto& dialog = frmLanguagePreferences::Instance();
    EXPECT_TRUE(dialog.Vp->GetDocument().Pages.empty());
    dialog.Display();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(SampleText(*dialog.Vp).contains(QStringLiteral("intTotal")));
}

TEST_F(LanguagePreferencesTest, HandlersSetOffByTheLoadingDrawNothing)
{
    Settings().LineNumbersRequired = true;
    Settings().VBScriptOptions->IndentSourceCode = true;
    // A draw would point this at the window's surface. Starting from null therefore shows whether
    // a handler started one while the boxes were being ticked from the settings.
    g_vsPrinter = nullptr;
    auto& dialog = frmLanguagePreferences::Instance();
    EXPECT_TRUE(Control<QCheckBox>(dialog, "chkLineNumbersRequired").isChecked());
    EXPECT_NE(g_vsPrinter, dialog.Vp);
    EXPECT_TRUE(dialog.Vp->GetDocument().Pages.empty());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(FakeUi().CurrentMousePointer(), platform::vbDefault);
}

TEST_F(LanguagePreferencesTest, SettingsTheSurfaceRefusesLeaveTheWindowUsable)
{
    auto& dialog = OpenLanguageDialog();
    // Written straight into the settings, past the window's controls, so that the set-up of the
    // surface meets a paper size it refuses. The activation must still end with the window enabled
    // and the pointer normal.
    Settings().PaperSize = 31999;
    Activate(dialog);
    EXPECT_EQ(Reports().size(), 1);   // the surface set-up's own report
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(FakeUi().CurrentMousePointer(), platform::vbDefault);
    EXPECT_EQ(g_vsPrinter, dialog.Vp);
}

TEST_F(LanguagePreferencesTest, ARenderKeepsTheFocusWhereItWasWithoutEndingTheFieldsEdit)
{
    // Shown with Display and awaited, because a field can hold the keyboard focus only in an
    // active window.
    auto& dialog = frmLanguagePreferences::Instance();
    dialog.Display();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Control<platform::TabDialog>(dialog, "tabMain").SetTab(1);
    auto& step = Control<platform::LongIntegerEdit>(dialog, "txtLineNumberStep");
    step.setFocus();
    step.SetText(QStringLiteral("9"));
    ASSERT_TRUE(step.Editor()->hasFocus());
    // A sample may run over several pages, so only the start of page 1 counts as a draw. With the
    // dialog as context object, the connection ends together with the window.
    QObject::connect(dialog.Vp, &platform::PrintSurface::NewPageEvent, &dialog, [this, &dialog] {
        if (dialog.Vp->CurrentPage() == 1)
            ++m_renders;
    });

    // The draw is set off by another control while the field is being edited. Afterwards the
    // editor must have the focus and DataChanged must still be true, otherwise the pending edit
    // would have been taken as finished.
    Control<QCheckBox>(dialog, "chkMonochromePrinting").toggle();
    EXPECT_EQ(m_renders, 1);
    EXPECT_TRUE(step.Editor()->hasFocus());
    EXPECT_TRUE(step.DataChanged());
    EXPECT_EQ(Settings().LineNumberStep, 9);
}

TEST_F(LanguagePreferencesTest, ChoosingAPrinterStoresItAndRedrawsTheSample)
{
    auto& dialog = OpenLanguageDialog();
    auto& printers = Control<QComboBox>(dialog, "cmbDevice");
    printers.clear();
    printers.addItems({QStringLiteral("Alpha Laser"), QStringLiteral("Beta Ink")});
    // Emptying and filling the list ran the handlers too, so the count starts afresh here. The
    // first item added to an empty box becomes current, which makes index 1 a real change.
    m_renders = 0;
    printers.setCurrentIndex(1);
    EXPECT_EQ(Settings().Device, QStringLiteral("Beta Ink"));
    // Storing the choice and redrawing must not fill the printer list anew.
    EXPECT_EQ(printers.count(), 2);
    EXPECT_EQ(m_renders, 1);
}

} // namespace
} // namespace preferences_test
