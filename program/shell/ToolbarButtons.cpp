/*
 * Creates toolbar actions that carry their key as object name, and compares such keys.
 */
#include "program/shell/ToolbarButtons.h"

#include <QAction>
#include <QToolBar>

namespace toolbarbuttons {

QAction* Add(QToolBar& bar, const QString& key, const QString& caption, const QString& tip, const QIcon& image)
{
    QAction* action = bar.addAction(image, caption);
    action->setObjectName(key);
    // Without an explicit tip Qt would show the caption.
    action->setToolTip(tip);
    return action;
}

bool IsKey(const QString& key, const char* name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

} // namespace toolbarbuttons
