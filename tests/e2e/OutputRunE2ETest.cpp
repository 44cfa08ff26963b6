// Whole output runs written to files and to a print queue, read back with outside readers.

#include "OutputRunFixture.h"
#include "OutsideTools.h"
#include "PdfCheck.h"
#include "RecordingUiServices.h"

#include "program/common/Globals.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/rtf/RtfReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <functional>

using namespace testing_support;

namespace {

class OutputRunE2ETest : public OutputRunTest {
protected:
    void Export(int format, const QString& target, const QStringList& paths)
    {
        g_Options.ExportFormat = format;
        g_sExportFileName = target;
        Run(paths);
    }

    static QString ReadText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

QString PdfPageText(const QString& pdftotext, const QString& pdf, int page)
{
    return RunTool(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")})
        .Output;
}

} // namespace

TEST_F(OutputRunE2ETest, PdfExportOfTwoFiles)
{
    REQUIRE_TOOL(pdfinfo, "pdfinfo");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    const QString first = WriteSource(QStringLiteral("first.vbs"), 3);
    const QString second = WriteSource(QStringLiteral("second.vbs"), 2);
    const QString pdf = m_folder.filePath(QStringLiteral("listing.pdf"));
    Export(99, pdf, {first, second});
    EXPECT_SOUND_PDF(pdf);

    const QString info = RunTool(pdfinfo, {pdf}).Output;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792")))) << info.toStdString();
    const QString page1 = PdfPageText(pdftotext, pdf, 1);
    const QString page2 = PdfPageText(pdftotext, pdf, 2);
    EXPECT_TRUE(page1.contains(QStringLiteral("00003"))) << page1.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("00001"))) << page2.toStdString();
    EXPECT_TRUE(page2.contains(second)) << page2.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("Page 2"))) << page2.toStdString();
}

TEST_F(OutputRunE2ETest, PagedHtmlExportWritesOneFilePerPageWithNavigation)
{
    REQUIRE_TOOL(xmllint, "xmllint");
    const QStringList paths = {WriteSource(QStringLiteral("a.vbs"), 2), WriteSource(QStringLiteral("b.vbs"), 2),
                               WriteSource(QStringLiteral("c.vbs"), 2)};
    Export(2, m_folder.filePath(QStringLiteral("book.html")), paths);

    QStringList pages;
    for (int page = 1; page <= 3; ++page) {
        const QString path = m_folder.filePath(QStringLiteral("book%1.html").arg(page));
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        pages << ReadText(path);
        const ToolResult parsed = RunTool(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), path});
        EXPECT_EQ(parsed.ExitCode, 0) << parsed.Errors.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral("book4.html"))));
    const QString& second = pages[1];
    EXPECT_EQ(second.count(QStringLiteral("Page 2 of 3")), 2);
    const qsizetype bottom = second.lastIndexOf(QStringLiteral("Page 2 of 3"));
    EXPECT_GT(bottom, second.lastIndexOf(QStringLiteral("<br><br>")));
    EXPECT_GT(second.lastIndexOf(QStringLiteral("<br><br>")), second.indexOf(QStringLiteral("Page 2 of 3")));
    EXPECT_TRUE(second.contains(QStringLiteral("book1.html")));
    EXPECT_TRUE(second.contains(QStringLiteral("book3.html")));
}

