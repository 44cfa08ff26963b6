/*
 * Drives a ktCmDlg control against the recording FakeUi, so no real dialog opens. A test queues
 * replies, calls a Show method, then checks the request the fake logged or the values the control
 * took from the reply. Replies are used up in order, and a dialog that finds none queued counts as
 * cancelled, which several tests rely on. Request counts hold only if the fake's log is empty when
 * a test starts. The page setup and print tests also need a print surface behind the global
 * g_vsPrinter, and CurrentPrinterScope supplies it.
 */
#include "program/common/Application.h"
#include "program/common/CommonDialogs.h"
#include "program/common/Globals.h"
#include "program/common/ktCmDlg.h"

#include "RecordingUiServices.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/QtUiServices.h"
#include "platform/vb/VbError.h"

#include <QLabel>
#include <QPrinter>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace CommonDialogs;
using platform::FileDialogResult;
using platform::com::PropertyBag;
using testing_support::FakeUi;

// The program's current printer, its print surface, for one test: g_vsPrinter lets go of it as it goes.
struct CurrentPrinterScope {
    // Members are constructed before the constructor body runs, so Surface is already a complete
    // object when its address goes into the global, although it is declared further down.
    CurrentPrinterScope() { g_vsPrinter = &Surface; }

    platform::PrintSurface Surface;
};

// Builds an accepted reply from a list of paths, with the first path standing as the single file
// name and the whole list kept in its given order.
FileDialogResult Chosen(const QStringList& paths)
{
    FileDialogResult result;
    result.Accepted = true;
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    result.FileName = paths.value(0);
    result.FileNames = paths;
    return result;
}

TEST(CommonDialogControl, NewInstanceDefaults)
{
    ktCmDlg control;
    EXPECT_FALSE(control.CancelError());
    EXPECT_FALSE(control.MultiSelect());
    EXPECT_EQ(control.DefaultFilename(), QString());
    EXPECT_EQ(control.DialogTitle(), QString());
    EXPECT_EQ(control.InitialDir(), QString());
    EXPECT_EQ(control.Filter(), QString());
    // The filter index counts from 1, so a new control points at the first filter even though its
    // filter text is still empty.
    EXPECT_EQ(control.FilterIndex(), 1);
    EXPECT_EQ(control.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(control.FontSize(), 10);
    EXPECT_EQ(control.FontColor(), 0);
    EXPECT_FALSE(control.FontBold() || control.FontItalic() || control.FontUnderline() || control.FontStrikeThru());
    EXPECT_TRUE(control.cFileName().isEmpty());
    EXPECT_TRUE(control.cFileTitle().isEmpty());
}

TEST(CommonDialogControl, KeepsItsSmallSizeAndShowsItsImage)
{
    ktCmDlg control;
    // The design size is in units of 1/1440 inch, so the expected pixels depend on the screen's
    // resolution. At 96 dpi, 375 units give 25 pixels and 360 give 24.
    const QSize design(qRound(375 * control.logicalDpiX() / 1440.0), qRound(360 * control.logicalDpiY() / 1440.0));
    EXPECT_EQ(control.size(), design);
    // A resize from outside must not stick: the control has to be back at its design size straight
    // afterwards.
    control.resize(200, 100);
    EXPECT_EQ(control.size(), design);
    auto* logo = control.findChild<QLabel*>(QStringLiteral("imgLogo"));
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());
}

