/*
 * Common ground for tests that run the program's output from source files to finished pages. SetUp
 * gives known options and loads the keywords, the Write functions put source files into a
 * temporary folder, and Run or Export sends them through the same entry as the program. The pages
 * are then read back from the preview window's surface. Options, keywords and windows are global
 * to the program, so SetUp resets the options and TearDown unloads the windows.
 */
#include "OutputRunFixture.h"

#include "ComRegistration.h"
#include "DocumentText.h"
#include "RecordingUiServices.h"
#include "tests/program/common/ProgramWindows.h"
#include "program/common/Globals.h"
#include "program/engine/LanguageKeywords.h"
#include "program/engine/OutputRequest.h"
#include "program/engine/PrintSetup.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/shell/basMain_OutputEntry.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PrintSurface.h"

#include <QFile>
#include <QFileInfo>
#include <pugixml.hpp>

namespace testing_support {

void OutputRunTest::SetUp()
{
    RegisterBuildLibraries();
    g_Options = clsOptions();
    g_Options.LoadOptions();
    // This and the paper size must come after LoadOptions(), which could otherwise put stored
    // values over them.
    g_Options.ViewExportedFile = false;
    // A new user's paper is the machine's (its printer's or its locale's); runs here are on Letter.
    g_Options.PaperSize = 1;
    // A global flag: left set by an earlier test, it would count as a request to abort this one's
    // run.
    g_bAbortRequested = false;
    // The keyword list, as start-up loads it, so runs style keywords and draw connection lines.
    pugi::xml_document keywords;
    // Without QUILLERY_SOURCE_DIR the path starts at /program, loading fails and the assertion
    // ends SetUp, so the test body is not run.
    const QString keywordFile = qEnvironmentVariable("QUILLERY_SOURCE_DIR") + QStringLiteral("/program/resources/CurrentKeywords.xml");
    ASSERT_TRUE(keywords.load_file(QFile::encodeName(keywordFile).constData()));
    basMain::LoadLanguageKeywords(keywords, QStringLiteral("VBScript"), g_dicKeywords);
    ASSERT_TRUE(m_folder.isValid());
}

// Turns each recorded modal call into a failure with its text. ADD_FAILURE doesn't return, so the
// windows are unloaded in that case too.
void OutputRunTest::TearDown()
{
    // No output run may end up in an error report.
    for (const UiCall& call : FakeUi().CallsOf(QStringLiteral("ShowModal")))
        ADD_FAILURE() << "error report: " << call.Text.toStdString();
    program_test::UnloadProgramWindows();
}

// The file closes as the function returns, so its bytes are written out before a caller uses the
// path.
QString OutputRunTest::WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Numbered assignments make lines easy to find on a page: two lines give "x1 = 1" and "x2 = 2".
// The last line gets its line end too, and a count of 0 gives an empty file.
QString OutputRunTest::WriteSource(const QString& name, int lines, const QByteArray& lineEnd)
{
    QByteArray text;
    for (int line = 1; line <= lines; ++line)
        text += "x" + QByteArray::number(line) + " = " + QByteArray::number(line) + lineEnd;
    return WriteFile(name, text);
}

OutputItemList OutputRunTest::Items(const QStringList& paths)
{
    OutputItemList items;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        items.append({info.fileName(), info.path(), true});
    }
    return items;
}

void OutputRunTest::Run(const QStringList& paths, bool preview)
{
    OutputRequest request = OutputRequest::Make(preview ? OutputMode::Preview : OutputMode::Print, Items(paths));
    // The print job is made from the options as they stand now, so a test must change g_Options
    // before calling Run.
    request.Print = basCommonRoutines::DefaultPrintJob(g_Options);
    basMain::PreviewObjects(request);
}

void OutputRunTest::Export(const QStringList& paths, const QString& target, int format)
{
    basMain::PreviewObjects(OutputRequest::MakeExport(Items(paths), target, format));
}

// The surface belongs to the preview window, so a reference to it must not be kept beyond
// TearDown.
platform::PrintSurface& OutputRunTest::Surface() { return *frmPreview::Instance().vsPrinter; }

// Pages count from 1 as in the program, the list from 0: page 1 is entry 0.
const platform::Page& OutputRunTest::PageAt(int page) { return Surface().GetDocument().Pages.at(size_t(page - 1)); }

QString OutputRunTest::PageText(int page)
{
    return testing_support::JoinedText(PageAt(page));
}

} // namespace testing_support
