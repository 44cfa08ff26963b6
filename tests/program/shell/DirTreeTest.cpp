/*
 * Runs a real DirTree over a small temporary folder tree and checks what it shows and what it
 * reports. Each test loads a root with GoDirectory, then expands nodes or fakes a click, which
 * makes the control read folders from disk. Results are seen through the node keys, images and
 * children, through the keys gathered in m_clicked from the Click signal, and through the message
 * boxes caught by FakeUi. Several tests change the disk after loading, so the order of load,
 * change and expansion is part of what they check.
 */
#include "program/shell/DirTree.h"

#include "UnprivilegedScope.h"
#include "tests/program/common/ProgramTestFixture.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::FakeUi;
using testing_support::UnprivilegedScope;

class DirTreeTest : public program_test::ProgramTestFixture {
protected:
    // Alpha has a subfolder, beta holds just a file and Gamma is empty, which gives one folder
    // that can be expanded and two that cannot. The mixed case matters too: a plain character sort
    // would put Gamma before beta, while the tests expect Alpha, beta, Gamma.
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_base = m_folder.path();
        for (const char* folder : {"Alpha/Inner", "beta", "Gamma"})
            ASSERT_TRUE(QDir(m_base).mkpath(QString::fromLatin1(folder)));
        QFile file(m_base + QStringLiteral("/beta/script.vbs"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        m_tree.resize(300, 400);
        // Keys are kept instead of node pointers because a later GoDirectory replaces the nodes.
        QObject::connect(&m_tree, &DirTree::Click, [this](QTreeWidgetItem* node) { m_clicked << DirTree::Key(node); });
        FakeUi().Reset();
    }

    QTreeWidget* View() { return m_tree.findChild<QTreeWidget*>(QStringLiteral("DirTree")); }
    QTreeWidgetItem* Root(int index = 0) { return View()->topLevelItem(index); }

    // Looks at direct children only and compares the whole text with case; returns null when there
    // is no match, which some tests use to prove a folder is listed.
    static QTreeWidgetItem* Child(QTreeWidgetItem* node, const QString& text)
    {
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->child(i)->text(0) == text)
                return node->child(i);
        }
        return nullptr;
    }
    static QStringList Texts(QTreeWidgetItem* node)
    {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        return texts;
    }
    // A nameless, keyless child gives an unread node its expand arrow, so the subfolders need not
    // be read until the node is opened.
    static bool HasOnlyPlaceholder(QTreeWidgetItem* node)
    {
        return node->childCount() == 1 && node->child(0)->text(0).isEmpty() && DirTree::Key(node->child(0)).isEmpty();
    }
    // Emits the view's own signal, so the control reacts as to a mouse click, but the current
    // selection does not move as it would with a real one.
    void UserClicks(QTreeWidgetItem* node) { emit View()->itemClicked(node, 0); }

    QTemporaryDir m_folder;
    QString m_base;
    DirTree m_tree;
    QStringList m_clicked;
};

