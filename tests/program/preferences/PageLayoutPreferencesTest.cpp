// The page layout preferences window: loading from the settings, the printer-dependent lists, each edit
// written into the window's draft at once with or without a fresh sample, the margin conversion, the file
// pickers, OK and Cancel.

#include "PreferenceFixture.h"

#include "program/preferences/FontControls.h"
#include "program/preferences/frmPageLayoutPreferences.h"

#include "platform/printsurface/PreviewWidget.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <tuple>

namespace preferences_test {
namespace {

using testing_support::FakeUi;

// Drives the page layout dialog through its real widgets, found by object name, and compares the
// draft settings, the global options, the number of sample renders and the messages logged by the
// fake UI. Tests usually prepare the settings before opening the dialog, because opening loads
// them into the controls; later edits go from a control into the draft, and OK carries the draft
// to the global options. The dialog is one shared instance, so tests that try several starting
// states delete it between rounds, and the teardown removes whatever instance is left.
class PageLayoutPreferencesTest : public PreferenceTest {
protected:
    void TearDown() override
    {
        // Instance() creates the dialog when there is none, which OpenDialog relies on, so asking
        // IsLoaded first avoids building one just to delete it.
        if (frmPageLayoutPreferences::IsLoaded())
            delete &frmPageLayoutPreferences::Instance();
        PreferenceTest::TearDown();
    }

    frmPageLayoutPreferences& OpenDialog() { return Open(frmPageLayoutPreferences::Instance()); }

    // Searches the current instance on each call. A reference kept from here dangles once a test
    // deletes the dialog, so loops must look their controls up again after reopening.
    template <class T>
    T& Find(const char* name) { return Control<T>(frmPageLayoutPreferences::Instance(), name); }
    platform::DoubleSingleEdit& Numeric(const char* name) { return Find<platform::DoubleSingleEdit>(name); }

    static clsOptions& Settings() { return SettingsOf<frmPageLayoutPreferences>(); }
    // The pointer leads to the stored entry itself, so assigning through it, as in setting Left
    // before opening, changes the settings and not a copy.
    static std::shared_ptr<clsHeaderCode> Codes(const char* key) { return Settings().HeaderCodes.Item(QString::fromLatin1(key)); }
    static std::shared_ptr<clsFont> PageHeaders() { return Settings().Fonts.Item(QStringLiteral("Page Headers")); }

    // The dialog shown and active on its Headers/Footers page, with the text of a header box selected.
    QLineEdit& TypeInto(const char* box)
    {
        // Focus takes hold only in a shown, active window and on the visible page, so these steps
        // must keep their order. Selecting the text last makes the first keystroke replace
        // whatever was loaded.
        auto& dialog = OpenDialog();
        dialog.Display();
        QApplication::setActiveWindow(&dialog);
        Find<platform::TabDialog>("tbMain").SetTab(2);
        QLineEdit& edit = *Find<QComboBox>(box).lineEdit();
        edit.setFocus();
        edit.selectAll();
        return edit;
    }

    // The controls of the dialog that take no input.
    static QStringList DisabledControls(QWidget& dialog)
    {
        QStringList disabled;
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // Widgets without a name or with the prefix qt_ belong to Qt's own internals, and
            // children of a tab bar are its scroll buttons. Qt disables such parts by itself, so
            // counting them would raise false alarms.
            const bool own = !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"))
                             && !qobject_cast<QTabBar*>(control->parentWidget());
            if (own && !control->isEnabled())
                disabled << control->objectName();
        }
        return disabled;
    }

    // The header texts of the sample's first page, "left|centre|right".
    static QString SampleHeader(const platform::PrintSurface& surface)
    {
        // Before anything is drawn there is no first page; the empty text then makes a comparison
        // fail instead of reading from an empty list.
        const auto& pages = surface.GetDocument().Pages;
        return pages.empty() ? QString() : pages.front().Header;
    }
};

TEST_F(PageLayoutPreferencesTest, LoadingShowsTheSettingsWithoutChangingThemAndTheActivationRendersTheSample)
{
    Settings().Columns = 2;
    Settings().PageBorder = 3;
    Settings().ScaleOutput = 80;
    // Print quality is stored as the negative of the button's number, so -1 ticks
    // optPrintQuality_1. Line spacing, orientation and duplex use the button's number as it is.
    Settings().PrintQuality = -1;
    Settings().LineSpacing = 3;
    Settings().PageOrientation = 1;
    Settings().Duplex = 2;
    Settings().MeasuringSystem = QStringLiteral("cm");
    Settings().MarginTop = 1.5;
    Settings().MarginBottom = 2;
    Settings().MarginLeft = 0.25;
    Settings().MarginRight = 3;
    // The leading blank here and the trailing blank in the header text below show that loading
    // does not trim.
    Settings().WatermarkBitmapFile = QStringLiteral(" /pictures/mark.gif");
    Settings().CoverSheetFileName = QStringLiteral("/docs/cover.rtf");
    Codes("Header Codes")->Left = QStringLiteral("Listing of {Filename} ");
    Codes("Footer Codes")->Right = QStringLiteral("{Page Number}");
    PageHeaders()->Size = 14;
    // The copy is taken before the dialog opens, because filling the paper and bin lists could
    // write the printer's own values into the settings. The checks further down compare against
    // it.
    const clsOptions before = g_Options.Copy();

    auto& dialog = OpenDialog();
    EXPECT_EQ(Numeric("txtcolumns").Text(), QStringLiteral("2"));
    EXPECT_EQ(Find<QComboBox>("cmbBorders").currentText(), QStringLiteral("Top & Bottom"));
    EXPECT_EQ(Numeric("txtScaleOutput").Text(), QStringLiteral("80"));
    EXPECT_TRUE(Find<QRadioButton>("optPrintQuality_1").isChecked());
    EXPECT_TRUE(Find<QRadioButton>("optLineSpacing_3").isChecked());
    EXPECT_TRUE(Find<QRadioButton>("optOrientation_1").isChecked());
    EXPECT_TRUE(Find<QRadioButton>("optDuplex_2").isChecked());
    EXPECT_EQ(Find<QComboBox>("cboMeasuringSystem").currentText(), QStringLiteral("Centimeters"));
    EXPECT_EQ(Numeric("txtMargins_0").Text(), QStringLiteral("1.5"));
    EXPECT_EQ(Numeric("txtMargins_1").Text(), QStringLiteral("2"));
    EXPECT_EQ(Numeric("txtMargins_2").Text(), QStringLiteral("0.25"));
    EXPECT_EQ(Numeric("txtMargins_3").Text(), QStringLiteral("3"));
    EXPECT_EQ(Find<QLineEdit>("txtWatermarkBitmapFile").text(), QStringLiteral(" /pictures/mark.gif"));
    EXPECT_EQ(Find<QLineEdit>("txtCoversheetFileName").text(), QStringLiteral("/docs/cover.rtf"));
    EXPECT_EQ(Find<QComboBox>("cmbHeaderLeft").currentText(), QStringLiteral("Listing of {Filename} "));
    EXPECT_EQ(Find<QComboBox>("cmbFooterRight").currentText(), QStringLiteral("{Page Number}"));
    EXPECT_EQ(Find<QComboBox>("cboFontSize").currentText(), QStringLiteral("14"));
    // With no printer in the list the device is compared with itself, so the check also holds on a
    // machine without printers.
    EXPECT_EQ(dialog.Vp->Device(), Find<QComboBox>("cmbDevice").currentText().isEmpty() ? dialog.Vp->Device()
                                                                                          : Find<QComboBox>("cmbDevice").currentText());

    EXPECT_EQ(Settings().PaperSize, before.PaperSize);
    EXPECT_EQ(Settings().PaperBin, before.PaperBin);
    EXPECT_EQ(Settings().PageOrientation, 1);
    EXPECT_EQ(Settings().Duplex, 2);
    EXPECT_EQ(Settings().MarginLeft, 0.25);
    EXPECT_EQ(Settings().WatermarkBitmapFile, QStringLiteral(" /pictures/mark.gif"));

    // The global printer pointer must refer to this dialog's surface, and the ended document shows
    // that opening drew the sample to its end.
    EXPECT_EQ(g_vsPrinter, dialog.Vp);
    EXPECT_EQ(dialog.Vp->DocumentState(), platform::docEnded);
    EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(" - Page Layout Preferences")));
    EXPECT_EQ(Find<platform::TabDialog>("tbMain").Tab(), 0);
    EXPECT_TRUE(Reports().isEmpty()) << Reports().join('\n').toStdString();
}

