#pragma once
// The COM side of a control library's control: the host's IControl (site, window, persistence, event
// sinks) and the late-bound IDispatch, over a widget that knows nothing of COM. The widget class offers
// SetSite, InitProperties, ReadProperties and WriteProperties, and declares its automation properties
// as Q_PROPERTYs.

#include "controls/shared/ComSite.h"
#include "platform/com/Control.h"
#include "platform/com/Dispatch.h"

#include <QMetaProperty>
#include <QPointer>

namespace controls {

template<class Widget, class Interface>
class ControlObject : public platform::com::ComObject<platform::com::IControl, Interface> {
public:
    using HRESULT = platform::com::HRESULT;

    HRESULT SetClientSite(platform::com::IControlSite* site) noexcept override
    {
        m_site.Reset(site);
        return platform::com::S_OK;
    }
    HRESULT CreateControlWindow(QWidget* parent, QWidget** window) noexcept override
    {
        if (!window)
            return platform::com::E_POINTER;
        *window = nullptr;
        return platform::com::Guarded(m_source, [&]() -> HRESULT {
            if (m_widget)
                return platform::com::E_UNEXPECTED;
            m_widget = new Widget(parent);
            m_widget->SetSite(&m_site);
            Connect(*m_widget);
            *window = m_widget;
            return platform::com::S_OK;
        });
    }
    HRESULT InitProperties() noexcept override
    {
        return WithWidget([](Widget& widget) { widget.InitProperties(); });
    }
    HRESULT ReadProperties(const platform::com::PropertyBag& bag) noexcept override
    {
        return WithWidget([&bag](Widget& widget) { widget.ReadProperties(bag); });
    }
    HRESULT WriteProperties(platform::com::PropertyBag& bag) noexcept override
    {
        return WithWidget([&bag](Widget& widget) { widget.WriteProperties(bag); });
    }
    HRESULT Advise(platform::com::IEventSink* sink, quint32* cookie) noexcept override
    {
        if (!sink || !cookie)
            return platform::com::E_POINTER;
        *cookie = m_events.Advise(sink);
        return platform::com::S_OK;
    }
    HRESULT Unadvise(quint32 cookie) noexcept override
    {
        return m_events.Unadvise(cookie) ? platform::com::S_OK : platform::com::E_INVALIDARG;
    }

    // The widget's own properties by name, without regard to case; methods are reached early-bound only.
    HRESULT Invoke(const QString& name, platform::com::DispatchKind kind, QVariantList& arguments,
                   QVariant* result) noexcept override
    {
        return WithWidget([&](Widget& widget) {
            const QMetaObject& meta = *widget.metaObject();
            for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
                const QMetaProperty property = meta.property(i);
                if (QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                if (kind == platform::com::DISPATCH_PROPERTYGET && result) {
                    *result = property.read(&widget);
                    return;
                }
                if (kind == platform::com::DISPATCH_PROPERTYPUT && arguments.size() == 1 && property.isWritable()) {
                    if (!property.write(&widget, arguments.first()))
                        throw platform::VbError(platform::vbErrTypeMismatch, m_source);
                    return;
                }
                break;
            }
            throw platform::VbError(438, m_source, platform::com::UnknownMemberDescription());
        });
    }

protected:
    explicit ControlObject(QString source) : m_source(std::move(source)) {}
    ~ControlObject() override
    {
        if (m_widget)
            m_widget->SetSite(nullptr);
    }

    // Hooks the widget's events to the sinks; called once the window exists.
    virtual void Connect(Widget& widget) { Q_UNUSED(widget); }

    // Runs a member on the widget; fails when the host has not made the window yet or has destroyed it.
    template<class Body>
    HRESULT WithWidget(Body&& body) noexcept
    {
        return platform::com::Guarded(m_source, [&]() -> HRESULT {
            if (!m_widget)
                return platform::com::E_UNEXPECTED;
            body(*m_widget);
            return platform::com::S_OK;
        });
    }
    template<class T, class Getter>
    HRESULT Get(T* value, Getter getter) noexcept
    {
        if (!value)
            return platform::com::E_POINTER;
        return WithWidget([&](Widget& widget) { *value = static_cast<T>((widget.*getter)()); });
    }
    template<class Setter, class T>
    HRESULT Put(Setter setter, const T& value) noexcept
    {
        return WithWidget([&](Widget& widget) { (widget.*setter)(value); });
    }

    Widget* ControlWidget() const { return m_widget; }

    platform::com::EventSource m_events;

private:
    const QString m_source;
    ComSite m_site;
    QPointer<Widget> m_widget;
};

} // namespace controls