TEST_F(DirTreeTest, ControlsCarryTheirNames)
{
    EXPECT_EQ(m_tree.objectName(), QStringLiteral("DirTree"));
    EXPECT_NE(View(), nullptr);
    for (const char* name : {"drvListBox", "dirListBox", "fileListBox"})
        EXPECT_NE(m_tree.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(DirTreeTest, TheTreeFillsTheControlPastASmallMargin)
{
    m_tree.show();
    m_tree.resize(240, 180);
    const QRect view = View()->geometry();
    EXPECT_GT(view.left(), 0);
    EXPECT_GT(view.top(), 0);
    // QRect::right() is left + width - 1, so a view flush with the edge of a control 240 wide ends
    // at 239, and one 180 high ends at 179. The margin is therefore on the left and top only.
    EXPECT_EQ(view.right(), 239);
    EXPECT_EQ(view.bottom(), 179);
}

TEST_F(DirTreeTest, OneFolderIsTheRootExpandedAndSelectedWithoutTellingTheHost)
{
    // Child keys follow the separator that ends the root. A root without one gets '/', so "/tmp/x"
    // gives "/tmp/x/Alpha/", while "/tmp/x\" gives "/tmp/x\Alpha\". The root's own key and text
    // stay exactly as passed in.
    const struct {
        QString root;
        QString childKeyStart;
        QChar separator;
    } cases[] = {
        {m_base, m_base + QLatin1Char('/'), QLatin1Char('/')},
        {m_base + QLatin1Char('/'), m_base + QLatin1Char('/'), QLatin1Char('/')},
        {m_base + QLatin1Char('\\'), m_base + QLatin1Char('\\'), QLatin1Char('\\')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root.toStdString());
        m_tree.GoDirectory(c.root);
        // The same control is loaded three times, so a count of one also proves that a new root
        // replaces the old one.
        ASSERT_EQ(View()->topLevelItemCount(), 1);
        QTreeWidgetItem* root = Root();
        EXPECT_EQ(DirTree::Key(root), c.root);
        EXPECT_EQ(root->text(0), c.root);
        EXPECT_EQ(DirTree::Image(root), DirTree::imgFixedDrive);
        EXPECT_EQ(DirTree::ExpandedImage(root), DirTree::imgNone);
        EXPECT_TRUE(root->isExpanded());
        EXPECT_EQ(m_tree.SelectedNode(), root);
        EXPECT_EQ(Texts(root), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
        for (int i = 0; i < root->childCount(); ++i) {
            QTreeWidgetItem* child = root->child(i);
            EXPECT_EQ(DirTree::Key(child), c.childKeyStart + child->text(0) + c.separator);
            EXPECT_EQ(DirTree::Image(child), DirTree::imgClosedFolder);
        }
        QTreeWidgetItem* alpha = Child(root, QStringLiteral("Alpha"));
        // Alpha contains Inner and so offers to open. The file in beta does not count as a child,
        // which leaves beta without a placeholder or an open-folder image.
        EXPECT_TRUE(HasOnlyPlaceholder(alpha));
        EXPECT_EQ(DirTree::ExpandedImage(alpha), DirTree::imgOpenFolder);
        QTreeWidgetItem* beta = Child(root, QStringLiteral("beta"));
        EXPECT_EQ(beta->childCount(), 0);
        EXPECT_EQ(DirTree::ExpandedImage(beta), DirTree::imgNone);
    }
    // GoDirectory selects the root itself, and that selection must not come back to the host as a
    // click in any of the three loads.
    EXPECT_TRUE(m_clicked.isEmpty());
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(DirTreeTest, OnlyTheExactAllDrivesTextShowsTheDrives)
{
    // Spaces around the text are ignored, but case counts and a tab is not stripped, so "[all
    // drives]" and "\t[All Drives]" are treated as paths that do not exist.
    const struct {
        const char* path;
        bool allDrives;
    } cases[] = {
        {"[All Drives]", true}, {"  [All Drives]  ", true}, {"[all drives]", false},
        {"\t[All Drives]", false}, {"C:\\Data", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FakeUi().Reset();
        const QString path = QString::fromLatin1(c.path);
        m_tree.GoDirectory(path);
        if (c.allDrives) {
            ASSERT_GE(View()->topLevelItemCount(), 1);
            EXPECT_EQ(DirTree::Key(Root()), QStringLiteral("/"));
            for (int i = 0; i < View()->topLevelItemCount(); ++i) {
                EXPECT_TRUE(DirTree::Key(Root(i)).endsWith(QLatin1Char('/')));
                // The first key is "/" and is compared whole. Later keys lose their final slash
                // first, so a drive with the key "/home/" needs a text that starts with "/home".
                EXPECT_TRUE(Root(i)->text(0).startsWith(DirTree::Key(Root(i)).chopped(i == 0 ? 0 : 1)));
                EXPECT_TRUE(HasOnlyPlaceholder(Root(i)));
                EXPECT_FALSE(Root(i)->isExpanded());
            }
            EXPECT_EQ(m_tree.SelectedNode(), nullptr);
            EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
        } else {
            ASSERT_EQ(View()->topLevelItemCount(), 1);
            // A path that cannot be read still becomes the single root node, without children, and
            // the message box gives the reason.
            EXPECT_EQ(DirTree::Key(Root()), path);
            EXPECT_EQ(Root()->childCount(), 0);
            EXPECT_EQ(FakeUi().MessagesShown(),
                      QStringList{QStringLiteral("Failure to process files in '") + path + QStringLiteral("' due to error 'Path not found'")});
            ASSERT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).size(), 1);
            EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).first().Style, int(platform::vbCritical));
            EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).first().Title, QStringLiteral("Quillery"));
        }
    }
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(DirTreeTest, TheRootFolderExpandsIntoItsSubfolders)
{
    m_tree.GoDirectory(QStringLiteral("[All Drives]"));
    // Expanding is what reads the drive's folders; until then its only child is the placeholder.
    // The test relies on /etc being present on the machine.
    Root()->setExpanded(true);
    QTreeWidgetItem* etc = Child(Root(), QStringLiteral("etc"));
    ASSERT_NE(etc, nullptr);
    EXPECT_EQ(DirTree::Key(etc), QStringLiteral("/etc/"));
    EXPECT_EQ(m_tree.SelectedNode(), nullptr);
}