TEST_F(PageLayoutPreferencesTest, StoredValuesOutsideTheirRangeShowTheDefaultChoice)
{
    struct Case {
        qint32 Quality, Spacing, Orientation, Duplex;
    };
    // Every value here misses its buttons. Quality 3 is wrong although there are several quality
    // buttons, because the stored number has to be negative; -5 lies beyond -4. Orientation knows
    // only 0 and 1, so 2, -1 and 7 all fall back to 0.
    for (const Case& values : {Case{0, 0, 2, 0}, Case{3, 5, -1, 4}, Case{-5, -1, 7, -2}}) {
        Settings().PrintQuality = values.Quality;
        Settings().LineSpacing = values.Spacing;
        Settings().PageOrientation = values.Orientation;
        Settings().Duplex = values.Duplex;
        // The border list is indexed by the stored number and "All" stands at 7, so 8 selects
        // nothing at all, unlike the buttons, which fall back to a default.
        Settings().PageBorder = 8;
        OpenDialog();
        EXPECT_TRUE(Find<QRadioButton>("optPrintQuality_4").isChecked());
        EXPECT_TRUE(Find<QRadioButton>("optLineSpacing_1").isChecked());
        EXPECT_TRUE(Find<QRadioButton>("optOrientation_0").isChecked());
        EXPECT_TRUE(Find<QRadioButton>("optDuplex_3").isChecked());
        EXPECT_EQ(Find<QComboBox>("cmbBorders").currentIndex(), -1);
        // The fallback is for display only: the odd stored values stay until the user makes a
        // choice.
        EXPECT_EQ(Settings().PrintQuality, values.Quality);
        EXPECT_EQ(Settings().Duplex, values.Duplex);
        // Without deleting the instance, the next round would work on the dialog already loaded
        // with this round's values.
        delete &frmPageLayoutPreferences::Instance();
    }
}

TEST_F(PageLayoutPreferencesTest, PaperSizesInCodeOrderWithoutNamelessCodesAndBinsSortedUpToCodeTwelve)
{
    auto& dialog = OpenDialog();
    const auto& sizes = Find<QComboBox>("cmbPaperSizes");
    ASSERT_GT(sizes.count(), 0);
    // Starting from 0 and asking for a strictly greater code each time proves three things at
    // once: codes are positive, ascending and free of duplicates.
    int previous = 0;
    for (int index = 0; index < sizes.count(); ++index) {
        const int code = sizes.itemData(index).toInt();
        EXPECT_GT(code, previous);
        EXPECT_NE(code, 48);
        EXPECT_NE(code, 49);
        EXPECT_TRUE(dialog.Vp->PaperSizes(code));
        previous = code;
    }
    // What the printer offers differs between machines, so named sizes are checked only when the
    // surface supports them. Code 256 is the highest one expected, which puts "Custom" at the end.
    if (dialog.Vp->PaperSizes(256)) {
        EXPECT_EQ(sizes.itemText(sizes.count() - 1), QStringLiteral("Custom"));
    }
    EXPECT_EQ(sizes.currentData().toInt(), dialog.Vp->PaperSize());
    if (dialog.Vp->PaperSizes(9)) {
        EXPECT_GE(sizes.findText(QStringLiteral("A4 210 x 297 mm")), 0);
    }

    // Unlike the sizes, the bins are ordered by name, ignoring case. Comparing each with its
    // predecessor is enough to prove the whole order.
    const auto& bins = Find<QComboBox>("cmbPaperBins");
    for (int index = 0; index < bins.count(); ++index) {
        EXPECT_LE(bins.itemData(index).toInt(), 12);
        if (index > 0) {
            EXPECT_LE(bins.itemText(index - 1).compare(bins.itemText(index), Qt::CaseInsensitive), 0);
        }
    }
    // A bin that the surface reports but the list lacks cannot be shown as selected; the box is
    // then disabled and reads "(None)".
    const bool binOffered = bins.findData(dialog.Vp->PaperBin()) >= 0;
    EXPECT_EQ(bins.isEnabled(), binOffered);
    if (!binOffered) {
        EXPECT_EQ(bins.currentText(), QStringLiteral("(None)"));
    }
}

