// The main window's frame: its controls, its loading and shut-down, and the events it handles for its
// boxes and panes. The commands, the source preview panel, the file list and the layout have files of
// their own.

#include "program/shell/frmMain.h"

#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/settings/clsOptions.h"
#include "platform/widgets/ElidedLabel.h"
#include "program/shell/DirTree.h"
#include "program/shell/FolderListing.h"
#include "program/shell/SplitterBar.h"
#include "program/shell/Twips.h"

#include "platform/vb/DoEvents.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

namespace {

const QString kModule = QStringLiteral("frmMain");
const QString kAllDrives = QStringLiteral("[All Drives]");

frmMain* s_instance = nullptr;

QFrame* Pane(const QString& name, QWidget* parent)
{
    auto* pane = new QFrame(parent);
    pane->setObjectName(name);
    return pane;
}

void SetBorder(QFrame* pane, bool single)
{
    pane->setFrameStyle(single ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// The text is trimmed first, and a path that FileSystemPath turns into nothing counts as no
// folder; so does an existing file, since isDir is what decides.
bool FolderExists(const QString& path)
{
    const QString native = folders::FileSystemPath(path.trimmed());
    return !native.isEmpty() && QFileInfo(native).isDir();
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // Registered before the loading, as Form_Load shows the window and lets events run: code
    // calling Instance meanwhile must find this window, not construct a second one.
    if (!s_instance)
        s_instance = this;
    BuildControls();
    Form_Load();
}

frmMain::~frmMain()
{
    if (s_instance == this)
        s_instance = nullptr;
    // Closing the window as it goes moves the focus, and the application would tell a window that is
    // no longer one.
    if (qApp)
        disconnect(qApp, nullptr, this, nullptr);
}

frmMain& frmMain::Instance()
{
    // The constructor puts the new window into s_instance itself, so the result of new is not
    // needed.
    if (!s_instance)
        new frmMain();
    return *s_instance;
}

// Unlike Instance, this never builds a window: callers such as frmExport::cmdOk_Click test for
// null and go on without one.
frmMain* frmMain::Loaded() { return s_instance; }

// Creates the controls and connects them, but applies no stored settings; that is left to
// Form_Load. No Qt layouts are set on the panes: several children get fixed places in twips here,
// and resizes of the panes reach their handlers through eventFilter.
void frmMain::BuildControls()
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(platform::TwipsToPixels(QSize(12225, 8775)));
    BuildMenus();

    // The parents chosen here make the nesting: the outer frame holds the left pane, the vertical
    // bar and the right pane, and the left pane holds the top pane, the horizontal bar and the
    // bottom pane. A child's place counts from its own parent's corner.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    picOuterFrame = Pane(QStringLiteral("picOuterFrame"), client);
    picLeft = Pane(QStringLiteral("picLeft"), picOuterFrame);
    spltVertical = new SplitterBar(Qt::Vertical, picOuterFrame);
    spltVertical->setObjectName(QStringLiteral("spltVertical"));
    picRight = Pane(QStringLiteral("picRight"), picOuterFrame);
    picTopLeft = Pane(QStringLiteral("picTopLeft"), picLeft);
    spltHorizontal = new SplitterBar(Qt::Horizontal, picLeft);
    spltHorizontal->setObjectName(QStringLiteral("spltHorizontal"));
    picBottomLeft = Pane(QStringLiteral("picBottomLeft"), picLeft);

    lblHomeSite = new QLabel(QStringLiteral("Home Directory:"), picTopLeft);
    lblHomeSite->setObjectName(QStringLiteral("lblHomeSite"));
    lblHomeSite->adjustSize();
    txtHomeDirectory = new QComboBox(picTopLeft);
    txtHomeDirectory->setObjectName(QStringLiteral("txtHomeDirectory"));
    txtHomeDirectory->setEditable(true);
    txtHomeDirectory->setInsertPolicy(QComboBox::NoInsert);
    twips::Move(txtHomeDirectory, 50, 270, 3000, 315);
    cmdBrowseHomeSiteDirectory = new QPushButton(QStringLiteral("..."), picTopLeft);
    cmdBrowseHomeSiteDirectory->setObjectName(QStringLiteral("cmdBrowseHomeSiteDirectory"));
    cmdBrowseHomeSiteDirectory->setToolTip(QStringLiteral("Select home directory"));
    twips::Move(cmdBrowseHomeSiteDirectory, 3100, 270, 345, 315);
    dirTree = new DirTree(picTopLeft);

    picFileFilter = Pane(QStringLiteral("picFileFilter"), picBottomLeft);
    // The filter controls have to fit this pane: Apply ends at 3020 + 735 = 3755 of 4000 twips
    // across, the check box at 390 + 285 = 675 of 720 down.
    twips::Move(picFileFilter, 0, 0, 4000, 720);
    lblFilter = new QLabel(QStringLiteral("Filter:"), picFileFilter);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    twips::Move(lblFilter, 50, 60, 500, 255);
    txtFileFilter = new QComboBox(picFileFilter);
    txtFileFilter->setObjectName(QStringLiteral("txtFileFilter"));
    txtFileFilter->setEditable(true);
    txtFileFilter->setInsertPolicy(QComboBox::NoInsert);
    twips::Move(txtFileFilter, 600, 30, 2400, 315);
    cmdApply = new QPushButton(QStringLiteral("Apply"), picFileFilter);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    twips::Move(cmdApply, 3020, 30, 735, 315);
    chkSearchSubDirectories = new QCheckBox(QStringLiteral("Search Subdirectories"), picFileFilter);
    chkSearchSubDirectories->setObjectName(QStringLiteral("chkSearchSubDirectories"));
    twips::Move(chkSearchSubDirectories, 600, 390, 2400, 285);

    lvwFiles = new QTreeWidget(picBottomLeft);
    lvwFiles->setObjectName(QStringLiteral("lvwFiles"));
    lvwFiles->setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Last Modified"), QStringLiteral("Path")});
    lvwFiles->setRootIsDecorated(false);
    lvwFiles->setUniformRowHeights(true);
    lvwFiles->header()->setSectionsClickable(true);
    picFileSelectionButtons = Pane(QStringLiteral("picFileSelectionButtons"), picBottomLeft);
    twips::Move(picFileSelectionButtons, 0, 0, 4000, 420);
    cmdCancelSearch = new QPushButton(QStringLiteral("Cancel Search"), picBottomLeft);
    cmdCancelSearch->setObjectName(QStringLiteral("cmdCancelSearch"));
    twips::Move(cmdCancelSearch, 0, 0, 1710, 585);
    cmdCancelSearch->hide();
    fileListBox = new FileListBox(picBottomLeft);

    lblFileName = new QLabel(picRight);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    twips::Move(lblFileName, 30, 20, 3000, 285);
    rtfSource = new QTextEdit(picRight);
    rtfSource->setObjectName(QStringLiteral("rtfSource"));
    rtfSource->setReadOnly(false);
    rtfSource->setAcceptRichText(false);

    BuildToolbars();
    BuildSourceToolbar();
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    // A long text (a deep folder path) loses its middle rather than widening the window.
    sbStatusBarPanel1 = new platform::ElidedLabel(sbStatusBar);
    sbStatusBarPanel1->setObjectName(QStringLiteral("sbStatusBar_1"));
    sbStatusBar->addWidget(sbStatusBarPanel1, 1);
    setStatusBar(sbStatusBar);

    // The bars report through callbacks instead of signals. The vertical bar moves sideways and so
    // passes an x, the horizontal one a y.
    spltVertical->MouseDown = [this](Qt::MouseButton button, qint32 x) { spltVertical_MouseDown(button, x); };
    spltVertical->MouseMove = [this](qint32 x) { spltVertical_MouseMove(x); };
    spltVertical->MouseUp = [this](qint32 x) { spltVertical_MouseUp(x); };
    spltHorizontal->MouseDown = [this](Qt::MouseButton button, qint32 y) { spltHorizontal_MouseDown(button, y); };
    spltHorizontal->MouseMove = [this](qint32 y) { spltHorizontal_MouseMove(y); };
    spltHorizontal->MouseUp = [this](qint32 y) { spltHorizontal_MouseUp(y); };
    for (QWidget* pane : {static_cast<QWidget*>(picOuterFrame), static_cast<QWidget*>(picTopLeft),
                          static_cast<QWidget*>(picBottomLeft), static_cast<QWidget*>(picRight)})
        pane->installEventFilter(this);

    connect(dirTree, &DirTree::Click, this, &frmMain::DirTree_Click);
    connect(dirTree, &DirTree::UnreadableFolders, this, [this](const QStringList& folders) {
        TellUnreadableFolders(folders);
        m_treeNoteStanding = true;
    });
    // The panel shows the highlighted file, whether a click, the arrow keys or a tick (which highlights
    // its file) chose it; so a run, which leaves the highlight, leaves the panel as it is too.
    connect(lvwFiles, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = lvwFiles->selectedItems();
        if (!selected.isEmpty())
            ShowSourcePreview(selected.first());
    });
    // A change in any column is signalled, but only the first one, with the tick, counts. A file
    // already selected gets its preview directly, as making it current again would change no
    // selection; otherwise setCurrentItem selects it and the selection handler above shows it.
    connect(lvwFiles, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 0)
            return;
        if (item->isSelected())
            ShowSourcePreview(item);
        else
            lvwFiles->setCurrentItem(item);
    });
    connect(lvwFiles->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwFiles->sortItems(column, Qt::AscendingOrder); });
    connect(cmdApply, &QPushButton::clicked, this, &frmMain::cmdApply_Click);
    connect(chkSearchSubDirectories, &QCheckBox::clicked, this, &frmMain::chkSearchSubDirectories_Click);
    connect(cmdCancelSearch, &QPushButton::clicked, this, [this] { SetCancelSearch(true); });
    connect(cmdBrowseHomeSiteDirectory, &QPushButton::clicked, this, &frmMain::cmdBrowseHomeSiteDirectory_Click);
    // The activated signal comes only when the user picks an entry, not from setCurrentText, so
    // Form_Load can set the box without starting this handler.
    connect(txtHomeDirectory, &QComboBox::activated, this, &frmMain::txtHomeDirectory_LostFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    txtHomeDirectory->installEventFilter(this);
    txtFileFilter->installEventFilter(this);
    // The text boxes would take the menus' shortcuts for their own: Ctrl+X as Cut, Ctrl+E as the end of
    // the line.
    for (QWidget* box : {static_cast<QWidget*>(txtHomeDirectory->lineEdit()), static_cast<QWidget*>(txtFileFilter->lineEdit()),
                         static_cast<QWidget*>(rtfSource)})
        box->installEventFilter(this);
}

