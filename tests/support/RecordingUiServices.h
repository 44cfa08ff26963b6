#pragma once
// A UiServices for tests: answers from scripted replies and records every call.

#include "platform/ui/UiServices.h"

#include <QList>
#include <functional>

namespace testing_support {

struct UiCall {
    QString Kind;    // "MsgBox", "FileDialog", "BrowseForFolder", "PrintDialog", "PageSetupDialog", "FontDialog",
                     // "ColorDialog", "ShowModal", "Beep", "Sleep"
    QString Text;    // prompt, dialog title or dialog objectName
    QString Title;
    int Style = 0;   // message box style, the sleep in milliseconds, or the last page a print dialog offers
};

class RecordingUiServices : public platform::UiServices {
public:
    // Replies are taken front first; when none is left the defaults below answer.
    QList<platform::MsgBoxResult> MsgBoxReplies;          // default: the box's first button
    QList<platform::FileDialogResult> FileDialogReplies;  // default: cancelled
    QList<QString> FolderReplies;                         // default: cancelled ("")
    QList<std::function<bool(QPrinter&)>> PrintDialogReplies;  // default: cancelled
    QList<std::function<bool(QPrinter&)>> PageSetupDialogReplies;  // default: cancelled
    QList<std::function<bool(QFont&, QColor&)>> FontDialogReplies;  // default: cancelled
    QList<std::function<bool(QColor&)>> ColorDialogReplies;    // default: cancelled
    QList<std::function<int(QDialog&)>> ModalReplies;     // default: the dialog is rejected unseen
    QDateTime FixedNow;                                   // default: the real clock

    QList<UiCall> Calls;
    QList<platform::FileDialogRequest> FileDialogRequests;  // every file dialog asked for, in order
    QList<UiCall> CallsOf(const QString& kind) const;
    QStringList MessagesShown() const;
    void Reset();

    platform::MsgBoxResult MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) override;
    platform::FileDialogResult FileDialog(const platform::FileDialogRequest& request, QWidget* parent) override;
    QString BrowseForFolder(const QString& title, const QString& initialDir, QWidget* parent) override;
    bool PrintDialog(QPrinter& printer, int lastPage, QWidget* parent) override;
    bool PageSetupDialog(QPrinter& printer, QWidget* parent) override;
    bool FontDialog(QFont& font, QColor& color, QWidget* parent) override;
    bool ColorDialog(QColor& color, QWidget* parent) override;
    int ShowModal(QDialog& dialog) override;
    void Beep() override;
    void Sleep(int milliseconds) override;
    QDateTime Now() override;
    void SetMousePointer(int pointer) override;
    int CurrentMousePointer() const override;

private:
    int m_pointer = platform::vbDefault;
};

// The fake every test executable runs with; reset before each test.
RecordingUiServices& FakeUi();

} // namespace testing_support
