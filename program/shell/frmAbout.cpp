/*
 * Builds the whole about box in its constructor, from the shared background and banner down to the
 * OK button, and then runs Form_Load. Form_Load comes last because it writes the version into a
 * label that must already exist and works on the finished window. The OK button closes the window.
 */
#include "program/shell/frmAbout.h"

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/shell/InfoWindowParts.h"
#include "program/shell/ShellAddresses.h"

#include "platform/com/ControlHost.h"
#include "platform/vb/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Takes a double because the headings use 9.75 points, which a whole point size would cut to 9.
QFont Tahoma(double points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // First of all, since the banner, the rule and the centring below read the window's size: 249
    // by 313 pixels at 96 dots per inch.
    info_window::SetDesign(*this, 3735, 4695);
    imgApplicationName = info_window::AddBanner(*this, QStringLiteral("imgApplicationName"));

    lblProductVersion = new QLabel(QStringLiteral("Version"), this);
    lblProductVersion->setObjectName(QStringLiteral("lblProductVersion"));
    lblProductVersion->setFont(Tahoma(9.75, true));
    lblProductVersion->setStyleSheet(QStringLiteral("color: #000080;"));
    lblProductVersion->setAlignment(Qt::AlignCenter);
    lblProductVersion->move(platform::TwipsToPixels(QPoint(1410, 720)));

    info_window::AddHeading(*this, QStringLiteral("lblInternet"), QStringLiteral("Internet"), Tahoma(9.75, true),
                            Qt::black, 240, 2850);
    info_window::AddLinkLabel(*this, QStringLiteral("UrlWebAddress"), shell_addresses::kWebCaption,
                              shell_addresses::kWebAddress, QStringLiteral("Tahoma,9"), 240, 3090);
    info_window::AddHeading(*this, QStringLiteral("lblEmail"), QStringLiteral("Email"), Tahoma(9.75, true), Qt::black,
                            240, 3450);
    info_window::AddLinkLabel(*this, QStringLiteral("urlEmail"), shell_addresses::kEmailCaption,
                              shell_addresses::kEmailAddress, QStringLiteral("Tahoma,9"), 240, 3690);
    // Runs after both link labels, so that each host already has its properties and place.
    platform::com::LoadHostedControls(this);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("linWhite"));
    rule->setStyleSheet(QStringLiteral("background: white;"));
    // The width is already in pixels and the thickness stays one pixel at every resolution; only
    // the top is converted.
    rule->setGeometry(0, platform::TwipsToPixelsY(4125), width(), 1);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(platform::TwipsToPixels(QRect(2535, 4260, 1065, 315)));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // Centres within the area free of task bars: 1920 by 1040 free pixels and a window of 249 by
    // 313 give 959 - 124 = 835 across and 519 - 156 = 363 down.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

void frmAbout::Form_Load()
{
    Traced(QStringLiteral("frmAbout"), QStringLiteral("Form_Load"), [&](Tracer&) {
        // Main stores major and minor in the global at start-up; "2.1" with revision 7 reads
        // "Version 2.1.7".
        lblProductVersion->setText(QStringLiteral("Version ") + g_sApplicationVersion + QLatin1Char('.') +
                                   QString::number(App().Revision()));
        // The label was sized for shorter text; its left edge stays, so it grows to the right.
        lblProductVersion->adjustSize();
        basCommonRoutines::ShowCaption(*this);
        basCommonRoutines::ForceForegroundWindow(this);
        basCommonRoutines::AddSystemMenu(*this);
    });
}

void frmAbout::cmdOK_Click() { close(); }