TEST_F(PageLayoutPreferencesTest, APrinterChoiceRebuildsThePaperListsStoringOnlyTheSurfacesPaper)
{
    auto& dialog = OpenDialog();
    auto& sizes = Find<QComboBox>("cmbPaperSizes");
    ASSERT_GT(sizes.count(), 1);
    // The second entry is put on the surface directly, not chosen in the list, so the rebuild has
    // to take the paper from the surface.
    const int otherPaper = sizes.itemData(1).toInt();
    dialog.Vp->SetPaperSize(otherPaper);
    ASSERT_EQ(dialog.Vp->PaperSize(), otherPaper);
    // Codes in the list are above 0, so 0 serves as a marker: finding otherPaper in the setting
    // afterwards proves that the rebuild wrote it.
    Settings().PaperSize = 0;
    std::vector<qint32> stored;
    // Notes the stored size at each change of the list's selection. Clearing and refilling a combo
    // box changes its selection several times; at most one entry is accepted, so those steps must
    // not reach listeners one by one.
    QObject::connect(&sizes, &QComboBox::currentIndexChanged, &dialog, [&stored] { stored.push_back(Settings().PaperSize); });
    auto& printers = Find<QComboBox>("cmbDevice");
    printers.addItem(QStringLiteral("Sample Printer"));
    printers.setCurrentIndex(printers.findText(QStringLiteral("Sample Printer")));
    EXPECT_EQ(Settings().Device, printers.currentText());
    EXPECT_EQ(Settings().PaperSize, otherPaper);
    EXPECT_EQ(sizes.currentData().toInt(), otherPaper);
    EXPECT_LE(stored.size(), 1u);
}

TEST_F(PageLayoutPreferencesTest, EachEditIsStoredAtOnceAndRedrawsTheSampleUnlessItIsAFileNameBinOrScaling)
{
    auto& dialog = OpenDialog();
    // Do performs the edit, Stored tells whether the draft took it, and Renders is the exact
    // number of redraws it may cause. What labels the failure.
    struct Edit {
        const char* What;
        std::function<void()> Do;
        std::function<bool()> Stored;
        int Renders;
    };
    // The entries run in order on one open dialog. "monochrome" and "colour" click the same check
    // box, so the second relies on the first and gives mode 1, then 2. The bold entry captures its
    // old value while this table is built, before any edit runs, and so can tell that the button
    // toggled it.
    const Edit edits[] = {
        {"border", [&] { Select(Find<QComboBox>("cmbBorders"), QStringLiteral("Box Around")); },
         [] { return Settings().PageBorder == 4; }, 1},
        {"orientation", [&] { Find<QRadioButton>("optOrientation_1").click(); },
         [&] { return Settings().PageOrientation == 1 && Find<QLabel>("imgOrientation_2").isVisibleTo(&dialog)
                      && !Find<QLabel>("imgOrientation_1").isVisibleTo(&dialog); }, 1},
        {"draft", [&] { Find<QRadioButton>("optPrintQuality_1").click(); }, [] { return Settings().PrintQuality == -1; }, 1},
        {"high", [&] { Find<QRadioButton>("optPrintQuality_4").click(); }, [] { return Settings().PrintQuality == -4; }, 1},
        {"spacing", [&] { Find<QRadioButton>("optLineSpacing_4").click(); }, [] { return Settings().LineSpacing == 4; }, 1},
        // Typing is drawn once it pauses.
        {"header typed", [&] {
             // No render may follow at once; the wait then ends with the first delayed one, and
             // the loop below still insists on a count of exactly 1.
             Find<QComboBox>("cmbHeaderCentre").setEditText(QStringLiteral("  Draft {Date} "));
             EXPECT_EQ(m_renders, 0);
             EXPECT_TRUE(QTest::qWaitFor([&] { return m_renders > 0; }, 5000));
         },
         [] { return Codes("Header Codes")->Centre == QStringLiteral("  Draft {Date} "); }, 1},
        {"footer chosen", [&] {
             // Setting the index from code does not emit activated, which Qt sends only for a
             // user's choice, so the entry emits it as well.
             auto& box = Find<QComboBox>("cmbFooterLeft");
             const int index = box.findText(QStringLiteral("{Time}"));
             box.setCurrentIndex(index);
             emit box.activated(index);
         },
         [] { return Codes("Footer Codes")->Left == QStringLiteral("{Time}"); }, 1},
        {"font size", [&] { Select(Find<QComboBox>("cboFontSize"), QStringLiteral("24")); },
         [] { return PageHeaders()->Size == 24; }, 1},
        {"bold", [&] { preferences::FormatButton(Find<QToolBar>("tbrFormat"), QStringLiteral("Bold"))->trigger(); },
         [&, bold = PageHeaders()->Bold] { return PageHeaders()->Bold != bold; }, 1},
        {"monochrome", [&] { Find<QCheckBox>("chkMonochromePrinting").click(); }, [] { return Settings().ColorMode == 1; }, 1},
        {"colour", [&] { Find<QCheckBox>("chkMonochromePrinting").click(); }, [] { return Settings().ColorMode == 2; }, 1},
        {"scaling", [&] { Numeric("txtScaleOutput").SetText(QStringLiteral("120")); }, [] { return Settings().ScaleOutput == 120; }, 0},
        {"watermark", [&] { Find<QLineEdit>("txtWatermarkBitmapFile").setText(QStringLiteral(" mark.bmp ")); },
         [] { return Settings().WatermarkBitmapFile == QStringLiteral(" mark.bmp "); }, 0},
        {"cover sheet", [&] { Find<QLineEdit>("txtCoversheetFileName").setText(QStringLiteral("  cover.txt ")); },
         [] { return Settings().CoverSheetFileName == QStringLiteral("cover.txt"); }, 0},
    };
    // The two file names differ in trimming: " mark.bmp " keeps its blanks, while "  cover.txt "
    // is stored as "cover.txt".
    for (const Edit& edit : edits) {
        // Counting starts anew for each edit; otherwise every expected number would depend on the
        // entries before it.
        m_renders = 0;
        edit.Do();
        EXPECT_TRUE(edit.Stored()) << edit.What;
        EXPECT_EQ(m_renders, edit.Renders) << edit.What;
    }
    auto& bins = Find<QComboBox>("cmbPaperBins");
    // Kept out of the table because a printer may offer a single bin or none, and then there is
    // nothing to change to.
    if (bins.count() > 1) {
        m_renders = 0;
        bins.setCurrentIndex(bins.currentIndex() == 0 ? 1 : 0);
        EXPECT_EQ(Settings().PaperBin, bins.currentData().toInt());
        EXPECT_EQ(m_renders, 0);
    }
    EXPECT_TRUE(Reports().isEmpty()) << Reports().join('\n').toStdString();
}

