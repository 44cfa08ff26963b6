#include "program/shell/DirTree.h"

#include "tests/program/common/ProgramTestFixture.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::FakeUi;

// Folders that cannot be read: their mode stops an ordinary user; a test run as root reads them as an
// unprivileged user meanwhile.
class UnprivilegedScope {
public:
    UnprivilegedScope() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~UnprivilegedScope()
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    bool m_wasRoot;
};

class DirTreeTest : public program_test::ProgramTestFixture {
protected:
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
        QObject::connect(&m_tree, &DirTree::Click, [this](QTreeWidgetItem* node) { m_clicked << DirTree::Key(node); });
        FakeUi().Reset();
    }

    QTreeWidget* View() { return m_tree.findChild<QTreeWidget*>(QStringLiteral("DirTree")); }
    QTreeWidgetItem* Root(int index = 0) { return View()->topLevelItem(index); }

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
    static bool HasOnlyPlaceholder(QTreeWidgetItem* node)
    {
        return node->childCount() == 1 && node->child(0)->text(0).isEmpty() && DirTree::Key(node->child(0)).isEmpty();
    }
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
    EXPECT_EQ(view.right(), 239);
    EXPECT_EQ(view.bottom(), 179);
}

TEST_F(DirTreeTest, OneFolderIsTheRootExpandedAndSelectedWithoutTellingTheHost)
{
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
        EXPECT_TRUE(HasOnlyPlaceholder(alpha));
        EXPECT_EQ(DirTree::ExpandedImage(alpha), DirTree::imgOpenFolder);
        QTreeWidgetItem* beta = Child(root, QStringLiteral("beta"));
        EXPECT_EQ(beta->childCount(), 0);
        EXPECT_EQ(DirTree::ExpandedImage(beta), DirTree::imgNone);
    }
    EXPECT_TRUE(m_clicked.isEmpty());
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(DirTreeTest, OnlyTheExactAllDrivesTextShowsTheDrives)
{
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
                EXPECT_TRUE(Root(i)->text(0).startsWith(DirTree::Key(Root(i)).chopped(i == 0 ? 0 : 1)));
                EXPECT_TRUE(HasOnlyPlaceholder(Root(i)));
                EXPECT_FALSE(Root(i)->isExpanded());
            }
            EXPECT_EQ(m_tree.SelectedNode(), nullptr);
            EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
        } else {
            ASSERT_EQ(View()->topLevelItemCount(), 1);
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
    const qint64 openIcon = alpha->icon(0).cacheKey();
    alpha->setExpanded(false);
    EXPECT_NE(alpha->icon(0).cacheKey(), openIcon);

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

    ASSERT_TRUE(QDir(m_base + QStringLiteral("/beta")).removeRecursively());
    UserClicks(Child(Root(), QStringLiteral("beta")));
    EXPECT_EQ(m_clicked.size(), 1);
    EXPECT_EQ(FakeUi().MessagesShown(),
              QStringList{m_base + QStringLiteral("/beta/ is not available. Error = Path not found")});
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).first().Style, int(platform::vbCritical));
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(DirTreeTest, UnreadableFoldersAreNamedAndCannotBeExpanded)
{
    ASSERT_TRUE(QDir(m_base).mkpath(QStringLiteral("Locked/Hidden")));
    const QString locked = m_base + QStringLiteral("/Locked");
    ASSERT_EQ(chmod(QFile::encodeName(m_base).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    for (const QString& file : QDir(m_registryDir.path()).entryList(QDir::Files))
        chmod(QFile::encodeName(m_registryDir.filePath(file)).constData(), 0644);
    chmod(QFile::encodeName(m_registryDir.path()).constData(), 0755);
    {
        UnprivilegedScope unprivileged;
        m_tree.GoDirectory(m_base);
        QTreeWidgetItem* node = Child(Root(), QStringLiteral("Locked"));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->childCount(), 0);
        EXPECT_EQ(FakeUi().MessagesShown(), QStringList{locked + QStringLiteral("/ is not available")});

        UserClicks(node);
        EXPECT_TRUE(m_clicked.isEmpty());
        EXPECT_EQ(FakeUi().MessagesShown().value(1), locked + QStringLiteral("/ is not available. Error = Permission denied"));

        m_tree.GoDirectory(locked);
        EXPECT_EQ(Root()->childCount(), 0);
        EXPECT_EQ(FakeUi().MessagesShown().value(2),
                  QStringLiteral("Failure to process files in '") + locked + QStringLiteral("' due to error 'Permission denied'"));
    }
    chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(DirTreeTest, LinksToFoldersAreFollowedOneLevelAtATime)
{
    ASSERT_EQ(symlink(".", QFile::encodeName(m_base + QStringLiteral("/loop")).constData()), 0);
    ASSERT_EQ(symlink("self", QFile::encodeName(m_base + QStringLiteral("/self")).constData()), 0);
    ASSERT_EQ(symlink("gone", QFile::encodeName(m_base + QStringLiteral("/dangling")).constData()), 0);
    m_tree.GoDirectory(m_base);
    EXPECT_EQ(Texts(Root()),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma"), QStringLiteral("loop")}));

    QTreeWidgetItem* node = Root();
    for (int depth = 0; depth < 5; ++depth) {
        node = Child(node, QStringLiteral("loop"));
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(HasOnlyPlaceholder(node));
        node->setExpanded(true);
        EXPECT_EQ(node->childCount(), 4);
    }
    EXPECT_EQ(DirTree::Key(node), m_base + QStringLiteral("/loop/loop/loop/loop/loop/"));
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
}

} // namespace
