// The Win32-shaped calls: handles, access rights, names, deletion, enumeration and the classes root.
#include "RegistryFixture.h"

using namespace platform;

namespace {

using RegistryApi = RegistryFixture;

// Collects names from index 0 until the call stops succeeding. The check after the loop tells a
// normal end from a failure such as a handle without the right to enumerate, which would otherwise
// look like an empty key.
QStringList SubKeys(HKEY key)
{
    QStringList names;
    QString name;
    quint32 index = 0;
    qint32 result = ERROR_SUCCESS;
    while ((result = RegEnumKeyEx(key, index++, &name)) == ERROR_SUCCESS)
        names.append(name);
    EXPECT_EQ(result, ERROR_NO_MORE_ITEMS);
    return names;
}

// Works as SubKeys does, for values. The default value appears as an empty name, so it takes a
// place in the list.
QStringList ValueNames(HKEY key)
{
    QStringList names;
    QString name;
    quint32 index = 0;
    qint32 result = ERROR_SUCCESS;
    while ((result = RegEnumValue(key, index++, &name)) == ERROR_SUCCESS)
        names.append(name);
    EXPECT_EQ(result, ERROR_NO_MORE_ITEMS);
    return names;
}

TEST_F(RegistryApi, KeysAndValueNamesIgnoreCaseButKeepIt)
{
    quint32 disposition = 0;
    HKEY created = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\Brellwick\\Quillery"), KEY_ALL_ACCESS,
                             &created, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    ASSERT_EQ(RegSetValueEx(created, QStringLiteral("FontName"), REG_SZ, "Arial"), ERROR_SUCCESS);
    // Differs from the first name only in case, so it must replace that value's data and not add a
    // second value. The spelling of the first write stays.
    ASSERT_EQ(RegSetValueEx(created, QStringLiteral("FONTNAME"), REG_SZ, "Courier New"), ERROR_SUCCESS);
    RegCloseKey(created);

    HKEY again = 0;
    // Creating a key that exists under another case opens it, which the disposition reports. The
    // listing then shows one value, "FontName".
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\brellwick\\QUILLERY"), KEY_READ, &again,
                             &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(ValueNames(again), QStringList{QStringLiteral("FontName")});
    RegCloseKey(again);

    EXPECT_EQ(Text(HKEY_CURRENT_USER, QStringLiteral("software\\BRELLWICK\\quillery"), QStringLiteral("fontname")),
              QByteArray("Courier New"));
    HKEY software = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE"), KEY_READ, &software), ERROR_SUCCESS);
    // Key names keep the spelling they were created with: "Software" was created in mixed case,
    // and opening it as "SOFTWARE" does not rename it.
    EXPECT_EQ(SubKeys(software), QStringList{QStringLiteral("Brellwick")});
    RegCloseKey(software);
    EXPECT_EQ(SubKeys(HKEY_CURRENT_USER), QStringList{QStringLiteral("Software")});
}

TEST_F(RegistryApi, PathsSkipEmptyNames)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Brellwick\\"), QStringLiteral("Testing"), REG_SZ,
                  "Testing"), ERROR_SUCCESS);
    // A trailing, leading or doubled backslash yields an empty name, which is skipped. Both
    // spellings therefore reach SOFTWARE\Brellwick.
    EXPECT_EQ(Text(HKEY_CURRENT_USER, QStringLiteral("\\SOFTWARE\\\\Brellwick"), QStringLiteral("Testing")),
              QByteArray("Testing"));
}

