// The main window's commands: the File, Output and Help menus, the main toolbar and the file-list
// toolbar's buttons, the commands they run (export, print, preview, help, about), and the status line.

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/common/PrinterIcon.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/engine/OutputRequest.h"
#include "program/engine/PrintSetup.h"
#include "program/preferences/frmLanguagePreferences.h"
#include "program/preferences/frmPageLayoutPreferences.h"
#include "program/preview/frmPreview.h"
#include "program/settings/clsOptions.h"
#include "program/shell/ShellWindows.h"
#include "program/shell/ToolbarButtons.h"
#include "program/shell/basMain_OutputEntry.h"
#include "program/shell/frmAbout.h"
#include "program/shell/frmMain.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/shellexec/ShellServices.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

using toolbarbuttons::IsKey;

namespace {

// Passed with a handler's name to each Traced call below, so a trace entry names both the module
// and the routine that ran.
const QString kModule = QStringLiteral("frmMain");

// Takes an image key, not a command key: the file-list toolbar asks for "Check" to dress its
// SelectAll button. A key missing from the table gives an empty icon, so the button still gets
// built, only without a picture.
QIcon ToolbarImage(QWidget& window, const QString& key)
{
    if (key == QLatin1String("Print"))
        return PrinterIcon();
    // Built on the first call that gets this far and kept for later ones, since both toolbars draw
    // on the same table.
    static const QHash<QString, QStyle::StandardPixmap> images = {
        {QStringLiteral("Export"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("Preview"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("Help"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("Check"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("Uncheck"), QStyle::SP_DialogCancelButton},
    };
    const auto found = images.constFind(key);
    return found == images.cend() ? QIcon() : window.style()->standardIcon(*found);
}

} // namespace

// Each menu is a table of rows holding an index, a text and a shortcut. The index is what the
// menu's handler receives on a click, so a row and the matching case in that handler have to
// change together.
void frmMain::BuildMenus()
{
    const auto addItems = [this](const QString& name, const QString& caption, const QString& arrayName,
                                 const QList<std::tuple<int, QString, QKeySequence>>& items, auto handler) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        for (const auto& [index, text, shortcut] : items) {
            // A row without text becomes a separator. Its index still goes into the object name,
            // so row 3 of the File menu is named mnuFileArray_3, but no click is connected to it.
            if (text.isEmpty()) {
                menu->addSeparator()->setObjectName(arrayName + QLatin1Char('_') + QString::number(index));
                continue;
            }
            QAction* action = menu->addAction(text);
            action->setObjectName(arrayName + QLatin1Char('_') + QString::number(index));
            action->setShortcut(shortcut);
            // The whole window's shortcut, whichever of its boxes has the focus.
            action->setShortcutContext(Qt::WindowShortcut);
            // Only rows with a shortcut are recorded, which keeps empty combinations out of the
            // list. Just the first chord is taken, so a shortcut of several chords would be
            // recorded incompletely; the rows below have one chord each.
            if (!shortcut.isEmpty())
                m_menuShortcuts << shortcut[0];
            // The index and the handler are copied into the lambda because it runs long after the
            // loop and addItems have ended.
            connect(action, &QAction::triggered, this, [this, handler, index = index] { (this->*handler)(index); });
        }
    };
    addItems(QStringLiteral("mnuFile"), QStringLiteral("&File"), QStringLiteral("mnuFileArray"),
             {{1, QStringLiteral("&Page Layout Preferences..."), {}},
              {2, QStringLiteral("&Language Preferences..."), {}},
              {3, QString(), {}},
              {9, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X)}},
             &frmMain::mnuFileArray_Click);
    addItems(QStringLiteral("mnuarrayOutput"), QStringLiteral("&Output"), QStringLiteral("mnuOutputArray"),
             {{1, QStringLiteral("&Export"), QKeySequence(Qt::CTRL | Qt::Key_E)},
              {2, QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P)},
              {3, QStringLiteral("P&review"), QKeySequence(Qt::CTRL | Qt::Key_R)}},
             &frmMain::mnuOutputArray_Click);
    addItems(QStringLiteral("mnuHelp"), QStringLiteral("&Help"), QStringLiteral("mnuHelpArray"),
             {{1, QStringLiteral("&Contents"), {}}, {5, QString(), {}}, {9, QStringLiteral("&About Quillery..."), {}}},
             &frmMain::mnuHelpArray_Click);
}

// picFileSelectionButtons has to exist before this runs, as it is the parent of the file-list
// toolbar and is resized at the end. Both bars pass their button's key to a click handler, which
// picks the command by comparing it.
void frmMain::BuildToolbars()
{
    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, tbMain);
    for (const auto& [key, caption, tip] : {std::tuple{"Export", "&Export", "Export selected files"},
                                            std::tuple{"Print", "&Print", "Print selected files"},
                                            std::tuple{"Preview", "Pre&view", "Preview selected files"},
                                            std::tuple{"Help", "&Help", "Show help"}}) {
        // The QString made here is what the lambda keeps a copy of, and it also serves as the key
        // for the image.
        const QString name = QLatin1String(key);
        QAction* action = toolbarbuttons::Add(*tbMain, name, QLatin1String(caption), QLatin1String(tip),
                                              ToolbarImage(*this, name));
        connect(action, &QAction::triggered, this, [this, name] { tbMain_ButtonClick(name); });
    }

