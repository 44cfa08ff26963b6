/*
 * Builds a small modal message box and turns the way it was dismissed into one answer. ShowMessage
 * makes the window on the stack, lets the platform layer run it modally, and reads m_showAgain
 * afterwards; cmdOk_Click is the one place that sets this flag. Closing the window by its close
 * box or with Escape therefore leaves the initial false.
 */
#include "program/preview/frmMessage.h"

#include "program/common/basCommonRoutines.h"
#include "platform/ui/UiServices.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmMessage::frmMessage(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    chkIgnoreError = new QCheckBox(QStringLiteral("Do not display this message for the rest of forms"), this);
    chkIgnoreError->setObjectName(QStringLiteral("chkIgnoreError"));
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("linRule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(chkIgnoreError);
    layout->addWidget(rule);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    // The window follows its contents, so a longer wrapped message makes it taller and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    basCommonRoutines::ShowCaption(*this);
    connect(cmdOk, &QPushButton::clicked, this, &frmMessage::cmdOk_Click);
}

void frmMessage::cmdOk_Click()
{
    // Stored before accept(), since accept() ends the modal call and ShowMessage then reads the
    // flag.
    m_showAgain = !chkIgnoreError->isChecked();
    accept();
}

bool frmMessage::ShowMessage(const QString& MessageText, QWidget* owner)
{
    frmMessage window(owner);
    window.lblMessage->setText(MessageText);
    platform::Ui().ShowModal(window);
    return window.m_showAgain;
}
