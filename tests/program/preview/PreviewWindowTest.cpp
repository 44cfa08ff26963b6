// The preview, progress and message windows, offscreen.

#include "OutputRunFixture.h"
#include "RecordingUiServices.h"

#include "program/common/Globals.h"
#include "program/engine/basMain_PageFurniture.h"
#include "program/engine/PageEvents.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PrintSurface.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

using testing_support::FakeUi;

namespace {

// Adds to the shared output fixture a way to get a document of blank pages without running files.
class PreviewWindowTest : public testing_support::OutputRunTest {
protected:
    // A document of the given number of pages on the preview window's surface.
    void MakePages(int pages)
    {
        // StartDoc brings the first page itself, so the loop begins at 2: for 12 pages it calls
        // NewPage eleven times. A number below 1 still gives one page.
        frmPreview& preview = frmPreview::Instance();
        // The page furniture goes to the surface this global names, so it is set before the
        // document starts.
        g_vsPrinter = preview.vsPrinter;
        preview.vsPrinter->StartDoc();
        for (int page = 2; page <= pages; ++page)
            preview.vsPrinter->NewPage();
        preview.vsPrinter->EndDoc();
    }
};

} // namespace

TEST_F(PreviewWindowTest, EveryControlIsThereByName)
{
    frmPreview& preview = frmPreview::Instance();
    // findChild goes by object name, so a control that lost its name fails here even though its
    // member pointer still works.
    for (const char* name : {"picToolbar", "cmdClose", "picButtons", "cmbZoomMode", "cmbZoom", "cmdPrint", "cmdPage_0",
                             "cmdPage_1", "cmdPage_2", "cmdPage_3", "lblPage"})
        EXPECT_NE(preview.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(preview.vsPrinter->objectName(), QStringLiteral("vsPrinter"));
    EXPECT_EQ(preview.cmdClose->text(), QStringLiteral("Close"));

}

TEST_F(PreviewWindowTest, ThePrintButtonShowsAPrinterNotTheSaveDisk)
{
    frmPreview& preview = frmPreview::Instance();
    // Both icons are drawn at the same size, since images of different sizes compare unequal
    // whatever they show.
    const QImage shown = preview.cmdPrint->icon().pixmap(22).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_NE(shown, preview.style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(22).toImage());
}

TEST_F(PreviewWindowTest, ZoomAndModeListsHoldTheirEntries)
{
    frmPreview& preview = frmPreview::Instance();
    // From 400 down to 25 in steps of 5 makes (400 - 25) / 5 + 1 = 76 entries.
    ASSERT_EQ(preview.cmbZoom->count(), 76);
    EXPECT_EQ(preview.cmbZoom->itemText(0), QStringLiteral("400%"));
    EXPECT_EQ(preview.cmbZoom->itemText(1), QStringLiteral("395%"));
    EXPECT_EQ(preview.cmbZoom->itemText(75), QStringLiteral("25%"));
    QStringList modes;
    for (int i = 0; i < preview.cmbZoomMode->count(); ++i)
        modes << preview.cmbZoomMode->itemText(i);
    // The order matters: the position in this list is the number the surface and the settings use
    // as zoom mode, so Percentage is 0 and Whole Page is 3.
    EXPECT_EQ(modes, (QStringList{QStringLiteral("Percentage"), QStringLiteral("Thumbnails"), QStringLiteral("Two Pages"),
                                  QStringLiteral("Whole Page"), QStringLiteral("Page Width"), QStringLiteral("Stretch")}));
}

TEST_F(PreviewWindowTest, LoadingBeforeTheSettingsAreReadReportsNothing)
{
    // Deleting the window makes the next Instance() build a new one, which here loads while the
    // settings are still as constructed.
    delete &frmPreview::Instance();
    g_Options = clsOptions();
    frmPreview::Instance();
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("ShowModal")).isEmpty());
}

TEST_F(PreviewWindowTest, ModeAndPercentageChosenAreAppliedAndStored)
{
    frmPreview& preview = frmPreview::Instance();
    preview.cmbZoomMode->setCurrentIndex(3);
    EXPECT_FALSE(preview.cmbZoom->isEnabled());
    EXPECT_EQ(preview.vsPrinter->ZoomMode(), 3);
    EXPECT_EQ(g_Options.ZoomMode, 3);

    // Chosen while the list is still disabled by mode 3. The checks come after the mode is back at
    // 0, where the percentage takes effect.
    preview.cmbZoom->setCurrentIndex(preview.cmbZoom->findText(QStringLiteral("150%")));
    preview.cmbZoomMode->setCurrentIndex(0);
    EXPECT_TRUE(preview.cmbZoom->isEnabled());
    EXPECT_EQ(preview.vsPrinter->ZoomMode(), 0);
    EXPECT_DOUBLE_EQ(preview.vsPrinter->Zoom(), 150);
    EXPECT_DOUBLE_EQ(g_Options.Zoom, 150);
    EXPECT_EQ(g_Options.ZoomMode, 0);
}

