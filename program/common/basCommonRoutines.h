#pragma once
// Shared path, file, environment, line-label, shell and window routines of the program.
// (The registry option routines of this module are in program/settings/RegistryOptions.h.)

#include <QString>
#include <QtGlobal>

class QComboBox;
class QIcon;
class QDialog;
class QPixmap;
class QProgressBar;
class QWidget;

namespace basCommonRoutines {

// Part codes of ParsePath.
enum PathPart : qint32 {
    ppDrive = 1,                 // "C:"
    ppFolder = 2,                // "\Docs\Sub\"
    ppFolderNoSlash = -2,        // "\Docs\Sub"
    ppDriveFolder = 3,           // "C:\Docs\Sub\"
    ppDriveFolderNoSlash = -3,   // "C:\Docs\Sub"
    ppName = 4,                  // "report.final"
    ppExtension = 5,             // ".html"
    ppExtensionNoDot = -5,       // "html"
    ppNameExtension = 6,         // "report.final.html"
    ppWithoutExtension = 7,      // "C:\Docs\Sub\report.final"
};

// One part of a path; "/" and "\" both separate folders, and a drive is a letter and a colon at the start.
// Any other code gives the empty text.
QString ParsePath(const QString& Path, qint32 Part);
// Whether the file can be opened for reading.
bool FileExists(const QString& Path);
// Replaces every %NAME% by the environment variable NAME, in place.
void ReplaceEnvironmentVariables(QString& Text);
// Whether the line is a VBScript line label ("Start:").
bool IsLineLabel(const QString& Line);
bool IsInCollection(const QString& Key);
// Opens a finished export with its associated program, offering Open With when there is none.
void ViewExportedFile(const QString& FileName, qint32 ExportFormat);
// Opens a file with its associated program; the shell's result, above 32 on success.
qint32 StartDoc(const QString& FileName);

// Brings the window to the foreground, restoring it when minimised.
bool ForceForegroundWindow(QWidget* window);
// Caption "Quillery 1.2" and the program's icon.
void ShowCaption(QWidget& window);
// Selects the first item whose text begins with Text, ignoring case; its index, or -1.
qint32 PositionItemInControl(QComboBox& combo, const QString& Text);
void InitialiseProgressBar(QProgressBar* bar, qint32 count);
void UpdateProgressBar(QProgressBar* bar, qint32 position);
void HideProgressBar(QProgressBar* bar);
// Shows a window: the splash modeless, any other modally (owned by parent when given); returns once a
// modal window has closed. A message needs a "Message" property on the window.
void ShowForm(QWidget& window, QWidget* parent, const QPixmap* picture, const QString& message);
// The folder the user picks; empty when cancelled.
QString BrowseForFolder(QWidget* owner, const QString& title, bool stayInDomain);
// Gives a window designed without a control box its system menu and close box.
void AddSystemMenu(QWidget& window);

} // namespace basCommonRoutines

namespace basMain {
// The program's icon, taken without loading the main window.
QIcon GetApplicationIcon();
} // namespace basMain
