/*
 * Carries calls inward to the widget through WithWidget and events outward from the widget to the
 * COM sinks through m_events.
 */
#include "JumpwireObject.h"

namespace JumpwireKit {

JumpwireObject::JumpwireObject() : ControlObject(QStringLiteral("Jumpwire")) {}

JumpwireObject::~JumpwireObject()
{
    // The widget may already be gone, which gives null here; if it lives on, it must not keep a
    // pointer to this object.
    if (Jumpwire* widget = ControlWidget())
        widget->Unadvise(this);
}

platform::com::HRESULT JumpwireObject::HyperJump(const QString& URL, qint32* result) noexcept
{
    if (!result)
        return platform::com::E_POINTER;
    return WithWidget([&](Jumpwire& widget) { *result = widget.HyperJump(URL); });
}

platform::com::HRESULT JumpwireObject::Refresh() noexcept
{
    return WithWidget([](Jumpwire& widget) { widget.Refresh(); });
}

void JumpwireObject::Connect(Jumpwire& widget)
{
    widget.Advise(this);
}

void JumpwireObject::Click()
{
    m_events.Fire(DISPID_Click, QStringLiteral("Click"));
}

void JumpwireObject::HyperJump(bool& Cancel)
{
    // Cancel travels as a one-item list so that a sink's answer can be read back from it.
    QVariantList arguments{Cancel};
    m_events.Fire(DISPID_HyperJump, QStringLiteral("HyperJump"), arguments);
    // An empty list would read as False, leaving the jump uncancelled.
    Cancel = arguments.value(0).toBool();
}

void JumpwireObject::Change()
{
    m_events.Fire(DISPID_Change, QStringLiteral("Change"));
}

void JumpwireObject::Resize()
{
    m_events.Fire(DISPID_Resize, QStringLiteral("Resize"));
}

} // namespace JumpwireKit
