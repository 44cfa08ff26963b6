#pragma once
// Opening documents and URLs with the programs associated with their types, and the Open With chooser.
// The program talks to Shell(); tests install a fake that records the calls.

#include <QString>
#include <QtGlobal>

namespace platform {

// Result codes as the platform's shell gives them: above 32 is success.
enum ShellResult : qint32 {
    SE_ERR_OOM_ZERO = 0,
    SE_ERR_FNF = 2,
    SE_ERR_PNF = 3,
    SE_ERR_ACCESSDENIED = 5,
    SE_ERR_OOM = 8,
    SE_ERR_BAD_FORMAT = 11,
    SE_ERR_SHARE = 26,
    SE_ERR_ASSOCINCOMPLETE = 27,
    SE_ERR_DDETIMEOUT = 28,
    SE_ERR_DDEFAIL = 29,
    SE_ERR_DDEBUSY = 30,
    SE_ERR_NOASSOC = 31,
    SE_ERR_DLLNOTFOUND = 32,
    SHELL_OPENED = 42,
};

inline bool ShellSucceeded(qint32 result) { return result > 32; }

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // Opens a local file (absolute or relative to the working folder) or a URL ("https:", "mailto:"...)
    // with its associated program, without waiting for it. SE_ERR_NOASSOC when no program is associated.
    virtual qint32 ShellOpen(const QString& fileOrUrl) = 0;
    // Offers the programs for the file's type and "Browse for program...", and starts the chosen one
    // with the file. Returns once the choice is made; the program runs on its own.
    virtual void OpenWith(const QString& fileName) = 0;
};

// The services in force; the real ones unless a test installed its own.
ShellServices& Shell();
// Installs services (nullptr restores the real ones). The caller keeps ownership.
void SetShellServices(ShellServices* services);

} // namespace platform