TEST_F(PageLayoutPreferencesTest, AMarginIsStoredAsTypedAndRedrawnWhenTheFieldLosesTheFocus)
{
    OpenDialog();
    auto& top = Numeric("txtMargins_0");
    top.SetText(QStringLiteral("0.75"));
    EXPECT_EQ(Settings().MarginTop, 0.75);
    EXPECT_EQ(m_renders, 0);
    // The first loss of focus draws the pending change and uses it up, so the second one finds
    // nothing to draw. Simply passing through a field costs no redraw.
    emit top.LostFocus();
    EXPECT_EQ(m_renders, 1);
    emit top.LostFocus();
    EXPECT_EQ(m_renders, 1);

    // Text that is not a number never reaches the setting, which keeps the last valid 0.75.
    top.SetText(QStringLiteral("abc"));
    EXPECT_EQ(Settings().MarginTop, 0.75);
    // The signal carries its answer back through this reference. The slot runs during the emit, so
    // the result can be read on the next line.
    bool cancel = false;
    emit top.Validate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("Beep")).size(), 1);
}

TEST_F(PageLayoutPreferencesTest, ColumnsStepWithinTheirBoundsAndStopAtTheMaximumWithABeep)
{
    Settings().Columns = 2;
    OpenDialog();
    auto& columns = Numeric("txtcolumns");
    emit columns.ButtonHit(platform::NumericEdit::SpinUp, 0);
    EXPECT_EQ(columns.Text(), QStringLiteral("3"));
    EXPECT_EQ(Settings().Columns, 3);
    EXPECT_EQ(m_renders, 1);
    // Three columns are the maximum. This spin leaves the text, the setting and the render count
    // as they were and only beeps, so going beyond the bound causes no redraw.
    emit columns.ButtonHit(platform::NumericEdit::SpinUp, 0);
    EXPECT_EQ(columns.Text(), QStringLiteral("3"));
    EXPECT_EQ(Settings().Columns, 3);
    EXPECT_EQ(m_renders, 1);
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("Beep")).size(), 1);
}

TEST_F(PageLayoutPreferencesTest, ChangingTheUnitConvertsTheMarginsAndTheirMaximum)
{
    Settings().MeasuringSystem = QStringLiteral("in");
    Settings().MarginTop = 1;
    Settings().MarginBottom = 0.5;
    Settings().MarginLeft = 2;
    Settings().MarginRight = 0;
    OpenDialog();
    auto& unit = Find<QComboBox>("cboMeasuringSystem");
    // Choosing the unit already in force must not convert anything; a second conversion would
    // multiply the margins again.
    Select(unit, QStringLiteral("Inches"));
    EXPECT_EQ(m_renders, 0);

    Select(unit, QStringLiteral("Centimeters"));
    EXPECT_EQ(Settings().MeasuringSystem, QStringLiteral("cm"));
    // Each margin is multiplied by 2.54: 0.5 becomes 1.27 and 2 becomes 5.08, while 0 stays 0. The
    // maximum of 5 inches moves along to 12.7, so a converted margin still fits its field.
    EXPECT_DOUBLE_EQ(Settings().MarginTop, 2.54);
    EXPECT_DOUBLE_EQ(Settings().MarginBottom, 1.27);
    EXPECT_DOUBLE_EQ(Settings().MarginLeft, 5.08);
    EXPECT_DOUBLE_EQ(Settings().MarginRight, 0);
    EXPECT_EQ(Numeric("txtMargins_0").Max(), QStringLiteral("12.7"));
    EXPECT_EQ(m_renders, 1);

    Select(unit, QStringLiteral("Inches"));
    EXPECT_EQ(Settings().MeasuringSystem, QStringLiteral("in"));
    // The way back is not an exact inverse: 1.00076 is 2.54 times 0.394, so a round trip shifts a
    // margin slightly. The maximum does return to exactly 5.
    EXPECT_NEAR(Settings().MarginTop, 1.00076, 1e-9);
    EXPECT_EQ(Numeric("txtMargins_3").Max(), QStringLiteral("5"));
    EXPECT_EQ(m_renders, 2);
}

TEST_F(PageLayoutPreferencesTest, AMarginFieldWithoutANumberConvertsTheMarginItLastStored)
{
    Settings().MeasuringSystem = QStringLiteral("in");
    Settings().MarginLeft = 1;
    OpenDialog();
    // The field now shows "x" while the setting still holds 1 inch. The conversion has to start
    // from that stored value, giving 2.54, and it replaces the unusable text.
    Numeric("txtMargins_2").SetText(QStringLiteral("x"));
    Select(Find<QComboBox>("cboMeasuringSystem"), QStringLiteral("Centimeters"));
    EXPECT_DOUBLE_EQ(Settings().MarginLeft, 2.54);
    EXPECT_EQ(Numeric("txtMargins_2").Text(), QStringLiteral("2.54"));
}

TEST_F(PageLayoutPreferencesTest, ChoosingTheDuplexModeTheSurfaceHasStoresNothing)
{
    auto& dialog = OpenDialog();
    // The draft and the surface are made to disagree on purpose, 3 against 1. Clicking the button
    // for 1 matches the surface, so nothing is written; a comparison with the draft would have
    // stored 1.
    Settings().Duplex = 3;
    dialog.Vp->SetDuplex(1);
    Find<QRadioButton>("optDuplex_1").click();
    EXPECT_EQ(Settings().Duplex, 3);
    EXPECT_EQ(m_renders, 0);
}

