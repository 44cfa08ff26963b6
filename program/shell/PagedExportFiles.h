#pragma once
// The files an earlier paged export to a target left behind.

#include <QString>

namespace paged_export_files {

// Deletes the target and its page files (the target's path without its extension, a page number and
// its extension), and no other file. Files already missing are no failure; a file that cannot be
// deleted raises a VbError naming it.
void DeleteEarlierExport(const QString& target);

} // namespace paged_export_files
