#pragma once
// Printing into a PDF file, as exports write theirs: the pages are drawn into a side file of the target
// ("<target>.XXXXXX") that replaces the target once it is whole and on the disk, so that the target is
// the older file or the new one, whole, whatever happens.

#include <QString>

namespace platform {

struct PagesToPrint;

// False when the job was withdrawn while drawn. A failure raises VbError "Cannot write the file '<file>':
// <reason>"; either way the older file is left as it was and nothing beside it.
bool PrintToFile(const PagesToPrint& pages, const QString& file);

} // namespace platform
