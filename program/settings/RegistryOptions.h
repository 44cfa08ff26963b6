#pragma once
// Reading and writing one setting, with the choice of root made anew before every access.

#include "platform/registry/Registry.h"

#include <QString>
#include <QVariant>

namespace basCommonRoutines {

// "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER", as the latest root choice found.
extern QString g_RegistryRoot;

// Chooses the root the settings live under: the machine root when a test value can be written there,
// else the user's. When neither can be written the user is told once that changes cannot be saved (again only
// after they could be saved meanwhile), and the machine root stays chosen, which takes no write.
void SelectRegistryRoot();
// The stored value: a Boolean when the default is one, else the stored text; the default itself when
// the value cannot be read. With no root to write, the value is read where it is stored: the user's root,
// then the machine's.
QVariant ReadOption(const QString& keyPath, const QString& valueName, const QVariant& defaultValue);
// Writes the value as text: Booleans as "1" or "0", numbers in decimal (the locale's decimal separator).
void SaveOption(const QString& keyPath, const QString& valueName, const QVariant& value);
// True for exactly "1", "-1" or "True".
bool StringToBoolean(const QString& text);
QString BooleanToString(bool value);
// A diagnostic hook; the texts go nowhere.
void TraceMessage(const QString& text);

// Groups the accesses of one whole load or save: the store writes each file once at the end, and a
// failed write is told at most once. A settings file that was damaged is replaced at its first write and kept
// as "<file>.bak"; the user is told so once per start and file, after that write, in or out of a scope.
class RegistryAccessScope {
public:
    RegistryAccessScope();
    ~RegistryAccessScope();
    RegistryAccessScope(const RegistryAccessScope&) = delete;
    RegistryAccessScope& operator=(const RegistryAccessScope&) = delete;

private:
    platform::RegistryWriteBatch m_batch;
};

} // namespace basCommonRoutines
