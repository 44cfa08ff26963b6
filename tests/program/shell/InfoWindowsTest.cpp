/*
 * Builds the splash and about windows on the program fixture and checks what a user sees of them:
 * banner, texts, link addresses, window flags and the moment they go away. The tests reach
 * controls through public members or by object name, and share two helpers, one for a hosted
 * link's address and one for the banner's size and place. An empty Reports() at the end of a test
 * means that building the window reported no error.
 */
#include "program/common/Globals.h"
#include "program/shell/frmAbout.h"
#include "program/shell/frmSplash.h"

#include "tests/program/common/ProgramTestFixture.h"

#include "platform/com/ControlHost.h"
#include "platform/vb/Twips.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

using InfoWindowsTest = program_test::ProgramTestFixture;

// The address a hosted link label opens, as the created control keeps it.
QString LinkTarget(QWidget& window, const QString& name)
{
    auto* host = window.findChild<platform::com::ControlHost*>(name);
    if (!host || !host->Control())
        return QStringLiteral("<no control>");
    return host->SaveProperties().ReadProperty(QStringLiteral("URL"), QString()).toString();
}

void ExpectBannerCentredAtTheTop(QWidget& window, const QString& name)
{
    auto* banner = window.findChild<QLabel*>(name);
    // A failed ASSERT leaves this helper, not the test that called it, which goes on with its next
    // line.
    ASSERT_NE(banner, nullptr);
    ASSERT_FALSE(banner->pixmap().isNull());
    EXPECT_EQ(banner->pixmap().size(), QSize(216, 36));
    EXPECT_EQ(banner->x(), (window.width() - banner->width()) / 2);
    // 150 twips are 10 pixels at 96 dpi, as an inch has 1440 twips.
    EXPECT_EQ(banner->y(), platform::TwipsToPixelsY(150));
}

TEST_F(InfoWindowsTest, SplashShowsBannerNoticeAndTheMakersLinks)
{
    frmSplash splash;

    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.objectName(), QStringLiteral("frmSplash"));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    ExpectBannerCentredAtTheTop(splash, QStringLiteral("imgApplicationNAme"));
    const QStringList sentences = splash.lblNotice->text().split(QLatin1Char('\n'));
    ASSERT_EQ(sentences.size(), 2);
    EXPECT_TRUE(sentences[0].contains(QStringLiteral("protected")));
    EXPECT_TRUE(sentences[1].contains(QStringLiteral("penalties")));
    EXPECT_TRUE(LinkTarget(splash, QStringLiteral("UrlWebAddress")).startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(LinkTarget(splash, QStringLiteral("urlEmail")).startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(InfoWindowsTest, TheSplashGivesWayToAMessageOrDialogThatWaitsForTheUser)
{
    frmSplash splash;
    QWidget plainWindow;
    plainWindow.show();
    // A window that is not modal leaves the splash up.
    EXPECT_TRUE(splash.isVisible());

    QDialog message;
    message.setModal(true);
    message.show();
    EXPECT_FALSE(splash.isVisible());
    message.hide();
    // Hiding the dialog must not bring the splash back.
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(InfoWindowsTest, AboutBoxShowsTheFullVersionUnderTheShortCaption)
{
    // Set before the form is built, because the texts are checked without a call to show().
    g_sApplicationVersion = QStringLiteral("1.2");
    frmAbout about;

    EXPECT_EQ(about.lblProductVersion->text(), QStringLiteral("Version 1.2.42"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Quillery 1.2"));
    EXPECT_FALSE(about.windowIcon().isNull());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    ExpectBannerCentredAtTheTop(about, QStringLiteral("imgApplicationName"));
    EXPECT_TRUE(LinkTarget(about, QStringLiteral("UrlWebAddress")).startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(LinkTarget(about, QStringLiteral("urlEmail")).startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(InfoWindowsTest, AboutBoxClosesOnOK)
{
    frmAbout about;
    about.show();
    about.cmdOK->click();
    EXPECT_FALSE(about.isVisible());
}

} // namespace
