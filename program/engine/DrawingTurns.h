#pragma once
// Output runs and the preference dialogs' samples all draw on the one g_vsPrinter, and each lets window
// messages run as it goes, so one could start inside another and take the surface over. They take turns
// instead: work asked for while another draws, or while earlier work still waits, is queued and runs from
// the event loop once the drawing under way has ended, in the order asked. Nothing runs nested inside
// another drawing, and nothing runs from a destructor.

#include <functional>

class QObject;

namespace drawingturns {

// Runs work now when nothing draws and nothing waits; else queues it. Work of an owner replaces what the
// same owner left waiting; work whose owner has gone is dropped. Work without an owner is never replaced.
// Work reports its own failures (it is traced); anything it lets escape is dropped with a warning.
void Run(QObject* owner, std::function<void()> work);

// True when no work draws and none waits.
bool Idle();

} // namespace drawingturns