TEST(CommonDialogControl, PersistsSevenPropertiesInOrderAndMarksThemChanged)
{
    ktCmDlg control;
    QStringList marked;
    // Connected before any setter runs, so that the list holds every change signal in the order it
    // was sent.
    QObject::connect(&control, &ktCmDlg::PropertyChanged, [&marked](const QString& name) { marked << name; });
    PropertyBag untouched;
    // Properties still at their defaults are not written, so a control nobody has touched leaves
    // the bag empty.
    control.WriteProperties(untouched);
    EXPECT_TRUE(untouched.IsEmpty());

    // The setters run in exactly the reverse of the order expected in the bag. The later check on
    // the names therefore shows that WriteProperties fixes the order itself and does not follow
    // the order of the calls.
    control.SetMultiSelect(true);
    control.SetFilterIndex(2);
    control.SetFilter(QStringLiteral("Scripts|*.vbs|All|*.*"));
    control.SetInitialDir(QStringLiteral("/tmp"));
    control.SetDialogTitle(QStringLiteral("Pick"));
    control.SetDefaultFilename(QStringLiteral("a.vbs"));
    control.SetCancelError(true);
    // The three font setters change the control but send no change signal and add nothing to the
    // bag, so neither expected list mentions them.
    control.SetFontName(QStringLiteral("Courier New"));
    control.SetFontSize(20);
    control.SetFontBold(true);

    EXPECT_EQ(marked, (QStringList{QStringLiteral("MultiSelect"), QStringLiteral("FilterIndex"), QStringLiteral("Filter"),
                                   QStringLiteral("InitialDir"), QStringLiteral("DialogTitle"),
                                   QStringLiteral("DefaultFilename"), QStringLiteral("CancelError")}));

    PropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), (QStringList{QStringLiteral("CancelError"), QStringLiteral("DefaultFilename"),
                                        QStringLiteral("DialogTitle"), QStringLiteral("InitialDir"), QStringLiteral("Filter"),
                                        QStringLiteral("FilterIndex"), QStringLiteral("MultiSelect")}));

    ktCmDlg loaded;
    // The values go through the bag's text form and back, which also shows that the bars and
    // asterisks in the filter survive the trip.
    loaded.ReadProperties(PropertyBag::FromDesignText(bag.Text()));
    EXPECT_TRUE(loaded.CancelError());
    EXPECT_TRUE(loaded.MultiSelect());
    EXPECT_EQ(loaded.DefaultFilename(), QStringLiteral("a.vbs"));
    EXPECT_EQ(loaded.DialogTitle(), QStringLiteral("Pick"));
    EXPECT_EQ(loaded.InitialDir(), QStringLiteral("/tmp"));
    EXPECT_EQ(loaded.Filter(), QStringLiteral("Scripts|*.vbs|All|*.*"));
    EXPECT_EQ(loaded.FilterIndex(), 2);
    // From a design the font outputs start empty.
    EXPECT_EQ(loaded.FontName(), QString());
    EXPECT_EQ(loaded.FontSize(), 0);

    ktCmDlg fromEmptyDesign;
    // A missing entry falls back to the property's default, so the filter index reads as 1 and not
    // as 0.
    fromEmptyDesign.ReadProperties(PropertyBag());
    EXPECT_EQ(fromEmptyDesign.FilterIndex(), 1);
    EXPECT_FALSE(fromEmptyDesign.CancelError());
}

TEST(CommonDialogControl, FileDialogsAskForTheirFixedChecks)
{
    ktCmDlg control;
    control.SetFilter(QStringLiteral("Scripts|*.vbs|All|*.*"));
    control.SetFilterIndex(2);
    control.SetDialogTitle(QStringLiteral("Pick"));
    control.SetDefaultFilename(QStringLiteral("a.vbs"));
    // No reply is queued, so all three dialogs are cancelled. CancelError is still false, so the
    // calls return quietly, and the fake has logged each request anyway.
    control.ShowOpen();
    control.SetMultiSelect(true);
    control.ShowOpen();
    control.ShowSave();

    const QList<platform::FileDialogRequest>& requests = FakeUi().FileDialogRequests;
    ASSERT_EQ(requests.size(), 3);
    // The four parts between the bars pair up as description and pattern, which makes two name
    // filters.
    EXPECT_EQ(platform::QtNameFilters(requests[0].Filter).size(), 2);
    EXPECT_EQ(requests[0].FilterIndex, 2);
    EXPECT_EQ(requests[0].Title, QStringLiteral("Pick"));
    EXPECT_EQ(requests[0].FileName, QStringLiteral("a.vbs"));
    EXPECT_EQ(requests[0].InitialDir, QString());
    EXPECT_TRUE(requests[0].FileMustExist && requests[0].PathMustExist && requests[0].HideReadOnly);
    EXPECT_FALSE(requests[0].MultiSelect || requests[0].Save || requests[0].OverwritePrompt);
    EXPECT_TRUE(requests[1].MultiSelect);
    EXPECT_TRUE(requests[2].Save && requests[2].PathMustExist && requests[2].OverwritePrompt && requests[2].HideReadOnly);
    // MultiSelect is still on from the second ShowOpen, yet the save request must not carry it.
    // Nor may it require an existing file, since saving may create one.
    EXPECT_FALSE(requests[2].MultiSelect || requests[2].FileMustExist);
}

