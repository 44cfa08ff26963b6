#pragma once
// Font names kept in the settings may name faces this system lacks (settings written elsewhere, the
// built-in defaults). They are kept as they are; what is shown is the face they print in.

#include <QString>

// The family a requested one prints in: the family itself when it is installed, else the installed one
// the system's font matching puts in its place. With monospace, a family the system knows nothing of
// is replaced by a monospace face.
QString InstalledFamily(const QString& requested, bool monospace = false);
