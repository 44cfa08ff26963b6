/*
 * Shows an error report in a fixed-size dialog and passes it to the mail program. The constructor
 * prepares the widgets and the link, and Form_Load fills the notice and the recipient.
 * SetErrDetails then adds the report and takes the subject from LastReportCaption, so that caption
 * must be set before the call. Sending reads the fields as they stand at the click, edits
 * included.
 */
#include "errortrace/frmErrorDisplay.h"

#include "errortrace/FaultwiseSettings.h"
#include "errortrace/MailLink.h"
#include "errortrace/ReportText.h"
#include "errortrace/ui_frmErrorDisplay.h"
#include "platform/com/ControlHost.h"
#include "platform/shellexec/ShellServices.h"

#include <QStyle>

namespace faultwise {

frmErrorDisplay::frmErrorDisplay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frmErrorDisplay>())
{
    ui->setupUi(this);
    // Must follow setupUi, which gives the dialog the size that is frozen here.
    setFixedSize(size());
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxCritical));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    ui->lblInstructions->setFont(verdana);
    ui->txtTo->setFont(verdana);
    // The link's address is the library's setting, not the design's.
    QVariant bag = ui->Jumpwire1->property(platform::com::ControlHost::kPropertyBagProperty);
    // Appended as one more "URL=" line, so the design's other entries stay. It comes before
    // LoadHostedControls so that the address is in the bag when the controls are loaded.
    ui->Jumpwire1->setProperty(platform::com::ControlHost::kPropertyBagProperty,
                               bag.toString() + QStringLiteral("URL=") + kWebSiteUrl + QLatin1Char('\n'));
    platform::com::LoadHostedControls(this);
    connect(ui->cmdSend, &QPushButton::clicked, this, &frmErrorDisplay::cmdSend_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
frmErrorDisplay::~frmErrorDisplay() = default;

void frmErrorDisplay::Form_Load()
{
    ui->lblInstructions->setText(
        QStringLiteral("An unexpected application error has occured. Please click on the Send Email button to email it "
                       "to Brellwick2000 so that the error can be resolved in the future upgrades. Meanwhile please "
                       "visit our web site to ensure that you are using the latest version of the software. ") +
        QStringLiteral("\n\nThank you."));
    ui->txtTo->setText(kSupportAddress);
}

void frmErrorDisplay::SetErrDetails(const QString& text)
{
    // replace() works in place, so it is given a copy of the const argument.
    ui->txtBody->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ui->txtSubject->setText(QStringLiteral("Application Error: ") + LastReportCaption());
}

void frmErrorDisplay::cmdSend_Click()
{
    // A refused hand-over shows nothing: the report stays on screen to be copied.
    platform::Shell().ShellOpen(MailLink(ui->txtTo->text(), ui->txtSubject->text(), ui->txtBody->toPlainText()));
}

} // namespace faultwise
