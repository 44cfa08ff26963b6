/*
 * Builds library paths beside the test executable and registers the COM libraries found there,
 * collecting the paths that succeeded in the order of a fixed list.
 */
#include "ComRegistration.h"

#include "platform/com/Activation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testing_support {

QString BuildLibraryPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + name + QStringLiteral(".so");
}

QStringList RegisterBuildLibraries()
{
    QStringList registered;
    for (const QString& name : {QStringLiteral("Faultwise"), QStringLiteral("Jumpwire"), QStringLiteral("bwFrame")}) {
        const QString path = BuildLibraryPath(name);
        if (!QFileInfo::exists(path))
            continue;
        const platform::com::HRESULT hr = platform::com::RegisterLibrary(path);
        // This check is non-fatal, so the loop goes on to the next library; gtest's fatal ASSERT
        // macros would not compile in a function that returns a value.
        EXPECT_TRUE(platform::com::SUCCEEDED(hr)) << "registering " << path.toStdString() << ": "
                                                  << platform::com::ErrorOf(hr).what();
        if (platform::com::SUCCEEDED(hr))
            registered << path;
    }
    return registered;
}

} // namespace testing_support