    tbMiniToolbar = new QToolBar(picFileSelectionButtons);
    tbMiniToolbar->setObjectName(QStringLiteral("tbMiniToolbar"));
    // Command and picture are separate columns here, because SelectAll and DeselectAll borrow the
    // Check and Uncheck images.
    for (const auto& [key, image, tip] : {std::tuple{"SelectAll", "Check", "Check all files"},
                                          std::tuple{"DeselectAll", "Uncheck", "Uncheck all files"},
                                          std::tuple{"Export", "Export", "Export selected files"},
                                          std::tuple{"Print", "Print", "Print selected files"},
                                          std::tuple{"Preview", "Preview", "Preview selected files"}}) {
        const QString name = QLatin1String(key);
        QAction* action = toolbarbuttons::Add(*tbMiniToolbar, name, QString(), QLatin1String(tip),
                                              ToolbarImage(*this, QLatin1String(image)));
        connect(action, &QAction::triggered, this, [this, name] { tbMiniToolbar_ButtonClick(name); });
    }
    // Has to follow the adding of the buttons, as the bar's height is read just below. With a
    // strip 24 pixels high and a bar of 30, the strip becomes 30; a strip already higher than the
    // bar keeps its height.
    tbMiniToolbar->adjustSize();
    // The strip's design height is too small for the desktop style's icons: it takes the bar's height.
    picFileSelectionButtons->resize(picFileSelectionButtons->width(),
                                    std::max(picFileSelectionButtons->height(), tbMiniToolbar->height()));
}

// Clicks are ignored while the main form is loading. A key that matches none of the four commands
// runs nothing.
void frmMain::tbMain_ButtonClick(const QString& key)
{
    if (g_bMainFormLoading)
        return;
    Traced(kModule, QStringLiteral("tbMain_ButtonClick"), [&](Tracer&) {
        basCommonRoutines::ShowCaption(*this);
        if (IsKey(key, "Export"))
            DoExport();
        else if (IsKey(key, "Print"))
            DoPrint();
        else if (IsKey(key, "Preview"))
            DoPreview();
        else if (IsKey(key, "Help"))
            ShowHelpContents();
    });
}

void frmMain::mnuFileArray_Click(int Index)
{
    Traced(kModule, QStringLiteral("mnuFileArray_Click"), [&](Tracer&) {
        switch (Index) {
        case 1:
            frmPageLayoutPreferences::Instance().Display();
            break;
        case 2:
            frmLanguagePreferences::Instance().Display();
            break;
        case 9:
            // Leaving by the menu goes through closeEvent, just as closing the window by its frame
            // does.
            close();
            break;
        default:
            break;
        }
    });
}

void frmMain::mnuOutputArray_Click(int Index)
{
    switch (Index) {
    case 1:
        DoExport();
        break;
    case 2:
        DoPrint();
        break;
    case 3:
        DoPreview();
        break;
    default:
        break;
    }
}

