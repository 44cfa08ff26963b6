/*
 * Gives the settings tests a way to the registry store that does not pass through clsOptions, so
 * that what a load or a save did can be checked from outside. ValuesOf and KeyTree read what is
 * stored, and SetText prepares values by way of SetRaw before a load. FileWriteCounter sees only
 * what happens after it is built, so it must exist before the save whose writes it is to count.
 * ChangeEverything edits a clsOptions in memory; nothing is stored until the test saves it.
 */
#pragma once
// Settings tests: read and write the registry store directly, count the store's file writes, change every setting.

#include "tests/program/common/ProgramTestFixture.h"

#include "program/settings/clsOptions.h"

#include "platform/registry/Registry.h"

#include <QFileInfo>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace program_test {

using Values = QList<std::pair<QString, QString>>;

inline const QString kBase = QStringLiteral("Software\\Brellwick\\Quillery");

// The values of a key as name and text, in their stored order; empty when the key is missing.
inline Values ValuesOf(platform::HKEY root, const QString& key)
{
    Values values;
    platform::HKEY handle = 0;
    if (platform::RegOpenKeyEx(root, key, platform::KEY_READ, &handle) != platform::ERROR_SUCCESS)
        return values;
    QString name;
    QByteArray data;
    // The index grows until the call no longer succeeds, so a key without values gives the same
    // empty list as a missing key.
    for (quint32 i = 0; platform::RegEnumValue(handle, i, &name, nullptr, &data) == platform::ERROR_SUCCESS; ++i)
        values.append({name, QString::fromUtf8(data)});
    platform::RegCloseKey(handle);
    return values;
}

// Every key below key, as paths relative to it, depth first.
inline QStringList KeyTree(platform::HKEY root, const QString& key, const QString& prefix = {})
{
    QStringList keys;
    platform::HKEY handle = 0;
    if (platform::RegOpenKeyEx(root, key, platform::KEY_READ, &handle) != platform::ERROR_SUCCESS)
        return keys;
    QString name;
    for (quint32 i = 0; platform::RegEnumKeyEx(handle, i, &name) == platform::ERROR_SUCCESS; ++i) {
        const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('\\') + name;
        // A key comes before its own subkeys: with Text below Fonts, the list runs Fonts,
        // Fonts\Text. The path handed down becomes the prefix, so results stay relative to the
        // first key while the registry path grows beside it.
        keys << path << KeyTree(root, key + QLatin1Char('\\') + name, path);
    }
    platform::RegCloseKey(handle);
    return keys;
}

// Creates the key when it is missing. A failed assertion leaves only this function: the calling
// test goes on with the failure recorded.
inline void SetRaw(platform::HKEY root, const QString& key, const QString& name, quint32 type, const QByteArray& data)
{
    platform::HKEY handle = 0;
    ASSERT_EQ(platform::RegCreateKeyEx(root, key, platform::KEY_ALL_ACCESS, &handle), platform::ERROR_SUCCESS);
    ASSERT_EQ(platform::RegSetValueEx(handle, name, type, data), platform::ERROR_SUCCESS);
    platform::RegCloseKey(handle);
}

inline void SetText(platform::HKEY root, const QString& key, const QString& name, const QString& text)
{
    SetRaw(root, key, name, platform::REG_SZ, text.toUtf8());
}

// Counts the times a root file is written (each write lands by renaming a finished file onto it).
class FileWriteCounter {
public:
    // The watch is on the directory, because a rename puts a new file in place of the old one and
    // a watch on the file itself would stay with the old one. The non-blocking descriptor lets
    // Writes return when no event is waiting.
    explicit FileWriteCounter(const QString& file)
        : m_name(QFileInfo(file).fileName().toLocal8Bit()), m_fd(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWriteCounter() { close(m_fd); }

    // Takes in the waiting events and adds them to a running total, so a second call with no write
    // in between returns the same number.
    int Writes()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t length; (length = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && m_name == event->name)
                    ++m_writes;
                // Events differ in length: the name follows the fixed part, and len counts the
                // name with its padding, so the next event begins behind both.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_writes;
    }

private:
    QByteArray m_name;
    int m_fd;
    int m_writes = 0;
};

// Every setting changed away from its default.
inline void ChangeEverything(clsOptions& o)
{
    o.ExportFormat = 4;
    o.ExportPath = QStringLiteral("/home/ann/exports");
    o.ColorMode = 1;
    o.Columns = 3;
    o.CoverSheetFileName = QStringLiteral("/home/ann/cover.rtf");
    o.CurrentHomeSite = QStringLiteral("/home/ann/scripts");
    o.Device = QStringLiteral("PDF Printer");
    o.Duplex = 2;
    o.FileFilter = QStringLiteral("*.vbs;*.wsf");
    o.HorizontalSplitterPosition = 1234;
    o.LineSpacing = 3;
    o.MainWindowHeight = 7000;
    o.MainWindowLeft = -30;
    o.MainWindowTop = 15;
    o.MainWindowWidth = 9000;
    o.MarginBottom = 1.25;
    o.MarginLeft = 0.75;
    o.MarginRight = 2;
    o.MarginTop = 0.1;
    o.MeasuringSystem = QStringLiteral("cm");
    o.PageBorder = 7;
    o.PageOrientation = 1;
    o.PaperBin = 15;
    o.PaperSize = 9;
    o.PrintQuality = 3;
    o.PrintToc = false;
    o.PrintWhat = 1;
    o.ScaleOutput = 80;
    o.ShowFilesInSubFolders = true;
    o.SourceBackColor = 0xFFFFFF;
    o.SourceFontBold = true;
    o.SourceFontColor = 0x123456;
    o.SourceFontItalic = true;
    o.SourceFontName = QStringLiteral("DejaVu Sans Mono");
    o.SourceFontSize = 11;
    o.SourceWordWrap = true;
    o.ToolbarVisible = true;
    o.VerticalSplitterPosition = 4321;
    o.ViewExportedFile = false;
    o.WatermarkBitmapFile = QStringLiteral("/home/ann/mark.png");
    o.Zoom = 37.5;
    o.ZoomMode = 5;
    o.LineNumberStep = 5;
    o.LineNumbersRequired = false;
    o.ResetLineNumbersOn = 2;
    o.HeaderCodes.Item(QStringLiteral("Header Codes"))->Centre = QStringLiteral("{Date}");
    o.HeaderCodes.Item(QStringLiteral("Footer Codes"))->Right = QStringLiteral("Page {Page Number}");
    clsFont& keywords = *o.Fonts.Item(QStringLiteral("Keywords"));
    // Assigns into the font the collection already holds, so the collection keeps the same object.
    keywords = clsFont{QStringLiteral("Liberation Mono"), 12, 0x00AA00, true, true, true};
    o.VBScriptOptions->CommentsIndentStyle = 2;
    o.VBScriptOptions->FormatKeywords = false;
    o.VBScriptOptions->FormatSource = false;
    o.VBScriptOptions->IndentSourceCode = false;
    o.VBScriptOptions->PrintConnections = false;
    o.VBScriptOptions->TabSize = 8;
}

using SettingsFixture = ProgramTestFixture;

} // namespace program_test
