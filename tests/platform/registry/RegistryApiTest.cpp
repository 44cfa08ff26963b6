// The Win32-shaped calls: handles, access rights, names, enumeration and the classes root.
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class RegistryApi : public testing::Test {
protected:
    void SetUp() override { ReloadRegistryConfiguration(); }
    void TearDown() override { ReloadRegistryConfiguration(); }

    static HKEY Create(HKEY root, const QString& path, quint32 access = KEY_ALL_ACCESS)
    {
        HKEY key = 0;
        EXPECT_EQ(RegCreateKeyEx(root, path, access, &key), ERROR_SUCCESS) << qPrintable(path);
        return key;
    }
};

TEST_F(RegistryApi, SetThenQueryGivesTheExactBytes)
{
    const HKEY key = Create(HKEY_CURRENT_USER, QStringLiteral("Software\\Brellwick\\Quillery"));
    ASSERT_EQ(RegSetValueEx(key, QStringLiteral("Margins"), REG_SZ, "1,5"), ERROR_SUCCESS);
    quint32 type = 0;
    QByteArray data;
    ASSERT_EQ(RegQueryValueEx(key, QStringLiteral("margins"), &type, &data), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(data, QByteArray("1,5"));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

} // namespace
