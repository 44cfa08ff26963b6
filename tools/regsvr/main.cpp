// regsvr: registers a COM library in the registry store, or with -u removes its registration.
//   regsvr path.so      regsvr -u path.so

#include "platform/com/Activation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

using namespace platform::com;

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: regsvr [-u] library.so\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool unregister = !arguments.isEmpty() && (arguments.first() == QLatin1String("-u") || arguments.first() == QLatin1String("/u"));
    if (unregister)
        arguments.removeFirst();
    if (arguments.size() != 1)
        return Usage();

    // Registration records the library's own path, so it is loaded by its absolute path.
    const QString library = QFileInfo(arguments.first()).absoluteFilePath();
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const HRESULT hr = unregister ? UnregisterLibrary(library) : RegisterLibrary(library);
    if (FAILED(hr)) {
        const platform::VbError error = ErrorOf(hr);
        std::fprintf(stderr, "%s in %s failed: %s (error %d)\n", entry, qPrintable(library), qPrintable(error.Description),
                     int(error.Number));
        return 1;
    }
    std::printf("%s in %s succeeded.\n", entry, qPrintable(library));
    return 0;
}
