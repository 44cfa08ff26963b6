#pragma once
// The one door to modal interaction: message boxes, file, folder and print dialogs, modal windows,
// beep, sleep, clock and the wait cursor. The program talks to Ui(); tests install a recording fake
// so that nothing ever blocks on a modal window.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QColor;
class QDialog;
class QFont;
class QPrinter;
class QWidget;

namespace platform {

// Message box buttons, icons and replies with the platform's values.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
    vbApplicationModal = 0, vbSystemModal = 4096,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Screen.MousePointer values used by the program.
enum MousePointer : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

struct FileDialogRequest {
    QString Title;
    QString InitialDir;
    QString FileName;       // proposed name, possibly with a folder
    QString Filter;         // "Description|*.ext;*.ext2|Description|*.*"
    int FilterIndex = 1;    // 1-based, as the platform counts
    QString DefaultExt;
    bool Save = false;      // save dialog (ask before overwrite) rather than open
    bool FileMustExist = false;
    bool PathMustExist = false;
    bool OverwritePrompt = false;
    bool HideReadOnly = true;
    bool MultiSelect = false;  // open dialog: several files of one folder may be chosen
};

struct FileDialogResult {
    bool Accepted = false;
    QString FileName;       // full path (the first, when several were chosen)
    QStringList FileNames;  // every chosen file's full path, in the dialog's order
    int FilterIndex = 1;
};

class UiServices {
public:
    virtual ~UiServices() = default;

    virtual MsgBoxResult MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent = nullptr) = 0;
    virtual FileDialogResult FileDialog(const FileDialogRequest& request, QWidget* parent = nullptr) = 0;
    // An empty text when the user cancels.
    virtual QString BrowseForFolder(const QString& title, const QString& initialDir, QWidget* parent = nullptr) = 0;
    // True when the user confirms the print dialog; the printer then holds the choices. The page range
    // offered ends at lastPage (0: no document yet, so no end).
    virtual bool PrintDialog(QPrinter& printer, int lastPage, QWidget* parent = nullptr) = 0;
    // True when the user confirms the page setup dialog; the printer then holds the choices.
    virtual bool PageSetupDialog(QPrinter& printer, QWidget* parent = nullptr) = 0;
    // True when the user confirms the font dialog; font and color then hold the choice.
    virtual bool FontDialog(QFont& font, QColor& color, QWidget* parent = nullptr) = 0;
    // True when the user confirms the colour dialog; color then holds the choice.
    virtual bool ColorDialog(QColor& color, QWidget* parent = nullptr) = 0;
    // Runs a dialog modally and returns its result code (QDialog::Accepted / Rejected or done(n)).
    virtual int ShowModal(QDialog& dialog) = 0;
    virtual void Beep() = 0;
    // Waits without processing window messages.
    virtual void Sleep(int milliseconds) = 0;
    virtual QDateTime Now() = 0;
    virtual void SetMousePointer(int pointer) = 0;
    virtual int CurrentMousePointer() const = 0;
};

// The services in force; the Qt implementation unless a test installed its own.
UiServices& Ui();
// Installs services (nullptr restores the Qt implementation). The caller keeps ownership.
void SetUiServices(UiServices* services);

} // namespace platform
