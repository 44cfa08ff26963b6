// The export writers with a file system that fails: a document exported in one of the formats over an older
// export while the open of a new file, the Nth write or the Nth rename fails with some system error. Whatever
// fails, the export either is all there (and nothing else of it) or failed naming a file of the export and
// the system's reason, with the older export untouched beside nothing new.
//
// Input: byte 0 the format, 1 the call that fails (or none), 2 which of those calls, 3 the system error,
// 4 the older export's pages (none, or a file / a set of that many pages); the rest is the document's text,
// a line per line end and a new page at each form feed.

#include "ExportDocument.h"
#include "FaultyFiles.h"
#include "FuzzEnvironment.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/ExportFormats.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

using namespace platform;
using namespace platform::exports;

namespace {

constexpr int kFormats[] = {efHtml, efHtmlPaged, efRtf, 7, efPdf};
constexpr const char* kTargets[] = {"out.html", "out.html", "out.rtf", "out.txt", "out.pdf"};
constexpr int kErrors[] = {ENOSPC, EDQUOT, EACCES, EROFS, EIO, ENOENT, EISDIR, EBUSY};
constexpr std::size_t kHeader = 5;

QMap<QString, QByteArray> FilesIn(const QDir& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// The text on the surface: a line per line end, a new page at each form feed.
void Draw(PrintSurface& surface, const QString& text)
{
    const QStringList pages = text.split(QLatin1Char('\f'));
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page > 0)
            surface.NewPage();
        for (const QString& line : pages[page].split(QLatin1Char('\n'))) {
            surface.Text(line);
            surface.Paragraph(QString());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::PrepareProcess();
    if (size < kHeader)
        return 0;
    static QTemporaryDir folder;
    static PrintSurface* const surface = [] {
        static PrintSurface made;
        made.SetPreview(true);
        made.SetPaperSize(kPaperLetter);
        made.SetFontName(QStringLiteral("Courier New"));
        made.SetFontSize(10);
        return &made;
    }();

    const std::size_t which = data[0] % std::size(kFormats);
    const int format = kFormats[which];
    const int choice = data[1] % 4;   // the open, a write, a rename, or none fails
    const auto call = testing_support::FileCall(choice);
    const int nth = 1 + data[2] % 16;
    const int error = kErrors[data[3] % std::size(kErrors)];
    const int olderPages = data[4] % 8;
    const QString text = QString::fromLatin1(fuzzing::Bytes(data + kHeader, size - kHeader));

    QDir out(folder.filePath(QStringLiteral("out")));
    out.removeRecursively();
    if (!out.mkpath(out.path()))
        fuzzing::Fail(QStringLiteral("cannot make ") + out.path());
    const QString target = out.filePath(QString::fromLatin1(kTargets[which]));
    for (int page = 1; page <= olderPages; ++page) {
        QFile older(IsPagedHtml(format) ? PageFileName(target, page) : target);
        if (!older.open(QIODevice::WriteOnly) || older.write("older " + QByteArray::number(page)) < 0)
            fuzzing::Fail(QStringLiteral("cannot write ") + older.fileName());
    }
    const QMap<QString, QByteArray> before = FilesIn(out);

    QString failure;
    {
        testing_support::FaultyFiles files;
        files.FailAt(call, choice == 3 ? 0 : nth, error);
        failure = testing_support::ExportDocument(*surface, format, target, [&] { Draw(*surface, text); });
    }

    const QMap<QString, QByteArray> after = FilesIn(out);
    if (!failure.isEmpty()) {
        const QString prefix = QStringLiteral("Cannot write the file '") + out.path() + QLatin1Char('/');
        if (!failure.startsWith(prefix) || !failure.endsWith(QStringLiteral("': ") + QString::fromLocal8Bit(std::strerror(error))))
            fuzzing::Fail(QStringLiteral("a failure said as: ") + failure);
        if (after != before)
            fuzzing::Fail(QStringLiteral("a failed export changed the folder: ") + QStringList(after.keys()).join(u' '));
        return 0;
    }
    QStringList expected;
    if (IsPagedHtml(format)) {
        for (int page = 1; page <= surface->PageCount(); ++page)
            expected << QFileInfo(PageFileName(target, page)).fileName();
    } else {
        expected << QFileInfo(target).fileName();
    }
    expected.sort();
    if (QStringList(after.keys()) != expected)
        fuzzing::Fail(QStringLiteral("an export left ") + QStringList(after.keys()).join(u' ') + QStringLiteral(" for ")
                      + expected.join(u' '));
    // An empty document may export to an empty file; an older file must have gone.
    for (const QString& name : expected) {
        if (before.contains(name) && after[name] == before[name])
            fuzzing::Fail(name + QStringLiteral(" was not written"));
    }
    return 0;
}