TEST_F(PageLayoutPreferencesTest, FilePickersStoreTheChosenPathAndACancelKeepsIt)
{
    OpenDialog();
    platform::FileDialogResult chosen;
    chosen.Accepted = true;
    chosen.FileName = QStringLiteral("/pictures/mark.gif");
    // Each queued reply answers one file dialog, so a reply has to be in place before the button
    // is clicked.
    FakeUi().FileDialogReplies << chosen;
    Find<QPushButton>("cmdWatermarkBitmapFile").click();
    ASSERT_EQ(FakeUi().FileDialogRequests.size(), 1);
    EXPECT_EQ(FakeUi().FileDialogRequests[0].FilterIndex, 2);
    EXPECT_TRUE(FakeUi().FileDialogRequests[0].Filter.contains(QStringLiteral("*.gif")));
    EXPECT_EQ(Settings().WatermarkBitmapFile, QStringLiteral("/pictures/mark.gif"));
    EXPECT_EQ(Find<QLineEdit>("txtWatermarkBitmapFile").text(), QStringLiteral("/pictures/mark.gif"));

    chosen.FileName = QStringLiteral("/docs/cover.rtf");
    FakeUi().FileDialogReplies << chosen;
    Find<QPushButton>("cmdCoversheetFileName").click();
    EXPECT_TRUE(FakeUi().FileDialogRequests[1].Filter.contains(QStringLiteral("*.rtf")));
    EXPECT_EQ(Settings().CoverSheetFileName, QStringLiteral("/docs/cover.rtf"));
    EXPECT_EQ(m_renders, 0);

    // Both replies are used up, so these clicks stand for a cancelled picker. The request count of
    // 4 shows that the dialogs did open, and the unchanged paths that a cancel writes nothing.
    Find<QPushButton>("cmdWatermarkBitmapFile").click();
    Find<QPushButton>("cmdCoversheetFileName").click();
    EXPECT_EQ(FakeUi().FileDialogRequests.size(), 4);
    EXPECT_EQ(Settings().WatermarkBitmapFile.toStdString(), "/pictures/mark.gif");
    EXPECT_EQ(Find<QLineEdit>("txtWatermarkBitmapFile").text().toStdString(), "/pictures/mark.gif");
    EXPECT_EQ(Settings().CoverSheetFileName.toStdString(), "/docs/cover.rtf");
    EXPECT_EQ(Find<QLineEdit>("txtCoversheetFileName").text().toStdString(), "/docs/cover.rtf");
}

TEST_F(PageLayoutPreferencesTest, CancelForgetsTheEditsOkStoresThem)
{
    auto& dialog = OpenDialog();
    dialog.Display();
    const qint32 border = g_Options.PageBorder;
    // If the stored border were already 7, choosing "All" would change nothing and the checks
    // below would pass without proving anything.
    ASSERT_NE(border, 7);
    Select(Find<QComboBox>("cmbBorders"), QStringLiteral("All"));
    EXPECT_EQ(g_Options.PageBorder, border) << "a draft until OK";
    Find<QPushButton>("cmdCancel").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_Options.PageBorder, border);
    // The saved text is checked besides the global options, since a cancelled edit must reach
    // neither of them.
    EXPECT_FALSE(StoredSettings().contains(QStringLiteral("\"Page Border\"=\"7\"")));

    // Shown again, the window shows what is stored, and OK stores the new edit.
    dialog.Display();
    // The dialog was hidden, not deleted, so this shows that displaying it again reloads the
    // stored value over the abandoned draft.
    EXPECT_EQ(Find<QComboBox>("cmbBorders").currentIndex(), border);
    Select(Find<QComboBox>("cmbBorders"), QStringLiteral("All"));
    Find<QPushButton>("cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_Options.PageBorder, 7);
    EXPECT_TRUE(StoredSettings().contains(QStringLiteral("\"Page Border\"=\"7\""))) << StoredSettings().toStdString();
}

TEST_F(PageLayoutPreferencesTest, EachPageOrdersItsControlsAndTheCommonOnesFollow)
{
    OpenDialog();
    auto& tabs = Find<platform::TabDialog>("tbMain");
    // The numbering starts at 0 on each page, so it depends on the page chosen. Here the page's
    // own controls take 0 to 3, and the common ones go on from the printer list at 4 to Cancel at
    // 7.
    tabs.SetTab(3);
    EXPECT_EQ(Find<QLineEdit>("txtWatermarkBitmapFile").property("TabIndex").toInt(), 0);
    EXPECT_EQ(Find<QPushButton>("cmdCoversheetFileName").property("TabIndex").toInt(), 3);
    EXPECT_EQ(Find<QComboBox>("cmbDevice").property("TabIndex").toInt(), 4);
    EXPECT_EQ(Find<QPushButton>("cmdCancel").property("TabIndex").toInt(), 7);
}

TEST_F(PageLayoutPreferencesTest, TypingTheStartOfAMacroCodeStoresWhatWasTypedAndLeavesTheDialogUsable)
{
    QLineEdit& edit = TypeInto("cmbHeaderLeft");
    // Showing the dialog may already have drawn the sample, so the counter restarts before typing.
    m_renders = 0;
    // "{D" is the start of a known code such as {Date}. A box that completed the text by itself
    // would store more than was typed, which is why both the setting and the box are compared
    // exactly.
    QTest::keyClick(&edit, '{');
    QTest::keyClick(&edit, 'D');
    EXPECT_EQ(Codes("Header Codes")->Left.toStdString(), "{D");
    EXPECT_EQ(Find<QComboBox>("cmbHeaderLeft").currentText().toStdString(), "{D");
    // Waiting for the delayed redraw comes before the enabled checks, because only then would a
    // control left disabled by the drawing show up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_renders > 0; }, 5000));
    auto& dialog = frmPageLayoutPreferences::Instance();
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_TRUE(DisabledControls(dialog).isEmpty()) << DisabledControls(dialog).join(' ').toStdString();
    // The bar right after "{D" shows that the left part ends there: the unfinished code is printed
    // as it stands.
    EXPECT_TRUE(SampleHeader(*dialog.Vp).startsWith(QStringLiteral("{D|"))) << SampleHeader(*dialog.Vp).toStdString();
}