TEST(CommonDialogControl, ChosenFilesFillTheTwoListsInTheDialogsOrder)
{
    // Titles are the last path component, in the same order as the paths: b.vbs stays ahead of
    // a.vbs, so nothing is sorted. A backslash must end a folder name as well as a slash does, or
    // the last case would keep its whole path as the title.
    const struct {
        QStringList Paths;
        QStringList Titles;
    } cases[] = {
        {{QStringLiteral("/src/b.vbs"), QStringLiteral("/src/a.vbs")}, {QStringLiteral("b.vbs"), QStringLiteral("a.vbs")}},
        {{QStringLiteral("/src/one.vbs")}, {QStringLiteral("one.vbs")}},
        {{QStringLiteral("/root.vbs")}, {QStringLiteral("root.vbs")}},
        {{QStringLiteral("C:\\Scripts\\x.vbs")}, {QStringLiteral("x.vbs")}},
    };
    for (const auto& c : cases) {
        ktCmDlg control;
        control.SetMultiSelect(true);
        FakeUi().FileDialogReplies << Chosen(c.Paths);
        control.ShowOpen();
        EXPECT_EQ(control.cFileName(), c.Paths);
        EXPECT_EQ(control.cFileTitle(), c.Titles);
    }

    ktCmDlg control;
    // Two replies are queued and taken in turn, the first by ShowOpen and the second by ShowSave.
    // The second result must replace both lists, not add to them.
    FakeUi().FileDialogReplies << Chosen({QStringLiteral("/a/first.vbs")}) << Chosen({QStringLiteral("/a/second.vbs")});
    control.ShowOpen();
    control.ShowSave();
    EXPECT_EQ(control.cFileName(), QStringList{QStringLiteral("/a/second.vbs")});
    EXPECT_EQ(control.cFileTitle(), QStringList{QStringLiteral("second.vbs")});
}

