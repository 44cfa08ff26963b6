// Path splitting, the file test, environment references and the line-label test.

#include "basCommonRoutines.h"

#include "program/common/CaseInsensitiveDictionary.h"
#include "program/common/Traced.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace basCommonRoutines {

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

qsizetype LastSeparator(const QString& text)
{
    return std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
}

} // namespace

QString ParsePath(const QString& Path, qint32 Part)
{
    const bool hasDrive = Path.size() >= 2 && IsAsciiLetter(Path.at(0)) && Path.at(1) == QLatin1Char(':');
    const QString drive = hasDrive ? Path.left(2) : QString();
    const QString rest = Path.mid(drive.size());

    // The folder keeps everything up to its last separator, so a relative folder keeps its leading part.
    QString folder;
    QString folderNoSlash;
    QString name;
    QString extension;
    const qsizetype last = LastSeparator(rest);
    if (last >= 0) {
        folder = rest.left(last + 1);
        folderNoSlash = folder.size() == 1 && last == rest.size() - 1 ? folder : folder.left(last);
    }
    if (rest.isEmpty() || !IsSeparator(rest.back())) {
        name = rest.mid(last + 1);
        // The last dot from the name's second character on starts the extension.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 1) {
            extension = name.mid(dot);
            name.truncate(dot);
        }
    }

    switch (Part) {
    case ppDrive: return drive;
    case ppFolder: return folder;
    case ppFolderNoSlash: return folderNoSlash;
    case ppDriveFolder: return drive + folder;
    case ppDriveFolderNoSlash: return drive + folderNoSlash;
    case ppName: return name;
    case ppExtension: return extension;
    case ppExtensionNoDot: return extension.mid(1);
    case ppNameExtension: return name + extension;
    case ppWithoutExtension: return drive + folder + name;
    default: return {};
    }
}

bool FileExists(const QString& Path)
{
    bool result = false;
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("FileExists"), [&](Tracer&) {
        QFile file(Path);
        result = !Path.isEmpty() && QFileInfo(Path).isFile() && file.open(QIODevice::ReadOnly);
    });
    return result;
}

void ReplaceEnvironmentVariables(QString& Text)
{
    Traced(QStringLiteral("basCommonRoutines"), QStringLiteral("ReplaceEnvironmentVariables"), [&](Tracer&) {
        // A name that comes back after its own replacement would come back for ever ("%SELF%" holding
        // itself, or a value that grows by itself): replacing ends there, the reference left as it is.
        QSet<QString> replaced;
        for (;;) {
            const qsizetype first = Text.indexOf(QLatin1Char('%'));
            const qsizetype second = first < 0 ? -1 : Text.indexOf(QLatin1Char('%'), first + 1);
            if (second < 0 || second == first + 1)
                return;
            const QString name = Text.mid(first + 1, second - first - 1);
            if (replaced.contains(name))
                return;
            replaced.insert(name);
            Text.replace(QLatin1Char('%') + name + QLatin1Char('%'), qEnvironmentVariable(name.toLocal8Bit().constData()));
        }
    });
}

bool IsLineLabel(const QString& Line)
{
    QString trimmed = Line;
    while (trimmed.startsWith(QLatin1Char(' ')))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    if (trimmed.size() < 2 || !IsAsciiLetter(trimmed.front()) || trimmed.back() != QLatin1Char(':'))
        return false;
    const QString label = trimmed.left(trimmed.indexOf(QLatin1Char(':')));
    for (const QChar c : label) {
        const bool digit = c >= QLatin1Char('1') && c <= QLatin1Char('9');
        if (!IsAsciiLetter(c) && !digit && c != QLatin1Char('_'))
            return false;
    }
    return !IsInCollection(label);
}

bool IsInCollection(const QString& Key)
{
    // Names that are never labels; nothing has been listed.
    static const CaseInsensitiveDictionary names;
    return names.Exists(Key);
}

} // namespace basCommonRoutines
