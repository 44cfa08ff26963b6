#pragma once
// The file dialog wrapper: set the properties, call ShowOpen (or ShowSave), read the choice back from the
// same properties. A cancelled dialog changes nothing and raises nothing, whatever CancelError holds.

#include <QString>
#include <QtGlobal>

class QWidget;

class clsOpenSave {
public:
    clsOpenSave();

    // Out: where the chosen path's extension starts (0-based; the path's length when it has none, 0 when
    // the name ends with a dot).
    qint16 FileExt() const { return m_fileExt; }
    void SetFileExt(qint16 value) { m_fileExt = value; }
    // Owner window's handle (its winId); 0 for none.
    qint32 hWnd() const { return m_hWnd; }
    void SethWnd(qint32 value) { m_hWnd = value; }
    void ShowSave();
    // A proposed Filename longer than MaxFileSize + 1 characters fails with error 5 before any dialog shows.
    void ShowOpen();
    qint16 MaxFileSize() const { return m_maxFileSize; }
    void SetMaxFileSize(qint16 value) { m_maxFileSize = value; }
    // The dialog opens on this folder when it exists here, else on the home folder.
    QString InitDir() const { return m_initDir; }
    void SetInitDir(const QString& value) { m_initDir = value; }
    // OFN_ values (CommonDialogs.h); out: as the dialog left them.
    qint32 flags() const { return m_flags; }
    void Setflags(qint32 value) { m_flags = value; }
    // "Description|pattern|Description|pattern"; kept in the dialog's NUL-separated form and read back as written.
    QString Filter() const;
    void SetFilter(const QString& value);
    qint16 FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(qint16 value) { m_filterIndex = value; }
    QString FileTitle() const { return m_fileTitle; }
    void SetFileTitle(const QString& value) { m_fileTitle = value; }
    // In: the name proposed; out: the chosen path.
    QString Filename() const { return m_filename; }
    void SetFilename(const QString& value) { m_filename = value; }
    QString DialogTitle() const { return m_dialogTitle; }
    void SetDialogTitle(const QString& value) { m_dialogTitle = value; }
    QString DefaultExt() const { return m_defaultExt; }
    void SetDefaultExt(const QString& value) { m_defaultExt = value; }
    bool CancelError() const { return m_cancelError; }
    void SetCancelError(bool value) { m_cancelError = value; }

private:
    void Show(bool save);
    QWidget* Owner() const;

    qint16 m_fileExt = 0;
    qint32 m_hWnd = 0;
    qint16 m_maxFileSize = 260;
    QString m_initDir = QStringLiteral("C:\\");
    qint32 m_flags = 0;
    QString m_filter;
    qint16 m_filterIndex = 1;
    QString m_fileTitle;
    QString m_filename;
    QString m_dialogTitle;
    QString m_defaultExt;
    bool m_cancelError = false;
};