TEST(CommonDialogControl, ACancelledDialogIsAnErrorOnlyWhenAskedFor)
{
    // Each entry wraps one Show method, so that all six go through the same two checks: quiet when
    // CancelError is off, an error when it is on.
    const std::function<void(ktCmDlg&)> dialogs[] = {
        [](ktCmDlg& c) { c.ShowOpen(); },   [](ktCmDlg& c) { c.ShowSave(); },
        [](ktCmDlg& c) { c.ShowFont(); },   [](ktCmDlg& c) { c.ShowColor(); },
        [](ktCmDlg& c) { c.ShowPageSetup(); }, [](ktCmDlg& c) { c.ShowPrinter(); },
    };
    // Stays current for the whole loop, so that the page setup and print entries run with a
    // printer set.
    CurrentPrinterScope printer;
    for (const auto& show : dialogs) {
        ktCmDlg control;
        // This single reply is spent by the ShowOpen that follows, so both later calls to show
        // find the queue empty and are cancelled. The kept path lets the test see whether a
        // cancelled dialog wipes earlier results.
        FakeUi().FileDialogReplies << Chosen({QStringLiteral("/a/kept.vbs")});
        control.ShowOpen();
        EXPECT_NO_THROW(show(control));
        EXPECT_EQ(control.cFileName(), QStringList{QStringLiteral("/a/kept.vbs")});
        EXPECT_EQ(control.FontName(), QStringLiteral("Arial"));

        control.SetCancelError(true);
        try {
            show(control);
            // Reached only if show returned normally. It records a failure without throwing a
            // VbError, so the handler below is not entered by mistake.
            ADD_FAILURE() << "no error";
        } catch (const platform::VbError& error) {
            // The same number serves as the error number and as the help context.
            EXPECT_EQ(error.Number, 32755);
            EXPECT_EQ(error.Description, QStringLiteral("Cancel was selected."));
            EXPECT_EQ(error.Source, App().EXEName());
            EXPECT_EQ(error.HelpFile, QStringLiteral("cmdlg98.chm"));
            EXPECT_EQ(error.HelpContext, 32755);
        }
        // Raising the error must leave the lists as they were, just as the quiet cancel does.
        EXPECT_EQ(control.cFileTitle(), QStringList{QStringLiteral("kept.vbs")});
    }
}

TEST(CommonDialogControl, ShowFontOpensOnArialAndReadsTheChoiceBack)
{
    ktCmDlg control;
    QFont offered;
    // The reply stands in for the user: it edits the font and colour in place, and returning true
    // accepts them.
    FakeUi().FontDialogReplies << [&offered](QFont& font, QColor& color) {
        // Copied before the font is overwritten, since the same object carries the offer in and
        // the choice out.
        offered = font;
        font = QFont(QStringLiteral("Courier New"));
        font.setPointSizeF(11.5);
        font.setItalic(true);
        font.setStrikeOut(true);
        color = QColor(255, 0, 0);
        return true;
    };
    control.ShowFont();
    EXPECT_EQ(offered.family(), QStringLiteral("Arial"));
    // The dialog opens at 12 points although a new control reports a FontSize of 10, so the two
    // starting values are separate.
    EXPECT_EQ(offered.pointSize(), 12);
    EXPECT_EQ(control.FontName(), QStringLiteral("Courier New"));
    // The chosen 11.5 points lie exactly halfway and go to the even neighbour, 12.
    EXPECT_EQ(control.FontSize(), 12);
    // Red sits in the lowest byte, so QColor(255, 0, 0) becomes 0x0000FF and not 0xFF0000.
    EXPECT_EQ(control.FontColor(), 0x0000FF);
    EXPECT_TRUE(control.FontItalic());
    EXPECT_FALSE(control.FontBold());
    EXPECT_FALSE(control.FontUnderline());
    EXPECT_TRUE(control.FontStrikeThru());
}

TEST(CommonDialogControl, ShowFontRoundsHalvesToEvenWithinTheOfferedSizes)
{
    // Halves go to the even number: 10.5 gives 10 and 11.5 gives 12, while 14.44 simply rounds to
    // 14. Results are held between 10 and 72, so 6 rises to 10 and 96 drops to 72. Only the weight
    // QFont::Bold counts as bold; the lighter DemiBold and the heavier Black do not.
    const struct {
        double Points;
        QFont::Weight Weight;
        int Size;
        bool Bold;
    } cases[] = {
        {10.5, QFont::Bold, 10, true}, {11.5, QFont::Normal, 12, false}, {14.44, QFont::DemiBold, 14, false},
        {6, QFont::Normal, 10, false}, {96, QFont::Black, 72, false},
    };
    for (const auto& c : cases) {
        ktCmDlg control;
        FakeUi().FontDialogReplies << [&c](QFont& font, QColor&) {
            font.setPointSizeF(c.Points);
            font.setWeight(c.Weight);
            return true;
        };
        control.ShowFont();
        EXPECT_EQ(control.FontSize(), c.Size) << c.Points;
        EXPECT_EQ(control.FontBold(), c.Bold) << c.Points;
    }
}

