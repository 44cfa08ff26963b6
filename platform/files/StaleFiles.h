#pragma once
// Side files that a killed writer left behind. A writer names its side file after the file it replaces, an
// infix and kRandomPartLength letters or digits (NewName); the next writer of that file removes those that
// are more than a minute old. A live writer's side file is younger, and no other name is touched.

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace platform::files {

// The name of the file that name is a side file of: "list.html" for "list.html.Ab3x9Z" with the infix ".".
// Empty when name is no side file name with this infix.
QByteArrayView SideFileOwner(QByteArrayView name, QByteArrayView infix);

// Removes the regular files in folder that are more than a minute old and whose names isLeftOver accepts.
// The folder is read once; a file that cannot be removed stays.
void RemoveStaleFiles(const QByteArray& folder, const std::function<bool(QByteArrayView name)>& isLeftOver);

} // namespace platform::files
