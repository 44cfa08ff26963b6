#pragma once
// The error report window: a fixed notice, recipient, subject and the editable report, with
// "Send Email" handing it to the mail program and a link label to the maker's web site.

#include <QDialog>
#include <memory>

namespace Ui {
class frmErrorDisplay;
}

namespace faultwise {

class frmErrorDisplay : public QDialog {
    Q_OBJECT

public:
    explicit frmErrorDisplay(QWidget* parent = nullptr);
    ~frmErrorDisplay() override;

    // Fills the message and the subject line (from the latest report's caption).
    void SetErrDetails(const QString& text);

private:
    void Form_Load();
    void cmdSend_Click();

    std::unique_ptr<Ui::frmErrorDisplay> ui;
};

} // namespace faultwise
