#pragma once
// The common-dialog control: file open (one or several files), file save, font, colour, page setup and
// print dialogs behind one small fixed-size image. Seven of its properties live in its host's design.
// With CancelError set, a cancelled dialog raises error 32755 "Cancel was selected.".

#include "platform/com/PropertyBag.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

class QLabel;

class ktCmDlg : public QWidget {
    Q_OBJECT

public:
    // A new instance: every property at its default, as InitProperties leaves it.
    explicit ktCmDlg(QWidget* parent = nullptr);

    // The host's design: a new instance, loading and saving the persisted properties.
    void InitProperties();
    void ReadProperties(const platform::com::PropertyBag& bag);
    void WriteProperties(platform::com::PropertyBag& bag) const;

    bool CancelError() const { return m_cancelError; }
    void SetCancelError(bool value);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool value);
    QString DefaultFilename() const { return m_defaultFilename; }
    void SetDefaultFilename(const QString& value);
    QString DialogTitle() const { return m_dialogTitle; }
    void SetDialogTitle(const QString& value);
    QString InitialDir() const { return m_initialDir; }
    void SetInitialDir(const QString& value);
    // "Description|pattern|Description|pattern".
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& value);
    qint16 FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(qint16 value);
    // The font properties are the font dialog's outputs; they are not persisted.
    QString FontName() const { return m_fontName; }
    void SetFontName(const QString& value) { m_fontName = value; }
    qint16 FontSize() const { return m_fontSize; }
    void SetFontSize(qint16 value) { m_fontSize = value; }
    qint32 FontColor() const { return m_fontColor; }
    void SetFontColor(qint32 value) { m_fontColor = value; }
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool value) { m_fontBold = value; }
    bool FontItalic() const { return m_fontItalic; }
    void SetFontItalic(bool value) { m_fontItalic = value; }
    bool FontUnderline() const { return m_fontUnderline; }
    void SetFontUnderline(bool value) { m_fontUnderline = value; }
    bool FontStrikeThru() const { return m_fontStrikeThru; }
    void SetFontStrikeThru(bool value) { m_fontStrikeThru = value; }

    // Fill cFileName and cFileTitle with the chosen files.
    void ShowOpen();
    void ShowSave();
    // Opens on Arial and sets the font properties from the choice.
    void ShowFont();
    // The chosen colour (0x00BBGGRR); an empty value when cancelled.
    QVariant ShowColor();
    // The choice is not kept.
    void ShowPageSetup();
    // Applies the chosen printer and its settings to the program's current printer, its print surface
    // (g_vsPrinter).
    void ShowPrinter();

    // Full paths and bare names of the files the last successful file dialog chose, in the same order;
    // empty until one succeeds.
    const QStringList& cFileName() const { return m_fileNames; }
    const QStringList& cFileTitle() const { return m_fileTitles; }

signals:
    // A persisted property was assigned, under its persisted name.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowFileDialog(bool save);
    void ParseFileList(const QStringList& paths);
    void CancelSelected() const;
    void KeepDesignSize();

    QLabel* m_imgLogo;
    bool m_cancelError = false;
    bool m_multiSelect = false;
    QString m_defaultFilename;
    QString m_dialogTitle;
    QString m_initialDir;
    QString m_filter;
    qint16 m_filterIndex = 1;
    QString m_fontName;
    qint16 m_fontSize = 0;
    qint32 m_fontColor = 0;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    bool m_fontUnderline = false;
    bool m_fontStrikeThru = false;
    QStringList m_fileNames;
    QStringList m_fileTitles;
};
