/*
 * Stands in for the program's dialogs, clock and mouse pointer in tests. Each dialog method first
 * appends to Calls, then takes the front reply from its own list or falls back on a default, so an
 * unscripted dialog does not wait for a user. Scripted callbacks get the caller's printer, font,
 * colour or dialog by reference and can change it before they return their verdict. FakeUi()
 * shares one instance across the process, so replies and records stay until Reset().
 */
#include "RecordingUiServices.h"

#include <QDialog>

namespace testing_support {

using namespace platform;

QList<UiCall> RecordingUiServices::CallsOf(const QString& kind) const
{
    QList<UiCall> result;
    for (const UiCall& call : Calls) {
        if (call.Kind == kind)
            result << call;
    }
    return result;
}

QStringList RecordingUiServices::MessagesShown() const
{
    QStringList result;
    for (const UiCall& call : CallsOf(QStringLiteral("MsgBox")))
        result << call.Text;
    return result;
}

void RecordingUiServices::Reset()
{
    // A reply list added to the class must be cleared here too, or its leftovers answer in the
    // next test.
    MsgBoxReplies.clear();
    FileDialogReplies.clear();
    FolderReplies.clear();
    PrintDialogReplies.clear();
    PageSetupDialogReplies.clear();
    FontDialogReplies.clear();
    ColorDialogReplies.clear();
    ModalReplies.clear();
    FixedNow = QDateTime();
    Calls.clear();
    FileDialogRequests.clear();
    m_pointer = vbDefault;
}

MsgBoxResult RecordingUiServices::MsgBox(const QString& prompt, int style, const QString& title, QWidget*)
{
    Calls << UiCall{QStringLiteral("MsgBox"), prompt, title, style};
    if (!MsgBoxReplies.isEmpty())
        return MsgBoxReplies.takeFirst();
    // The low three bits of the style hold the button set, the higher ones icons and other flags.
    // In VB's numbering vbYesNo is 4; with an icon flag of 32 the style is 36, and 36 & 7 is 4
    // again, so the answer is vbYes.
    switch (style & 0x7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel: case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

FileDialogResult RecordingUiServices::FileDialog(const FileDialogRequest& request, QWidget*)
{
    Calls << UiCall{QStringLiteral("FileDialog"), request.Title, request.Filter, request.FilterIndex};
    // Calls keeps only the title, filter and filter index; the whole request is stored for tests
    // that check the rest.
    FileDialogRequests << request;
    return FileDialogReplies.isEmpty() ? FileDialogResult{} : FileDialogReplies.takeFirst();
}

QString RecordingUiServices::BrowseForFolder(const QString& title, const QString& initialDir, QWidget*)
{
    Calls << UiCall{QStringLiteral("BrowseForFolder"), title, initialDir, 0};
    return FolderReplies.isEmpty() ? QString() : FolderReplies.takeFirst();
}

bool RecordingUiServices::PrintDialog(QPrinter& printer, int lastPage, QWidget*)
{
    Calls << UiCall{QStringLiteral("PrintDialog"), {}, {}, lastPage};
    return PrintDialogReplies.isEmpty() ? false : PrintDialogReplies.takeFirst()(printer);
}

bool RecordingUiServices::PageSetupDialog(QPrinter& printer, QWidget*)
{
    Calls << UiCall{QStringLiteral("PageSetupDialog"), {}, {}, 0};
    return PageSetupDialogReplies.isEmpty() ? false : PageSetupDialogReplies.takeFirst()(printer);
}

bool RecordingUiServices::FontDialog(QFont& font, QColor& color, QWidget*)
{
    Calls << UiCall{QStringLiteral("FontDialog"), {}, {}, 0};
    return FontDialogReplies.isEmpty() ? false : FontDialogReplies.takeFirst()(font, color);
}

bool RecordingUiServices::ColorDialog(QColor& color, QWidget*)
{
    Calls << UiCall{QStringLiteral("ColorDialog"), {}, {}, 0};
    return ColorDialogReplies.isEmpty() ? false : ColorDialogReplies.takeFirst()(color);
}

int RecordingUiServices::ShowModal(QDialog& dialog)
{
    Calls << UiCall{QStringLiteral("ShowModal"), dialog.objectName(), dialog.windowTitle(), 0};
    // The reply leaves the list before it runs, so a callback that leads to another modal dialog
    // meets the next reply.
    return ModalReplies.isEmpty() ? int(QDialog::Rejected) : ModalReplies.takeFirst()(dialog);
}

void RecordingUiServices::Beep()
{
    Calls << UiCall{QStringLiteral("Beep"), {}, {}, 0};
}

void RecordingUiServices::Sleep(int milliseconds)
{
    // Returns at once, so a test can check the delay without waiting for it.
    Calls << UiCall{QStringLiteral("Sleep"), {}, {}, milliseconds};
}

QDateTime RecordingUiServices::Now()
{
    // A default-constructed QDateTime is invalid, which is how Reset() brings back the real clock.
    return FixedNow.isValid() ? FixedNow : QDateTime::currentDateTime();
}

void RecordingUiServices::SetMousePointer(int pointer)
{
    m_pointer = pointer;
}

int RecordingUiServices::CurrentMousePointer() const
{
    return m_pointer;
}

RecordingUiServices& FakeUi()
{
    static RecordingUiServices fake;
    return fake;
}

} // namespace testing_support
