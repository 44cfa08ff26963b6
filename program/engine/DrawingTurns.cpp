#include "program/engine/DrawingTurns.h"

#include <QObject>
#include <QPointer>
#include <deque>

namespace drawingturns {

namespace {

struct Request {
    bool Owned = false;
    QPointer<QObject> Owner;
    std::function<void()> Run;
};

struct State {
    bool Drawing = false;
    std::deque<Request> Waiting;
};

State& Turns()
{
    static State state;
    return state;
}

} // namespace

bool Wait(QObject* owner, std::function<void()> request)
{
    State& turns = Turns();
    if (!turns.Drawing)
        return false;
    if (owner) {
        for (Request& waiting : turns.Waiting) {
            if (waiting.Owned && waiting.Owner == owner) {
                waiting.Run = std::move(request);
                return true;
            }
        }
    }
    turns.Waiting.push_back({owner != nullptr, owner, std::move(request)});
    return true;
}


Turn::Turn() { Turns().Drawing = true; }

Turn::~Turn()
{
    State& turns = Turns();
    turns.Drawing = false;
    // Each request takes its own turn, which runs the rest when it ends.
    while (!turns.Drawing && !turns.Waiting.empty()) {
        Request next = std::move(turns.Waiting.front());
        turns.Waiting.pop_front();
        if (next.Owned && !next.Owner)
            continue;
        try {
            next.Run();
        } catch (...) {
            // Requests report their own failures (they are traced); nothing may leave a destructor.
        }
    }
}

} // namespace drawingturns
