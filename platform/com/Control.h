#pragma once
// ActiveX-style controls: the control's interface for its host, the host's site that answers ambient
// properties and hears of property changes, and event sinks.

#include "platform/com/PropertyBag.h"
#include "platform/com/Unknown.h"

#include <QMap>
#include <QVariantList>
#include <functional>

class QWidget;

namespace platform::com {

// Ambient property names a site answers.
inline const QString kAmbientDisplayName = QStringLiteral("DisplayName");  // the instance's name ("Jumpwire1")
inline const QString kAmbientFont = QStringLiteral("Font");                // the host window's font (QFont)
inline const QString kAmbientUserMode = QStringLiteral("UserMode");        // true while the host runs, false in a designer

struct IControlSite : IUnknown {
    static constexpr IID iid{0xA08BB63C, 0xC491, 0x41E6, {0xB0, 0x03, 0x66, 0x88, 0x75, 0x01, 0xEA, 0x09}};
    using BaseInterface = IUnknown;

    // Names compare without regard to case; an unknown one fails with E_INVALIDARG.
    virtual HRESULT GetAmbientProperty(const QString& name, QVariant* value) noexcept = 0;
    // The control tells that a persisted property changed, under its persisted name.
    virtual HRESULT PropertyChanged(const QString& name) noexcept = 0;
};

struct IEventSink : IUnknown {
    static constexpr IID iid{0x8CAC5F94, 0x8191, 0x463C, {0xBF, 0xB3, 0xFE, 0x0C, 0xCF, 0x05, 0xAD, 0xCD}};
    using BaseInterface = IUnknown;

    // Arguments passed by reference may be changed by the sink (a Cancel flag).
    virtual HRESULT OnEvent(qint32 dispId, const QString& name, QVariantList& arguments) noexcept = 0;
};

struct IControl : IUnknown {
    static constexpr IID iid{0x4FA37CDE, 0x8082, 0x44BF, {0xB6, 0xA4, 0xC9, 0xEB, 0x44, 0x8D, 0xD5, 0xA0}};
    using BaseInterface = IUnknown;

    // First of all (the site is kept as a counted reference; null lets it go).
    virtual HRESULT SetClientSite(IControlSite* site) noexcept = 0;
    // Second: the control makes its window as a child of parent, which owns it from then on.
    virtual HRESULT CreateControlWindow(QWidget* parent, QWidget** window) noexcept = 0;
    // Then one of: a new instance, or loading from the host's design.
    virtual HRESULT InitProperties() noexcept = 0;
    virtual HRESULT ReadProperties(const PropertyBag& bag) noexcept = 0;
    // Saving into the host's design.
    virtual HRESULT WriteProperties(PropertyBag& bag) noexcept = 0;

    virtual HRESULT Advise(IEventSink* sink, quint32* cookie) noexcept = 0;
    virtual HRESULT Unadvise(quint32 cookie) noexcept = 0;
};

// A control's list of connected sinks.
class EventSource {
public:
    quint32 Advise(IEventSink* sink);
    bool Unadvise(quint32 cookie);
    // Calls every sink in the order connected; a sink's failure does not stop the others.
    void Fire(qint32 dispId, const QString& name, QVariantList& arguments);
    void Fire(qint32 dispId, const QString& name);

private:
    QMap<quint32, ComPtr<IEventSink>> m_sinks;
    quint32 m_nextCookie = 1;
};

// A sink that calls a function.
ComPtr<IEventSink> MakeEventSink(std::function<void(qint32 dispId, const QString& name, QVariantList& arguments)> handler);

} // namespace platform::com
