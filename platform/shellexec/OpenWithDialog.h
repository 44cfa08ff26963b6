#pragma once
// The Open With chooser: the programs registered for a file's type, and "Browse for program...".

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace platform {

class OpenWithDialog : public QDialog {
    Q_OBJECT
public:
    OpenWithDialog(const QString& fileName, const QStringList& programNames, QWidget* parent = nullptr);

    // Row of the chosen entry; programNames.size() is "Browse for program...", -1 none.
    int ChosenIndex() const;
    bool BrowseChosen() const { return ChosenIndex() == m_programCount; }

private:
    QListWidget* m_list;
    int m_programCount;
};

} // namespace platform
