#pragma once
// A control's site as the COM host hands it over: ambient properties asked by name.

#include "controls/shared/ControlSite.h"
#include "platform/com/Control.h"

namespace controls {

class ComSite : public ControlSite {
public:
    void Reset(platform::com::IControlSite* site) { m_site = platform::com::ComPtr<platform::com::IControlSite>(site); }
    bool IsSet() const { return bool(m_site); }

    QString DisplayName() const override;
    QFont Font() const override;
    bool UserMode() const override;
    void PropertyChanged(const QString& name) override;

private:
    // The host's answer, or fallback when the host has none.
    QVariant Ambient(const QString& name, const QVariant& fallback) const;

    platform::com::ComPtr<platform::com::IControlSite> m_site;
};

} // namespace controls
