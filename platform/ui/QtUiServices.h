/*
 * Carries the calls of the UiServices interface to Qt's dialogs, clock, sleep and cursor
 * functions. The pointer last set is the only state, so the dialog calls do not depend on one
 * another.
 */
#pragma once

#include "platform/ui/UiServices.h"

namespace platform {

// The real services, on Qt's dialogs.
class QtUiServices : public UiServices {
public:
    MsgBoxResult MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) override;
    FileDialogResult FileDialog(const FileDialogRequest& request, QWidget* parent) override;
    QString BrowseForFolder(const QString& title, const QString& initialDir, QWidget* parent) override;
    bool PrintDialog(QPrinter& printer, int lastPage, QWidget* parent) override;
    bool PageSetupDialog(QPrinter& printer, QWidget* parent) override;
    bool FontDialog(QFont& font, QColor& color, QWidget* parent) override;
    bool ColorDialog(QColor& color, QWidget* parent) override;
    int ShowModal(QDialog& dialog) override;
    void Beep() override;
    void Sleep(int milliseconds) override;
    QDateTime Now() override;
    void SetMousePointer(int pointer) override;
    int CurrentMousePointer() const override;

private:
    // The value last asked for, which tells SetMousePointer whether there is a cursor to take off.
    // Qt's override cursor belongs to the whole application, so a second object would keep a
    // separate record of it.
    int m_pointer = vbDefault;
};

// "Text files|*.txt|All|*.*" as Qt name filters ("Text files (*.txt)", "All (*.*)").
QStringList QtNameFilters(const QString& platformFilter);

} // namespace platform
