#pragma once
// Output runs and the preference dialogs' samples all draw on the one g_vsPrinter, and each lets window
// messages run as it goes, so one could start inside another and take the surface over. They take turns
// instead: whatever asks while another draws waits, and runs as soon as the drawing under way has ended,
// in the order asked. Every run and every sample goes through here:
//
//     if (drawingturns::Wait(owner, [..] { RunAgain(..); }))
//         return;
//     const drawingturns::Turn turn;
//     ... draw ...

#include <functional>

class QObject;

namespace drawingturns {

// True when something is drawing now: the request is kept and runs once that drawing has ended. A
// request of an owner replaces the one the same owner left waiting; one whose owner has gone is dropped.
// Requests without an owner are never replaced.
bool Wait(QObject* owner, std::function<void()> request);

// Held while one run or sample draws; when it ends, the requests that waited meanwhile run.
class Turn {
public:
    Turn();
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
};

} // namespace drawingturns
