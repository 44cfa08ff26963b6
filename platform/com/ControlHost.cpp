/*
 * Creates a control from a ProgID inside a widget, answers its ambient questions through a site
 * object, and lets the widget and the control's window follow each other's size. Create runs in a
 * fixed order: class lookup, instance, site, window, event sink, then properties. A failure at any
 * step leads to a caption label if the bag holds a caption. Release undoes the sequence, both
 * before a new Create and on destruction.
 */
#include "platform/com/ControlHost.h"

#include "platform/com/Activation.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QResizeEvent>

namespace platform::com {

// The host's answers to its control; outlives neither the control's need nor the host (a gone host
// answers nothing).
class HostSite : public ComObject<IControlSite> {
public:
    explicit HostSite(ControlHost* host) : m_host(host) {}

    HRESULT GetAmbientProperty(const QString& name, QVariant* value) noexcept override
    {
        if (!value)
            return E_POINTER;
        return Guarded(name, [&]() -> HRESULT {
            if (!m_host)
                return E_UNEXPECTED;
            if (name.compare(kAmbientDisplayName, Qt::CaseInsensitive) == 0)
                *value = m_host->objectName();
            else if (name.compare(kAmbientFont, Qt::CaseInsensitive) == 0)
                *value = m_host->font();
            else if (name.compare(kAmbientUserMode, Qt::CaseInsensitive) == 0)
                *value = m_host->UserMode();
            else
                return E_INVALIDARG;
            return S_OK;
        });
    }

    HRESULT PropertyChanged(const QString& name) noexcept override
    {
        return Guarded(name, [&] {
            if (m_host)
                emit m_host->PropertyChanged(name);
        });
    }

private:
    QPointer<ControlHost> m_host;
};

ControlHost::ControlHost(QWidget* parent) : QWidget(parent) {}

ControlHost::~ControlHost()
{
    Release();
}

void ControlHost::Release()
{
    // ControlAs hands out further references, so the control may live on after Reset; it is cut
    // off from the sink and the site first.
    if (m_control) {
        if (m_cookie)
            m_control->Unadvise(m_cookie);
        m_control->SetClientSite(nullptr);
    }
    m_cookie = 0;
    m_control.Reset();
    m_site.Reset();
    // A QPointer reads null once its widget was deleted elsewhere, and deleting null does nothing.
    delete m_window.data();
    delete m_fallback.data();
}

HRESULT ControlHost::LoadFromDesign()
{
    const QString progId = property(kProgIdProperty).toString();
    // An unset property gives an invalid QVariant, which selects InitProperties; a property that
    // is set but empty still goes through ReadProperties.
    const QVariant bagText = property(kPropertyBagProperty);
    const PropertyBag bag = PropertyBag::FromDesignText(bagText.toString());
    return Create(progId, bagText.isValid() ? &bag : nullptr);
}

HRESULT ControlHost::Create(const QString& progId, const PropertyBag* bag)
{
    Release();
    CLSID clsid;
    HRESULT hr = CLSIDFromString(progId, &clsid);
    if (FAILED(hr)) {
        // The lookup's own code gives way to error 429 (0x1AD), so the caller gets 0x800A01AD.
        hr = SetErrorInfo(kErrCannotCreateObject, progId,
                          StandardErrorDescription(kErrCannotCreateObject) + QStringLiteral(" (class not registered)"));
        ShowFallback(bag);
        return hr;
    }
    hr = CoCreateInstance(clsid, IControl::iid, m_control.PutVoid());
    if (FAILED(hr)) {
        ShowFallback(bag);
        return hr;
    }
    m_site = MakeInterface<IControlSite, HostSite>(this);
    QWidget* window = nullptr;
    // The sink is counted and may outlive the host if the control keeps it, so the lambda holds a
    // guarded pointer instead of this.
    QPointer<ControlHost> self(this);
    ComPtr<IEventSink> sink = MakeEventSink([self](qint32 dispId, const QString& name, QVariantList& arguments) {
        if (self)
            emit self->ControlEvent(dispId, name, arguments);
    });
    hr = m_control->SetClientSite(m_site.Get());
    if (SUCCEEDED(hr))
        hr = m_control->CreateControlWindow(this, &window);
    if (SUCCEEDED(hr)) {
        m_window = window;
        if (m_window) {
            m_window->setGeometry(rect());
            // A new child widget is stacked on top of its siblings, so without this the control
            // would cover the widgets the design placed in the host.
            m_window->lower();
            // Installed before the properties are read, so that a resize the control makes while
            // loading already reaches eventFilter.
            m_window->installEventFilter(this);
            m_window->show();
        }
        hr = m_control->Advise(sink.Get(), &m_cookie);
    }
    if (SUCCEEDED(hr))
        hr = bag ? m_control->ReadProperties(*bag) : m_control->InitProperties();
    // A control that sized itself to its content while loading gives the host its size.
    if (SUCCEEDED(hr) && m_window && m_window->size() != size())
        resize(m_window->size());
    if (FAILED(hr)) {
        // Release calls into the control, which may overwrite the thread's error record, so the
        // failure is taken out first and put back after the cleanup.
        const std::optional<ErrorInfo> failure = TakeErrorInfo();
        Release();
        ShowFallback(bag);
        if (failure)
            return SetErrorInfo(failure->Number, failure->Source, failure->Description);
    }
    return hr;
}

void ControlHost::ShowFallback(const PropertyBag* bag)
{
    if (!bag || !bag->Contains(QStringLiteral("Caption")))
        return;
    m_fallback = new QLabel(this);
    m_fallback->setObjectName(objectName() + QStringLiteral("_Caption"));
    m_fallback->setText(bag->ReadProperty(QStringLiteral("Caption"), QString()).toString());
    m_fallback->setFont(bag->ReadProperty(QStringLiteral("Font"), font()).value<QFont>());
    m_fallback->setGeometry(rect());
    m_fallback->lower();
    m_fallback->show();
}

PropertyBag ControlHost::SaveProperties() const
{
    PropertyBag bag;
    // A failure leaves as a VbError, so the caller does not receive a partly filled bag.
    if (m_control)
        ThrowIfFailed(m_control->WriteProperties(bag));
    return bag;
}

void ControlHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_fallback)
        m_fallback->resize(size());
    // The flag makes eventFilter ignore the resize made here. If the host becomes 200x50 but a
    // label insists on 120x20, the host then takes 120x20, and its next resizeEvent finds both
    // sizes equal and stops.
    if (m_window && !m_syncingSize && m_window->size() != size()) {
        m_syncingSize = true;
        m_window->resize(size());
        m_syncingSize = false;
        // The control may keep a size of its own (a label sizes itself to its caption).
        if (m_window && m_window->size() != size())
            resize(m_window->size());
    }
}

bool ControlHost::eventFilter(QObject* watched, QEvent* event)
{
    // Handles a resize the control made by itself: the host takes over the window's size, and the
    // flag keeps the host's resizeEvent from resizing the window in turn. The event is still
    // passed on to the window.
    if (watched == m_window && event->type() == QEvent::Resize && !m_syncingSize && m_window->size() != size()) {
        m_syncingSize = true;
        resize(m_window->size());
        m_syncingSize = false;
    }
    return QWidget::eventFilter(watched, event);
}

int LoadHostedControls(QWidget* window)
{
    int failures = 0;
    for (ControlHost* host : window->findChildren<ControlHost*>()) {
        if (FAILED(host->LoadFromDesign())) {
            // Only the count is reported; a record left behind could be taken for the error of a
            // later call.
            ClearErrorInfo();
            ++failures;
        }
    }
    return failures;
}

} // namespace platform::com
