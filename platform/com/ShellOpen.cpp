/*
 * Opens a target through the installed handler or, when there is none, through the desktop, which
 * answers with a shell-style code: 42 for opened, 31 for not.
 */
#include "platform/com/ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace platform::com {

namespace {

constexpr qint32 kShellOpened = 42;
constexpr qint32 kShellNoAssociation = 31;

ShellOpenHandler& Installed()
{
    static ShellOpenHandler handler;
    return handler;
}

qint32 DesktopOpen(const QString& target)
{
    // Absolute paths must become file URLs; parsed as a URL, "/tmp/a#b" would lose "#b" to the
    // fragment.
    const QUrl url = QDir::isAbsolutePath(target) ? QUrl::fromLocalFile(target) : QUrl(target, QUrl::TolerantMode);
    return url.isValid() && QDesktopServices::openUrl(url) ? kShellOpened : kShellNoAssociation;
}

} // namespace

qint32 ShellOpen(const QString& target, const QString& workingFolder)
{
    if (Installed())
        return Installed()(target, workingFolder);
    return DesktopOpen(target);
}

void SetShellOpenHandler(ShellOpenHandler handler)
{
    Installed() = std::move(handler);
}

} // namespace platform::com