TEST_F(PreviewWindowTest, AStoredZoomOutsideTheListIsKeptWithoutAReport)
{
    delete &frmPreview::Instance();
    // 33 is no multiple of 5, so the list has no entry for it and shows no selection. Loading the
    // window must not write that missing selection back over the stored zoom.
    g_Options.Zoom = 33;
    g_Options.ZoomMode = 0;
    frmPreview& preview = frmPreview::Instance();
    EXPECT_EQ(preview.cmbZoom->currentIndex(), -1);
    EXPECT_DOUBLE_EQ(g_Options.Zoom, 33);
    EXPECT_DOUBLE_EQ(preview.vsPrinter->Zoom(), 33);
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("ShowModal")).isEmpty());
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
}

TEST_F(PreviewWindowTest, PageButtonsStayWithinTheDocument)
{
    MakePages(12);
    frmPreview& preview = frmPreview::Instance();
    const struct {
        int button;
        // The buttons go to the first, previous, next and last page. The order tries both ends:
        // previous on page 1 stays at 1, next on page 12 stays at 12, and previous from there
        // gives 11.
        int expected;
    } steps[] = {{0, 1}, {1, 1}, {2, 2}, {3, 12}, {2, 12}, {1, 11}, {0, 1}};
    for (const auto& step : steps) {
        preview.cmdPage[step.button]->click();
        EXPECT_EQ(preview.vsPrinter->PreviewPage(), step.expected) << step.button;
        EXPECT_EQ(preview.lblPage->text(), QStringLiteral("%1 of 12").arg(step.expected));
    }
}

TEST_F(PreviewWindowTest, CloseButtonRequestsAStopWhileARunIsUnderWay)
{
    frmPreview& preview = frmPreview::Instance();
    preview.show();
    // The caption is all that is set here, not g_bOutputInProgress. With the caption Close the
    // same click closes the window.
    preview.cmdClose->setText(QStringLiteral("Cancel"));
    preview.cmdClose->click();
    EXPECT_TRUE(g_bAbortRequested);
    EXPECT_TRUE(frmPreview::IsLoaded());
}

TEST_F(PreviewWindowTest, UserCloseDuringARunIsRefused)
{
    frmPreview& preview = frmPreview::Instance();
    preview.show();
    g_bOutputInProgress = true;
    preview.close();
    // Cleared right after the attempt, since a flag left set would have later closes refused too.
    g_bOutputInProgress = false;
    EXPECT_TRUE(frmPreview::IsLoaded());
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("Please cancel preview before closing this window")});
}

TEST_F(PreviewWindowTest, ClosingShowsAndEnablesTheMainWindow)
{
    // The preview finds the main window by its object name, so a plain widget with that name will
    // do. It starts hidden and disabled, so both changes show.
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    main.setEnabled(false);
    frmPreview& preview = frmPreview::Instance();
    preview.show();
    preview.cmdClose->click();
    // The closed window goes through a deferred delete. No event loop runs in the test, so the
    // delete has to be sent by hand before IsLoaded() can turn false.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmPreview::IsLoaded());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(PreviewWindowTest, PrintButtonIsEnabledAgainAndUsesThePreviewsOwnSurface)
{
    MakePages(2);
    frmPreview& preview = frmPreview::Instance();
    preview.vsPrinter->SetDocumentName(QStringLiteral("preview document"));
    platform::PrintSurface sample;
    sample.setObjectName(QStringLiteral("Vp"));
    sample.SetDocumentName(QStringLiteral("sample document"));
    // The global now points at another surface, so a print that went by it would ask for the
    // sample document.
    g_vsPrinter = &sample;
    QString askedFor;
    FakeUi().PrintDialogReplies.append([&](QPrinter& printer) {
        askedFor = printer.docName();
        // The reply is that of a cancelled dialog: nothing prints, and the button must come back
        // on this path as well.
        return false;
    });
    preview.cmdPrint->click();
    EXPECT_EQ(askedFor, QStringLiteral("preview document"));
    EXPECT_TRUE(preview.cmdPrint->isEnabled());
    EXPECT_EQ(g_vsPrinter, &sample);
}

TEST_F(PreviewWindowTest, SurfaceErrorsByCode)
{
    frmPreview& preview = frmPreview::Instance();
    // Raised without a description, these codes neither show a message nor stop the run. Code 4
    // then shows its message, and code 5 requests a stop.
    for (int code : {3, 7, 8, 9, 6, 42})
        preview.vsPrinter->RaiseError(code);
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
    EXPECT_FALSE(g_bAbortRequested);
    preview.vsPrinter->RaiseError(4);
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("Printer is not responding")});
    preview.vsPrinter->RaiseError(5);
    EXPECT_TRUE(g_bAbortRequested);
}

