// Printing through a real CUPS queue that writes PDF files (cups-pdf).

#include "OutsideTools.h"
#include "PdfCheck.h"
#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/PrintSurface.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace platform;
using testing_support::FindTool;
using testing_support::RunTool;

namespace {

const QString kQueue = QStringLiteral("QuilleryPrintSurfaceTest");

bool SchedulerRunning(const QString& lpstat)
{
    return RunTool(lpstat, {QStringLiteral("-r")}, 10000).Output.contains(QStringLiteral("is running"));
}

// Waits, a bounded time, for a condition that another process makes true.
template <class Condition>
bool WaitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(200);
    }
    return true;
}

// The folders cups-pdf may write to: ~/PDF of the user (by the account's home, which HOME may not
// name), or its spool folders.
QStringList OutputFolders()
{
    QStringList folders{QDir::home().filePath(QStringLiteral("PDF"))};
    if (const passwd* account = getpwuid(getuid()))
        folders.append(QDir(QFile::decodeName(account->pw_dir)).filePath(QStringLiteral("PDF")));
    const QDir spool(QStringLiteral("/var/spool/cups-pdf"));
    for (const QString& name : spool.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders.append(spool.filePath(name));
    return folders;
}

QStringList PdfFilesNamed(const QString& part)
{
    QStringList files;
    for (const QString& folder : OutputFolders()) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (name.contains(part))
                files.append(dir.filePath(name));
        }
    }
    return files;
}

// Mean difference of two grey pictures over their common area.
double Distance(const QImage& a, const QImage& b)
{
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (int x = 0; x < width; ++x)
            sum += std::abs(int(lineA[x]) - int(lineB[x]));
    }
    return width * height > 0 ? sum / (width * height) : 1e300;
}

class PrintQueueTest : public testing::Test {
protected:
    void SetUp() override
    {
        lpstat = FindTool(QStringLiteral("lpstat"));
        lpadmin = FindTool(QStringLiteral("lpadmin"));
        cupsd = FindTool(QStringLiteral("cupsd"));
        pdfinfo = FindTool(QStringLiteral("pdfinfo"));
        pdftotext = FindTool(QStringLiteral("pdftotext"));
        pdftoppm = FindTool(QStringLiteral("pdftoppm"));
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        if (lpstat.isEmpty() || lpadmin.isEmpty() || cupsd.isEmpty() || pdfinfo.isEmpty() || pdftotext.isEmpty()
            || pdftoppm.isEmpty() || !QFile::exists(ppd)) {
            if (testing_support::UnderCi())
                FAIL() << "cups, cups-pdf or poppler-utils is missing";
            GTEST_SKIP() << "cups, cups-pdf or poppler-utils is missing";
        }
        if (!SchedulerRunning(lpstat)) {
            RunTool(cupsd, {}, 20000);   // it forks into the background itself
            ASSERT_TRUE(WaitFor([&] { return SchedulerRunning(lpstat); }, 20000)) << "cupsd did not start";
        }
        const auto added = RunTool(lpadmin, {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                                             QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd});
        ASSERT_EQ(added.ExitCode, 0) << added.Errors.toStdString();
        ASSERT_TRUE(WaitFor([] { return PrintSurface().DeviceCount() > 0; }, 20000));
    }

    void TearDown() override
    {
        if (!lpadmin.isEmpty())
            RunTool(lpadmin, {QStringLiteral("-x"), kQueue});
    }

    // Five pages, each with its number in large figures and a marker line.
    void BuildFivePages(PrintSurface& surface, const QString& name)
    {
        surface.SetDevice(kQueue);
        surface.SetPaperSize(kPaperLetter);
        surface.SetDocumentName(name);
        surface.SetFontName(QStringLiteral("Arial"));
        surface.StartDoc();
        for (int page = 1; page <= 5; ++page) {
            if (page > 1)
                surface.NewPage();
            surface.SetFontSize(14);
            surface.Paragraph(QStringLiteral("Marker of page %1").arg(page));
            surface.SetFontSize(200);
            surface.SetCurrentX(1440.0 * page);
            surface.Paragraph(QString::number(page));
        }
        surface.EndDoc();
    }

