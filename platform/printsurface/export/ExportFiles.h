#pragma once
// Where exports go: target names, page file names, and writing a finished file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>
#include <vector>

namespace platform::exports {

// The target with both "/" and "\" taken as folder separators.
QString LocalPath(const QString& target);

// The file of page n of a paged export: the target without its extension, n, the extension
// ("out/list.html", 2 -> "out/list2.html"). The extension starts at the name's last dot when
// that is not its first character.
QString PageFileName(const QString& target, int page);

// Writes the parts one after another. Raises VbError naming the file and the cause, and then
// leaves no partial file behind.
void WriteExportFile(const QString& path, std::initializer_list<QByteArrayView> parts);
void WriteExportFile(const QString& path, const QByteArrayView& head, const std::vector<QByteArray>& body,
                     const QByteArrayView& tail);

} // namespace platform::exports
