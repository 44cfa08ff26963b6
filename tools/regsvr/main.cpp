// regsvr: registers a COM library in the registry store, or with -u removes its registration.
//   regsvr [-u] [--installation folder] path.so
// Without --installation the registration is the user's own; with it, it belongs to the installation whose
// program lives in folder (its machine root), as an installer registers the libraries it lays out.

#include "platform/com/Activation.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

using namespace platform::com;

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: regsvr [-u] [--installation folder] library.so\n");
    return 2;
}

struct Arguments {
    bool unregister = false;
    QString installation;
    QString library;
};

bool Parse(QStringList arguments, Arguments* parsed)
{
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QLatin1String("-u") || argument == QLatin1String("/u")) {
            parsed->unregister = true;
        } else if (argument == QLatin1String("--installation")) {
            if (arguments.isEmpty())
                return false;
            parsed->installation = QFileInfo(arguments.takeFirst()).absoluteFilePath();
        } else if (parsed->library.isEmpty()) {
            parsed->library = argument;
        } else {
            return false;
        }
    }
    return !parsed->library.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Arguments arguments;
    if (!Parse(app.arguments().mid(1), &arguments))
        return Usage();
    if (arguments.installation.isEmpty())
        platform::SetRegistrationScope(platform::RegistrationScope::User);
    else
        platform::SetRegistrationScope(platform::RegistrationScope::Installation, arguments.installation);

    // Registration records the library's own path, so it is loaded by its absolute path.
    const QString library = QFileInfo(arguments.library).absoluteFilePath();
    const char* entry = arguments.unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const HRESULT hr = arguments.unregister ? UnregisterLibrary(library) : RegisterLibrary(library);
    if (FAILED(hr)) {
        const platform::VbError error = ErrorOf(hr);
        std::fprintf(stderr, "%s in %s failed: %s (error %d)\n", entry, qPrintable(library), qPrintable(error.Description),
                     int(error.Number));
        return 1;
    }
    std::printf("%s in %s succeeded.\n", entry, qPrintable(library));
    return 0;
}
