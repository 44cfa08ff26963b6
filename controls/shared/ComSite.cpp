/*
 * Answers a control's ambient questions by asking the COM host, with a default ready for each.
 */
#include "ComSite.h"

#include <QApplication>

namespace controls {

using namespace platform::com;

QVariant ComSite::Ambient(const QString& name, const QVariant& fallback) const
{
    QVariant value;
    // No site, a failed call and an empty answer all count as no answer.
    if (!m_site || FAILED(m_site->GetAmbientProperty(name, &value)) || !value.isValid()) {
        // Keeps a host's refusal from lingering as this thread's current error.
        ClearErrorInfo();
        return fallback;
    }
    return value;
}

QString ComSite::DisplayName() const
{
    return Ambient(kAmbientDisplayName, QString()).toString();
}

QFont ComSite::Font() const
{
    return Ambient(kAmbientFont, QApplication::font()).value<QFont>();
}

bool ComSite::UserMode() const
{
    return Ambient(kAmbientUserMode, true).toBool();
}

void ComSite::PropertyChanged(const QString& name)
{
    // A host that fails to take the notice does not disturb the control.
    if (m_site && FAILED(m_site->PropertyChanged(name)))
        ClearErrorInfo();
}

} // namespace controls
