// A small control library for the COM layer's tests: a control that shows what its host told it.

#include "ProbeControl.h"

#include "platform/com/Control.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Server.h"

#include <QLabel>
#include <QPointer>

using namespace platform::com;

namespace {

// The calls depend on an order: SetClientSite first, because every ambient value comes from
// m_site, then CreateControlWindow, because loading, saving and InitProperties use m_label.
// InitProperties gives a new control its caption, ReadProperties restores a saved one. Guarded
// wraps the code that may throw, since an exception leaving a noexcept method would end the
// process.
class Probe : public ComObject<IControl, IDispatch> {
public:
    HRESULT SetClientSite(IControlSite* site) noexcept override
    {
        m_site = ComPtr<IControlSite>(site);
        return S_OK;
    }
    HRESULT CreateControlWindow(QWidget* parent, QWidget** window) noexcept override
    {
        return Guarded(QString(), [&] {
            m_label = new QLabel(parent);
            *window = m_label;
        });
    }
    HRESULT InitProperties() noexcept override
    {
        return Guarded(QString(), [&] { m_caption = Ambient(kAmbientDisplayName).toString(); m_label->setText(m_caption); });
    }
    HRESULT ReadProperties(const PropertyBag& bag) noexcept override
    {
        return Guarded(QString(), [&] {
            // WriteProperties passes the same ambient values as defaults. A caption equal to the
            // display name is therefore not saved, and on loading it takes whatever name the host
            // gives then.
            m_caption = bag.ReadProperty(QStringLiteral("Caption"), Ambient(kAmbientDisplayName)).toString();
            m_count = bag.ReadProperty(QStringLiteral("Count"), qint32(0)).toInt();
            // Thrown before the label is touched; Guarded turns it into the failure result the
            // host receives.
            if (m_count < 0)
                throw platform::VbError(380, QStringLiteral("Probe.Count"), QStringLiteral("Illegal Property Value"));
            m_label->setText(m_caption);
            m_label->setFont(bag.ReadProperty(QStringLiteral("Font"), Ambient(kAmbientFont)).value<QFont>());
            m_label->adjustSize();
        });
    }
    HRESULT WriteProperties(PropertyBag& bag) noexcept override
    {
        return Guarded(QString(), [&] {
            bag.WriteProperty(QStringLiteral("Caption"), m_caption, Ambient(kAmbientDisplayName));
            bag.WriteProperty(QStringLiteral("Font"), m_label->font(), Ambient(kAmbientFont));
            bag.WriteProperty(QStringLiteral("Count"), m_count, qint32(0));
        });
    }
    HRESULT Advise(IEventSink* sink, quint32* cookie) noexcept override
    {
        *cookie = m_events.Advise(sink);
        return S_OK;
    }
    HRESULT Unadvise(quint32 cookie) noexcept override { return m_events.Unadvise(cookie) ? S_OK : E_INVALIDARG; }

    HRESULT Invoke(const QString& name, DispatchKind kind, QVariantList& arguments, QVariant* result) noexcept override
    {
        return Guarded(name, [&] {
            if (name == QLatin1String("UserMode") && kind == DISPATCH_PROPERTYGET) {
                *result = Ambient(kAmbientUserMode);
            } else if (name == QLatin1String("Count") && kind == DISPATCH_PROPERTYPUT) {
                m_count = arguments.value(0).toInt();
                m_site->PropertyChanged(QStringLiteral("Count"));
            } else if (name == QLatin1String("Click") && kind == DISPATCH_METHOD) {
                // HyperJump-style: the host may cancel through the by-reference argument.
                QVariantList cancel{false};
                // The list goes in by reference: a sink that sets its first element to true makes
                // the result "cancelled".
                m_events.Fire(kProbeBeforeClick, QStringLiteral("BeforeClick"), cancel);
                *result = cancel.value(0).toBool() ? QStringLiteral("cancelled") : QStringLiteral("done");
                m_events.Fire(kProbeClick, QStringLiteral("Click"));
            } else {
                // Also reached by a known name with another kind, such as reading Count.
                throw platform::VbError(438, name, UnknownMemberDescription());
            }
        });
    }

private:
    // Throws when the site reports a failure, so it may only be called inside Guarded, as its
    // callers do.
    QVariant Ambient(const QString& name)
    {
        QVariant value;
        ThrowIfFailed(m_site->GetAmbientProperty(name, &value));
        return value;
    }

    ComPtr<IControlSite> m_site;
    // Qt deletes the label along with its parent widget; QPointer then turns null instead of
    // dangling.
    QPointer<QLabel> m_label;
    QString m_caption;
    qint32 m_count = 0;
    EventSource m_events;
};

const ServerInfo& Server()
{
    // Built on the first call, which keeps it independent of the order in which globals in other
    // files are initialised.
    static const ServerInfo info{QStringLiteral("ComProbe"), kLibIdProbe, QStringLiteral("1.0"),
                                 {{kClsidProbe, kProbeProgId, &CreateInstanceOf<Probe>, true}}};
    return info;
}

} // namespace

PLATFORM_COM_SERVER_EXPORTS(Server())
