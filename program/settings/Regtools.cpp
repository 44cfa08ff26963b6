/*
 * Reads, writes, lists and deletes registry keys and values for callers that name the root as
 * text. A member typically turns the name into a handle with GetRootKey, opens the key in an
 * OpenedKey that closes itself, and has ConvertValueData turn the stored bytes into text. Ordinary
 * failures come back as false or an empty result; exceptions inside Catching are also passed to
 * RegistryError. The enumeration position lives in the one object that g_RegTools hands out, so
 * all its users share it.
 */
#include "Regtools.h"

#include "program/common/Globals.h"
#include "program/settings/RegistryOptions.h"

#include "platform/text/TextDecoding.h"
#include "platform/vb/VbError.h"

#include <exception>

using namespace platform;

namespace {

// Standard read rights with query, set value, create sub-key, enumerate, notify and create link.
constexpr quint32 kSettingsAccess = 0x2003F;
// Data longer than the read buffer does not fit and the read fails.
constexpr qsizetype kValueBufferBytes = 1024;

// A key opened by a member and closed again on every way out.
class OpenedKey {
public:
    OpenedKey() = default;
    ~OpenedKey() { Close(); }
    // A copy would close the same handle a second time.
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    // For the open and create calls to fill in. Use it only while no key is held, since an
    // overwritten handle could no longer be closed.
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }
    qint32 Close()
    {
        // The member is zeroed before closing, so the destructor does nothing after an explicit
        // Close. With no key held the answer is success.
        const HKEY key = std::exchange(m_key, 0);
        return key ? RegCloseKey(key) : ERROR_SUCCESS;
    }

private:
    HKEY m_key = 0;
};

// Stored texts carry no NUL; one at the end is a terminator and goes.
QByteArray WithoutTerminator(QByteArray data)
{
    // Only a single NUL goes: the bytes 41 42 00 become 41 42, and data without one is returned as
    // it came.
    if (!data.isEmpty() && data.back() == '\0')
        data.chop(1);
    return data;
}

} // namespace

Regtools& g_RegTools()
{
    static Regtools tools;
    return tools;
}

void Regtools::Raise(qint32 number, const char* location)
{
    // Without a handler nothing is raised; calling an empty std::function would itself throw. The
    // application version is appended to the location code.
    if (RegistryError)
        RegistryError(qint16(number), QString::fromLatin1(location) + g_sApplicationVersion);
}

// Runs the body and turns an exception into a RegistryError call plus the failed result. A VbError
// brings its own number, and other standard exceptions get theirs through ErrObject. Calls nest:
// GetRootKey and ConvertValueData catch for themselves, so their failures are raised under their
// own location and the outer member just sees 0 or false.
template <typename Result, typename Body>
Result Regtools::Catching(const char* location, Result failed, Body body)
{
    try {
        return body();
    } catch (const VbError& error) {
        Raise(error.Number, location);
    } catch (const std::exception& error) {
        ErrObject err;
        err.SetFrom(error, QString());
        Raise(err.Number, location);
    }
    return failed;
}

bool Regtools::DeleteKey(const QString& KeyRoot, const QString& SubKey, const QString& KeyName)
{
    return Catching("DeleteKey-01/", false, [&] {
        const HKEY root = GetRootKey(KeyRoot);
        if (!KeyName.isEmpty()) {
            OpenedKey key;
            if (RegOpenKeyEx(root, SubKey, kSettingsAccess, key.Out()) != ERROR_SUCCESS)
                return false;
            if (RegDeleteValue(key.Get(), KeyName) != ERROR_SUCCESS)
                return false;
            // Closed explicitly because a failing close counts as a failed delete, which the
            // destructor could not report.
            return key.Close() == ERROR_SUCCESS;
        }

        // A key without sub-keys is gone after this one call; only a denied delete leads on to the
        // tree walk.
        const qint32 deleted = RegDeleteKey(root, SubKey);
        if (deleted == ERROR_SUCCESS)
            return true;
        if (deleted != ERROR_ACCESS_DENIED)
            return false;

        // The key still has sub-keys: gather the tree breadth first, then delete children before parents.
        QStringList tree{SubKey};
        // The list grows while it is walked, so its size is read anew each time. A key A with
        // sub-keys B and C, and D under B, gives A, A\B, A\C, A\B\D. Each key is closed again at
        // the end of its round, before any deletion starts.
        for (qsizetype entry = 0; entry < tree.size(); ++entry) {
            OpenedKey key;
            if (RegOpenKeyEx(root, tree.at(entry), kSettingsAccess, key.Out()) != ERROR_SUCCESS)
                return false;
            QString name;
            for (quint32 index = 0; RegEnumKeyEx(key.Get(), index, &name) == ERROR_SUCCESS; ++index)
                tree.append(tree.at(entry) + QLatin1Char('\\') + name);
        }
        bool allDeleted = true;
        // Backwards, each sub-key comes before its parent. The delete stands left of the && so
        // that it is still tried after an earlier one has failed.
        for (qsizetype entry = tree.size() - 1; entry >= 0; --entry)
            allDeleted = RegDeleteKey(root, tree.at(entry)) == ERROR_SUCCESS && allDeleted;
        return allDeleted;
    });
}

