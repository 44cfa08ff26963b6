#pragma once
// A window's place for a control created by ProgID. In a window design the host is a promoted widget
// (class platform::com::ControlHost, header "platform/com/ControlHost.h") named as the control instance, with
// the dynamic text properties "progID" and "propertyBag" (PropertyBag's design text); the window calls
// LoadHostedControls(this) after setting up its design. Widgets placed inside the host in the design stay
// above the control (a frame's children).

#include "platform/com/Control.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace platform::com {

class ControlHost : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kProgIdProperty = "progID";
    static constexpr const char* kPropertyBagProperty = "propertyBag";

    explicit ControlHost(QWidget* parent = nullptr);
    ~ControlHost() override;

    // Creates the control the design names and loads it from the design's bag (a new instance when the
    // design holds none). When the control cannot be created the host shows the persisted "Caption" as a
    // plain label, and the failure (error 429) stays in the thread's error record.
    HRESULT LoadFromDesign();
    HRESULT Create(const QString& progId, const PropertyBag* bag);

    IControl* Control() const { return m_control.Get(); }
    template<class I>
    ComPtr<I> ControlAs() const { return m_control ? ComPtr<IControl>(m_control).As<I>() : ComPtr<I>(); }
    QWidget* ControlWindow() const { return m_window; }
    // The label shown in place of a control that could not be created.
    QLabel* FallbackLabel() const { return m_fallback; }

    // The control's properties as it writes them (empty without a control).
    PropertyBag SaveProperties() const;

    // Ambient UserMode; true unless a designer hosts the control.
    bool UserMode() const { return m_userMode; }
    void SetUserMode(bool userMode) { m_userMode = userMode; }

signals:
    void PropertyChanged(const QString& name);
    // Every event of the control; a direct connection may change by-reference arguments.
    void ControlEvent(qint32 dispId, const QString& name, QVariantList& arguments);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();
    void ShowFallback(const PropertyBag* bag);

    ComPtr<IControl> m_control;
    ComPtr<IControlSite> m_site;
    quint32 m_cookie = 0;
    QPointer<QWidget> m_window;
    QPointer<QLabel> m_fallback;
    bool m_userMode = true;
    bool m_syncingSize = false;

    friend class HostSite;
};

// Loads every ControlHost inside the window; returns how many could not be created.
int LoadHostedControls(QWidget* window);

} // namespace platform::com