TEST_F(PageLayoutPreferencesTest, KeystrokesWhileTheSampleIsRedrawnAreAllStoredAndTheSampleFollowsThePause)
{
    QLineEdit& edit = TypeInto("cmbHeaderCentre");
    auto& dialog = frmPageLayoutPreferences::Instance();
    // The sample takes its time to draw, as on a desktop.
    QObject::connect(dialog.Vp, &platform::PrintSurface::NewPageEvent, [] { QThread::msleep(150); });
    // Nine characters are sent 50 ms apart, the last one due after 450 ms. Drawing a page takes at
    // least 150 ms, so several keys can fall due during a single redraw.
    const QString typed = QStringLiteral("My Header");
    // One timer per keystroke, so that a keystroke can arrive while an earlier one is being handled.
    int sent = 0;
    for (int index = 0; index < typed.size(); ++index) {
        // The key is captured by value because the index moves on before the timer fires. The
        // references to edit and sent stay valid as the wait below keeps this function alive, and
        // edit as context cancels the timer if the box is destroyed.
        QTimer::singleShot(50 * (index + 1), &edit, [&, key = typed[index].toLatin1()] {
            QTest::keyClick(&edit, key);
            // Counted after the key click returns, so reaching the full count means that every
            // keystroke has been handled and not merely sent.
            ++sent;
        });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent == typed.size(); }, 10000));
    // Checked before waiting for the sample: the text is stored with each keystroke, while the
    // drawing may lag behind.
    EXPECT_EQ(Codes("Header Codes")->Centre.toStdString(), typed.toStdString());
    EXPECT_EQ(Find<QComboBox>("cmbHeaderCentre").currentText().toStdString(), typed.toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return SampleHeader(*dialog.Vp).contains(typed); }, 5000));
    EXPECT_TRUE(dialog.isEnabled());
}

TEST_F(PageLayoutPreferencesTest, AStoredCentimetreMarginSurvivesTheLoadingAndASpinUp)
{
    Settings().MeasuringSystem = QStringLiteral("cm");
    // Six lies above 5, the maximum in inches, but below 12.7, the maximum in centimetres. Loading
    // therefore has to respect the stored unit, or this margin would count as too large.
    Settings().MarginTop = 6;
    OpenDialog();
    auto& top = Numeric("txtMargins_0");
    EXPECT_EQ(top.Max().toStdString(), "12.7");
    EXPECT_EQ(top.Text().toStdString(), "6");
    EXPECT_EQ(Settings().MarginTop, 6);
    // One step adds 0.01. A field still limited to 5 would beep here and fall back to its bound
    // instead of reaching 6.01.
    emit top.ButtonHit(platform::NumericEdit::SpinUp, 0);
    EXPECT_DOUBLE_EQ(Settings().MarginTop, 6.01);
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("Beep")).isEmpty());
}

TEST_F(PageLayoutPreferencesTest, BothDialogsShowTheStoredColourModeAndTheFacesTheFontsPrintIn)
{
    // Both modes are tried because a check box that ignored the setting would be right for one of
    // them by chance.
    for (const qint32 mode : {1, 2}) {
        Settings().ColorMode = mode;
        // Built anew in each round, since both dialogs are deleted at its end and pointers from
        // the round before would dangle.
        const std::pair<preferences::PreferenceDialog*, QString> dialogs[] = {
            {&OpenDialog(), QStringLiteral("Page Headers")}, {&OpenLanguageDialog(), QStringLiteral("Comments")}};
        for (const auto& [dialog, fontClass] : dialogs) {
            const std::string name = dialog->objectName().toStdString();
            EXPECT_EQ(Control<QCheckBox>(*dialog, "chkMonochromePrinting").isChecked(), mode == 1) << name;
            EXPECT_EQ(Settings().ColorMode, mode) << name;
            // The font list shows the installed face the stored name prints in; the name stays.
            const QString stored = Settings().Fonts.Item(fontClass)->Name;
            const QString shown = Control<QComboBox>(*dialog, "cboFontName").currentText();
            // QFontInfo names the font that is really used. Where Times New Roman is not
            // installed, the list shows its substitute, while the stored name must remain "Times
            // New Roman" for machines that have it.
            EXPECT_EQ(shown.toStdString(), QFontInfo(QFont(stored)).family().toStdString()) << name;
            EXPECT_TRUE(QFontDatabase::hasFamily(shown)) << name;
        }
        EXPECT_EQ(PageHeaders()->Name.toStdString(), "Times New Roman");
        EXPECT_EQ(Settings().Fonts.Item(QStringLiteral("Comments"))->Name.toStdString(), "Courier New");
        delete &frmPageLayoutPreferences::Instance();
        delete &frmLanguagePreferences::Instance();
    }
}

TEST_F(PageLayoutPreferencesTest, TheSampleShowsItsWholePageWithoutScrolling)
{
    Settings().Columns = 2;
    auto& dialog = OpenDialog();
    dialog.Display();
    Activate(dialog);
    // The checks below take the first page, so an empty document has to stop the test here.
    ASSERT_FALSE(dialog.Vp->GetDocument().Pages.empty());
    EXPECT_EQ(dialog.Vp->ZoomMode(), platform::zmWholePage);
    auto& view = Find<platform::PreviewWidget>("Vp");
    // A scroll bar whose maximum is 0 has nowhere to go, which means the page fits in that
    // direction.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    const QSizeF scale = view.Scale();
    const platform::Page& page = dialog.Vp->GetDocument().Pages.front();
    // The scale turns page units into pixels. The viewport is the right measure, as the widget's
    // own size would include its frame.
    EXPECT_LE(page.Width * scale.width(), view.viewport()->width());
    EXPECT_LE(page.Height * scale.height(), view.viewport()->height());
}