// Restores the stored window state in a fixed order: size and bar places first, then a layout pass
// before the window is shown, then the showing, and last the home folder and its tree.
// m_formLoaded stays false until the boxes hold their stored values.
void frmMain::Form_Load()
{
    m_formLoaded = false;
    Traced(kModule, QStringLiteral("Form_Load"), [&](Tracer& trace) {
        spltVertical->SetDragging(false);
        spltHorizontal->SetDragging(false);
        for (QFrame* pane : {picOuterFrame, picTopLeft, picBottomLeft, picFileSelectionButtons,
                             static_cast<QFrame*>(spltVertical), static_cast<QFrame*>(spltHorizontal)})
            SetBorder(pane, false);
        SetBorder(picLeft, true);
        SetBorder(picRight, true);
        // DoEvents below lets waiting events run, and a disabled window takes no clicks or keys
        // while it is half set up.
        setEnabled(false);

        trace.Stage(QStringLiteral("Load screen Fonts"));
        FillSourceFontLists();
        spltVertical->hide();
        spltHorizontal->hide();

        SetMinimumWindowSize();
        trace.Stage(QStringLiteral("Resize main form"));
        move(platform::TwipsToPixels(QPoint(g_Options.MainWindowLeft, g_Options.MainWindowTop)));
        // A negative stored size counts as 0, so a width of -300 asks for 0 and the window's
        // minimum size decides.
        resize(platform::TwipsToPixels(QSize(std::max(g_Options.MainWindowWidth, 0), std::max(g_Options.MainWindowHeight, 0))));
        // The bar places are kept in twips apart from the bars themselves; Form_Unload saves these
        // members rather than reading the bars.
        m_horizontalBarPlace = g_Options.HorizontalSplitterPosition;
        m_verticalBarPlace = g_Options.VerticalSplitterPosition;
        twips::SetTop(spltHorizontal, m_horizontalBarPlace);
        twips::SetLeft(spltVertical, m_verticalBarPlace);

        trace.Stage(QStringLiteral("Setup imagelist"));
        platform::DoEvents();

        txtHomeDirectory->addItem(kAllDrives);
        txtFileFilter->addItems({QStringLiteral("[All Files]"), QStringLiteral("*.VBS")});
        txtFileFilter->setCurrentText(g_Options.FileFilter);
        // The action is found by its object name; findChild gives null for a name that is not
        // there, so renaming the action needs the same change here.
        tbSource->findChild<QAction*>(QStringLiteral("WordWrap"))->setChecked(g_Options.SourceWordWrap);

        // Called directly because Qt holds back resize events for a widget not yet shown;
        // otherwise the layout would have to wait for show().
        Form_Resize();
        picOuterFrame_Resize();
        spltVertical->show();
        spltHorizontal->show();
        clsIndentVBScript::Instance().Initialise();
        basCommonRoutines::ShowCaption(*this);
        show();
        setEnabled(true);

        ShowStoredSourceFormat();
        chkSearchSubDirectories->setChecked(g_Options.ShowFilesInSubFolders);

        repaint();
        setCursor(Qt::BusyCursor);
        txtHomeDirectory->setCurrentText(g_Options.CurrentHomeSite);
        m_formLoaded = true;
        g_bMainFormLoading = false;
        if (!FolderExists(txtHomeDirectory->currentText()))
            txtHomeDirectory->setCurrentText(kAllDrives);

        trace.Stage(QStringLiteral("Setup Home directory"));
        RootTree(txtHomeDirectory->currentText());
        trace.Stage(QStringLiteral("Set focus to dir Tree"));
        dirTree->setFocus();
        trace.Stage(QStringLiteral("Check Selected Node"));
        // No click has happened yet, so the handler is called for the node selected at this point;
        // with none selected the step is skipped.
        if (QTreeWidgetItem* node = dirTree->SelectedNode())
            DirTree_Click(node);
        unsetCursor();
        basCommonRoutines::ShowCaption(*this);
    });
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void frmMain::Form_Unload()
{
    // Exit means exit: a search under way stops at its next look, and no other window stays up.
    m_unloaded = true;
    m_cancelSearch = true;
    ++m_search;
    UnloadCancelWindow();
    g_Options.MainWindowTop = twips::Top(this);
    g_Options.MainWindowLeft = twips::Left(this);
    g_Options.MainWindowWidth = twips::Width(this);
    g_Options.MainWindowHeight = twips::Height(this);
    g_Options.VerticalSplitterPosition = m_verticalBarPlace;
    g_Options.HorizontalSplitterPosition = m_horizontalBarPlace;
    // Taken as it stands in the box, even if no such folder exists; the next Form_Load checks it.
    g_Options.CurrentHomeSite = txtHomeDirectory->currentText();
    // An exception must not escape into Qt's event handling from here, and the steps after the
    // saving must still run.
    try {
        g_Options.SaveOptions();
    } catch (const std::exception&) {
        // The program ends whatever the save met; SaveOptions reports its own failures.
    }
    // Ends the program: the other windows go without their own closing steps.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hiding sends no close event, so an open export dialog, for one, does not run its
        // closeEvent and save the settings a second time.
        if (window != this)
            window->hide();
    }
    QCoreApplication::exit(0);
}

