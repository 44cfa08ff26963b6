#pragma once
// The main window: folder tree and file list on the left, the source preview panel on the right, the
// commands that start every output run, and the settings it restores on loading and saves on closing.

#include "program/engine/OutputItem.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>

namespace platform {
class ColorPicker;
}
class DirTree;
class FileListBox;
namespace folders {
class VisitedFolders;
}
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class SplitterBar;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its loading, which shows it.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The one main window, loaded on first reference.
    static frmMain& Instance();
    // The loaded main window; nullptr when none is.
    static frmMain* Loaded();

    bool FormLoaded() const { return m_formLoaded; }
    // True once the window was closed: the program is ending.
    bool Unloaded() const { return m_unloaded; }
    // Asks a running folder search to stop.
    void SetCancelSearch(bool cancel) { m_cancelSearch = cancel; }
    QTreeWidgetItem* CurrentNode() const { return m_currentNode; }

    // Commands, also run by the menus and both toolbars.
    void DoExport();
    void DoPrint();
    void DoPreview();
    void ShowHelpContents();
    void tbMain_ButtonClick(const QString& key);
    void tbMiniToolbar_ButtonClick(const QString& key);
    void mnuFileArray_Click(int Index);
    void mnuOutputArray_Click(int Index);
    void mnuHelpArray_Click(int Index);

    // The first panel of the status bar.
    void SetStatusText(const QString& text);

    // Shows the item's file in the source preview panel.
    void ShowSourcePreview(QTreeWidgetItem* item);
    // Applies the stored format to the source preview panel.
    void clrpForground_Click();
    void tbSource_ButtonClick(const QString& key);

    // The full path of a file list item: its folder, "/" and its name.
    static QString ItemPath(const QTreeWidgetItem* item);
    // The list's items as an output run receives them.
    OutputItemList FileItems() const;

    // Lists the node's folder (and its subfolders when asked) into the file list.
    void DirTree_Click(QTreeWidgetItem* Node);
    void ShowFilesFolder(const QString& folder);

    // The home folder box's check, run on choosing from its list, Enter and leaving it.
    void txtHomeDirectory_LostFocus();
    void cmdBrowseHomeSiteDirectory_Click();
    void cmdApply_Click();
    void chkSearchSubDirectories_Click();

    // Layout handlers (twips), also run by loading and the splitters.
    void Form_Resize();
    void picOuterFrame_Resize();
    void picLeft_Resize();
    void picTopLeft_Resize();
    void picBottomLeft_Resize();
    void picRight_Resize();

    // Drag of the splitter bars; x and y in twips within the bar.
    void spltVertical_MouseDown(Qt::MouseButton button, qint32 x);
    void spltVertical_MouseMove(qint32 x);
    void spltVertical_MouseUp(qint32 x);
    void spltHorizontal_MouseDown(Qt::MouseButton button, qint32 y);
    void spltHorizontal_MouseMove(qint32 y);
    void spltHorizontal_MouseUp(qint32 y);

    QToolBar* tbMain;
    QFrame* picOuterFrame;
    QFrame* picLeft;
    SplitterBar* spltVertical;
    QFrame* picRight;
    QFrame* picTopLeft;
    SplitterBar* spltHorizontal;
    QFrame* picBottomLeft;
    QLabel* lblHomeSite;
    QComboBox* txtHomeDirectory;
    QPushButton* cmdBrowseHomeSiteDirectory;
    DirTree* dirTree;
    QFrame* picFileFilter;
    QLabel* lblFilter;
    QComboBox* txtFileFilter;
    QPushButton* cmdApply;
    QCheckBox* chkSearchSubDirectories;
    QTreeWidget* lvwFiles;
    QFrame* picFileSelectionButtons;
    QToolBar* tbMiniToolbar;
    QPushButton* cmdCancelSearch;
    FileListBox* fileListBox;
    QLabel* lblFileName;
    QTextEdit* rtfSource;
    QToolBar* tbSource;
    QComboBox* cboFontName;
    QComboBox* cboFontSize;
    platform::ColorPicker* clrpForground;
    platform::ColorPicker* clrpBackground;
    QStatusBar* sbStatusBar;
    QLabel* sbStatusBarPanel1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildToolbars();
    void BuildSourceToolbar();
    void Form_Load();
    void Form_Unload();
    void AddFolderFiles(const QString& folder, quint64 search, folders::VisitedFolders& visited);
    bool SearchStopped(quint64 search) const;
    void ListFilesOf(QTreeWidgetItem* Node);
    // Before a listing: the ticks to give back when the folder is the one listed last.
    void KeepTicksFor(const QString& folder);
    // Folders the tree or a search could not read, named in the status bar.
    void TellUnreadableFolders(const QStringList& folders);
    void ClearFileList();
    // Roots the folder tree at the folder; the box's text counts as checked from then on.
    void RootTree(const QString& folder);
    // Runs the home folder box's check when the focus has gone to another control of this window.
    void FocusChanged(QWidget* now);
    void UnloadCancelWindow();
    void SetAllChecks(bool checked);
    // The least room of each pane (twips), and the window's least size that gives every pane its own.
    int LeftPaneMinimumWidth() const;
    int RightPaneMinimumWidth() const;
    int TopLeftMinimumHeight() const;
    int BottomLeftMinimumHeight() const;
    void SetMinimumWindowSize();
    // The bar's place nearest the one wanted that leaves both panes their room.
    int VerticalBarPlace(int wanted) const;
    int HorizontalBarPlace(int wanted) const;
    void MoveVerticalBar(qint32 x);
    void MoveHorizontalBar(qint32 y);
    // The source preview panel: the loading fills the format toolbar's lists and shows the stored format.
    void FillSourceFontLists();
    void ShowStoredSourceFormat();
    void ShowSourceBackground();
    void ApplyWordWrap();
    void cboFontName_Click();
    void cboFontSize_Click();
    void clrpBackground_Click();

    bool m_formLoaded = false;
    bool m_unloaded = false;
    bool m_cancelSearch = false;
    QTreeWidgetItem* m_currentNode = nullptr;
    // The home folder box's text when it was last checked or the tree last rooted.
    QString m_checkedHomeDirectory;
    // The number of the latest folder search, and its cancel window while it runs.
    quint64 m_search = 0;
    QPointer<QWidget> m_cancelWindow;
    // Where the user put the splitter bars (twips); a window too small for that shows them where both
    // panes keep their room, and a larger one puts them back.
    int m_verticalBarPlace = 0;
    int m_horizontalBarPlace = 0;
    // The folder listed last, and the files ticked in it that a new listing of it ticks again.
    QString m_listedFolder;
    QSet<QString> m_ticksToKeep;
    // The folders the running search could not read.
    QStringList m_unreadableFolders;
    // The status bar names folders the tree could not read; the next search's end leaves that standing.
    bool m_treeNoteStanding = false;
    // The menus' shortcuts (Ctrl+X Exit, Ctrl+E, Ctrl+P, Ctrl+R): the window's, whichever box has the focus.
    QList<QKeyCombination> m_menuShortcuts;
};

namespace basMain {
// The first panel of the main window's status bar.
void SetStatusBarText(const QString& text);
} // namespace basMain