TEST_F(OutputRunE2ETest, RtfExportReadByTheWordProcessor)
{
    REQUIRE_TOOL(soffice, "soffice");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    const QString first = WriteFile(QStringLiteral("one.vbs"), "Dim total\r\ntotal = 1 + 2 ' sum\r\n");
    const QString second = WriteFile(QStringLiteral("two.vbs"), "MsgBox \"Hello, {world}\"\r\n");
    const QString rtf = m_folder.filePath(QStringLiteral("listing.rtf"));
    Export(4, rtf, {first, second});
    ASSERT_TRUE(QFileInfo::exists(rtf));

    const QString outDir = m_folder.filePath(QStringLiteral("converted"));
    const ToolResult converted = RunTool(soffice, {QStringLiteral("-env:UserInstallation=file://") + m_folder.filePath(QStringLiteral("lo")),
                                                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                                   QStringLiteral("--outdir"), outDir, rtf},
                                         180000);
    const QString pdf = outDir + QStringLiteral("/listing.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << converted.Errors.toStdString();
    EXPECT_SOUND_PDF(pdf);
    const QString all = RunTool(pdftotext, {pdf, QStringLiteral("-")}).Output;
    EXPECT_TRUE(all.contains(QStringLiteral("total = 1 + 2 ' sum"))) << all.toStdString();
    // Keywords print capitalised: first letter upper, the rest lower.
    EXPECT_TRUE(all.contains(QStringLiteral("Msgbox \"Hello, {world}\""))) << all.toStdString();
    const QString page1 = PdfPageText(pdftotext, pdf, 1);
    const QString page2 = PdfPageText(pdftotext, pdf, 2);
    EXPECT_TRUE(page1.contains(first)) << page1.toStdString();
    EXPECT_TRUE(page2.contains(second)) << page2.toStdString();
}

TEST_F(OutputRunE2ETest, ANulShowsAsTheReplacementMarkInEveryFormat)
{
    REQUIRE_TOOL(pdftotext, "pdftotext");
    const QString source = WriteFile(QStringLiteral("nul.vbs"), QByteArray("Dim a\0b\r\n' c\0d\r\n", 17));
    const struct {
        int Format;
        const char* Extension;
        std::function<QString(const QString&)> Text;  // what a reader of the file sees
    } formats[] = {
        {99, ".pdf", [&](const QString& file) { return RunTool(pdftotext, {file, QStringLiteral("-")}).Output; }},
        {0, ".html", [](const QString& file) { return ReadText(file).remove(QRegularExpression(QStringLiteral("<[^>]*>"))); }},
        {4, ".rtf", [](const QString& file) {
             QFile rtf(file);
             return rtf.open(QIODevice::ReadOnly) ? platform::rtf::ReadRtf(QString::fromLatin1(rtf.readAll())).PlainText()
                                                  : QString();
         }},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.Extension);
        const QString target = m_folder.filePath(QStringLiteral("nul") + QLatin1String(format.Extension));
        Export(format.Format, target, {source});
        const QString text = format.Text(target);
        EXPECT_TRUE(text.contains(QStringLiteral("a\uFFFDb"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("c\uFFFDd"))) << text.toStdString();
    }
}

TEST_F(OutputRunE2ETest, PrintingToACupsQueue)
{
    REQUIRE_TOOL(lpadmin, "lpadmin");
    REQUIRE_TOOL(lpstat, "lpstat");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    const QString queue = QStringLiteral("QuilleryRunE2E");
    if (RunTool(lpstat, {QStringLiteral("-r")}).Output.contains(QStringLiteral("not running"))) {
        REQUIRE_TOOL(cupsd, "cupsd");
        RunTool(cupsd, {});
        for (int wait = 0; wait < 50 && RunTool(lpstat, {QStringLiteral("-r")}).Output.contains(QStringLiteral("not running")); ++wait)
            QThread::msleep(100);
    }
    const ToolResult added = RunTool(lpadmin, {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                               QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                                               QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")});
    ASSERT_EQ(added.ExitCode, 0) << added.Errors.toStdString();

    const QStringList outputs = {QDir::homePath() + QStringLiteral("/PDF"), QStringLiteral("/var/spool/cups-pdf")};
    const auto completedJobs = [&] {
        QStringList jobs;
        const QString listing = RunTool(lpstat, {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue}).Output;
        for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            jobs << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1);
        return jobs;
    };
    const QStringList before = completedJobs();
    g_Options.Device = queue;
    const QString source = WriteFile(QStringLiteral("printed.vbs"), "WScript.Echo \"printed listing\"\r\n");
    Run({source}, false);

    // The queue names its output after the job's title and number; the file is complete once it reads.
    QString printed;
    for (int wait = 0; wait < 600 && printed.isEmpty(); ++wait, QThread::msleep(100)) {
        for (const QString& job : completedJobs()) {
            if (before.contains(job))
                continue;
            for (const QString& folder : outputs) {
                QDirIterator files(folder, {QStringLiteral("*-job_") + job + QStringLiteral(".pdf")}, QDir::Files,
                                   QDirIterator::Subdirectories);
                while (files.hasNext()) {
                    const QString file = files.next();
                    if (RunTool(pdftotext, {file, QStringLiteral("-")}).ExitCode == 0)
                        printed = file;
                }
            }
        }
    }
    RunTool(lpadmin, {QStringLiteral("-x"), queue});
    ASSERT_FALSE(printed.isEmpty()) << "no job reached the queue's output folder";
    EXPECT_TRUE(QFileInfo(printed).fileName().startsWith(QStringLiteral("Quillery_-_Printing"))) << printed.toStdString();
    // The queue's converter keeps the glyphs but not always their character codes: then the listing
    // line is known by the shape of its words.
    const QString text = RunTool(pdftotext, {printed, QStringLiteral("-")}).Output;
    const QStringList listing = {QStringLiteral("WScript.Echo"), QStringLiteral("\"printed"), QStringLiteral("listing\"")};
    bool found = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < listing.size())
            continue;
        const QStringList tail = words.mid(words.size() - listing.size());
        bool same = true;
        for (qsizetype i = 0; i < listing.size(); ++i)
            same = same && tail[i].size() == listing[i].size();
        found = found || same;
    }
    EXPECT_TRUE(found) << text.toStdString();
}
