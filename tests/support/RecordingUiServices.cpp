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
    MsgBoxReplies.clear();
    FileDialogReplies.clear();
    FolderReplies.clear();
    PrintDialogReplies.clear();
    ModalReplies.clear();
    FixedNow = QDateTime();
    Calls.clear();
    m_pointer = vbDefault;
}

MsgBoxResult RecordingUiServices::MsgBox(const QString& prompt, int style, const QString& title, QWidget*)
{
    Calls << UiCall{QStringLiteral("MsgBox"), prompt, title, style};
    if (!MsgBoxReplies.isEmpty())
        return MsgBoxReplies.takeFirst();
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
    return FileDialogReplies.isEmpty() ? FileDialogResult{} : FileDialogReplies.takeFirst();
}

QString RecordingUiServices::BrowseForFolder(const QString& title, const QString& initialDir, QWidget*)
{
    Calls << UiCall{QStringLiteral("BrowseForFolder"), title, initialDir, 0};
    return FolderReplies.isEmpty() ? QString() : FolderReplies.takeFirst();
}

bool RecordingUiServices::PrintDialog(QPrinter& printer, QWidget*)
{
    Calls << UiCall{QStringLiteral("PrintDialog"), {}, {}, 0};
    return PrintDialogReplies.isEmpty() ? false : PrintDialogReplies.takeFirst()(printer);
}

int RecordingUiServices::ShowModal(QDialog& dialog)
{
    Calls << UiCall{QStringLiteral("ShowModal"), dialog.objectName(), dialog.windowTitle(), 0};
    return ModalReplies.isEmpty() ? int(QDialog::Rejected) : ModalReplies.takeFirst()(dialog);
}

void RecordingUiServices::Beep()
{
    Calls << UiCall{QStringLiteral("Beep"), {}, {}, 0};
}

void RecordingUiServices::Sleep(int milliseconds)
{
    Calls << UiCall{QStringLiteral("Sleep"), {}, {}, milliseconds};
}

QDateTime RecordingUiServices::Now()
{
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