// Only 1 and 9 do anything; index 5 is the separator of this menu.
void frmMain::mnuHelpArray_Click(int Index)
{
    if (Index == 1) {
        ShowHelpContents();
        return;
    }
    if (Index == 9) {
        Traced(kModule, QStringLiteral("mnuHelpArray_Click"), [&](Tracer&) {
            // The dialog lives on the stack and is destroyed as soon as ShowForm returns and this
            // block ends.
            frmAbout about(this);
            basCommonRoutines::ShowForm(about, this, nullptr, QString());
        });
    }
}

// Unlike printing and previewing, this builds no output request here; it only opens the export
// window by its name.
void frmMain::DoExport() { shellwindows::Open(QStringLiteral("frmExport"), nullptr); }

void frmMain::DoPreview() { basMain::PreviewObjects(basMain::RequestFor(OutputMode::Preview)); }

// Printing runs through the same PreviewObjects call as the preview, with a request in Print mode
// that carries the job settled in the dialog. When GetPrintParameters answers false, nothing is
// printed and the stored printer stays as it was.
void frmMain::DoPrint()
{
    Traced(kModule, QStringLiteral("DoPrint"), [&](Tracer&) {
        // The dialog sets up the job of the surface that prints, never a preference sample's.
        platform::PrintSurface& surface = *frmPreview::Instance().vsPrinter;
        // The stored printer is put on the surface before the job is made and the dialog is asked,
        // and the surface's device is read again below when the job names no printer.
        basCommonRoutines::ApplyDevice(surface, g_Options.Device);
        platform::PrintJob job = basCommonRoutines::DefaultPrintJob(g_Options);
        if (!basCommonRoutines::GetPrintParameters(surface, false, job, this))
            return;
        // A job that goes to a file leaves the stored printer alone. Otherwise the job's printer
        // is remembered for the next run, or the surface's own device when the job names none.
        if (job.OutputFile.isEmpty())
            g_Options.Device = job.Printer.isEmpty() ? surface.Device() : job.Printer;
        // The request is put together only after the dialog was accepted, and its print job is
        // then replaced by the one from the dialog.
        OutputRequest request = basMain::RequestFor(OutputMode::Print);
        request.Print = job;
        basMain::PreviewObjects(request);
    });
}

// Reached from the Help menu and from the main toolbar; both show up in the trace under the menu
// handler's name.
void frmMain::ShowHelpContents()
{
    Traced(kModule, QStringLiteral("mnuHelpArray_Click"), [&](Tracer&) {
        // The help file sits beside the program and shares its name: a path of /apps/tool and a
        // name of demo give /apps/tool/demo.chm.
        const QString helpFile = App().Path() + QLatin1Char('/') + App().EXEName() + QStringLiteral(".chm");
        // A missing help file is a plain fact to tell, not a fault to report.
        QString failure;
        // The variable holds the tail of the message, and empty means the file was opened.
        // Existence is tested first so that a missing file and one that fails to open are told
        // apart.
        if (!QFileInfo(helpFile).isFile())
            failure = QStringLiteral("' was not found.");
        else if (!platform::ShellSucceeded(platform::Shell().ShellOpen(helpFile)))
            failure = QStringLiteral("' could not be opened.");
        if (!failure.isEmpty())
            platform::Ui().MsgBox(QStringLiteral("The help file '") + helpFile + failure, platform::vbExclamation,
                                  App().Title(), this);
    });
}

// The label is also read back: ListFilesOf takes its text as the note to restore after a search,
// so whatever is set here can reappear later.
void frmMain::SetStatusText(const QString& text) { sbStatusBarPanel1->setText(text); }

namespace basMain {

// Lets code without a window at hand write to the status bar. It asks Loaded, not Instance,
// because Instance would load the window on first reference; with no window loaded the text is
// dropped.
void SetStatusBarText(const QString& text)
{
    if (frmMain* main = frmMain::Loaded())
        main->SetStatusText(text);
}

} // namespace basMain
