#include "program/shell/ShellWindows.h"

#include <QHash>

namespace shellwindows {

namespace {

QHash<QString, Opener>& Openers()
{
    static QHash<QString, Opener> openers;
    return openers;
}

} // namespace

void SetOpener(const QString& window, Opener opener)
{
    if (opener)
        Openers().insert(window, std::move(opener));
    else
        Openers().remove(window);
}

bool Open(const QString& window, QWidget* owner)
{
    const auto found = Openers().constFind(window);
    if (found == Openers().cend())
        return false;
    // A copy: the opener may wire others while it runs.
    const Opener opener = *found;
    opener(owner);
    return true;
}

} // namespace shellwindows
