/*
 * Builds a frameless window that stays on top of the others, and shows it from its own
 * constructor. The constructor adds a banner, a notice and two captioned links, loads the hosted
 * controls and centres the window. Form_Load then fills in the notice, brings the window to the
 * front and starts watching the application's events. From that moment eventFilter hides the
 * window as soon as a modal window is shown.
 */
#include "program/shell/frmSplash.h"

#include "program/common/basCommonRoutines.h"
#include "program/shell/InfoWindowParts.h"
#include "program/shell/ShellAddresses.h"

#include "platform/com/ControlHost.h"
#include "platform/vb/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowIcon(basMain::GetApplicationIcon());
    info_window::SetDesign(*this, 3510, 4485);
    imgApplicationNAme = info_window::AddBanner(*this, QStringLiteral("imgApplicationNAme"));

    lblNotice = new QLabel(this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    // The layout is given in twips; at 15 twips to the pixel the notice is 225 by 101 pixels at
    // (6, 80).
    lblNotice->setGeometry(platform::TwipsToPixels(QRect(90, 1200, 3375, 1515)));
    lblNotice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNotice->setWordWrap(true);
    lblNotice->setAttribute(Qt::WA_TranslucentBackground);

    QFont heading = font();
    heading.setBold(true);
    info_window::AddHeading(*this, QStringLiteral("lblInternet"), QStringLiteral("Internet"), heading, Qt::red, 90, 2850);
    info_window::AddLinkLabel(*this, QStringLiteral("UrlWebAddress"), shell_addresses::kWebCaption,
                              shell_addresses::kWebAddress, QStringLiteral("Tahoma,9"), 90, 3090);
    info_window::AddHeading(*this, QStringLiteral("lblEmail"), QStringLiteral("Email"), heading, Qt::red, 90, 3450);
    info_window::AddLinkLabel(*this, QStringLiteral("urlEmail"), shell_addresses::kEmailCaption,
                              shell_addresses::kEmailAddress, QStringLiteral("Tahoma,9"), 90, 3690);
    // A link that cannot be created shows its caption; the splash still stands.
    platform::com::LoadHostedControls(this);

    // rect().center() is relative to the window itself, so taking it from the screen's centre
    // leaves the top left corner to move to. Without a primary screen the window keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Comes last because it shows the window, whose children and position must be set by then.
    Form_Load();
}

void frmSplash::Form_Load()
{
    lblNotice->setText(
        QStringLiteral("This program is protected by copyright law and international treaties.\n"
                       "Unauthorised reproduction or distribution of this program, or any part of it, may result in "
                       "civil and criminal penalties."));
    show();
    raise();
    basCommonRoutines::ForceForegroundWindow(this);
    // Installed on the application, not on one widget, so that windows created later are seen too.
    qApp->installEventFilter(this);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // The splash stays on top of every window: a message or dialog that comes up during start-up would
    // stand under it, waiting for an answer the user cannot give. The splash gives way for good.
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal())
            hide();
    }
    // The base class returns false, so the event still reaches its receiver.
    return QWidget::eventFilter(watched, event);
}
