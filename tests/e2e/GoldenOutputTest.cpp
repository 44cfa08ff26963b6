// Golden outputs: whole output runs over our own VBScript fixtures (tests/fixtures/golden), exported as text,
// HTML and RTF and compared byte for byte with the references checked in beside them. A change that alters
// an output on purpose regenerates the references with scripts/update-golden.sh; the diff is then reviewed.

#include "FileBytes.h"
#include "OutputRunFixture.h"
#include "RecordingUiServices.h"

#include "platform/printsurface/export/ExportFormats.h"
#include "program/common/Globals.h"
#include "program/engine/OutputRequest.h"
#include "program/shell/basMain_OutputEntry.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/settings/clsOptions.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTimeZone>

#include <functional>

using namespace testing_support;

namespace {

// Any code without a writer of its own exports plain text.
constexpr int kTextExport = 7;

struct Format {
    int Code;
    const char* Extension;
};
const Format kFormats[] = {
    {kTextExport, "txt"},
    {platform::exports::efHtml, "html"},
    {platform::exports::efRtf, "rtf"},
};

struct GoldenCase {
    const char* Source;               // a fixture; its references are named after it
    std::function<void()> Settings;   // on top of the program's defaults
};

const GoldenCase kCases[] = {
    {"tokens.vbs", [] { g_Options.CoverSheetFileName = QStringLiteral("golden/cover.rtf"); }},
    // Short columns, so that the nested blocks run across a column and a page break.
    {"blocks.vbs", [] {
         g_Options.Columns = 2;
         g_Options.MarginTop = g_Options.MarginBottom = 3.5;
     }},
    {"wrapping.vbs", [] {}},
    {"strings.vbs", [] {}},
};

// What the date and time macros show.
const QDateTime kNow(QDate(2024, 2, 29), QTime(13, 5, 9));

// Where two outputs first differ, line by line, for the failure message.
std::string FirstDifference(const QByteArray& reference, const QByteArray& output)
{
    const QList<QByteArray> expected = reference.split('\n');
    const QList<QByteArray> actual = output.split('\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QByteArray want = expected.value(i, "<end of file>");
        const QByteArray got = actual.value(i, "<end of file>");
        if (want != got)
            return "line " + std::to_string(i + 1) + "\n  reference: " + want.toStdString() + "\n  this run:  "
                + got.toStdString();
    }
    return "nowhere";
}

class GoldenOutputTest : public OutputRunTest {
protected:
    static QString FixtureFolder()
    {
        return qEnvironmentVariable("QUILLERY_SOURCE_DIR") + QStringLiteral("/tests/fixtures/golden");
    }

    void ResetSettings()
    {
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_Options.ViewExportedFile = false;
        // The references are on Letter paper, whatever paper the machine gives a new user.
        g_Options.PaperSize = 1;
        clsIndentVBScript::Instance().Initialise();   // as the main window does when it loads
    }
};

TEST_F(GoldenOutputTest, EveryExportEqualsItsReference)
{
    // Dates and times as the footer and the cover sheet show them, in the environment CTest gives the test.
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("C")) << "run through ctest (LC_ALL=C.UTF-8)";
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("UTC")) << "run through ctest (TZ=UTC)";
    FakeUi().FixedNow = kNow;
    qputenv("QUILLERY_GOLDEN_READER", "the reviewer");

    // The files are named relative to the fixtures' parent folder, so that headers and footers show the
    // same path wherever the tree is.
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(FixtureFolder() + QStringLiteral("/..")));
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });

    const bool update = !qEnvironmentVariableIsEmpty("QUILLERY_UPDATE_GOLDEN");
    const QString outputs = qEnvironmentVariable("QUILLERY_BINARY_DIR") + QStringLiteral("/golden-output");
    ASSERT_TRUE(QDir().mkpath(outputs));
    for (const GoldenCase& golden : kCases) {
        for (const Format& format : kFormats) {
            const QString name = QString::fromLatin1(golden.Source).replace(QStringLiteral(".vbs"), QString())
                + QLatin1Char('.') + QLatin1String(format.Extension);
            SCOPED_TRACE(name.toStdString());
            ResetSettings();
            golden.Settings();
            const QString target = outputs + QLatin1Char('/') + name;
            QFile::remove(target);
            basMain::PreviewObjects(OutputRequest::MakeExport(
                {{QLatin1String(golden.Source), QStringLiteral("golden"), true}}, target, format.Code));

            const QByteArray output = ReadBytes(outputs + QLatin1Char('/') + name);
            ASSERT_FALSE(output.isEmpty()) << "nothing exported";
            const QString reference = FixtureFolder() + QLatin1Char('/') + name;
            if (update) {
                EXPECT_TRUE(WriteBytes(reference, output)) << "cannot write " << reference.toStdString();
                continue;
            }
            const QByteArray expected = ReadBytes(reference);
            EXPECT_TRUE(output == expected)
                << name.toStdString() << " differs from its reference at " << FirstDifference(expected, output)
                << "\nThis run's output is " << (outputs + QLatin1Char('/') + name).toStdString()
                << "; when the change is meant, run scripts/update-golden.sh and review the diff.";
        }
    }
}

} // namespace
