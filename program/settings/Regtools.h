#pragma once
// Registry access by root name and key path: text values written, values of any type read back as text,
// values and whole key trees deleted, values and sub-keys enumerated.

#include "platform/registry/Registry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <utility>

class Regtools {
public:
    // A value's name and its text, in the key's value order.
    using ValueList = QList<std::pair<QString, QString>>;

    // With a value name, deletes that value of SubKey; with an empty one, SubKey and all its sub-keys.
    bool DeleteKey(const QString& KeyRoot, const QString& SubKey, const QString& KeyName);
    // Creates KeyName when needed and writes ValueData as a text value; an empty ValueData becomes " ",
    // in the caller's variable too.
    bool UpdateKey(const QString& KeyRoot, const QString& KeyName, QString& ValueName, QString& ValueData);
    // Reads a value of any type as text; ValueData is empty when the read fails.
    bool GetKeyValue(const QString& KeyRoot, const QString& KeyName, const QString& ValueName, QString& ValueData);
    // All values of the key; true when there was at least one.
    bool ApplicationKeys(const QString& Keyboot, const QString& KeyName, ValueList& CollectionOfKeys);
    // Names of the sub-keys of KeyName under hKey at indexes 1 to n; index 0 holds an empty text.
    QStringList EnumRegistryKeys(platform::HKEY hKey, const QString& KeyName);
    // The key's unnamed value; empty when it cannot be read.
    QString GetDefaultValue(platform::HKEY hKey, const QString& KeyName);
    bool CheckRegistryKey(platform::HKEY hKey, const QString& KeyName);

    // The next value of the key on each call; false past the last, after which the next call starts again.
    bool GetNextValue(const QString& KeyRoot, const QString& KeyName, QString& ValueName, QString& ValueData);

    // Raised with an error number and a location code by the members that catch their own failures.
    std::function<void(qint16 intErrCode, const QString& strLocCode)> RegistryError;

private:
    bool ConvertValueData(const QByteArray& data, quint32 type, QString& text);
    platform::HKEY GetRootKey(const QString& rootName);
    template <typename Result, typename Body>
    Result Catching(const char* location, Result failed, Body body);
    void Raise(qint32 number, const char* location);

    QString m_cursorKey;
    qint32 m_cursorIndex = 0;
};

// The program's one registry access object.
Regtools& g_RegTools();
