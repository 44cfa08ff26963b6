#include "RegistryOptions.h"

#include "program/common/Application.h"
#include "program/common/Traced.h"
#include "program/settings/Regtools.h"
#include "program/settings/SettingConversions.h"

#include "platform/ui/UiServices.h"

#include <QSet>

namespace basCommonRoutines {

QString g_RegistryRoot;

namespace {

const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");

const QString kUpdateFailure = QStringLiteral("Failure to update registry");
const QString kSettingsDamaged =
    QStringLiteral("The settings file is damaged: the settings after the damage start again from their defaults.\r\r"
                   "The damaged file is kept as:\r");

// Open access scopes, and whether a failed write was told inside them.
int g_scopeDepth = 0;
bool g_failureShown = false;
// Whether the latest root choice found a root that can be written, and whether the user knows that none can:
// told once, and again only after settings could be saved in between.
bool g_rootWritable = true;
bool g_readOnlyTold = false;
// The kept copies of damaged settings files that the user was told of: each once per start.
QSet<QString> g_damageTold;

void ShowRegistryMessage(const QString& text)
{
    platform::Ui().MsgBox(text, platform::vbCritical | platform::vbOKOnly, App().Title());
}

void ShowRegistryFailure()
{
    if (g_scopeDepth > 0 && g_failureShown)
        return;
    g_failureShown = true;
    ShowRegistryMessage(kUpdateFailure);
}

void TellSettingsCannotBeSaved()
{
    if (g_readOnlyTold)
        return;
    g_readOnlyTold = true;
    ShowRegistryMessage(kUpdateFailure + QStringLiteral("\r\rThe settings are read as stored, but changes cannot be saved."));
}

// A damaged settings file is replaced when it is first written, and kept beside it.
void TellDamagedSettings()
{
    for (const QString& backup : platform::TakeRegistryBackupsKept()) {
        if (g_damageTold.contains(backup))
            continue;
        g_damageTold.insert(backup);
        // Above all windows: at start-up the splash window stands on top.
        platform::Ui().MsgBox(kSettingsDamaged + backup,
                              platform::vbExclamation | platform::vbOKOnly | platform::vbSystemModal, App().Title());
    }
}

// With no root to write, a value is read from where it is stored: the user's root, then the machine's.
bool ReadStoredValue(const QString& keyPath, const QString& valueName, QString& root, QString& text)
{
    if (g_rootWritable)
        return g_RegTools().GetKeyValue(root, keyPath, valueName, text);
    for (const QString& stored : {kCurrentUser, kLocalMachine}) {
        if (g_RegTools().GetKeyValue(stored, keyPath, valueName, text)) {
            root = stored;
            return true;
        }
    }
    return false;
}

// Writes the test value under the root and deletes it again; in a batch of its own, so that the pair
// costs no file write.
bool RootWritable(const QString& root)
{
    const platform::RegistryWriteBatch batch;
    QString name = QStringLiteral("Testing");
    QString data = QStringLiteral("Testing");
    if (!g_RegTools().UpdateKey(root, QStringLiteral("SOFTWARE\\Brellwick\\"), name, data))
        return false;
    g_RegTools().DeleteKey(root, QStringLiteral("SOFTWARE\\Brellwick\\"), QStringLiteral("Testing"));
    return true;
}

} // namespace

RegistryAccessScope::RegistryAccessScope()
{
    if (g_scopeDepth++ == 0)
        g_failureShown = false;
}

RegistryAccessScope::~RegistryAccessScope()
{
    try {
        // A file that cannot be written is a failed update, told like the others.
        if (m_batch.Commit() != platform::ERROR_SUCCESS)
            ShowRegistryFailure();
        TellDamagedSettings();
    } catch (...) {
        // A message that cannot be shown is not shown; nothing may leave a destructor.
    }
    --g_scopeDepth;
}

void SelectRegistryRoot()
{
    g_RegistryRoot = kLocalMachine;
    g_rootWritable = true;
    if (!RootWritable(kLocalMachine)) {
        if (RootWritable(kCurrentUser)) {
            g_RegistryRoot = kCurrentUser;
        } else {
            g_rootWritable = false;
            TellSettingsCannotBeSaved();
            return;
        }
    }
    g_readOnlyTold = false;
    // Outside an access scope the probe has just written the file.
    TellDamagedSettings();
}

QVariant ReadOption(const QString& keyPath, const QString& valueName, const QVariant& defaultValue)
{
    QVariant result;
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("ReadOption"), [&](Tracer& trace) {
        SelectRegistryRoot();
        trace.Stage(QStringLiteral("Read registry for key = ") + keyPath + QLatin1Char('\\') + valueName);
        QString path = keyPath;
        path.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        QString text;
        QString root = g_RegistryRoot;
        const bool found = ReadStoredValue(path, valueName, root, text);
        const QString where = root + QLatin1Char('\\') + keyPath + QStringLiteral("', '") + valueName;
        if (found) {
            result = defaultValue.typeId() == QMetaType::Bool ? QVariant(StringToBoolean(text)) : QVariant(text);
            trace.Stage(QStringLiteral("ReadOption('") + where + QStringLiteral("', '") + settings::VariantText(result)
                        + QStringLiteral("') OK"));
        } else {
            result = defaultValue;
            trace.Stage(QStringLiteral("ReadOption('") + where + QStringLiteral("', '') Failed. Default '")
                        + settings::VariantText(defaultValue) + QStringLiteral(" ' assumed"));
        }
    });
    return result;
}

void SaveOption(const QString& keyPath, const QString& valueName, const QVariant& value)
{
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("SaveOption"), [&](Tracer&) {
        SelectRegistryRoot();
        QString name = valueName;
        QString text = value.typeId() == QMetaType::Bool ? BooleanToString(value.toBool()) : settings::VariantText(value);
        g_RegTools().UpdateKey(g_RegistryRoot, keyPath, name, text);
    });
}

bool StringToBoolean(const QString& text)
{
    bool result = false;
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("StringToBoolean"), [&](Tracer&) {
        result = text == QLatin1String("1") || text == QLatin1String("-1") || text == QLatin1String("True");
    });
    return result;
}

QString BooleanToString(bool value)
{
    QString result;
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("BooleanToString"), [&](Tracer&) {
        result = value ? QStringLiteral("1") : QStringLiteral("0");
    });
    return result;
}

void TraceMessage(const QString&)
{
}

} // namespace basCommonRoutines