TEST_F(PageLayoutPreferencesTest, EveryCaptionOfBothDialogsIsWhole)
{
    for (QWidget* dialog : {static_cast<QWidget*>(&OpenDialog()), static_cast<QWidget*>(&OpenLanguageDialog())}) {
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            QString text;
            if (const auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
                text = static_cast<QAbstractButton*>(control)->text();
            // Labels that hold a picture and widgets of other kinds have no caption to cut off.
            if (text.isEmpty())
                continue;
            const std::string name = dialog->objectName().toStdString() + "." + control->objectName().toStdString();
            EXPECT_GE(control->width(), control->sizeHint().width()) << name << " \"" << text.toStdString() << "\"";
            // Whole inside the window, and clear of the printer area beside the pages.
            const QRect placed(control->mapTo(dialog, QPoint(0, 0)), control->size());
            // The position was mapped through all enclosing frames and pages into the dialog's
            // coordinates; the control's own geometry is relative to its direct parent and could
            // not be compared with the dialog's rectangle.
            EXPECT_TRUE(dialog->rect().contains(placed)) << name;
            const QWidget& printer = Control<QWidget>(*dialog, "fraPrinter");
            // Controls inside the printer area naturally overlap it and are left out. Its geometry
            // is relative to its parent, so the comparison counts on fraPrinter lying directly on
            // the dialog.
            if (!printer.isAncestorOf(control)) {
                EXPECT_FALSE(placed.intersects(printer.geometry())) << name;
            }
        }
    }
}

} // namespace
} // namespace preferences_test

namespace preferences_test {
namespace {

TEST_F(PageLayoutPreferencesTest, AWatermarkOrCoverSheetThatWillNotPrintIsToldOnceWhereItIsGiven)
{
    QTemporaryDir folder;
    // Creates a file in the temporary folder and returns its full path. The folder is deleted with
    // its contents when the test ends.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("mark.png"))));
    const QString goodPicture = folder.filePath(QStringLiteral("mark.png"));
    // The name promises a GIF but the content is plain text, so judging by the extension would
    // miss it.
    const QString textAsPicture = write("mark.gif", "not a picture at all");
    const QString missing = folder.filePath(QStringLiteral("gone.bmp"));
    // The upper-case extension checks that the file type is recognised regardless of case.
    const QString rtf = write("cover.RTF", "{\\rtf1 Cover}");
    const QString text = write("cover.txt", "Cover");
    // This file exists and can be read, so only its type can be the reason for the message. The
    // missing gone.txt is the reverse: a good type, but no file.
    const QString script = write("cover.vbs", "x = 1");
    const QString missingText = folder.filePath(QStringLiteral("gone.txt"));
    struct Case {
        const char* field;
        QString name;
        QString told;   // empty: nothing to tell
    };
    // The good picture is given with a blank on either side: it must still be found, so the check
    // trims the name, although the field keeps it as typed. An empty name means that no file is
    // wanted and stays silent.
    const Case cases[] = {
        {"txtWatermarkBitmapFile", missing, QStringLiteral("Watermark file '") + missing + QStringLiteral("' does not exist")},
        {"txtWatermarkBitmapFile", textAsPicture,
         QStringLiteral("Watermark file '") + textAsPicture + QStringLiteral("' is not a picture that can be read (GIF, JPEG, BMP, PNG)")},
        {"txtWatermarkBitmapFile", QStringLiteral(" ") + goodPicture + QStringLiteral(" "), QString()},
        {"txtWatermarkBitmapFile", QString(), QString()},
        {"txtCoversheetFileName", script,
         QStringLiteral("Coversheet file '") + script
             + QStringLiteral("' is neither an RTF file (.rtf) nor a text file (.txt): its page would stay empty")},
        {"txtCoversheetFileName", missingText, QStringLiteral("Coversheet file '") + missingText + QStringLiteral("' does not exist")},
        {"txtCoversheetFileName", rtf, QString()},
        {"txtCoversheetFileName", text, QString()},
    };
    OpenDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // No message has to become an empty list; a list holding one empty text would never equal
        // it.
        const QStringList told = c.told.isEmpty() ? QStringList() : QStringList{c.told};
        auto& field = Find<QLineEdit>(c.field);
        // Typed, then Enter or leaving the field; a second time tells nothing new.
        FakeUi().Reset();
        field.setText(c.name);
        QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(FakeUi().MessagesShown(), told);
        EXPECT_EQ(field.text(), c.name);
        if (!told.isEmpty()) {
            EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).first().Style, int(platform::vbExclamation));
        }

        // Chosen with the picker.
        field.clear();
        // Emptying the field first makes the pick a real change, so a name already reported can be
        // told again. Resetting after that keeps anything logged by the clearing out of the
        // comparison.
        FakeUi().Reset();
        platform::FileDialogResult chosen;
        chosen.Accepted = true;
        chosen.FileName = c.name;
        FakeUi().FileDialogReplies << chosen;
        // The button's name follows from the field's: txtWatermarkBitmapFile gives
        // cmdWatermarkBitmapFile. The temporary byte array lives until the statement ends, long
        // enough for the lookup.
        Find<QPushButton>(QByteArray(c.field).replace("txt", "cmd").constData()).click();
        if (!c.name.isEmpty()) {
            EXPECT_EQ(FakeUi().MessagesShown(), told);
        }
    }
    // The last case picks cover.txt, so its path is what must remain; the missing and unsuitable
    // files before it leave no trace.
    EXPECT_EQ(Settings().CoverSheetFileName, text);
}

} // namespace
} // namespace preferences_test

