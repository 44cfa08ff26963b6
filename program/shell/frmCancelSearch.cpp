/*
 * Builds a frameless tool window over the main window whose single button only raises the owner's
 * cancel flag through SetCancelSearch; the window neither stops the search nor closes itself.
 */
#include "program/shell/frmCancelSearch.h"

#include "platform/vb/Twips.h"
#include "program/shell/frmMain.h"

#include <QPushButton>
#include <QVBoxLayout>

frmCancelSearch::frmCancelSearch(frmMain& owner)
    : QWidget(&owner, Qt::Tool | Qt::FramelessWindowHint), cmdCancelSearch(new QPushButton(QStringLiteral("Cancel Search"), this))
{
    setObjectName(QStringLiteral("frmCancelSearch"));
    setCursor(Qt::BusyCursor);
    cmdCancelSearch->setObjectName(QStringLiteral("cmdCancelSearch"));
    cmdCancelSearch->setFont(QFont(QStringLiteral("Tahoma"), 8));
    cmdCancelSearch->setDefault(true);
    cmdCancelSearch->setAutoDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cmdCancelSearch);
    resize(platform::TwipsToPixels(QSize(1710, 585)));
    const QRect frame = owner.frameGeometry();
    // Needs the resize above: taking half this window's own size from the owner's centre gives the
    // top left corner.
    move(frame.center() - rect().center());
    connect(cmdCancelSearch, &QPushButton::clicked, &owner, [&owner] { owner.SetCancelSearch(true); });
}