bool Regtools::UpdateKey(const QString& KeyRoot, const QString& KeyName, QString& ValueName, QString& ValueData)
{
    return Catching("UpdateKey-01/", false, [&] {
        OpenedKey key;
        if (RegCreateKeyEx(GetRootKey(KeyRoot), KeyName, kSettingsAccess, key.Out()) != ERROR_SUCCESS)
            return false;
        // GetKeyValue takes a value without data as unreadable, so the blank keeps an emptied
        // setting readable; it comes back as one space.
        if (ValueData.isEmpty())
            ValueData = QStringLiteral(" ");
        return RegSetValueEx(key.Get(), ValueName, REG_SZ, ValueData.toUtf8()) == ERROR_SUCCESS;
    });
}

bool Regtools::GetKeyValue(const QString& KeyRoot, const QString& KeyName, const QString& ValueName, QString& ValueData)
{
    // Cleared before anything can fail, so the caller does not mistake an old text for the stored
    // value.
    ValueData.clear();
    return Catching("GetKeyValue-01/", false, [&] {
        OpenedKey key;
        // Read rights only: settings stored where they cannot be written are still read.
        if (RegOpenKeyEx(GetRootKey(KeyRoot), KeyName, KEY_READ, key.Out()) != ERROR_SUCCESS) {
            basCommonRoutines::TraceMessage(QStringLiteral("GetKeyValue: cannot open ") + KeyRoot + QLatin1Char('\\') + KeyName);
            return false;
        }
        basCommonRoutines::TraceMessage(QStringLiteral("GetKeyValue: opened ") + KeyRoot + QLatin1Char('\\') + KeyName);
        quint32 type = REG_NONE;
        QByteArray data;
        // No data at all is no value to read, as is data beyond the buffer.
        if (RegQueryValueEx(key.Get(), ValueName, &type, &data) != ERROR_SUCCESS || data.isEmpty()
            || data.size() > kValueBufferBytes) {
            basCommonRoutines::TraceMessage(QStringLiteral("GetKeyValue: cannot read ") + ValueName);
            return false;
        }
        QString text;
        // A type that cannot be shown as text counts as a failed read.
        if (!ConvertValueData(WithoutTerminator(data), type, text))
            return false;
        ValueData = text;
        basCommonRoutines::TraceMessage(QStringLiteral("GetKeyValue: read ") + ValueName);
        return true;
    });
}

bool Regtools::GetNextValue(const QString& KeyRoot, const QString& KeyName, QString& ValueName, QString& ValueData)
{
    return Catching("GetNextValue-01/", false, [&] {
        // The root handle and key name together tell whether the call continues the previous walk.
        // Asking for another key in between starts the first one from index 0 again, and so does
        // writing the same key name in different case. A walk left halfway goes on from there at
        // the next call for that key.
        const QString identity = QString::number(GetRootKey(KeyRoot)) + KeyName;
        if (identity != m_cursorKey) {
            m_cursorKey = identity;
            m_cursorIndex = 0;
        }
        OpenedKey key;
        if (RegOpenKeyEx(GetRootKey(KeyRoot), KeyName, kSettingsAccess, key.Out()) != ERROR_SUCCESS) {
            m_cursorIndex = 0;
            return false;
        }
        QString name;
        quint32 type = REG_NONE;
        QByteArray data;
        if (RegEnumValue(key.Get(), quint32(m_cursorIndex), &name, &type, &data) != ERROR_SUCCESS) {
            m_cursorIndex = 0;
            return false;
        }
        // Data beyond the buffer makes the enumeration call fail, which ends the enumeration.
        if (data.size() > kValueBufferBytes) {
            m_cursorIndex = 0;
            return false;
        }
        // Moves on before converting, so a value that cannot be converted is not met again.
        ++m_cursorIndex;
        ValueName = name;
        // The conversion's result is not checked: a value of an unsupported type is still returned
        // with its name and an empty text, and the enumeration goes on.
        ConvertValueData(WithoutTerminator(data), type, ValueData);
        return true;
    });
}