namespace preferences_test {
namespace {

const QString kTwentyInchTop = QStringLiteral(
    "The top and bottom margins (20 in and 0.5 in) leave less than 1 in of the page's 11 in height for the text."
    "\n\nPlease make them smaller.");

// The user types a top margin of 20 inches on Letter and tries to leave the field, then presses OK.
TEST_F(PageLayoutPreferencesTest, AMarginLeavingLessThanAnInchKeepsTheFocusAndNothingIsStored)
{
    // Paper 1 is Letter, 11 inches high, which the expected message relies on.
    Settings().PaperSize = 1;
    Settings().MeasuringSystem = QStringLiteral("in");
    Settings().MarginTop = 0.5;
    Settings().MarginBottom = 0.5;
    auto& dialog = OpenDialog();
    dialog.Display();
    QApplication::setActiveWindow(&dialog);
    m_renders = 0;
    auto& top = Numeric("txtMargins_0");
    top.setFocus(Qt::MouseFocusReason);
    top.Editor()->selectAll();
    // The keys go to the inner editor, which holds the focus. After the first key the margin reads
    // 2 and is acceptable, so the room can be judged only when the user is done with the field.
    QTest::keyClicks(top.Editor(), QStringLiteral("20"));

    Numeric("txtMargins_1").setFocus(Qt::TabFocusReason);
    // Pending events are handled first, so that a focus change queued by the refusal has taken
    // effect before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{kTwentyInchTop});
    EXPECT_EQ(QApplication::focusWidget(), top.Editor());
    // The box's closing activates the dialog again: the sample is not drawn with margins that leave no room.
    Activate(dialog);
    EXPECT_EQ(m_renders, 0);

    // OK judges the margins again instead of relying on the earlier refusal, hence the second
    // identical message. The dialog stays open and the global options keep 0.5.
    Find<QPushButton>("cmdOk").click();
    EXPECT_EQ(FakeUi().MessagesShown(), (QStringList{kTwentyInchTop, kTwentyInchTop}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), top.Editor());
    EXPECT_EQ(g_Options.MarginTop, 0.5);
    EXPECT_FALSE(StoredSettings().contains(QStringLiteral("\"Top\"=\"20\""))) << StoredSettings().toStdString();

    // Made smaller, the margin goes through.
    top.Editor()->selectAll();
    // 2 and 0.5 leave 8.5 of the 11 inches, so this OK succeeds and adds no third message.
    QTest::keyClicks(top.Editor(), QStringLiteral("2"));
    Find<QPushButton>("cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_Options.MarginTop, 2);
    EXPECT_EQ(FakeUi().MessagesShown().size(), 2);
}

// Each way, on the chosen paper and orientation, in the chosen unit; a margin that cannot make the room
// by itself lets the focus go to the one that can.
TEST_F(PageLayoutPreferencesTest, EachWayAMarginIsRefusedWhenItLeavesLessThanAnInchAndItAloneCanMakeIt)
{
    // An inch is the limit and is itself enough: 9.5 and 0.5 leave exactly 1 of 11. In landscape
    // 7.5 and 0.5 leave 0.5 of 8.5, and on A4 19 and 1.27 leave 0.73 of 21 cm, less than 2.54.
    // With a stored top margin of 20, even a bottom margin of 0 makes no room, so the focus may go
    // to the top field.
    const struct {
        const char* what;
        int paper;
        int orientation;
        const char* unit;
        double margins[4];   // top, bottom, left, right before the edit
        int field;
        const char* typed;
        QString told;        // empty: the focus may leave
    } cases[] = {
        {"exactly an inch left", 1, 0, "in", {0.5, 0.5, 0.5, 0.5}, 0, "9.5", {}},
        {"landscape Letter is 8.5 in high", 1, 1, "in", {0.5, 0.5, 0.5, 0.5}, 0, "7.5",
         QStringLiteral("The top and bottom margins (7.5 in and 0.5 in) leave less than 1 in of the page's 8.5 in height")},
        {"the right margin", 1, 0, "in", {0.5, 0.5, 0.5, 0.5}, 3, "7.5",
         QStringLiteral("The left and right margins (0.5 in and 7.5 in) leave less than 1 in of the page's 8.5 in width")},
        {"A4 in centimetres", 9, 0, "cm", {1.27, 1.27, 1.27, 1.27}, 2, "19",
         QStringLiteral("The left and right margins (19 cm and 1.27 cm) leave less than 2.54 cm of the page's 21 cm width")},
        {"the top margin stored too large", 1, 0, "in", {20, 0.5, 0.5, 0.5}, 1, "0.25", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeUi().Reset();
        // The settings have to be in the global options before the dialog is built, so an instance
        // from the previous case goes first. The first case has none.
        if (frmPageLayoutPreferences::IsLoaded())
            delete &frmPageLayoutPreferences::Instance();
        g_Options.PaperSize = c.paper;
        g_Options.PageOrientation = c.orientation;
        g_Options.MeasuringSystem = QString::fromLatin1(c.unit);
        std::tie(g_Options.MarginTop, g_Options.MarginBottom, g_Options.MarginLeft, g_Options.MarginRight) =
            std::tuple(c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
        OpenDialog();
        auto& field = Numeric(QStringLiteral("txtMargins_%1").arg(c.field).toLatin1().constData());
        field.SetText(QString::fromLatin1(c.typed));
        bool cancel = false;
        // Emitting the signal asks the same question as leaving the field, without the need for a
        // shown window or a focus change.
        emit field.Validate(cancel);
        EXPECT_EQ(cancel, !c.told.isEmpty());
        const QStringList shown = FakeUi().MessagesShown();
        if (c.told.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1);
            // The cases hold only the part that varies; the ending common to all messages is added
            // here.
            EXPECT_EQ(shown[0], c.told + QStringLiteral(" for the text.\n\nPlease make them smaller."));
        }
    }
}

// The picture beside the orientation buttons shows the one selected, at the first showing and after a
// choice that Cancel forgot.
TEST_F(PageLayoutPreferencesTest, TheOrientationPictureFollowsTheSelectedButtonAtEveryShowing)
{
    const struct {
        const char* what;
        int stored;
        const char* clickedThenCancelled;   // nullptr: shown once only
    } cases[] = {
        {"portrait stored", 0, nullptr},
        {"landscape stored", 1, nullptr},
        {"landscape chosen, cancelled", 0, "optOrientation_1"},
        {"portrait chosen, cancelled", 1, "optOrientation_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (frmPageLayoutPreferences::IsLoaded())
            delete &frmPageLayoutPreferences::Instance();
        g_Options.PageOrientation = c.stored;
        auto& dialog = OpenDialog();
        dialog.Display();
        // The click changes the picture and Cancel drops the choice, so the second display has to
        // set both button and picture back to the stored orientation.
        if (c.clickedThenCancelled) {
            Find<QRadioButton>(c.clickedThenCancelled).click();
            Find<QPushButton>("cmdCancel").click();
            dialog.Display();
        }
        const bool landscape = c.stored == 1;
        EXPECT_EQ(Find<QRadioButton>("optOrientation_1").isChecked(), landscape);
        // The pictures are numbered one higher than the buttons: picture 1 goes with button 0,
        // picture 2 with button 1. isHidden reports a picture's own state, whereas isVisible would
        // also be false whenever its tab page is not the one shown.
        EXPECT_EQ(Find<QLabel>("imgOrientation_1").isHidden(), landscape);
        EXPECT_EQ(Find<QLabel>("imgOrientation_2").isHidden(), !landscape);
    }
}

} // namespace
} // namespace preferences_test