// Comes for each focus change in the application, with now null when the focus leaves it. The
// control that lost the focus is not looked at, so going from the tree to the file list also runs
// txtHomeDirectory_LostFocus, which must cope with an unchanged text. The box's own edit field is
// a child of it and does not count as leaving.
void frmMain::FocusChanged(QWidget* now)
{
    // The home folder box is left when another control of this window takes the focus, whatever came
    // between (a menu, a dialog, another window); those alone leave nothing.
    if (now && now->window() == this && now != txtHomeDirectory && !txtHomeDirectory->isAncestorOf(now)
        && !qobject_cast<QMenuBar*>(now))
        txtHomeDirectory_LostFocus();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Gets the events of the four panes, the two combo boxes with their edit fields, and the source
// text. Resizes are acted on and then passed on; the menu shortcuts and the Enter keys dealt with
// here end here, by returning true.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == picOuterFrame)
            picOuterFrame_Resize();
        else if (watched == picTopLeft)
            picTopLeft_Resize();
        else if (watched == picBottomLeft)
            picBottomLeft_Resize();
        else if (watched == picRight)
            picRight_Resize();
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Qt asks the focused control with this event before it tries a shortcut, and an accepted
        // event makes the key ordinary input. Left ignored and kept from the box, a key such as
        // Ctrl+E goes to its menu command instead. The watched object is not tested, so this holds
        // for every filtered control.
        if (m_menuShortcuts.contains(static_cast<QKeyEvent*>(event)->keyCombination())) {
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Returning true keeps the key from the combo box; Enter in the source text matches
        // neither box and is passed on as usual.
        if (enter && watched == txtHomeDirectory) {
            txtHomeDirectory_LostFocus();
            return true;
        }
        if (enter && watched == txtFileFilter) {
            cmdApply_Click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
