/*
 * Keeps a control's connected event sinks under numeric cookies, delivers events to them, and
 * wraps a plain function as such a sink. One argument list passes through the sinks in turn, so a
 * later sink sees what an earlier one changed.
 */
#include "platform/com/Control.h"

namespace platform::com {

namespace {

class FunctionEventSink : public ComObject<IEventSink> {
public:
    using Handler = std::function<void(qint32, const QString&, QVariantList&)>;
    explicit FunctionEventSink(Handler handler) : m_handler(std::move(handler)) {}

    HRESULT OnEvent(qint32 dispId, const QString& name, QVariantList& arguments) noexcept override
    {
        return Guarded(name, [&] { m_handler(dispId, name, arguments); });
    }

private:
    Handler m_handler;
};

} // namespace

quint32 EventSource::Advise(IEventSink* sink)
{
    // Zero means no connection: cookies count up from 1, and ControlHost tests its cookie that
    // way.
    if (!sink)
        return 0;
    const quint32 cookie = m_nextCookie++;
    // QMap sorts by key and cookies rise, so values() in Fire yields the sinks in connection
    // order.
    m_sinks.insert(cookie, ComPtr<IEventSink>(sink));
    return cookie;
}

bool EventSource::Unadvise(quint32 cookie)
{
    return m_sinks.remove(cookie) > 0;
}

void EventSource::Fire(qint32 dispId, const QString& name, QVariantList& arguments)
{
    // A sink may disconnect while it handles the event: call a snapshot.
    const QList<ComPtr<IEventSink>> sinks = m_sinks.values();
    for (const ComPtr<IEventSink>& sink : sinks) {
        if (FAILED(sink->OnEvent(dispId, name, arguments)))
            ClearErrorInfo();
    }
}

void EventSource::Fire(qint32 dispId, const QString& name)
{
    QVariantList none;
    Fire(dispId, name, none);
}

ComPtr<IEventSink> MakeEventSink(std::function<void(qint32, const QString&, QVariantList&)> handler)
{
    return MakeInterface<IEventSink, FunctionEventSink>(std::move(handler));
}

} // namespace platform::com
