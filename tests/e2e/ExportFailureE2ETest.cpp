// Whole export runs that cannot write their files: in every format, a write that fails first, half-way or
// last, or a replacement that fails, leaves the older export as it was and nothing beside it, says so once
// naming the file and the system's reason, and opens nothing. A paged export that succeeds over an older,
// longer set leaves exactly the new set.

#include "FaultyFiles.h"
#include "FileBytes.h"
#include "OutputRunFixture.h"
#include "RecordingUiServices.h"
#include "tests/platform/shellexec/RecordingShell.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "program/common/Globals.h"
#include "program/settings/clsOptions.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

using namespace testing_support;
using namespace platform::exports;

namespace {

struct FormatCase {
    const char* Name;
    int Format;
    const char* Target;
};

const FormatCase kFormats[] = {
    {"html", efHtmlPlain, "list.html"},
    {"paged html", efHtmlPagedPlain, "list.html"},
    {"rtf", efRtf, "list.rtf"},
    {"text", 7, "list.txt"},
    {"pdf", efPdf, "list.pdf"},
};

// The older export: for paged HTML a set longer than the new one, with the files around it that are no
// pages of it; else the target.
constexpr int kOlderPages = 120;

class ExportFailureTest : public OutputRunTest {
protected:
    void SetUp() override
    {
        OutputRunTest::SetUp();
        // Long lines of several tokens, so that every format writes its files in several pieces.
        QByteArray text;
        for (int line = 1; line <= 8000; ++line)
            text += "x" + QByteArray::number(line) + " = Trim(\"a line of the listing that weighs\") & y ' note\r\n";
        m_source = WriteFile(QStringLiteral("listing.vbs"), text);
    }

    QString Out() const { return m_folder.filePath(QStringLiteral("out")); }
    QString Target(const FormatCase& format) const { return Out() + QLatin1Char('/') + QLatin1String(format.Target); }

    // Every file of the export folder with its bytes.
    QMap<QString, QByteArray> ExportFolder() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(Out()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.insert(name, ReadBytes(QDir(Out()).filePath(name)));
        return files;
    }

    void WriteOlderExport(const FormatCase& format)
    {
        QDir(Out()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Out()));
        if (!IsPagedHtml(format.Format)) {
            ASSERT_TRUE(WriteBytes(Target(format), "the older export\n"));
            return;
        }
        for (int page = 1; page <= kOlderPages; ++page)
            ASSERT_TRUE(WriteBytes(PageFileName(Target(format), page), "older page " + QByteArray::number(page)));
        for (const char* other : {"list.html", "list01.html", "listA.html", "list.rtf", "other1.html"})
            ASSERT_TRUE(WriteBytes(QDir(Out()).filePath(QString::fromLatin1(other)), "no page of the set"));
    }

    void Export(const FormatCase& format, bool viewAfterwards)
    {
        FakeUi().Reset();
        m_shell.Opened.clear();
        g_Options.ViewExportedFile = viewAfterwards;
        OutputRunTest::Export({m_source}, Target(format), format.Format);
    }

    QString m_source;
    FaultyFiles m_files;
    RecordingShell m_shell;
};

TEST_F(ExportFailureTest, AFailedWriteOrReplacementKeepsTheOlderExportAndIsSaidOnce)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    for (const FormatCase& format : kFormats) {
        SCOPED_TRACE(format.Name);
        // How many writes and replacements the export makes when all goes well. The first export of a
        // process may list a few more styles (the surface's header style before the run's is set), so the
        // count is taken from a second one.
        WriteOlderExport(format);
        Export(format, false);
        m_files.FailAt(FileCall::Write, 0);
        Export(format, false);
        ASSERT_TRUE(FakeUi().MessagesShown().isEmpty()) << FakeUi().MessagesShown().join(u'\n').toStdString();
        const int writes = m_files.Count(FileCall::Write);
        const int renames = m_files.Count(FileCall::Rename);
        ASSERT_GE(writes, 3);

        const std::pair<FileCall, int> failures[] = {
            {FileCall::Open, 1}, {FileCall::Write, 1}, {FileCall::Write, (writes + 1) / 2}, {FileCall::Write, writes},
            {FileCall::Rename, 1}, {FileCall::Rename, renames},
        };
        bool viewAfterwards = false;
        for (const auto& [call, nth] : failures) {
            SCOPED_TRACE(testing::Message() << "call " << int(call) << " #" << nth);
            WriteOlderExport(format);
            const QMap<QString, QByteArray> older = ExportFolder();
            m_files.FailAt(call, nth);
            viewAfterwards = !viewAfterwards;   // said whether or not the export was to be opened
            Export(format, viewAfterwards);

            EXPECT_EQ(ExportFolder(), older);
            const QStringList messages = FakeUi().MessagesShown();
            ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
            // The file named is the target, or for paged HTML one of its pages.
            const QRegularExpression named(QStringLiteral("Cannot write the file '%1[0-9]*%2': %3")
                                               .arg(QRegularExpression::escape(Target(format).chopped(QFileInfo(Target(format)).suffix().size() + 1)),
                                                    QRegularExpression::escape(QLatin1Char('.') + QFileInfo(Target(format)).suffix()),
                                                    QRegularExpression::escape(reason)));
            EXPECT_TRUE(named.match(messages[0]).hasMatch()) << messages[0].toStdString();
            EXPECT_TRUE(m_shell.Opened.isEmpty());
        }
    }
}

TEST_F(ExportFailureTest, APagedExportOverAnOlderLongerSetLeavesExactlyTheNewSet)
{
    const FormatCase& paged = kFormats[1];
    WriteOlderExport(paged);
    const QMap<QString, QByteArray> older = ExportFolder();
    Export(paged, true);

    const int pages = Surface().PageCount();
    ASSERT_LT(pages, kOlderPages);
    QMap<QString, QByteArray> expected;
    for (const QString& other : older.keys()) {
        if (!other.contains(QRegularExpression(QStringLiteral("^list[1-9][0-9]*\\.html$"))))
            expected.insert(other, older[other]);
    }
    const QMap<QString, QByteArray> found = ExportFolder();
    for (int page = 1; page <= pages; ++page) {
        const QString name = QStringLiteral("list%1.html").arg(page);
        ASSERT_TRUE(found.contains(name)) << name.toStdString();
        EXPECT_TRUE(found[name].contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages).toUtf8()));
        expected.insert(name, found[name]);
    }
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
    EXPECT_EQ(m_shell.Opened, QStringList{PageFileName(Target(paged), 1)});
}

} // namespace
