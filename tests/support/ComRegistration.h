#pragma once
// COM libraries of the build tree, registered in the test's own registry (never the developer's).

#include <QString>
#include <QStringList>

namespace testing_support {

// The build tree's library file lib<name>.so beside the test executable.
QString BuildLibraryPath(const QString& name);

// Registers Faultwise, and Jumpwire and bwFrame when they are built; returns the paths registered.
// Fails the running test when a library that exists cannot be registered.
QStringList RegisterBuildLibraries();

} // namespace testing_support
