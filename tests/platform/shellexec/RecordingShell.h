#pragma once
// A ShellServices for tests: answers ShellOpen with scripted results and records every call.
// Installed for the lifetime of the object.

#include "platform/shellexec/ShellServices.h"

#include <QList>
#include <QStringList>

namespace testing_support {

class RecordingShell : public platform::ShellServices {
public:
    RecordingShell() { platform::SetShellServices(this); }
    ~RecordingShell() override { platform::SetShellServices(nullptr); }

    QList<qint32> OpenResults;   // taken front first; platform::SHELL_OPENED when none is left
    QStringList Opened;          // every ShellOpen target
    QStringList OpenedWith;      // every OpenWith file

    qint32 ShellOpen(const QString& fileOrUrl) override
    {
        Opened.append(fileOrUrl);
        return OpenResults.isEmpty() ? qint32(platform::SHELL_OPENED) : OpenResults.takeFirst();
    }
    void OpenWith(const QString& fileName) override { OpenedWith.append(fileName); }
};

} // namespace testing_support
