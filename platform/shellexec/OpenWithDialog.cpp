/*
 * Shows the program names in a list with the browse entry as its last row, and reports the
 * selected row. The caller reads the choice after the dialog has closed, which works because the
 * list widget lives as long as the dialog.
 */
#include "OpenWithDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

OpenWithDialog::OpenWithDialog(const QString& fileName, const QStringList& programNames, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)), m_programCount(int(programNames.size()))
{
    setObjectName(QStringLiteral("frmOpenWith"));
    setWindowTitle(QStringLiteral("Open With"));

    // The widgets are children of the dialog, which deletes them.
    auto* prompt = new QLabel(QStringLiteral("Choose the program you want to use to open this file:\n%1")
                                  .arg(QFileInfo(fileName).fileName()), this);
    prompt->setObjectName(QStringLiteral("lblPrompt"));

    m_list->setObjectName(QStringLiteral("lstPrograms"));
    m_list->addItems(programNames);
    // Must stay directly behind the names: with three of them it is row 3, equal to
    // m_programCount, which BrowseChosen relies on.
    m_list->addItem(QStringLiteral("Browse for program..."));
    // OK without a click thus takes the first program, or browsing when there are none.
    m_list->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

int OpenWithDialog::ChosenIndex() const
{
    return m_list->currentRow();
}

} // namespace platform