TEST_F(RegistryApi, HandlesRefuseCallsBeyondTheirAccess)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, QStringLiteral("Software\\A"), QStringLiteral("v"), REG_SZ, "x"),
              ERROR_SUCCESS);
    // One access mask with the result expected from each of four calls on a handle opened with it.
    // The delete names a value that does not exist, so "not found" proves the right was there
    // while the key stays the same for the next case.
    struct Case {
        quint32 access;
        qint32 query, set, enumKeys, deleteMissing;
    };
    // Setting and deleting need the same right, while querying and enumerating each need their
    // own: KEY_QUERY_VALUE alone may not enumerate. ERROR_NO_MORE_ITEMS counts as permission
    // granted, since the key has no subkeys.
    const Case cases[] = {
        {KEY_READ, ERROR_SUCCESS, ERROR_ACCESS_DENIED, ERROR_NO_MORE_ITEMS, ERROR_ACCESS_DENIED},
        {KEY_SET_VALUE, ERROR_ACCESS_DENIED, ERROR_SUCCESS, ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND},
        {KEY_QUERY_VALUE, ERROR_SUCCESS, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
        {0x2003F, ERROR_SUCCESS, ERROR_SUCCESS, ERROR_NO_MORE_ITEMS, ERROR_FILE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.access);
        HKEY key = 0;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\A"), c.access, &key), ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueEx(key, QStringLiteral("v"), REG_SZ, "x"), c.set);
        EXPECT_EQ(RegQueryValueEx(key, QStringLiteral("v"), nullptr, nullptr), c.query);
        QString name;
        EXPECT_EQ(RegEnumKeyEx(key, 0, &name), c.enumKeys);
        EXPECT_EQ(RegDeleteValue(key, QStringLiteral("w")), c.deleteMissing);
        // Closing asks for no right, so it succeeds for each of the masks.
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
}

TEST_F(RegistryApi, ErrorNumbersForMissingThingsAndBadHandles)
{
    HKEY key = Create(HKEY_CURRENT_USER, QStringLiteral("Software\\A"));
    HKEY opened = 0;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\Missing"), KEY_READ, &opened),
              ERROR_FILE_NOT_FOUND);
    // A failed open must not hand out a handle; the variable is still zero.
    EXPECT_EQ(opened, HKEY(0));
    EXPECT_EQ(RegQueryValueEx(key, QStringLiteral("missing"), nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValue(key, QStringLiteral("missing")), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Missing")), ERROR_FILE_NOT_FOUND);
    // A line break in a value name is refused, as the registry file holds one value name per line.
    EXPECT_EQ(RegSetValueEx(key, QStringLiteral("two\nlines"), REG_SZ, "x"), ERROR_INVALID_PARAMETER);

    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A handle is dead after its first close, so a second close is an error and not a silent
    // success.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    // The handle is checked before the value is looked up; otherwise this would report a missing
    // default value.
    EXPECT_EQ(RegQueryValueEx(key, QString(), nullptr, nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyEx(0, QStringLiteral("Software"), KEY_READ, &opened), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueEx(0x12345678, QStringLiteral("v"), REG_SZ, "x"), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryApi, DeleteKeyFailsWhileItHasSubKeys)
{
    Create(HKEY_CURRENT_USER, QStringLiteral("Software\\Tree\\Branch\\Leaf"));
    HKEY branch = Create(HKEY_CURRENT_USER, QStringLiteral("Software\\Tree\\Branch"));

    // Here "access denied" means that the key still has subkeys. It has nothing to do with the
    // rights of a handle.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Tree")), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Tree\\Branch")), ERROR_ACCESS_DENIED);
    // Deletes relative to an open handle, with the name's case ignored. Once Leaf is gone, Branch
    // has no subkeys, and the call that failed above succeeds.
    EXPECT_EQ(RegDeleteKey(branch, QStringLiteral("LEAF")), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Tree\\Branch")), ERROR_SUCCESS);

    // The open handle outlives its key, as on the platform.
    EXPECT_EQ(RegSetValueEx(branch, QStringLiteral("v"), REG_SZ, "x"), ERROR_KEY_DELETED);
    // A handle whose key was deleted still has to be closed, and closing it succeeds.
    EXPECT_EQ(RegCloseKey(branch), ERROR_SUCCESS);
    HKEY tree = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\Tree"), KEY_READ, &tree), ERROR_SUCCESS);
    EXPECT_EQ(SubKeys(tree), QStringList());
    RegCloseKey(tree);
}

TEST_F(RegistryApi, EnumerationListsKeysByNameAndValuesInWriteOrder)
{
    HKEY key = Create(HKEY_CURRENT_USER, QStringLiteral("Software\\E"));
    for (const char* name : {"zeta", "Alpha", "beta"})
        RegCloseKey(Create(key, QString::fromLatin1(name)));
    // Keys and values are added in the same order, so the two listings below differ only through
    // their ordering rules. The empty name is the default value and takes its turn like the
    // others.
    for (const char* name : {"zeta", "Alpha", "", "beta"})
        ASSERT_EQ(RegSetValueEx(key, QString::fromLatin1(name), REG_SZ, name), ERROR_SUCCESS);
    // Overwriting under another case replaces type and data but keeps the value's place and
    // spelling: index 0 is still "zeta", now a REG_DWORD.
    ASSERT_EQ(RegSetValueEx(key, QStringLiteral("ZETA"), REG_DWORD, QByteArray(4, '\1')), ERROR_SUCCESS);

    EXPECT_EQ(SubKeys(key), (QStringList{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(ValueNames(key), (QStringList{"zeta", "Alpha", "", "beta"}));
    QString name;
    quint32 type = 0;
    QByteArray data;
    ASSERT_EQ(RegEnumValue(key, 0, &name, &type, &data), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(data, QByteArray(4, '\1'));
    // Four values have indexes 0 to 3 and three keys have 0 to 2, so an index equal to the count
    // is the first one past the end.
    EXPECT_EQ(RegEnumValue(key, 4, &name), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegEnumKeyEx(key, 3, &name), ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

TEST_F(RegistryApi, OtherRootsAreEmptyAndReadOnly)
{
    for (HKEY root : {HKEY_USERS, HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA}) {
        SCOPED_TRACE(root);
        HKEY key = 0;
        // An empty path opens the root itself, which works for these roots although they hold
        // nothing.
        ASSERT_EQ(RegOpenKeyEx(root, QString(), KEY_READ, &key), ERROR_SUCCESS);
        EXPECT_EQ(SubKeys(key), QStringList());
        EXPECT_EQ(ValueNames(key), QStringList());
        RegCloseKey(key);
        // Creating is denied even though the handle asks only for KEY_READ, because it would
        // change the root. Opening the same name merely reports that it is missing.
        EXPECT_EQ(RegCreateKeyEx(root, QStringLiteral("Software"), KEY_READ, &key), ERROR_ACCESS_DENIED);
        EXPECT_EQ(RegOpenKeyEx(root, QStringLiteral("Software"), KEY_READ, &key), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(RegSetValueEx(root, QStringLiteral("v"), REG_SZ, "x"), ERROR_ACCESS_DENIED);
        EXPECT_FALSE(RegistryRootWritable(root));
    }
}

TEST_F(RegistryApi, ClassesRootReadsUserOverMachineAndWritesToTheUser)
{
    // The same path is filled under both roots. HKEY_CLASSES_ROOT shows the two Software\Classes
    // trees as one, so the tests below can tell which side answered.
    const QString clsid = QStringLiteral("Software\\Classes\\CLSID\\{1}");
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, clsid, QString(), REG_SZ, "machine"), ERROR_SUCCESS);
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, clsid, QStringLiteral("MachineOnly"), REG_SZ, "m"), ERROR_SUCCESS);
    ASSERT_EQ(Set(HKEY_CURRENT_USER, clsid, QString(), REG_SZ, "user"), ERROR_SUCCESS);
    Create(HKEY_LOCAL_MACHINE, clsid + QStringLiteral("\\InprocServer32"));
    Create(HKEY_CURRENT_USER, clsid + QStringLiteral("\\ProgID"));

    HKEY key = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, QStringLiteral("clsid\\{1}"), KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, QStringLiteral("CLSID\\{1}"), QString()), QByteArray("user"));
    // The default value exists on both sides but is listed once, with the user's data.
    // "MachineOnly" comes through from the machine side, and the subkeys of both sides are joined
    // in the same way.
    EXPECT_EQ(ValueNames(key), (QStringList{"", "MachineOnly"}));
    EXPECT_EQ(SubKeys(key), (QStringList{"InprocServer32", "ProgID"}));

    // Writing to a value that only the machine has makes a user copy that hides it. The machine's
    // own data stays "m".
    ASSERT_EQ(RegSetValueEx(key, QStringLiteral("MachineOnly"), REG_SZ, "mine"), ERROR_SUCCESS);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, clsid, QStringLiteral("MachineOnly")), QByteArray("mine"));
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, clsid, QStringLiteral("MachineOnly")), QByteArray("m"));
    ASSERT_EQ(RegDeleteValue(key, QStringLiteral("MachineOnly")), ERROR_SUCCESS);
    // The first delete removed the user's copy and uncovered the machine's value. The name
    // therefore still exists, but it cannot be deleted through this root, hence "denied" and not
    // "not found".
    EXPECT_EQ(RegDeleteValue(key, QStringLiteral("MachineOnly")), ERROR_ACCESS_DENIED);
    // Keys follow the same rule: InprocServer32 exists only on the machine side and is refused,
    // while ProgID belongs to the user and goes.
    EXPECT_EQ(RegDeleteKey(key, QStringLiteral("InprocServer32")), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(key, QStringLiteral("ProgID")), ERROR_SUCCESS);
    RegCloseKey(key);

    HKEY created = 0;
    // A key that neither side has is created on the user's side, which the open below confirms
    // through the full path.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, QStringLiteral("Quillery.Doc"), KEY_WRITE, &created),
              ERROR_SUCCESS);
    RegCloseKey(created);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\Classes\\Quillery.Doc"), KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

} // namespace
