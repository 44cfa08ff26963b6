// The stored defaults name faces a Linux desktop lacks; what shows and prints is an installed face of
// the same kind, and the stored names stay as they are.

#include "program/shell/frmMain.h"

#include "platform/printsurface/PrintSurface.h"

#include "tests/program/common/ProgramWindows.h"
#include "tests/support/DocumentText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidgetItem>

namespace {

// Compares the face that Qt really picks with the stored name, in the two places where a listing
// is shown.
class DefaultFacesTest : public program_test::ProgramWindowsTest {
protected:
    // QFontInfo describes the font Qt resolved, whereas QFont repeats the requested family, so an
    // absent face is judged by its replacement.
    static bool Monospace(const QFont& font) { return QFontInfo(font).fixedPitch(); }
};

TEST_F(DefaultFacesTest, WithDefaultSettingsTheSampleAndTheSourcePanelUseAMonospaceFace)
{
    const QString panelFace = g_Options.SourceFontName;
    frmMain main;
    QTemporaryDir folder;
    QFile source(folder.filePath(QStringLiteral("a.vbs")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("Dim x\r\n");
    source.close();
    QTreeWidgetItem item;
    item.setText(0, QStringLiteral("a.vbs"));
    item.setData(0, Qt::UserRole, folder.path());
    main.ShowSourcePreview(&item);
    QTextCursor cursor(main.rtfSource->document());
    // A cursor reports the format of the character before it, so position 1 reads the D of "Dim
    // x".
    cursor.setPosition(1);
    EXPECT_TRUE(Monospace(cursor.charFormat().font())) << QFontInfo(cursor.charFormat().font()).family().toStdString();
    // The substitute must not be written back into the options, where it would replace the user's
    // choice.
    EXPECT_EQ(g_Options.SourceFontName, panelFace);

    auto& dialog = frmPageLayoutPreferences::Instance();
    program_test::ActivateWindow(dialog);
    const platform::Document& sample = dialog.Vp->GetDocument();
    ASSERT_FALSE(sample.Pages.empty());
    int listingRuns = 0;
    for (const platform::TextRun& run : testing_support::RunsOf(sample.Pages.front())) {
        // Only runs starting with "0000" are checked; other text on the page is free to use a
        // proportional face.
        if (run.Text.startsWith(QLatin1String("0000"))) {
            ++listingRuns;
            EXPECT_TRUE(Monospace(QFont(sample.Styles[run.Style].FontName))) << run.Text.toString().toStdString();
        }
    }
    // Without this count the loop would pass on a page that has no listing at all.
    EXPECT_GT(listingRuns, 0);
}

} // namespace