    // The pages of a PDF as small grey pictures.
    QList<QImage> Pictures(const QString& pdf, const QString& folder)
    {
        const QString prefix = QDir(folder).filePath(QFileInfo(pdf).completeBaseName());
        RunTool(pdftoppm, {QStringLiteral("-r"), QStringLiteral("12"), QStringLiteral("-gray"), pdf, prefix});
        QList<QImage> pictures;
        QStringList files = QDir(folder).entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.pgm")});
        files.sort();
        for (const QString& file : files)
            pictures.append(QImage(QDir(folder).filePath(file)).convertToFormat(QImage::Format_Grayscale8));
        return pictures;
    }

    QString lpstat, lpadmin, cupsd, pdfinfo, pdftotext, pdftoppm;
};

TEST_F(PrintQueueTest, PrintsTheChosenPageRangeToTheQueue)
{
    const QString name = QStringLiteral("surface-range-%1").arg(QDateTime::currentMSecsSinceEpoch());
    PrintSurface surface;
    BuildFivePages(surface, name);
    ASSERT_EQ(surface.PageCount(), 5);
    EXPECT_EQ(surface.Device(), kQueue);
    ASSERT_TRUE(surface.PrintDoc(false, 2, 3));

    QString file;
    ASSERT_TRUE(WaitFor([&] {
        const QStringList files = PdfFilesNamed(name);
        if (files.isEmpty())
            return false;
        file = files.front();
        return RunTool(pdfinfo, {file}, 10000).ExitCode == 0;   // complete once it reads
    }, 60000)) << "no PDF in " << OutputFolders().join(QStringLiteral(", ")).toStdString();

    EXPECT_SOUND_PDF(file);
    const auto info = RunTool(pdfinfo, {file});
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))))
        << info.Output.toStdString();
    const QStringList pages = RunTool(pdftotext, {file, QStringLiteral("-")}).Output.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_FALSE(pages[0].trimmed().isEmpty());
    EXPECT_FALSE(pages[1].trimmed().isEmpty());

    // The queue's conversion to PostScript drops the text's character codes, so the pages are told
    // apart by their looks: each printed page must match its page of the document as converted here.
    QTemporaryDir folder;
    const QString reference = folder.filePath(QStringLiteral("reference.pdf"));
    PdfConverter().ConvertToPdf(surface, reference);
    EXPECT_SOUND_PDF(reference);
    const QList<QImage> expected = Pictures(reference, folder.path());
    const QList<QImage> printed = Pictures(file, folder.path());
    ASSERT_EQ(expected.size(), 5);
    ASSERT_EQ(printed.size(), 2);
    for (int i = 0; i < 2; ++i) {
        int closest = 0;
        double closestDistance = 1e300;
        for (int j = 0; j < 5; ++j) {
            const double distance = Distance(printed[i], expected[j]);
            if (distance < closestDistance) {
                closestDistance = distance;
                closest = j;
            }
        }
        EXPECT_EQ(closest + 1, i + 2) << "printed page " << i + 1;
    }
    QFile::remove(file);
}

TEST_F(PrintQueueTest, CancellingThePageProgressRaisesUserAbort)
{
    PrintSurface surface;
    BuildFivePages(surface, QStringLiteral("surface-abort-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    int errors = 0;
    QObject::connect(&surface, &PrintSurface::Error, [&] { ++errors; });
    surface.SetShowPageProgress(true);
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress
                && progress->objectName() == QStringLiteral("PageProgress"))
                progress->cancel();
        }
    });
    EXPECT_FALSE(surface.PrintDoc(false, 1, 5));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(surface.ErrorCode(), errUserAbort);
    EXPECT_EQ(surface.DocumentState(), docEnded);
}

} // namespace
