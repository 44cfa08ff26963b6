/*
 * Builds a folder tree whose levels are read only when they are opened. GoDirectory clears the
 * tree and adds root nodes, each with an empty placeholder child that gives it an expand button.
 * Expanding such a node swaps the placeholder for the real subfolders, read through dirListBox,
 * and gives a placeholder to those that have subfolders of their own. A click reads the folder's
 * files through fileListBox and passes the node on to the host only if that worked. Path,
 * pictures, link mark and folder identity are kept as data roles on the node itself, so the static
 * accessors need nothing but the node.
 */
#include "program/shell/DirTree.h"

#include "platform/ui/UiServices.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbError.h"
#include "program/common/Application.h"
#include "program/common/Traced.h"
#include "program/shell/Drives.h"
#include "program/shell/FolderListing.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

#include <array>

namespace {

const QString kModule = QStringLiteral("DirTree");

// The data slots of column 0. IdentityRole stays unset when the folder's identity could not be
// read, and NodeIdentity relies on that.
enum NodeRole : int { KeyRole = Qt::UserRole, ImageRole, ExpandedImageRole, LinkRole, IdentityRole };

// The image list: index 0 is no picture. A link to a folder shows the style's folder with the link mark.
QIcon NodeIcon(qint32 image, bool link)
{
    // Filled at the first call, because the style's icons can be had only once the application
    // object exists. The order must match DirTree::NodeImage, whose values are used as indexes.
    static const std::array<QIcon, 6> pictures = [] {
        QStyle* style = QApplication::style();
        return std::array<QIcon, 6>{QIcon(), style->standardIcon(QStyle::SP_DriveFDIcon),
                                    style->standardIcon(QStyle::SP_DriveHDIcon), style->standardIcon(QStyle::SP_DriveCDIcon),
                                    style->standardIcon(QStyle::SP_DirClosedIcon), style->standardIcon(QStyle::SP_DirOpenIcon)};
    }();
    static const QIcon closedLink = QApplication::style()->standardIcon(QStyle::SP_DirLinkIcon);
    static const QIcon openLink = QApplication::style()->standardIcon(QStyle::SP_DirLinkOpenIcon);
    if (link && image == DirTree::imgClosedFolder)
        return closedLink;
    if (link && image == DirTree::imgOpenFolder)
        return openLink;
    // A number outside 0 to 5 gives an empty icon instead of reading past the array.
    return image >= 0 && image < qint32(pictures.size()) ? pictures[image] : QIcon();
}

std::optional<folders::FolderIdentity> NodeIdentity(const QTreeWidgetItem* node)
{
    const QVariant identity = node->data(0, IdentityRole);
    return identity.isValid() ? std::optional(identity.value<folders::FolderIdentity>()) : std::nullopt;
}

// The node or one above it that shows the folder given; nullptr when none does.
const QTreeWidgetItem* ShownAt(const QTreeWidgetItem* node, const folders::FolderIdentity& identity)
{
    // A node without an identity compares as an empty optional, which never equals the identity
    // given, so it is passed over.
    for (; node; node = node->parent()) {
        if (NodeIdentity(node) == identity)
            return node;
    }
    return nullptr;
}

// Network drives, RAM disks and paths that are no drive root fall to the default and show the
// fixed-drive picture, so an ordinary folder used as the root shows it too.
qint32 DriveImage(const QString& path)
{
    switch (GetDriveTypeA(path)) {
    case DRIVE_REMOVABLE: return DirTree::imgRemovableDrive;
    case DRIVE_CDROM: return DirTree::imgCdRomDrive;
    default: return DirTree::imgFixedDrive;
    }
}

// A name that starts with a separator loses it: "/src" gives "src". A name without one comes back
// whole.
QString LastComponent(const QString& name)
{
    const QChar separator = folders::SeparatorOf(name);
    return name.section(separator, -1);
}

void ShowCritical(const QString& prompt, QWidget* owner)
{
    platform::Ui().MsgBox(prompt, platform::vbCritical | platform::vbOKOnly, App().Title(), owner);
}

// A failure must not leave an event handler; when not even the tracer can be created, the event is lost.
template <class Handler>
void Handle(Handler handler)
{
    try {
        handler();
    } catch (const std::exception&) {
    }
}

// The blanks Trim removes: spaces only.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The control's own pointer is the hourglass while it reads folders, whatever ends the reading.
class WaitCursor {
public:
    // The destructor takes the pointer off again, so an early return or an exception restores it
    // as well.
    explicit WaitCursor(QWidget& control) : m_control(control) { m_control.setCursor(Qt::WaitCursor); }
    ~WaitCursor() { m_control.unsetCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& m_control;
};

} // namespace

// The tree and the three list boxes get this control as their Qt parent, which deletes them with
// it.
DirTree::DirTree(QWidget* parent)
    : QWidget(parent), m_tree(new QTreeWidget(this)), drvListBox(new DriveListBox(this)),
      dirListBox(new DirListBox(this)), fileListBox(new FileListBox(this))
{
    setObjectName(QStringLiteral("DirTree"));
    m_tree->setObjectName(QStringLiteral("DirTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusProxy(m_tree);

    // The signal also comes when code expands a node, which LoadTreeView uses to read the first
    // level. The picture changes before the folder is read.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        ShowNodeImage(node, true);
        Handle([&] { DirTree_Expand(node); });
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) { ShowNodeImage(node, false); });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { Handle([&] { dirtree_NodeClick(node); }); });
}

