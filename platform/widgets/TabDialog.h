#pragma once
// The tabbed dialog control: pages of controls, the current page as Tab (from 0) and a Click event on
// every change of page, by the user or the program. In a window design: a promoted QTabWidget
// (platform::TabDialog, header "platform/widgets/TabDialog.h").

#include <QTabWidget>

namespace platform {

class TabDialog : public QTabWidget {
    Q_OBJECT
    Q_PROPERTY(int Tab READ Tab WRITE SetTab)

public:
    explicit TabDialog(QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    // Showing the page already shown raises no Click.
    void SetTab(int tab) { setCurrentIndex(tab); }

signals:
    void Click(int previousTab);

private:
    int m_shown = -1;
};

} // namespace platform