bool Regtools::ApplicationKeys(const QString& Keyboot, const QString& KeyName, ValueList& CollectionOfKeys)
{
    CollectionOfKeys.clear();
    return Catching("ApplicationKeys-06/", false, [&] {
        QString name;
        QString text;
        // Runs until GetNextValue returns false, which also sets the cursor back to 0 for the next
        // walk.
        while (GetNextValue(Keyboot, KeyName, name, text))
            CollectionOfKeys.append({name, text});
        return !CollectionOfKeys.isEmpty();
    });
}

QStringList Regtools::EnumRegistryKeys(HKEY hKey, const QString& KeyName)
{
    // The empty first entry is there even when the key cannot be opened, so the number of sub-keys
    // is the list's size less one.
    QStringList names{QString()};
    OpenedKey key;
    if (RegOpenKeyEx(hKey, KeyName, KEY_READ, key.Out()) != ERROR_SUCCESS)
        return names;
    QString name;
    for (quint32 index = 0; index < 999999 && RegEnumKeyEx(key.Get(), index, &name) == ERROR_SUCCESS; ++index)
        names.append(name);
    return names;
}

QString Regtools::GetDefaultValue(HKEY hKey, const QString& KeyName)
{
    OpenedKey key;
    if (RegOpenKeyEx(hKey, KeyName, KEY_READ, key.Out()) != ERROR_SUCCESS)
        return {};
    quint32 type = REG_NONE;
    QByteArray data;
    // The empty name addresses the unnamed value. Its bytes are decoded as text whatever type is
    // stored.
    if (RegQueryValueEx(key.Get(), QString(), &type, &data) != ERROR_SUCCESS)
        return {};
    return platform::text::DecodeUtf8OrWindows1252(WithoutTerminator(data));
}

bool Regtools::CheckRegistryKey(HKEY hKey, const QString& KeyName)
{
    OpenedKey key;
    // A key that exists but may not be read counts as missing here.
    return RegOpenKeyEx(hKey, KeyName, KEY_READ, key.Out()) == ERROR_SUCCESS;
}

bool Regtools::ConvertValueData(const QByteArray& data, quint32 type, QString& text)
{
    text.clear();
    return Catching("Regtools-06/", false, [&] {
        switch (type) {
        case REG_SZ:
        case REG_EXPAND_SZ:
            // Texts that other programs stored in their code page read as it.
            text = platform::text::DecodeUtf8OrWindows1252(data);
            return true;
        case REG_BINARY: {
            QStringList pairs;
            // Two upper-case hex digits a byte, so 10 and 255 give "0A FF". The cast matters where
            // char is signed, as 255 would otherwise be -1.
            for (const char byte : data)
                pairs.append(QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper());
            text = pairs.join(QLatin1Char(' '));
            return true;
        }
        case REG_DWORD: {
            // The read buffer starts zero-filled, so a dropped trailing zero byte still counts.
            const QByteArray bytes = data.leftJustified(4, '\0', true);
            const auto byte = [&](int i) { return quint32(quint8(bytes.at(i))); };
            // The lowest byte comes first and the result is signed: 2C 01 00 00 gives 300, and
            // four FF bytes give -1.
            text = QString::number(qint32(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24));
            return true;
        }
        default:
            // Types up to 10 without a case above fail quietly; higher ones also raise
            // RegistryError, with number 0.
            if (type > 10)
                Raise(0, "Regtools-05/");
            return false;
        }
    });
}

HKEY Regtools::GetRootKey(const QString& rootName)
{
    return Catching("Regtools-07/", HKEY(0), [&] {
        static const std::pair<const char*, HKEY> roots[] = {
            {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},   {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
            {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},   {"HKEY_DYN_DATA", HKEY_DYN_DATA},
            {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE}, {"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA},
            {"HKEY_USERS", HKEY_USERS},
        };
        // The table holds upper-case names, so the root may be written in any case. An unknown
        // name gives 0 and raises nothing.
        const QString upper = rootName.toUpper();
        for (const auto& [name, handle] : roots)
            if (upper == QLatin1String(name))
                return handle;
        return HKEY(0);
    });
}
