#pragma once
// The folder tree control: every drive, or one folder, as the roots; subfolders are read when a node is
// first expanded; Click tells the host which folder the user clicked once that folder proved readable.

#include <QWidget>

class DirListBox;
class DriveListBox;
class FileListBox;
class QTreeWidget;
class QTreeWidgetItem;

class DirTree : public QWidget {
    Q_OBJECT
public:
    // Pictures of the node image list.
    enum NodeImage : qint32 {
        imgNone = 0,
        imgRemovableDrive = 1,
        imgFixedDrive = 2,
        imgCdRomDrive = 3,
        imgClosedFolder = 4,
        imgOpenFolder = 5,
    };

    explicit DirTree(QWidget* parent = nullptr);

    // The selected node; nullptr when none is selected.
    QTreeWidgetItem* SelectedNode();
    // "[All Drives]" (blanks around it ignored, case exact) shows every drive; anything else is the one
    // root folder, taken as given.
    void GoDirectory(const QString& Path);

    // A node's key: its folder path, ending in a separator below the roots; empty for a placeholder.
    static QString Key(const QTreeWidgetItem* node);
    static qint32 Image(const QTreeWidgetItem* node);
    // The picture while expanded; imgNone when the node keeps its picture.
    static qint32 ExpandedImage(const QTreeWidgetItem* node);
    // Whether the node's folder is reached through a link (it shows the link mark).
    static bool IsLink(const QTreeWidgetItem* node);

signals:
    void Click(QTreeWidgetItem* Node);
    // Raised once an expansion ends, naming the subfolders it found that cannot be read (they show
    // greyed, without an expand button).
    void UnreadableFolders(const QStringList& folders);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadAllDrivesn();
    void LoadTreeView(const QString& Path);
    void DirTree_Expand(QTreeWidgetItem* Node);
    void dirtree_NodeClick(QTreeWidgetItem* Node);
    static void ShowNodeImage(QTreeWidgetItem* node, bool expanded);

    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text, qint32 image);
    static void AddPlaceholder(QTreeWidgetItem* node);

    QTreeWidget* m_tree;
    DriveListBox* drvListBox;
    DirListBox* dirListBox;
    FileListBox* fileListBox;
};
