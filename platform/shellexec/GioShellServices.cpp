// GIO declares members named "signals"; keep Qt's keyword macro away from its headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "GioShellServices.h"
#include "OpenWithDialog.h"

#include "platform/ui/UiServices.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace platform {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

// A scheme of two characters or more, so that "C:\x" stays a path; a colon is legal in a file name, so
// an existing file "notes:2024.txt" is a file too.
QString UrlScheme(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const auto match = scheme.match(text);
    if (!match.hasMatch() || QFileInfo::exists(text))
        return {};
    return match.captured(1).toLower();
}

// Turns a file URL into its decoded path; other text, plain paths included, comes back unchanged.
QString LocalPathOf(const QString& fileOrUrl)
{
    if (UrlScheme(fileOrUrl) == QLatin1String("file"))
        return QUrl(fileOrUrl).toLocalFile();
    return fileOrUrl;
}

// Asks GIO about the file itself first; when that fails, as for a file that does not exist, the
// type is guessed from the name alone.
QString ContentTypeOf(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    GPtr<GFile> file(g_file_new_for_path(encoded.constData()));
    GPtr<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                           G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    if (info) {
        if (const char* type = g_file_info_get_content_type(info.get()))
            return QString::fromUtf8(type);
    }
    gchar* guessed = g_content_type_guess(encoded.constData(), nullptr, 0, nullptr);
    const QString type = QString::fromUtf8(guessed);
    g_free(guessed);
    return type;
}

// Starts the program with the one target; an empty text on success, else the reason.
QString Launch(GAppInfo* app, const QString& uri)
{
    // Must stay alive through the launch: the list's single node points into these bytes. The node
    // sits on the stack, so it is never handed to a GLib free function.
    const QByteArray encoded = uri.toUtf8();
    GList uris{const_cast<char*>(encoded.constData()), nullptr, nullptr};
    GError* rawError = nullptr;
    if (g_app_info_launch_uris(app, &uris, nullptr, &rawError))
        return {};
    // Takes ownership of the error, whose message is copied into the result before it is freed.
    GErrorPtr error(rawError);
    return error ? QString::fromUtf8(error->message) : QStringLiteral("unknown failure");
}

// Maps the outcome to a shell code: no program gives 31, a failed launch 27, success 42. The
// reason text from Launch only decides between the last two.
qint32 OpenWithDefault(GAppInfo* app, const QString& uri)
{
    if (!app)
        return SE_ERR_NOASSOC;
    return Launch(app, uri).isEmpty() ? SHELL_OPENED : SE_ERR_ASSOCINCOMPLETE;
}

void ReportLaunchFailure(const QString& program, const QString& reason)
{
    Ui().MsgBox(QStringLiteral("The program %1 could not be started: %2").arg(program, reason), vbCritical,
                QStringLiteral("Open With"));
}

} // namespace

QString ShellTargetUri(const QString& fileOrUrl)
{
    if (fileOrUrl.isEmpty())
        return {};
    const QString scheme = UrlScheme(fileOrUrl);
    if (!scheme.isEmpty() && scheme != QLatin1String("file"))
        return fileOrUrl;
    const QString absolute = QFileInfo(LocalPathOf(fileOrUrl)).absoluteFilePath();
    return QString::fromUtf8(QUrl::fromLocalFile(absolute).toEncoded());
}

// Sorts out the failures in order, from an empty text to an unreadable file, before GIO is asked
// for a program. Web and mail addresses skip the file checks and go by their scheme alone.
qint32 GioShellServices::ShellOpen(const QString& fileOrUrl)
{
    const QString target = fileOrUrl.trimmed();
    if (target.isEmpty())
        return SE_ERR_FNF;

    const QString scheme = UrlScheme(target);
    if (!scheme.isEmpty() && scheme != QLatin1String("file")) {
        GPtr<GAppInfo> app(g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData()));
        return OpenWithDefault(app.get(), target);
    }

    const QFileInfo file(LocalPathOf(target));
    // A missing file in an existing folder gives SE_ERR_FNF (2); if the folder is missing too,
    // SE_ERR_PNF (3).
    if (!file.exists())
        return file.absoluteDir().exists() ? SE_ERR_FNF : SE_ERR_PNF;
    if (!file.isReadable())
        return SE_ERR_ACCESSDENIED;
    // The temporary UTF-8 bytes last until the end of this statement, long enough for the call.
    GPtr<GAppInfo> app(g_app_info_get_default_for_type(ContentTypeOf(file.absoluteFilePath()).toUtf8().constData(), FALSE));
    return OpenWithDefault(app.get(), ShellTargetUri(file.absoluteFilePath()));
}

// Builds programs and names in step, so that a row of the dialog is an index into both. The
// pointers in programs are borrowed from the list all, which has to live until the launch is over.
void GioShellServices::OpenWith(const QString& fileName)
{
    const QString path = QFileInfo(LocalPathOf(fileName)).absoluteFilePath();
    const QByteArray type = ContentTypeOf(path).toUtf8();
    // The default program leads, even where the system's index does not list it for the type.
    GList* all = g_app_info_get_all_for_type(type.constData());
    // The list takes over the reference returned here, so the final free releases it with the
    // others.
    if (GAppInfo* preferred = g_app_info_get_default_for_type(type.constData(), FALSE))
        all = g_list_prepend(all, preferred);
    QList<GAppInfo*> programs;
    QStringList names;
    for (GList* node = all; node; node = node->next) {
        auto* app = static_cast<GAppInfo*>(node->data);
        // The default program usually turns up again in the type's list; keeping the first of
        // equal entries leaves it at row 0, the row the dialog selects at the start.
        const bool listed = std::any_of(programs.cbegin(), programs.cend(),
                                        [app](GAppInfo* known) { return g_app_info_equal(known, app); });
        if (listed)
            continue;
        programs.append(app);
        names.append(QString::fromUtf8(g_app_info_get_display_name(app)));
    }

    OpenWithDialog chooser(path, names);
    if (Ui().ShowModal(chooser) == QDialog::Accepted && chooser.ChosenIndex() >= 0) {
        // Has to be tested before programs is indexed: with three programs the browse row is 3,
        // one past the last valid index.
        if (chooser.BrowseChosen()) {
            FileDialogRequest request;
            request.Title = QStringLiteral("Open With");
            request.Filter = QStringLiteral("Programs|*");
            request.FileMustExist = true;
            const FileDialogResult program = Ui().FileDialog(request);
            // The file goes to the program as one argument; nothing passes through a command line.
            if (program.Accepted && !QProcess::startDetached(program.FileName, {path}))
                ReportLaunchFailure(program.FileName, QStringLiteral("it is not a program that can be run"));
        } else {
            GAppInfo* app = programs.at(chooser.ChosenIndex());
            const QString reason = Launch(app, ShellTargetUri(path));
            if (!reason.isEmpty())
                ReportLaunchFailure(names.at(chooser.ChosenIndex()), reason);
        }
    }
    // Walks the full list, so entries skipped as duplicates are released as well. From here on the
    // pointers in programs dangle.
    g_list_free_full(all, g_object_unref);
}

} // namespace platform
