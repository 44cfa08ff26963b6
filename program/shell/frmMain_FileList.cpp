// The main window's file list: the folder search that fills it, ticking, the filter bar and the home
// folder box that roots the folder tree.

#include "program/common/Application.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/common/lvwFunctions.h"
#include "program/settings/clsOptions.h"
#include "program/shell/DirTree.h"
#include "program/shell/FolderListing.h"
#include "program/shell/ToolbarButtons.h"
#include "program/shell/frmCancelSearch.h"
#include "program/shell/frmMain.h"

#include "platform/ui/UiServices.h"
#include "platform/vb/DoEvents.h"
#include "platform/vb/VbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

using platform::VbError;
using toolbarbuttons::IsKey;

namespace {

const QString kModule = QStringLiteral("frmMain");

// The list sorts its columns as text, without regard to case, so dates sort by their text too.
class FileItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

QString GeneralDate(const QDateTime& when)
{
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(when.time(), QLocale::LongFormat);
}

QString JoinPath(const QString& folder, const QString& name)
{
    return folders::EndsWithSeparator(folder) ? folder + name : folder + QLatin1Char('/') + name;
}

// The folder as the file list box shows it: no final separator except at a root.
QString TagOf(const QString& folder)
{
    QString tag = folder;
    while (tag.size() > 1 && folders::EndsWithSeparator(tag) && !(tag.size() == 3 && tag.at(1) == QLatin1Char(':')))
        tag.chop(1);
    return tag;
}

} // namespace

void frmMain::ClearFileList()
{
    const QSignalBlocker quiet(lvwFiles);
    lvwFiles->clear();
}

void frmMain::DirTree_Click(QTreeWidgetItem* Node)
{
    Traced(kModule, QStringLiteral("dirTree_Click"), [&](Tracer&) {
        setCursor(Qt::BusyCursor);
        KeepTicksFor(DirTree::Key(Node));
        m_currentNode = Node;
        lvwFiles->setSortingEnabled(false);
        ClearFileList();
        ListFilesOf(Node);
        unsetCursor();
    });
}

QString frmMain::ItemPath(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::UserRole).toString() + QLatin1Char('/') + item->text(0);
}

OutputItemList frmMain::FileItems() const
{
    OutputItemList items;
    items.reserve(lvwFiles->topLevelItemCount());
    for (int index = 0; index < lvwFiles->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = lvwFiles->topLevelItem(index);
        items.append({item->text(0), item->data(0, Qt::UserRole).toString(), item->checkState(0) == Qt::Checked});
    }
    return items;
}

void frmMain::KeepTicksFor(const QString& folder)
{
    // A re-listing of the same folder (subfolders on or off, another filter, Apply) ticks again every
    // file it lists that was ticked; the ticks of a listing cut short by this one are not lost either.
    if (folder.isEmpty() || folder != m_listedFolder) {
        m_ticksToKeep.clear();
        m_listedFolder = folder;
        return;
    }
    const int count = lvwFiles->topLevelItemCount();
    for (int index = 0; index < count; ++index) {
        const QTreeWidgetItem* item = lvwFiles->topLevelItem(index);
        if (item->checkState(0) == Qt::Checked)
            m_ticksToKeep.insert(ItemPath(item));
        else
            m_ticksToKeep.remove(ItemPath(item));
    }
}

void frmMain::TellUnreadableFolders(const QStringList& folders)
{
    QStringList quoted;
    for (const QString& folder : folders)
        quoted << QLatin1Char('\'') + folder + QLatin1Char('\'');
    basMain::SetStatusBarText(QStringLiteral("Folders that cannot be read: ") + quoted.join(QStringLiteral(", ")));
}

