#pragma once
// Every setting of the program, loaded from and saved to the registry under Software\Brellwick\Quillery as the
// table of SettingsTable.cpp lays them out. A plain record: windows and the engine read and write the fields directly.

#include "program/settings/KeyedList.h"
#include "program/settings/clsFont.h"
#include "program/settings/clsHeaderCode.h"
#include "program/settings/clsLanguageOptions.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class clsOptions {
public:
    qint32 ExportFormat = 0;
    QString ExportPath;
    qint32 AlwaysShowCustomWindow = 0;
    qint32 ColorMode = 0;
    qint32 Columns = 0;
    QString CoverSheetFileName;
    QString CurrentHomeSite;
    qint32 DefaultScriptingLanguage = 0;
    QString Device;
    qint32 Duplex = 0;
    QString FileFilter;
    KeyedList<clsFont> Fonts;               // one per font class, keyed by the class name
    KeyedList<clsHeaderCode> HeaderCodes;   // "Header Codes" and "Footer Codes"
    qint32 HorizontalSplitterPosition = 0;
    qint32 LineSpacing = 0;
    qint32 MainWindowHeight = 0;
    qint32 MainWindowLeft = 0;
    qint32 MainWindowTop = 0;
    qint32 MainWindowWidth = 0;
    double MarginBottom = 0;
    double MarginLeft = 0;
    double MarginRight = 0;
    double MarginTop = 0;
    QString MeasuringSystem;
    qint32 PageBorder = 0;
    qint32 PageOrientation = 0;
    qint32 PaperBin = 0;
    qint32 PaperSize = 0;
    qint32 PrintQuality = 0;
    bool PrintToc = false;
    qint32 PrintWhat = 0;
    qint32 ScaleOutput = 0;
    bool ShowFilesInSubFolders = false;
    qint32 SourceBackColor = 0;
    bool SourceFontBold = false;
    qint32 SourceFontColor = 0;
    bool SourceFontItalic = false;
    QString SourceFontName;
    qint32 SourceFontSize = 0;
    bool SourceWordWrap = false;
    bool ToolbarVisible = false;
    qint32 VerticalSplitterPosition = 0;
    bool ViewExportedFile = false;
    QString WatermarkBitmapFile;
    double Zoom = 0;
    qint32 ZoomMode = 0;
    qint16 LineNumberStep = 0;
    bool LineNumbersRequired = false;
    qint32 ResetLineNumbersOn = 0;
    std::shared_ptr<clsLanguageOptions> VBScriptOptions = std::make_shared<clsLanguageOptions>();

    // Reads every setting; a value that is missing or unusable takes its default.
    void LoadOptions();
    // Validates the page-layout settings, then writes every setting.
    void SaveOptions();
    // Gives every font class its built-in default (the stored fonts change at the next save).
    void ResetFontDefaults();

    // A copy that shares no record with this one (a plain copy shares the font, header and language records).
    clsOptions Copy() const;
    // Takes each setting that edited holds otherwise than base (an editor's draft against the settings it
    // started from); every other setting stays as it is here. Records are updated in place, so their
    // holders see the change.
    void TakeChanges(const clsOptions& base, const clsOptions& edited);

private:
    void AddHeader(const QString& key, const QString& left, const QString& centre, const QString& right);
    void ReadFont(const QString& fontsKey, const QString& fontClass, const clsFont& defaults);
    // The class's record, made when missing.
    clsFont& FontRecord(const QString& fontClass);
    // A size outside 1 to 71 points becomes 8, a colour of 0 or below dark blue.
    static void ApplyFontRules(clsFont& font);
    void SaveFont(const QString& fontsKey, const QString& fontClass);
    void LoadLanguageOptions();
    void SaveLanguageOptions();
    void ValidateOptions();
};

// The program's one settings object.
extern clsOptions g_Options;
