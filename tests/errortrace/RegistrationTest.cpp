/*
 * Checks what registering and unregistering a library leaves in the classes root and what that
 * does to object creation. The fixture has registered the library before the test body runs, so
 * the first half reads the keys back and creates the class by name. Unregistering comes in the
 * middle because the steps after it expect error 429 from creation by name, by identifier and
 * through Traced.
 */
#include "TraceFixture.h"

#include "platform/registry/Registry.h"
#include "program/common/Traced.h"

#include <QDir>

namespace errortrace_test {
namespace {

// Returns "<missing>" when the key cannot be opened, which keeps an absent key apart from one
// whose default value is empty. The empty value name asks for the key's default value.
QString ClassesRootDefault(const QString& subKey)
{
    platform::HKEY key = 0;
    if (platform::RegOpenKeyEx(platform::HKEY_CLASSES_ROOT, subKey, platform::KEY_READ, &key) != platform::ERROR_SUCCESS)
        return QStringLiteral("<missing>");
    quint32 type = 0;
    QByteArray data;
    platform::RegQueryValueEx(key, QString(), &type, &data);
    platform::RegCloseKey(key);
    return QString::fromUtf8(data);
}

TEST_F(TraceFixture, RegistrationRoundTrip)
{
    const QString library = testing_support::BuildLibraryPath(QStringLiteral("Faultwise"));
    const QString clsid = QStringLiteral("{17A81689-B04C-11D4-8486-0000E20453C8}");
    EXPECT_EQ(ClassesRootDefault(QStringLiteral("CLSID\\%1\\InprocServer32").arg(clsid)), QDir(library).absolutePath());
    EXPECT_EQ(ClassesRootDefault(QStringLiteral("CLSID\\%1\\ProgID").arg(clsid)), QStringLiteral("Faultwise.ErrorTrace"));
    EXPECT_EQ(ClassesRootDefault(QStringLiteral("Faultwise.ErrorTrace\\CLSID")), clsid);
    EXPECT_EQ(ClassesRootDefault(QStringLiteral("TypeLib\\{17A81687-B04C-11D4-8486-0000E20453C8}\\6.1")), QStringLiteral("Faultwise"));

    ComPtr<IUnknown> object = CreateObject(QStringLiteral("Faultwise.ErrorTrace"));
    ASSERT_TRUE(object);
    EXPECT_TRUE(object.As<faultwise::_ErrorTrace>());

    ASSERT_EQ(UnregisterLibrary(library), S_OK);
    EXPECT_EQ(ClassesRootDefault(QStringLiteral("CLSID\\%1").arg(clsid)), QStringLiteral("<missing>"));
    try {
        CreateObject(QStringLiteral("Faultwise.ErrorTrace"));
        // Reached only if creation did not throw; without it a class that could still be created
        // would pass unnoticed.
        ADD_FAILURE() << "created an unregistered class";
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, 429);
    }
    try {
        CreateInstance<faultwise::_ErrorTrace>(faultwise::CLSID_ErrorTrace);
        ADD_FAILURE() << "created an unregistered class by identifier";
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, 429);
    }

    // The tracer has to exist before the body is entered, so with its class gone Traced throws and
    // bodyRan stays false.
    bool bodyRan = false;
    try {
        Traced(QStringLiteral("basMain"), QStringLiteral("Main"), [&](Tracer&) { bodyRan = true; });
        ADD_FAILURE() << "a traced procedure ran without its tracer";
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, 429);
    }
    EXPECT_FALSE(bodyRan);
}

TEST(Registration, ALibraryPathMustBeAbsoluteAndLoadable)
{
    EXPECT_TRUE(FAILED(RegisterLibrary(QStringLiteral("libFaultwise.so"))));
    EXPECT_TRUE(FAILED(RegisterLibrary(QStringLiteral("/nonexistent/libFaultwise.so"))));
}

} // namespace
} // namespace errortrace_test
