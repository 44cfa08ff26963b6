// Opening exported files and documents with their associated programs.

#include "basCommonRoutines.h"

#include "program/common/Application.h"
#include "program/common/Traced.h"

#include "platform/printsurface/export/ExportFormats.h"
#include "platform/shellexec/ShellServices.h"
#include "platform/ui/UiServices.h"

namespace basCommonRoutines {

namespace {

// Words for a failed ShellOpen, meant for results from 0 to 32. Zero shares the out-of-memory
// text, and a code without a case of its own gets the general sentence at the end. SE_ERR_NOASSOC
// has no case because ViewExportedFile answers it with a question instead.
QString ShellFailureText(qint32 result)
{
    switch (result) {
    case 0:
    case platform::SE_ERR_OOM: return QStringLiteral("Out of memory");
    case platform::SE_ERR_FNF: return QStringLiteral("File not found");
    case platform::SE_ERR_PNF: return QStringLiteral("Path not found");
    case platform::SE_ERR_ACCESSDENIED: return QStringLiteral("Path/file access error");
    case platform::SE_ERR_BAD_FORMAT: return QStringLiteral("The executable file is invalid or corrupt");
    case platform::SE_ERR_SHARE: return QStringLiteral("A sharing violation occurred.");
    case platform::SE_ERR_ASSOCINCOMPLETE: return QStringLiteral("This file type does not have a valid file association.");
    case platform::SE_ERR_DDETIMEOUT:
        return QStringLiteral("The file could not be opened due to time out. Please try again in a moment.");
    case platform::SE_ERR_DDEFAIL:
        return QStringLiteral("The file could not be opened because the DDE transaction failed. Please try again in a moment.");
    case platform::SE_ERR_DDEBUSY:
        return QStringLiteral("The file could not be opened because the target application is busy. Please try again in a moment.");
    case platform::SE_ERR_DLLNOTFOUND: return QStringLiteral("The specified dynamic-link library was not found.");
    default: return QStringLiteral("An error occurred occurred whilst trying to open or print the selected file.");
    }
}

// A paged export is viewed from its first page, the target name with 1 in front of the extension.
QString FileToView(const QString& FileName, qint32 ExportFormat)
{
    if (!platform::exports::IsPagedHtml(ExportFormat))
        return FileName;
    // The extension part brings its own dot, so "out/list.html" becomes "out/" + "list" + "1" +
    // ".html", that is "out/list1.html".
    const QString firstPage = ParsePath(FileName, ppWithoutExtension) + QLatin1Char('1') + ParsePath(FileName, ppExtension);
    // FileExists also tries to open the file, so a first page that cannot be read falls back to
    // the plain target name.
    return FileExists(firstPage) ? firstPage : FileName;
}

} // namespace

void ViewExportedFile(const QString& FileName, qint32 ExportFormat)
{
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("ViewExportedFile"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("ViewExportedFile ") + FileName);
        const qint32 result = platform::Shell().ShellOpen(FileToView(FileName, ExportFormat));
        // Handled before the range test below, so that a missing association leads to the offer to
        // pick an application and not to a failure message.
        if (result == platform::SE_ERR_NOASSOC) {
            const QString question =
                QStringLiteral("The exported file cannot be viewed as there is no application associated with this file type. ")
                + QStringLiteral("\r\r") + QStringLiteral("Do you want to locate an application for viewing this file?");
            if (platform::Ui().MsgBox(question, platform::vbYesNo | platform::vbQuestion, App().Title()) == platform::vbYes)
                platform::Shell().OpenWith(FileName);
        } else if (result >= 0 && result <= 32) {
            // Reached for 0 to 32 without SE_ERR_NOASSOC. As with ShellExecute, results above 32
            // count as success; a negative result also ends here without a message.
            platform::Ui().MsgBox(QStringLiteral("Failure to open the exported file. ") + ShellFailureText(result),
                                  platform::vbCritical, App().Title());
        }
    });
}

// Hands the raw ShellOpen result to the caller and shows no message for a failing code, unlike
// ViewExportedFile. The caller has to compare it with 32 itself.
qint32 StartDoc(const QString& FileName)
{
    // Stays 0 when the body throws, because Traced reports the error and returns normally;
    // ShellFailureText counts 0 among the failures.
    qint32 result = 0;
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("StartDoc"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("GetDesktopWindow"));
        trace.Stage(QStringLiteral("Call ShellExecute to launch file viewer for file =") + FileName);
        // Blanks around the name are dropped for the launch only; the stage text above keeps the
        // name as it was passed.
        result = platform::Shell().ShellOpen(FileName.trimmed());
    });
    return result;
}

} // namespace basCommonRoutines
