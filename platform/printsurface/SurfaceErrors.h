#pragma once
// How the surface fails: the ErrorCode values its Error event tells, and the run-time error raised when a
// property is set to a value it cannot take.

#include <QString>

namespace platform {

enum SurfaceErrorCode : int {
    errNone = 0, errCannotOpenFile = 1, errLineTooLong = 2, errPrinterNotAvailable = 3,
    errPrinterNotResponding = 4, errUserAbort = 5, errAlreadyOpen = 6, errNotSupported = 7,
    errNoRendering = 8, errNoDiskAccess = 9,
};

// A failure the surface raises as its Error event: the code, and what the user is to be told beyond it.
struct SurfaceError {
    int Code = errNone;
    QString Description;
};

// Raises VbError 380 "Invalid property value: <what>".
[[noreturn]] void InvalidValue(const QString& what);
// A length of the page: finite and not negative.
void RequireLength(double twips, const QString& what);
// Above 0 and up to 2048 points.
void RequireFontSize(double points);

} // namespace platform
