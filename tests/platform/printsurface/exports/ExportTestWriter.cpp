// The second process of the export process tests.
//
//   export_test_writer replace <target> before|after|none [paged]
//       Exports a listing as HTML (paged HTML with paged) to target. Says "exporting" as the document starts,
//       "replacing" just before the target (the first page) is replaced and "replaced" just after; with before
//       or after it waits there to be killed.
//   export_test_writer full-disk <folder>
//       In a folder with little room (a small file system of its own), exports each format over an older
//       export and checks that the older one is kept whole, that the failure names a file of the export and
//       the system's "disk full" reason, and that nothing else is left. Says what it found, a line a format;
//       exit code 0 when all held.

#include "ExportDocument.h"
#include "SurfaceDocument.h"

#include "platform/files/FileLayer.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/ExportFormats.h"

#include <QApplication>
#include <QDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace platform;
using namespace platform::exports;
using namespace platform::files;

namespace {

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

[[noreturn]] void WaitToBeKilled()
{
    for (;;)
        ::pause();
}

class AnnouncingFiles : public FileLayer {
public:
    explicit AnnouncingFiles(QByteArray pause) : m_pause(std::move(pause)) {}

    int Rename(const char* from, const char* to) override
    {
        Say("replacing");
        if (m_pause == "before")
            WaitToBeKilled();
        const int result = FileLayer::Rename(from, to);
        Say("replaced");
        if (m_pause == "after")
            WaitToBeKilled();
        return result;
    }

private:
    QByteArray m_pause;
};

// A listing of the given number of lines exported in format; the failure, or an empty text.
QString Export(int format, const QString& target, int lines)
{
    PrintSurface surface;
    exports_test::SetUpSurface(surface);
    Say("exporting");
    return testing_support::ExportDocument(surface, format, target, [&] {
        for (int line = 1; line <= lines; ++line) {
            exports_test::Write(surface, QStringLiteral("x%1 = \"a line of the listing, long enough to weigh\"").arg(line));
            surface.Paragraph(QString());
        }
    });
}

int Replace(const QString& target, const QByteArray& pause, bool paged)
{
    AnnouncingFiles files(pause);
    SetFileLayer(&files);
    const QString failure = Export(paged ? efHtmlPaged : efHtml, target, 300);
    SetFileLayer(nullptr);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    return 0;
}

QMap<QString, QByteArray> FilesIn(const QDir& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, exports_test::ReadAll(folder.filePath(name)));
    return files;
}

int FullDisk(const QString& folderPath)
{
    const QDir folder(folderPath);
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const struct {
        const char* Name;
        int Format;
        const char* Target;
    } formats[] = {
        {"html", efHtml, "list.html"}, {"paged html", efHtmlPaged, "list.html"}, {"rtf", efRtf, "list.rtf"},
        {"text", 7, "list.txt"}, {"pdf", efPdf, "list.pdf"},
    };
    int failed = 0;
    for (const auto& f : formats) {
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(name));
        const QString target = folder.filePath(QString::fromLatin1(f.Target));
        const QByteArray old(8000, 'o');
        const QStringList olds = IsPagedHtml(f.Format) ? QStringList{PageFileName(target, 1), PageFileName(target, 2)}
                                                       : QStringList{target};
        for (const QString& file : olds) {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(old) != old.size()) {
                std::fprintf(stderr, "%s: cannot write the old export\n", f.Name);
                return 1;
            }
        }
        const QMap<QString, QByteArray> before = FilesIn(folder);

        const QString failure = Export(f.Format, target, 4000);

        const bool namesAFileOfTheExport = failure.startsWith(QStringLiteral("Cannot write the file '") + folderPath)
            && failure.endsWith(QStringLiteral("': ") + reason);
        const bool oldKept = FilesIn(folder) == before;
        std::printf("%s: %s\n", f.Name, qPrintable(failure));
        if (!namesAFileOfTheExport || !oldKept) {
            std::fprintf(stderr, "%s: %s%s\n", f.Name, namesAFileOfTheExport ? "" : "the failure is not said as it should be; ",
                         oldKept ? "" : "the old export was not kept alone");
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool paged = arguments.size() == 5 && arguments[4] == QStringLiteral("paged");
    if ((arguments.size() == 4 || paged) && arguments[1] == QStringLiteral("replace"))
        return Replace(arguments[2], arguments[3].toLatin1(), paged);
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("full-disk"))
        return FullDisk(arguments[2]);
    std::fprintf(stderr, "usage: export_test_writer replace <target> before|after|none [paged] | full-disk <folder>\n");
    return 2;
}