TEST(CommonDialogControl, ShowColorReturnsTheChosenColourOrNothing)
{
    ktCmDlg control;
    QColor offered;
    FakeUi().ColorDialogReplies << [&offered](QColor& color) {
        offered = color;
        color = QColor(0x12, 0x34, 0x56);
        return true;
    };
    // The bytes come back with blue highest: 0x12, 0x34, 0x56 for red, green and blue give
    // 0x563412.
    EXPECT_EQ(control.ShowColor(), QVariant(qint32(0x563412)));
    EXPECT_EQ(offered, QColor(Qt::black));
    // The only reply is used up, so this second call is cancelled and returns an invalid QVariant.
    // A caller can thus tell a cancel from black, whose value is 0.
    EXPECT_FALSE(control.ShowColor().isValid());
}

TEST(CommonDialogControl, ShowPageSetupKeepsNothing)
{
    CurrentPrinterScope printer;
    ktCmDlg control;
    // With CancelError on, an accepted dialog that was mistaken for a cancelled one would throw
    // below.
    control.SetCancelError(true);
    // The parameter hides the outer printer scope: the orientation is changed on the QPrinter
    // handed to the dialog, and the surface must still be portrait afterwards.
    FakeUi().PageSetupDialogReplies << [](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    EXPECT_NO_THROW(control.ShowPageSetup());
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("PageSetupDialog")).size(), 1);
    EXPECT_EQ(printer.Surface.PageOrientation(), platform::orPortrait);
}

TEST(CommonDialogControl, ShowPrinterAppliesTheChoiceToTheCurrentPrinter)
{
    CurrentPrinterScope printer;
    platform::PrintSurface& current = printer.Surface;
    const QString device = current.Device();

    ktCmDlg control;
    // These settings have to reach the dialog as its starting values, so they are set before
    // ShowPrinter and checked through the copies the reply takes.
    current.SetPageOrientation(platform::orLandscape);
    current.SetPaperSize(platform::kPaperLetter);
    current.SetColorMode(platform::cmMonochrome);
    // Orientation and colour mode start at the opposite of what is expected, so a reply that never
    // ran could not pass the checks.
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    QPageSize offeredPaper;
    QPrinter::ColorMode offeredColor = QPrinter::Color;
    FakeUi().PrintDialogReplies << [&](QPrinter& chosen) {
        offered = chosen.pageLayout().orientation();
        offeredPaper = chosen.pageLayout().pageSize();
        offeredColor = chosen.colorMode();
        chosen.setCopyCount(3);
        chosen.setPageOrientation(QPageLayout::Portrait);
        chosen.setPageSize(QPageSize(QPageSize::A4));
        chosen.setColorMode(QPrinter::Color);
        chosen.setPaperSource(QPrinter::Manual);
        // The printer name is the one choice that must not be carried over: the surface has to
        // keep the device recorded at the start.
        chosen.setPrinterName(QStringLiteral("No Such Printer"));
        return true;
    };
    control.ShowPrinter();
    EXPECT_EQ(offered, QPageLayout::Landscape);
    EXPECT_EQ(offeredPaper.id(), QPageSize::Letter);
    // The surface's monochrome mode reaches Qt as GrayScale, and Color comes back as cmColor.
    EXPECT_EQ(offeredColor, QPrinter::GrayScale);
    EXPECT_EQ(current.GetPrintJob().Copies, 3);
    EXPECT_EQ(current.PageOrientation(), platform::orPortrait);
    EXPECT_EQ(current.PaperSize(), platform::kPaperA4);
    EXPECT_EQ(current.ColorMode(), platform::cmColor);
    EXPECT_EQ(current.PaperBin(), 4);   // manual feed
    EXPECT_EQ(current.Device(), device);
}

} // namespace