TEST_F(PreviewWindowTest, AFailedPrintSaysWhyWhateverItsCode)
{
    frmPreview& preview = frmPreview::Instance();
    // With a description, the code for a printer that does not respond puts its own line in front,
    // and the others show the description alone. A file error without a description stays silent.
    const struct {
        int Code;
        QString Description;
        QString Shown;   // empty: nothing
    } cases[] = {
        {platform::errPrinterNotResponding, QStringLiteral("Printer: Q\nReason: Destination \"Q\" is not accepting jobs."),
         QStringLiteral("Printer is not responding\n\nPrinter: Q\nReason: Destination \"Q\" is not accepting jobs.")},
        {platform::errCannotOpenFile, QStringLiteral("Cannot write the file '/out/a.pdf': Permission denied"),
         QStringLiteral("Cannot write the file '/out/a.pdf': Permission denied")},
        {platform::errPrinterNotAvailable, QStringLiteral("No printer was chosen, and there is no default printer."),
         QStringLiteral("No printer was chosen, and there is no default printer.")},
        // An export's failure, which its run tells once it has ended.
        {platform::errCannotOpenFile, QString(), QString()},
    };
    for (const auto& c : cases) {
        // Each case starts with an empty record, so the comparison sees its own message and none
        // from the case before.
        FakeUi().Reset();
        preview.vsPrinter->RaiseError(c.Code, c.Description);
        EXPECT_EQ(FakeUi().MessagesShown(), c.Shown.isEmpty() ? QStringList() : QStringList{c.Shown}) << c.Code;
    }
}

TEST_F(PreviewWindowTest, PageFurnitureGoesOnTheSurfaceBeingBuilt)
{
    frmPreview& preview = frmPreview::Instance();
    platform::PrintSurface sample;
    sample.setObjectName(QStringLiteral("Vp"));
    g_vsPrinter = &sample;
    g_sCurrentSourceFile = QStringLiteral("/scripts/sample.vbs");
    sample.StartDoc();
    // Moved well down the page, so that a return to the top margin can be seen.
    sample.SetCurrentY(5000);
    PageEvents::Instance().PrepareNewPage();
    // The page was still empty: no new page, but the furniture is set again and the text starts at the top.
    EXPECT_EQ(sample.PageCount(), 1);
    EXPECT_DOUBLE_EQ(sample.CurrentY(), sample.MarginTop());
    EXPECT_TRUE(sample.Header().startsWith(QStringLiteral("/scripts/sample.vbs|")));
    EXPECT_TRUE(sample.Footer().contains(QStringLiteral("|Page 1|")));
    // The preview window exists as well, but its surface is not the one being built and must stay
    // untouched.
    EXPECT_TRUE(preview.vsPrinter->Header().isEmpty());
    sample.EndDoc();
}

TEST_F(PreviewWindowTest, SampleHeaderAndFooterTakeThePageHeaderFontBlackInMonochrome)
{
    platform::PrintSurface sample;
    g_vsPrinter = &sample;
    g_sCurrentSourceFile = QStringLiteral("C:\\Scripts/test.vbs");
    const auto font = g_Options.Fonts.Item(QStringLiteral("Page Headers"));
    // Mode 2 takes the font's own colour, mode 1 gives 0, which is black. Name and size of the
    // font are the same in both.
    for (const qint32 mode : {1, 2}) {
        g_Options.ColorMode = mode;
        basMain::PrintPageHeader();
        basMain::PrintPageFooter();
        EXPECT_EQ(sample.HeaderColor(), mode == 2 ? platform::OleColor(font->Color) : 0u) << mode;
        EXPECT_EQ(sample.HeaderFontName(), font->Name);
        EXPECT_DOUBLE_EQ(sample.HeaderFontSize(), font->Size);
        EXPECT_FALSE(sample.HeaderFlag());
    }
    EXPECT_EQ(sample.Header(), QStringLiteral("C:\\Scripts/test.vbs| | "));
    EXPECT_TRUE(sample.Footer().startsWith(QStringLiteral("C:\\Scripts/test.vbs|Page ")));
}

TEST_F(PreviewWindowTest, TheZoomListsShowTheZoomInUseOnTheFirstPreview)
{
    struct Case {
        double zoom;
        int mode;
        bool zoomListEnabled;
    };
    // Mode 0 uses the percentage, so its list is enabled. Mode 4 fits the page width, so the list
    // is disabled but must still show the 75% in use.
    for (const Case& c : {Case{150, 0, true}, Case{75, 4, false}}) {
        // As at start-up: the window is loaded before the settings are read.
        delete &frmPreview::Instance();
        g_Options = clsOptions();
        frmPreview& preview = frmPreview::Instance();
        g_Options.LoadOptions();
        g_Options.ViewExportedFile = false;
        // Set after LoadOptions, which would otherwise put the stored values over them. The window
        // was built before either, so its lists catch up only through the run.
        g_Options.Zoom = c.zoom;
        g_Options.ZoomMode = c.mode;

        Run({WriteSource(QStringLiteral("a.vbs"), 2)});

        EXPECT_EQ(preview.cmbZoom->currentText(), QString::number(c.zoom) + QLatin1Char('%')) << c.mode;
        EXPECT_EQ(preview.cmbZoom->isEnabled(), c.zoomListEnabled) << c.mode;
        EXPECT_EQ(preview.cmbZoomMode->currentIndex(), c.mode);
        EXPECT_DOUBLE_EQ(preview.vsPrinter->Zoom(), c.zoom);
        EXPECT_EQ(preview.vsPrinter->ZoomMode(), c.mode);
    }
}