TEST_F(DirTreeTest, ANodeIsReadOnceAndShowsTheOpenFolderWhileExpanded)
{
    m_tree.GoDirectory(m_base);
    QTreeWidgetItem* alpha = Child(Root(), QStringLiteral("Alpha"));
    alpha->setExpanded(true);
    EXPECT_EQ(Texts(alpha), QStringList{QStringLiteral("Inner")});
    EXPECT_EQ(DirTree::Key(alpha->child(0)), m_base + QStringLiteral("/Alpha/Inner/"));
    EXPECT_EQ(alpha->child(0)->childCount(), 0);
    // The cache key identifies an icon's contents, so comparing keys tells the open folder from
    // the closed one without comparing pixels. The equal key after reopening requires the same
    // icon to be used again.
    const qint64 openIcon = alpha->icon(0).cacheKey();
    alpha->setExpanded(false);
    EXPECT_NE(alpha->icon(0).cacheKey(), openIcon);

    // The disk changes while the node is closed. Reopening must still list Inner and not Later,
    // since a node's children are read at the first expansion and then kept.
    ASSERT_TRUE(QDir(m_base).mkpath(QStringLiteral("Alpha/Later")));
    ASSERT_TRUE(QDir(m_base).rmdir(QStringLiteral("Alpha/Inner")));
    alpha->setExpanded(true);
    EXPECT_EQ(Texts(alpha), QStringList{QStringLiteral("Inner")});
    EXPECT_EQ(alpha->icon(0).cacheKey(), openIcon);
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
}

