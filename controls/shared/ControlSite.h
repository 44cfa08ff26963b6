#pragma once
// What a control sees of its host's site: the ambient properties and the ear for property changes.

#include <QFont>
#include <QString>

class QWidget;

namespace controls {

class ControlSite {
public:
    virtual ~ControlSite() = default;
    virtual QString DisplayName() const = 0;
    virtual QFont Font() const = 0;
    // True while the host runs, False in a designer.
    virtual bool UserMode() const = 0;
    virtual void PropertyChanged(const QString& name) = 0;
};

// A control's side of its site. Without a site the control stands alone: named by its object name,
// in the application font, in user mode, with nobody to tell of changes.
class SiteClient {
public:
    void SetSite(ControlSite* site) { m_site = site; }
    ControlSite* Site() const { return m_site; }

protected:
    QString AmbientDisplayName(const QWidget& control) const;
    QFont AmbientFont() const;
    bool AmbientUserMode() const;
    void PropertyChanged(const QString& name) const;

private:
    ControlSite* m_site = nullptr;
};

} // namespace controls
