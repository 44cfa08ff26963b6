/*
 * Runs pieces of drawing work one at a time, and queues those asked for while another draws or
 * waits. Run either draws at once or puts the work into the shared State. The end of each Draw
 * posts RunNext to the event loop, which takes the next request, so the queue empties itself one
 * turn per event. The state has no lock, so calls belong on the application's thread.
 */
#include "program/engine/DrawingTurns.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <deque>
#include <exception>

namespace drawingturns {

namespace {

struct Request {
    bool Owned = false;
    QPointer<QObject> Owner;
    std::function<void()> Work;
};

struct State {
    bool Drawing = false;
    bool NextPosted = false;
    std::deque<Request> Waiting;
};

State& Turns()
{
    static State state;
    return state;
}

void PostNext();

void Draw(const std::function<void()>& work)
{
    State& turns = Turns();
    turns.Drawing = true;
    try {
        work();
    } catch (const std::exception& error) {
        qWarning("A drawing turn ended with an unreported error: %s", error.what());
    } catch (...) {
        qWarning("A drawing turn ended with an unreported error");
    }
    // Cleared before PostNext and reached after an exception too; left set, it would keep all
    // later work waiting.
    turns.Drawing = false;
    PostNext();
}

void RunNext()
{
    State& turns = Turns();
    turns.NextPosted = false;
    // Work that started meanwhile posts the next when it ends.
    if (turns.Drawing)
        return;
    while (!turns.Waiting.empty()) {
        // Taken out of the queue before it runs, because the work may itself call Run and change
        // the queue.
        Request next = std::move(turns.Waiting.front());
        turns.Waiting.pop_front();
        if (next.Owned && !next.Owner)
            continue;
        Draw(next.Work);
        return;
    }
}

void PostNext()
{
    State& turns = Turns();
    // One posted call at most is under way, however often this is asked. Without an application
    // object there is no event loop to post to, and the requests stay queued.
    if (turns.NextPosted || turns.Waiting.empty() || !QCoreApplication::instance())
        return;
    turns.NextPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &RunNext, Qt::QueuedConnection);
}

} // namespace

void Run(QObject* owner, std::function<void()> work)
{
    State& turns = Turns();
    // Work whose owner has gone holds nothing up.
    std::erase_if(turns.Waiting, [](const Request& waiting) { return waiting.Owned && !waiting.Owner; });
    if (!turns.Drawing && turns.Waiting.empty()) {
        Draw(work);
        return;
    }
    if (owner) {
        for (Request& waiting : turns.Waiting) {
            if (waiting.Owned && waiting.Owner == owner) {
                // The new work takes over the old one's place in the queue instead of going to the
                // end.
                waiting.Work = std::move(work);
                return;
            }
        }
    }
    turns.Waiting.push_back({owner != nullptr, owner, std::move(work)});
    if (!turns.Drawing)
        PostNext();
}

bool Idle() { return !Turns().Drawing && Turns().Waiting.empty(); }

} // namespace drawingturns