TEST_F(DirTreeTest, AClickTellsTheHostOnlyAboutAReadableFolder)
{
    m_tree.GoDirectory(m_base);
    QTreeWidgetItem* alpha = Child(Root(), QStringLiteral("Alpha"));
    UserClicks(alpha);
    EXPECT_EQ(m_clicked, QStringList{m_base + QStringLiteral("/Alpha/")});

    // The folder goes away after the tree has listed it, so its node is still there to click. The
    // click then ends in a message box, and m_clicked stays at the one entry from Alpha.
    ASSERT_TRUE(QDir(m_base + QStringLiteral("/beta")).removeRecursively());
    UserClicks(Child(Root(), QStringLiteral("beta")));
    EXPECT_EQ(m_clicked.size(), 1);
    EXPECT_EQ(FakeUi().MessagesShown(),
              QStringList{m_base + QStringLiteral("/beta/ is not available. Error = Path not found")});
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).first().Style, int(platform::vbCritical));
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(DirTreeTest, UnreadableSubfoldersAreNamedOnceWithoutAMessageBoxAndCannotBeExpanded)
{
    ASSERT_TRUE(QDir(m_base).mkpath(QStringLiteral("Locked/Hidden")));
    ASSERT_TRUE(QDir(m_base).mkpath(QStringLiteral("Shut/Hidden")));
    const QString locked = m_base + QStringLiteral("/Locked");
    const QString shut = m_base + QStringLiteral("/Shut");
    // Permission bits do not stop root, so the reads below are made without root's rights. The
    // parent folder and the registry folder have to stay reachable in that state, while Locked and
    // Shut must not be.
    testing_support::OpenToEveryone(m_base);
    testing_support::OpenToEveryone(m_registryDir.path());
    ASSERT_TRUE(testing_support::CloseToEveryone(locked));
    ASSERT_TRUE(testing_support::CloseToEveryone(shut));
    QList<QStringList> told;
    QObject::connect(&m_tree, &DirTree::UnreadableFolders, [&](const QStringList& folders) { told << folders; });
    {
        UnprivilegedScope unprivileged;
        m_tree.GoDirectory(m_base);
        EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
        // Both folders arrive in one signal with one list: told holds a single entry of two keys,
        // not two entries. This is what keeps a folder with many closed subfolders from raising a
        // message for each.
        EXPECT_EQ(told, QList<QStringList>{(QStringList{locked + QLatin1Char('/'), shut + QLatin1Char('/')})});
        QTreeWidgetItem* node = Child(Root(), QStringLiteral("Locked"));
        ASSERT_NE(node, nullptr);
        // No placeholder is added for a folder that cannot be read, so there is no arrow to open
        // it, and the tooltip carries the reason instead.
        EXPECT_EQ(node->childCount(), 0);
        EXPECT_TRUE(node->toolTip(0).contains(QStringLiteral("Permission denied"))) << node->toolTip(0).toStdString();

        // Asked for by the user, one folder at a time, the reason still comes in a box.
        UserClicks(node);
        EXPECT_TRUE(m_clicked.isEmpty());
        EXPECT_EQ(FakeUi().MessagesShown(), QStringList{locked + QStringLiteral("/ is not available. Error = Permission denied")});

        m_tree.GoDirectory(locked);
        EXPECT_EQ(Root()->childCount(), 0);
        // Index 1 because the click above left its message at index 0. value() yields an empty
        // string if the second message never came, so the test fails instead of stopping on a bad
        // index.
        EXPECT_EQ(FakeUi().MessagesShown().value(1),
                  QStringLiteral("Failure to process files in '") + locked + QStringLiteral("' due to error 'Permission denied'"));
    }
    // Runs after the unprivileged scope has ended. The folders must be opened again so that the
    // temporary folder can delete what is inside them.
    chmod(QFile::encodeName(locked).constData(), 0755);
    chmod(QFile::encodeName(shut).constData(), 0755);
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(DirTreeTest, ALinkLoopExpandsEachRealFolderOnceAndLinksShowTheirMark)
{
    // Link targets are relative to the folder that holds the link: "../loop" inside loop leads
    // back to loop, "." leads to the root itself, and "beta" to its neighbour. "gone" does not
    // exist, so that link is not listed.
    ASSERT_TRUE(QDir(m_base).mkpath(QStringLiteral("loop")));
    ASSERT_EQ(symlink("../loop", QFile::encodeName(m_base + QStringLiteral("/loop/again")).constData()), 0);
    ASSERT_EQ(symlink(".", QFile::encodeName(m_base + QStringLiteral("/self")).constData()), 0);
    ASSERT_EQ(symlink("beta", QFile::encodeName(m_base + QStringLiteral("/up.vbs")).constData()), 0);
    ASSERT_EQ(symlink("gone", QFile::encodeName(m_base + QStringLiteral("/dangling")).constData()), 0);
    m_tree.GoDirectory(m_base);
    EXPECT_EQ(Texts(Root()), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma"),
                                          QStringLiteral("loop"), QStringLiteral("self"), QStringLiteral("up.vbs")}));

    // The user opens every node that offers to open, until none does (a loop would never end).
    QStringList expanded;
    // Alpha and loop are the only closed nodes that can open, so the third round finds nothing and
    // leaves. The limit of 50 makes a tree that follows links endlessly fail the comparison below
    // instead of hanging.
    for (int round = 0; round < 50; ++round) {
        QTreeWidgetItem* closed = nullptr;
        // The search starts afresh each round because expanding a node changes the items that the
        // iterator walks.
        for (QTreeWidgetItemIterator it(View()); *it && !closed; ++it) {
            if ((*it)->childCount() > 0 && !(*it)->isExpanded())
                closed = *it;
        }
        if (!closed)
            break;
        closed->setExpanded(true);
        // The canonical path resolves links, so a folder entered a second time through a link
        // would show up as a duplicate.
        expanded << QDir(DirTree::Key(closed)).canonicalPath();
    }
    expanded << QDir(m_base).canonicalPath();
    expanded.sort();
    // Listed in sorted order to match the sort above. beta and Gamma are absent because they have
    // no subfolders to open.
    const QStringList real{QDir(m_base).canonicalPath(), QDir(m_base + QStringLiteral("/Alpha")).canonicalPath(),
                           QDir(m_base + QStringLiteral("/loop")).canonicalPath()};
    EXPECT_EQ(expanded, real) << expanded.join(QLatin1Char(' ')).toStdString();

    QTreeWidgetItem* again = Child(Child(Root(), QStringLiteral("loop")), QStringLiteral("again"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->childCount(), 0);
    EXPECT_TRUE(DirTree::IsLink(again));
    // The tooltip names the folder that the link leads back to, which tells the user why it cannot
    // be opened.
    EXPECT_TRUE(again->toolTip(0).contains(m_base + QStringLiteral("/loop/"))) << again->toolTip(0).toStdString();
    QTreeWidgetItem* self = Child(Root(), QStringLiteral("self"));
    EXPECT_EQ(self->childCount(), 0);
    // A link to a folder is a folder, whatever its name, and shows the link mark.
    QTreeWidgetItem* upVbs = Child(Root(), QStringLiteral("up.vbs"));
    EXPECT_TRUE(DirTree::IsLink(upVbs));
    EXPECT_FALSE(DirTree::IsLink(Child(Root(), QStringLiteral("beta"))));
    EXPECT_EQ(DirTree::Image(upVbs), DirTree::imgClosedFolder);
    EXPECT_NE(upVbs->icon(0).cacheKey(), Child(Root(), QStringLiteral("beta"))->icon(0).cacheKey());
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
}

} // namespace
