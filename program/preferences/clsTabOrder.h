#pragma once
// An ordered list of a window's controls that, applied, numbers their tab positions in list order,
// enables them and gives the focus to the list's first control (or to its selected option button).

#include <QList>
#include <QPointer>
#include <QWidget>

class clsTabOrder {
public:
    clsTabOrder() = default;
    ~clsTabOrder() { Clear(); }
    clsTabOrder(const clsTabOrder&) = delete;
    clsTabOrder& operator=(const clsTabOrder&) = delete;

    void Add(QWidget& control);
    // Takes out the entry whose control has the same name.
    void Remove(const QWidget& control);
    void Clear();
    qint32 Count() const { return qint32(m_controls.size()); }

    // Tab positions (the "TabIndex" property and the focus chain) from 0 in list order, every entry
    // enabled, then the focus: the first selected option button when the list begins with option
    // buttons, else the first entry. Entries that are gone are passed over.
    void SetTabOrder();

private:
    QList<QPointer<QWidget>> m_controls;
};
