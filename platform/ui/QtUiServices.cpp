/*
 * Translates the platform's style numbers, filter strings and 1-based indexes into Qt dialogs, and
 * their outcomes back. Ui() gives the installed services, or a shared Qt object built on its first
 * call. The dialogs run modally, so a call returns only once the user has answered. Out parameters
 * and results are filled on acceptance. Only the mouse pointer is remembered between calls.
 */
#include "platform/ui/QtUiServices.h"

#include "platform/vb/OutOfMemory.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QThread>

namespace platform {

namespace {

UiServices* g_installed = nullptr;

struct ButtonSpec {
    QMessageBox::StandardButton Button;
    MsgBoxResult Result;
};

// The low three bits choose the set: style 36 (32 + 4) gives Yes and No. The order matters, since
// MsgBox picks the default button by its index here.
QList<ButtonSpec> ButtonsOf(int style)
{
    switch (style & 0x7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// The icon is one number in bits 4 to 6, not separate flags: 48 is vbExclamation, not vbCritical
// with vbQuestion.
QMessageBox::Icon IconOf(int style)
{
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

UiServices& Ui()
{
    static QtUiServices qtServices;
    return g_installed ? *g_installed : qtServices;
}

void SetUiServices(UiServices* services)
{
    g_installed = services;
}

// Takes the parts in pairs and drops a last one without a partner, so an empty text gives no
// filters. "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log)" and "All (*)".
QStringList QtNameFilters(const QString& platformFilter)
{
    const QStringList parts = platformFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file on the platform; here it would skip names without a dot.
        patterns.replace(QLatin1String("*.*"), QLatin1String("*"));
        // Both places are filled in one call, so a "%2" inside a description is left as it is.
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

MsgBoxResult QtUiServices::MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent)
{
    // Prompts carry the platform's line ends; a lone CR breaks the line there too.
    QString text = prompt;
    // CR LF goes first; the other way round each pair would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(IconOf(style), title, text, QMessageBox::NoButton, parent);
    const QList<ButtonSpec> buttons = ButtonsOf(style);
    for (const ButtonSpec& button : buttons)
        box.addButton(button.Button);
    // vbDefaultButton2 (256) gives 1 and vbDefaultButton3 (512) gives 2. An index beyond the
    // buttons shown, such as 2 with Yes and No, sets no default.
    const int defaultIndex = (style >> 8) & 0x3;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].Button);
    if (style & vbSystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Has to be a named object: it lives until the function returns and so spans exec(), where an
    // unnamed temporary would be gone before it.
    const OutOfMemoryEndsWork::Outside modal;
    const int clicked = box.exec();
    for (const ButtonSpec& button : buttons) {
        if (button.Button == clicked)
            return button.Result;
    }
    // Closing the box counts as its cancelling button, or its only one.
    return buttons.size() == 1 ? buttons.front().Result : vbCancel;
}

FileDialogResult QtUiServices::FileDialog(const FileDialogRequest& request, QWidget* parent)
{
    QFileDialog dialog(parent, request.Title, request.InitialDir);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Several files can be chosen only when opening; a save request ignores MultiSelect.
    if (request.MultiSelect && !request.Save)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode(request.Save || !request.FileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.OverwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(request.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // Index 2 selects filters[1]; 0 or less selects the first, and so does an index past the
        // end.
        dialog.selectNameFilter(filters.value(qMax(0, request.FilterIndex - 1), filters.front()));
    }
    if (!request.DefaultExt.isEmpty())
        dialog.setDefaultSuffix(request.DefaultExt);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    FileDialogResult result;
    // Cancelling returns the untouched result: Accepted false, no names, FilterIndex 1.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.Accepted = true;
    result.FileNames = dialog.selectedFiles();
    result.FileName = result.FileNames.front();
    // Back to counting from 1. A filter not found in the list gives -1, raised to 0, so the result
    // is 1, also when no filters were given.
    result.FilterIndex = qMax(0, int(filters.indexOf(dialog.selectedNameFilter()))) + 1;
    return result;
}

QString QtUiServices::BrowseForFolder(const QString& title, const QString& initialDir, QWidget* parent)
{
    return QFileDialog::getExistingDirectory(parent, title, initialDir);
}

bool QtUiServices::PrintDialog(QPrinter& printer, int lastPage, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    // Without a known last page the range is left as Qt sets it.
    if (lastPage > 0)
        dialog.setMinMax(1, lastPage);
    return dialog.exec() == QDialog::Accepted;
}

bool QtUiServices::PageSetupDialog(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtUiServices::FontDialog(QFont& font, QColor& color, QWidget* parent)
{
    // Qt's font dialog offers no colour: the colour given comes back unchanged.
    Q_UNUSED(color);
    bool accepted = false;
    // The flag tells confirming from cancelling; the returned font alone cannot, as cancelling
    // hands back the initial one.
    const QFont chosen = QFontDialog::getFont(&accepted, font, parent);
    if (accepted)
        font = chosen;
    return accepted;
}

bool QtUiServices::ColorDialog(QColor& color, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(color, parent);
    // Qt reports a cancelled dialog as an invalid colour, which must not overwrite the caller's.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

int QtUiServices::ShowModal(QDialog& dialog)
{
    // Spans the dialog's whole run, as in MsgBox.
    const OutOfMemoryEndsWork::Outside modal;
    return dialog.exec();
}

void QtUiServices::Beep()
{
    QApplication::beep();
}

void QtUiServices::Sleep(int milliseconds)
{
    // Negative values must not reach the cast, which would turn them into an enormous wait. The
    // calling thread is blocked meanwhile.
    if (milliseconds > 0)
        QThread::msleep(ulong(milliseconds));
}

QDateTime QtUiServices::Now()
{
    return QDateTime::currentDateTime();
}

// Qt keeps override cursors on a stack, so the previous one is popped before the next is pushed.
// From vbHourglass to vbArrow is one pop and one push; going on to vbDefault only pops.
void QtUiServices::SetMousePointer(int pointer)
{
    // Asking twice for the hourglass pushes one cursor, so a single return to vbDefault takes it
    // off.
    if (pointer == m_pointer)
        return;
    if (m_pointer != vbDefault)
        QApplication::restoreOverrideCursor();
    m_pointer = pointer;
    if (pointer == vbHourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer == vbArrow)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

int QtUiServices::CurrentMousePointer() const
{
    return m_pointer;
}

} // namespace platform
