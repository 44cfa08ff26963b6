/*
 * Passes each request to the site if there is one. The pointer is tested on every call because
 * ControlObject's destructor resets it while the widget may live on.
 */
#include "ControlSite.h"

#include <QApplication>
#include <QWidget>

namespace controls {

QString SiteClient::AmbientDisplayName(const QWidget& control) const
{
    return m_site ? m_site->DisplayName() : control.objectName();
}

QFont SiteClient::AmbientFont() const
{
    return m_site ? m_site->Font() : QApplication::font();
}

bool SiteClient::AmbientUserMode() const
{
    return m_site ? m_site->UserMode() : true;
}

void SiteClient::PropertyChanged(const QString& name) const
{
    if (m_site)
        m_site->PropertyChanged(name);
}

} // namespace controls
