#pragma once

#include "platform/shellexec/ShellServices.h"

#include <QStringList>

namespace platform {

// The real services, on GIO's application registry.
class GioShellServices : public ShellServices {
public:
    qint32 ShellOpen(const QString& fileOrUrl) override;
    void OpenWith(const QString& fileName) override;
};

// How a target is handed to a program: local files as file URLs, URLs as they are; empty when the
// text names neither (an empty text).
QString ShellTargetUri(const QString& fileOrUrl);

} // namespace platform
