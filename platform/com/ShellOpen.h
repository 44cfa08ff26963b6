#pragma once
// Handing a document or address to the program the desktop associates with it. One replaceable door, so
// that tests can record what would be opened.

#include <QString>
#include <functional>

namespace platform::com {

// Returns a value above 32 on success, as the platform's shell does.
using ShellOpenHandler = std::function<qint32(const QString& target, const QString& workingFolder)>;

qint32 ShellOpen(const QString& target, const QString& workingFolder = {});
// nullptr restores the desktop's handler.
void SetShellOpenHandler(ShellOpenHandler handler);

} // namespace platform::com