QString DirTree::Key(const QTreeWidgetItem* node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

qint32 DirTree::Image(const QTreeWidgetItem* node)
{
    return node ? node->data(0, ImageRole).toInt() : imgNone;
}

qint32 DirTree::ExpandedImage(const QTreeWidgetItem* node)
{
    return node ? node->data(0, ExpandedImageRole).toInt() : imgNone;
}

bool DirTree::IsLink(const QTreeWidgetItem* node)
{
    return node && node->data(0, LinkRole).toBool();
}

QTreeWidgetItem* DirTree::SelectedNode()
{
    QTreeWidgetItem* node = nullptr;
    Traced(kModule, QStringLiteral("SelectedNode"), [&](Tracer&) {
        // Single selection mode allows one entry at most, so the first is the whole selection.
        const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
        node = selected.isEmpty() ? nullptr : selected.first();
    });
    return node;
}

void DirTree::GoDirectory(const QString& Path)
{
    Traced(kModule, QStringLiteral("GoDirectory"), [&](Tracer& trace) {
        // The blanks are dropped for this comparison only; a folder path goes on to LoadTreeView
        // with its blanks, as they may belong to the name.
        if (TrimBlanks(Path) == QLatin1String("[All Drives]")) {
            trace.Stage(QStringLiteral("Calling LoadAllDrives"));
            LoadAllDrivesn();
        } else {
            trace.Stage(QStringLiteral("Calling LoadTreeView(") + Path + QLatin1Char(')'));
            LoadTreeView(Path);
        }
    });
}

void DirTree::LoadAllDrivesn()
{
    Traced(kModule, QStringLiteral("LoadAllDrivesn"), [&](Tracer& trace) {
        // Clearing deletes the nodes, so node pointers handed out earlier are no longer valid.
        m_tree->clear();
        // The list must be read before the loop, since the indexes used below refer to the volumes
        // found by this call.
        drvListBox->Refresh();
        for (qint32 i = 0; i < drvListBox->ListCount(); ++i) {
            const QString path = drvListBox->RootPath(i);
            const QString entry = drvListBox->List(i);
            trace.Stage(QStringLiteral("Get drive type of path = '") + path + QLatin1Char('\''));
            const qint32 image = DriveImage(path);
            trace.Stage(QStringLiteral("Add node. Path = '") + path + QStringLiteral("' - '") + entry + QLatin1Char('\''));
            // The key is the root folder with its final separator, while the visible text may also
            // carry the volume's label.
            QTreeWidgetItem* root = AddNode(nullptr, path, entry, image);
            trace.Stage(QStringLiteral("Add child node. Path = '") + path + QStringLiteral("' - '") + entry + QLatin1Char('\''));
            AddPlaceholder(root);
        }
    });
}

void DirTree::LoadTreeView(const QString& Path)
{
    Traced(kModule, QStringLiteral("LoadTreeView"), [&](Tracer&) {
        m_tree->clear();
        QTreeWidgetItem* root = AddNode(nullptr, Path, Path, DriveImage(Path));
        // The placeholder must be there before the root is expanded: DirTree_Expand returns at
        // once for a node without children, and the tree would stay empty.
        AddPlaceholder(root);
        root->setExpanded(true);
        m_tree->setCurrentItem(root);
    });
}

// Replaces the placeholder with one node per subfolder. A node is read once: later expansions find
// either real children or, after a failure or in an empty folder, none at all, and return.
// Reloading the tree through GoDirectory is what reads a folder again.
void DirTree::DirTree_Expand(QTreeWidgetItem* Node)
{
    const WaitCursor hourglass(*this);
    Traced(kModule, QStringLiteral("DirTree_Expand"), [&](Tracer& trace) {
        // The empty text is what tells a placeholder from a real node, so a real node must never
        // be added without a text.
        QTreeWidgetItem* first = Node->child(0);
        // Loaded before, or its folder could not be read then.
        if (!first || !first->text(0).isEmpty())
            return;
        trace.Stage(QStringLiteral("Remove node '") + first->text(0) + QLatin1Char('\''));
        // takeChild only detaches the item and leaves its deletion to the caller. The pointer
        // first is dangling from here on, which is why its text is traced beforehand.
        delete Node->takeChild(0);
        const QString parent = Key(Node);
        trace.Stage(QStringLiteral("Set path '") + parent + QLatin1Char('\''));
        try {
            dirListBox->SetPath(parent);
        } catch (const platform::VbError& error) {
            ShowCritical(QStringLiteral("Failure to process files in '") + parent + QStringLiteral("' due to error '")
                             + error.Description + QLatin1Char('\''),
                         this);
            // The placeholder is already gone, so the node keeps no children and the message does
            // not come again when it is expanded.
            return;
        }
        // The listing stays as read here, so each subfolder is probed on its own without reading the
        // parent again.
        QStringList unreadable;
        const qint32 count = dirListBox->ListCount();
        for (qint32 i = 0; i < count; ++i) {
            // Cuts the parent's path off the full path. For "/srv/" and "/srv/data/" as the child
            // this leaves "data"; for a root given as "/srv" it leaves "/data", so the separator
            // missing from the parent comes along and the child is "/srv/data/" either way.
            const QString name = dirListBox->List(i).mid(parent.size());
            const QString child = parent + name + folders::SeparatorOf(parent);
            trace.Stage(QStringLiteral("Add child node. Path = '") + parent + QStringLiteral("' - '") + child + QLatin1Char('\''));
            QTreeWidgetItem* node = AddNode(Node, child, LastComponent(name), imgClosedFolder);
            // A link back to a folder shown above would open that folder again, and again below it.
            const std::optional<folders::FolderIdentity> identity = NodeIdentity(node);
            // Say "/srv/a/loop" is a link to "/srv": both have the same identity, so the node is
            // added without a placeholder and cannot be opened. The search starts at Node, so a
            // link to the folder being expanded is caught as well.
            if (const QTreeWidgetItem* above = identity ? ShownAt(Node, *identity) : nullptr) {
                node->setToolTip(0, QStringLiteral("Leads to ") + Key(above) + QStringLiteral(", shown above"));
                continue;
            }
            bool hasSubfolder = false;
            try {
                // Opening the subfolder here also shows whether it can be read at all. The error
                // is caught inside the loop so that one closed folder does not cost the remaining
                // ones their nodes.
                hasSubfolder = folders::HasSubfolder(child);
            } catch (const platform::VbError& error) {
                // Named once when the expansion ends, not in a message box per folder.
                node->setForeground(0, m_tree->palette().brush(QPalette::Disabled, QPalette::Text));
                node->setToolTip(0, child + QStringLiteral(" is not available: ") + error.Description);
                unreadable << child;
                // Leaving before the placeholder is added keeps the node without an expand button.
                continue;
            }
            // Only a folder with something to open gets the placeholder and the open-folder
            // picture; the others keep ExpandedImageRole at imgNone.
            if (hasSubfolder) {
                trace.Stage(QStringLiteral("Add child node. Path = '") + child + QLatin1Char('\''));
                AddPlaceholder(node);
                trace.Stage(QStringLiteral("Set expandImage for  '") + child + QLatin1Char('\''));
                node->setData(0, ExpandedImageRole, imgOpenFolder);
            }
        }
        // Emitted after the loop, when the nodes of this level are complete.
        if (!unreadable.isEmpty())
            emit UnreadableFolders(unreadable);
    });
}

// Reading the file list doubles as the test of whether the folder is readable. If it fails, the
// user gets a message and Click is not raised.
void DirTree::dirtree_NodeClick(QTreeWidgetItem* Node)
{
    bool readable = false;
    Traced(kModule, QStringLiteral("dirtree_NodeClick"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Set path = ") + Key(Node));
        try {
            fileListBox->SetPath(Key(Node));
            readable = true;
        } catch (const platform::VbError& error) {
            ShowCritical(Key(Node) + QStringLiteral(" is not available. Error = ") + error.Description, this);
        }
    });
    // Raised outside the tracer, so a failure in the host is the host's to report.
    if (readable)
        emit Click(Node);
}

void DirTree::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The tree sits 50 twips in from the control's corner.
    const int left = platform::TwipsToPixelsX(50);
    const int top = platform::TwipsToPixelsY(50);
    // The offset is taken off the size as well, so the tree ends flush with the right and bottom
    // edges; a control smaller than the offset gives a size of 0, not a negative one.
    m_tree->setGeometry(left, top, qMax(0, width() - left), qMax(0, height() - top));
}