void frmMain::ListFilesOf(QTreeWidgetItem* Node)
{
    // From here on each failing step is skipped, so the list always comes back.
    const auto step = [](const auto& body) {
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    step([] { platform::DoEvents(); });
    // What the tree could not read stays named after the search unless the search has its own to name.
    const QString standingNote = m_treeNoteStanding ? sbStatusBarPanel1->text() : QString();
    m_treeNoteStanding = false;
    m_unreadableFolders.clear();
    m_cancelSearch = false;
    // A listing asked for while another yields to the message loop takes over: the earlier one stops.
    const quint64 search = ++m_search;
    lvwFiles->hide();
    cmdCancelSearch->hide();
    UnloadCancelWindow();
    m_cancelWindow = new frmCancelSearch(*this);
    m_cancelWindow->show();
    step([&] {
        const QString key = DirTree::Key(Node);
        if (Node && !folders::FileSystemPath(key).isEmpty()) {
            folders::VisitedFolders visited;
            AddFolderFiles(key, search, visited);
        }
    });
    if (search != m_search)
        return;
    lvwFiles->show();
    lvwFiles->repaint();
    m_ticksToKeep.clear();
    if (m_unreadableFolders.isEmpty())
        basMain::SetStatusBarText(standingNote);
    else
        TellUnreadableFolders(m_unreadableFolders);
    UnloadCancelWindow();
    step([&] {
        lvwFiles->setSortingEnabled(true);
        lvwFiles->sortItems(0, Qt::AscendingOrder);
        lvwFunctions::AutoSizeAllColumns(*lvwFiles);
        lvwFunctions::AutoSizeLastColumn(*lvwFiles);
    });
}

void frmMain::UnloadCancelWindow()
{
    // Later, not at once: a listing may be asked for from within the window's own events.
    if (m_cancelWindow) {
        m_cancelWindow->hide();
        m_cancelWindow->deleteLater();
        m_cancelWindow = nullptr;
    }
}

void frmMain::ShowFilesFolder(const QString& folder)
{
    Traced(kModule, QStringLiteral("ShowFilesFolder"), [&](Tracer&) {
        folders::VisitedFolders visited;
        AddFolderFiles(folder, m_search, visited);
    });
}

bool frmMain::SearchStopped(quint64 search) const { return m_cancelSearch || search != m_search; }

void frmMain::AddFolderFiles(const QString& folder, quint64 search, folders::VisitedFolders& visited)
{
    basMain::SetStatusBarText(QStringLiteral("Processing folder ' ") + folder + QLatin1Char('\''));
    if (SearchStopped(search) || !visited.Enter(folder))
        return;
    const QString filter = txtFileFilter->currentText().trimmed();
    const bool allFiles = filter.isEmpty() || filter.compare(QStringLiteral("[All Files]"), Qt::CaseInsensitive) == 0;
    bool listed = true;
    try {
        fileListBox->SetPattern(allFiles ? QStringLiteral("*.*") : txtFileFilter->currentText());
        fileListBox->SetPath(folder);
    } catch (const VbError&) {
        // Skipped without a word now; the search names it when it ends.
        listed = false;
        m_unreadableFolders << folder;
    }
    if (listed) {
        platform::DoEvents();
        const QString tag = TagOf(fileListBox->Path());
        const qint32 count = fileListBox->ListCount();
        // Checked before each file, the first one too: a listing asked for while this one yielded has
        // filled the list (and the shared file list box) by now.
        for (qint32 index = 0; index < count && !SearchStopped(search); ++index) {
            auto* item = new FileItem(QStringList{fileListBox->List(index)});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setData(0, Qt::UserRole, tag);
            item->setCheckState(0, m_ticksToKeep.contains(ItemPath(item)) ? Qt::Checked : Qt::Unchecked);
            const QFileInfo info(folders::FileSystemPath(JoinPath(tag, fileListBox->List(index))));
            if (info.exists()) {
                item->setText(1, GeneralDate(info.lastModified()));
                item->setText(2, tag);
            }
            const QSignalBlocker quiet(lvwFiles);
            lvwFiles->addTopLevelItem(item);
        }
    }
    if (!g_Options.ShowFilesInSubFolders)
        return;
    QStringList subfolders;
    try {
        // A link to a folder may lead back up the tree: the search goes down real folders only.
        subfolders = folders::Subfolders(folder, folders::FolderLinks::Skip);
    } catch (const VbError&) {
        return;
    }
    for (const QString& name : subfolders) {
        if (SearchStopped(search))
            return;
        AddFolderFiles(JoinPath(folder, name), search, visited);
    }
}

void frmMain::SetAllChecks(bool checked)
{
    // Ticking from the toolbar previews nothing: only the user's own tick does.
    const QSignalBlocker quiet(lvwFiles);
    const int count = lvwFiles->topLevelItemCount();
    for (int index = 0; index < count; ++index)
        lvwFiles->topLevelItem(index)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void frmMain::tbMiniToolbar_ButtonClick(const QString& key)
{
    if (!m_formLoaded)
        return;
    Traced(kModule, QStringLiteral("tbMain_ButtonClick"), [&](Tracer&) {
        if (IsKey(key, "SelectAll"))
            SetAllChecks(true);
        else if (IsKey(key, "DeselectAll"))
            SetAllChecks(false);
        else if (IsKey(key, "Export"))
            DoExport();
        else if (IsKey(key, "Print"))
            DoPrint();
        else if (IsKey(key, "Preview"))
            DoPreview();
    });
}

void frmMain::cmdApply_Click()
{
    DirTree_Click(m_currentNode);
    g_Options.FileFilter = txtFileFilter->currentText();
}

void frmMain::chkSearchSubDirectories_Click()
{
    if (!m_formLoaded)
        return;
    g_Options.ShowFilesInSubFolders = chkSearchSubDirectories->isChecked();
    DirTree_Click(m_currentNode);
}

void frmMain::txtHomeDirectory_LostFocus()
{
    // The tree and the list (with the user's ticks) are rebuilt only for a text not checked before, so
    // coming back to the box and leaving it again rebuilds nothing.
    if (txtHomeDirectory->currentText() == m_checkedHomeDirectory)
        return;
    m_checkedHomeDirectory = txtHomeDirectory->currentText();
    Traced(kModule, QStringLiteral("txtHomeDirectory_LostFocus"), [&](Tracer& trace) {
        if (m_formLoaded) {
            const QString text = txtHomeDirectory->currentText();
            if (text.trimmed().compare(QStringLiteral("[All Drives]"), Qt::CaseInsensitive) == 0) {
                trace.Stage(QStringLiteral("DirTree.GoDirectory ") + text);
            } else {
                trace.Stage(QStringLiteral("Check if folder '") + text + QStringLiteral(" ' exists"));
                const QString native = folders::FileSystemPath(text);
                if (native.isEmpty() || !QFileInfo(native).isDir()) {
                    basCommonRoutines::ForceForegroundWindow(this);
                    platform::Ui().MsgBox(QLatin1Char('\'') + text + QStringLiteral("' is not a valid folder"),
                                          platform::vbExclamation, App().Title(), this);
                    return;
                }
                trace.Stage(QStringLiteral("Build Path '") + text + QStringLiteral("\\'"));
                const QString path = folders::EndsWithSeparator(text) ? text : text + folders::SeparatorOf(text);
                txtHomeDirectory->setCurrentText(path);
                trace.Stage(QStringLiteral("DirTree.GoDirectory ") + path);
            }
            RootTree(txtHomeDirectory->currentText());
        }
        g_Options.CurrentHomeSite = txtHomeDirectory->currentText();
        ClearFileList();
    });
}

void frmMain::cmdBrowseHomeSiteDirectory_Click()
{
    const QString chosen = basCommonRoutines::BrowseForFolder(this, QStringLiteral("Select Home Directory Path"), false);
    if (chosen.trimmed().isEmpty())
        return;
    txtHomeDirectory->setCurrentText(chosen);
    RootTree(chosen);
    ClearFileList();
}

void frmMain::RootTree(const QString& folder)
{
    dirTree->GoDirectory(folder);
    m_currentNode = nullptr;
    m_listedFolder.clear();
    m_checkedHomeDirectory = txtHomeDirectory->currentText();
}