// Makes a node as the last child of parent, or as a root when parent is null; the tree owns it
// from then on. Path, picture, link mark and identity are set here, so the other methods can count
// on them. ExpandedImageRole is left unset, which reads as imgNone.
QTreeWidgetItem* DirTree::AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text, qint32 image)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    node->setText(0, text);
    node->setData(0, KeyRole, key);
    node->setData(0, ImageRole, image);
    // A drive root is what it is; below it a folder may be a link to one.
    const bool link = parent && folders::IsLink(key);
    node->setData(0, LinkRole, link);
    // Roots get their identity too, so that a link leading back to the root is recognised further
    // down.
    if (const std::optional<folders::FolderIdentity> identity = folders::IdentityOf(key))
        node->setData(0, IdentityRole, QVariant::fromValue(*identity));
    node->setIcon(0, NodeIcon(image, link));
    return node;
}

// The new item belongs to the node passed as its parent. Its empty text and key mark it for
// DirTree_Expand.
void DirTree::AddPlaceholder(QTreeWidgetItem* node)
{
    new QTreeWidgetItem(node);
}

void DirTree::ShowNodeImage(QTreeWidgetItem* node, bool expanded)
{
    // A node without a picture for the expanded state keeps its normal one when it opens.
    const qint32 image = expanded && ExpandedImage(node) != imgNone ? ExpandedImage(node) : Image(node);
    node->setIcon(0, NodeIcon(image, IsLink(node)));
}
