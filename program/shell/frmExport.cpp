#include "program/shell/frmExport.h"

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/common/basStringFunctions.h"
#include "program/common/clsOpenSave.h"
#include "program/common/CommonDialogs.h"
#include "program/engine/VbText.h"
#include "program/settings/clsOptions.h"
#include "program/shell/basMain_OutputEntry.h"
#include "program/shell/frmMain.h"

#include "platform/printsurface/export/ExportFormats.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbError.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>

namespace {

const QString kModule = QStringLiteral("frmExport");
struct FormatButton {
    qint32 Code;
    const char* Caption;
    int Top;          // twips within the frame
    bool Shown;
};
// The shown buttons top to bottom; the hidden twins beside their shown ones.
const FormatButton kFormatButtons[] = {
    {platform::exports::efRtf, "RTF - Rich Text Format", 270, true},
    {platform::exports::efPdf, "PDF - Portable Document Format", 522, true},
    {platform::exports::efHtmlPlain, "HTML Plain", 795, true},
    {platform::exports::efHtmlPagedPlain, "HTML Paged", 1050, true},
    {platform::exports::efHtml, "HTML Plain", 795, false},
    {platform::exports::efHtmlPaged, "HTML Paged", 1050, false},
};
const qint32 kSelectionOrder[] = {0, 1, 2, 3, 4, 99};

// A Linux folder gets "/", a folder written with backslashes a backslash.
QString WithTrailingSeparator(const QString& folder)
{
    if (basStringFunctions::EndsWith(folder, QStringLiteral("\\")) || folder.endsWith(QLatin1Char('/')))
        return folder;
    const bool forwardSlashes = folder.contains(QLatin1Char('/')) && !folder.contains(QLatin1Char('\\'));
    return folder + (forwardSlashes ? QLatin1Char('/') : QLatin1Char('\\'));
}

// Where exports go until the user picks a folder: the desktop's documents folder, else the home folder.
// The program's own folder is not the user's to write in once installed.
QString DocumentsFolder()
{
    QString documents = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (!QDir::isAbsolutePath(documents))
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

frmExport::frmExport(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(kModule);
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    Form_Load();
}

void frmExport::Display()
{
    static QPointer<frmExport> open;
    if (!open)
        open = new frmExport;
    open->show();
    open->raise();
    basCommonRoutines::ForceForegroundWindow(open);
}

void frmExport::BuildControls()
{
    setWindowTitle(QStringLiteral("Export"));
    setFixedSize(platform::TwipsToPixels(QSize(5175, 3210)));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Label1 = new QLabel(QStringLiteral("Export to file name:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(platform::TwipsToPixels(QPoint(90, 90)));
    txtExportFile = new QLineEdit(this);
    txtExportFile->setObjectName(QStringLiteral("txtExportFile"));
    txtExportFile->setGeometry(platform::TwipsToPixels(QRect(90, 330, 4545, 315)));
    cmdSelectExportFile = new QPushButton(QStringLiteral("..."), this);
    cmdSelectExportFile->setObjectName(QStringLiteral("cmdSelectExportFile"));
    cmdSelectExportFile->setGeometry(platform::TwipsToPixels(QRect(4725, 315, 345, 345)));

    fraExportFormat = new QGroupBox(QStringLiteral("Export format"), this);
    fraExportFormat->setObjectName(QStringLiteral("fraExportFormat"));
    fraExportFormat->setGeometry(platform::TwipsToPixels(QRect(90, 810, 4980, 1800)));
    for (const FormatButton& format : kFormatButtons) {
        auto* button = new QRadioButton(QString::fromLatin1(format.Caption), fraExportFormat);
        button->setObjectName(QStringLiteral("optExportFormat_") + QString::number(format.Code));
        const QRect place(format.Shown ? 180 : 3000, format.Top, format.Shown ? 3600 : 1800, 255);
        button->setGeometry(platform::TwipsToPixels(place));
        button->setVisible(format.Shown);
        // Only 99 is enabled in the design; loading enables the others.
        button->setEnabled(format.Code == platform::exports::efPdf);
        optExportFormat[format.Code] = button;
        connect(button, &QRadioButton::clicked, this, [this, code = format.Code] { optExportFormat_Click(code); });
    }

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("linEtched"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(0, platform::TwipsToPixelsY(2700), width(), 2);

    chkOpenExportedFile = new QCheckBox(QStringLiteral("Open exported file"), this);
    chkOpenExportedFile->setObjectName(QStringLiteral("chkOpenExportedFile"));
    chkOpenExportedFile->move(platform::TwipsToPixels(QPoint(90, 2835)));
    cmdOk = new QPushButton(QStringLiteral("Export"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(platform::TwipsToPixels(QRect(3090, 2850, 1005, 315)));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(platform::TwipsToPixels(QRect(4140, 2850, 1005, 315)));
    // Neither button answers Enter or Esc; Enter in the name box exports (below).
    for (QPushButton* button : {cmdOk, cmdCancel, cmdSelectExportFile})
        button->setAutoDefault(false);

    connect(cmdSelectExportFile, &QPushButton::clicked, this, &frmExport::cmdSelectExportFile_Click);
    // Enter in the name box exports, as the name is all most exports need.
    connect(txtExportFile, &QLineEdit::returnPressed, this, &frmExport::cmdOk_Click);
    connect(chkOpenExportedFile, &QCheckBox::clicked, this, &frmExport::chkOpenExportedFile_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmExport::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExport::cmdCancel_Click);
}

QString frmExport::GetExportExtension() { return platform::exports::ExtensionOf(g_Options.ExportFormat); }

qint32 frmExport::GetSelectedExportFormat() const
{
    for (const qint32 code : kSelectionOrder)
        if (optExportFormat.at(code)->isChecked())
            return code;
    return 0;
}

QString frmExport::DefaultExportFileName() const
{
    // A session without an export stores the folder empty, which comes back as one blank.
    if (vbtext::IsBlankText(g_Options.ExportPath))
        g_Options.ExportPath = DocumentsFolder();
    return WithTrailingSeparator(g_Options.ExportPath) + App().EXEName() + GetExportExtension();
}

void frmExport::Form_Load()
{
    m_loading = true;
    Traced(kModule, QStringLiteral("Form_Load"), [&](Tracer&) {
        basCommonRoutines::ShowCaption(*this);
        txtExportFile->setText(DefaultExportFileName());
        raise();
        basCommonRoutines::ForceForegroundWindow(this);
        for (const auto& [code, button] : optExportFormat)
            button->setEnabled(true);
        const auto stored = optExportFormat.find(g_Options.ExportFormat);
        if (stored == optExportFormat.end())
            throw platform::VbError(platform::vbErrSubscriptOutOfRange, {},
                                    QStringLiteral("Control array element '") +
                                        QString::number(g_Options.ExportFormat) + QStringLiteral("' doesn't exist"));
        stored->second->setChecked(true);
        optExportFormat_Click(stored->first);
        chkOpenExportedFile->setChecked(g_Options.ViewExportedFile);
    });
    // Cleared also after a failed loading, so the check box does not stay dead for the dialog's life.
    m_loading = false;
}

void frmExport::optExportFormat_Click(qint32 Index)
{
    Traced(kModule, QStringLiteral("optExportFormat_Click"), [&](Tracer&) {
        g_Options.ExportFormat = Index;
        txtExportFile->setText(DefaultExportFileName());
        g_Options.ExportPath = basCommonRoutines::ParsePath(txtExportFile->text(), basCommonRoutines::ppDriveFolderNoSlash);
    });
}

void frmExport::cmdSelectExportFile_Click()
{
    Traced(kModule, QStringLiteral("cmdSelectExportFile_Click"), [&](Tracer&) {
        setWindowTitle(App().Title());
        clsOpenSave openSave;
        openSave.SetCancelError(true);
        openSave.Setflags(CommonDialogs::OFN_HIDEREADONLY | CommonDialogs::OFN_OVERWRITEPROMPT);
        openSave.SetFilter(QStringLiteral(
            "All Files (*.*)|*.*|RTF File(*.rtf)|*.rtf|Html File(*.html)|*.html|PDF File(*.pdf)|*.PDF"));
        const qint32 selected = GetSelectedExportFormat();
        // None selected also gives 0: the filter index then stays at its default.
        if (selected <= platform::exports::efHtmlPagedPlain && optExportFormat.at(selected)->isChecked())
            openSave.SetFilterIndex(3);
        else if (selected == platform::exports::efRtf)
            openSave.SetFilterIndex(2);
        else if (selected == platform::exports::efPdf)
            openSave.SetFilterIndex(4);
        openSave.SetDefaultExt(GetExportExtension());
        // ExportPath is a folder, mostly kept without its trailing separator: it is not to lose its last name.
        openSave.SetInitDir(basCommonRoutines::ParsePath(WithTrailingSeparator(g_Options.ExportPath),
                                                         basCommonRoutines::ppDriveFolder));
        const QString proposed = txtExportFile->text().trimmed();
        openSave.SetFilename(proposed);
        // The target is a file to write: a save dialog, which asks before replacing a file.
        openSave.ShowSave();
        // A cancelled dialog leaves the proposed name in place.
        if (openSave.Filename() == proposed)
            return;
        txtExportFile->setText(openSave.Filename());
        g_Options.ExportPath = basCommonRoutines::ParsePath(openSave.Filename(), basCommonRoutines::ppDriveFolder);
    });
}

void frmExport::chkOpenExportedFile_Click()
{
    if (m_loading)
        return;
    Traced(kModule, QStringLiteral("chkOpenExportedFile_Click"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Set Print connections to ") + QString::number(chkOpenExportedFile->isChecked() ? 1 : 0));
        g_Options.ViewExportedFile = chkOpenExportedFile->isChecked();
    });
}

void frmExport::cmdOk_Click()
{
    Traced(kModule, QStringLiteral("cmdOk_Click"), [&](Tracer&) {
        g_Options.ExportFormat = GetSelectedExportFormat();
        const QString text = txtExportFile->text();
        const QString name = basCommonRoutines::ParsePath(text, basCommonRoutines::ppName);
        // A name of blanks, or a folder without a name, would export to a nameless or hidden file.
        if (text.trimmed().isEmpty() || name.trimmed().isEmpty()) {
            platform::Ui().MsgBox(QStringLiteral("Please specify a valid export filename"), platform::vbInformation,
                                  App().Title(), this);
            txtExportFile->setFocus();
            return;
        }
        const QString folder = basCommonRoutines::ParsePath(text, basCommonRoutines::ppDriveFolder);
        g_Options.ExportPath = basCommonRoutines::ParsePath(folder, basCommonRoutines::ppDriveFolderNoSlash);
        const QString target = folder + name + GetExportExtension();
        txtExportFile->setText(target);
        g_sExportFileName = target;

        close();

        // The pages of an earlier, longer paged export go once the new set is in place, not before: an
        // export that fails keeps the old set.
        const frmMain* main = frmMain::Loaded();
        basMain::PreviewObjects(OutputRequest::MakeExport(main ? main->FileItems() : OutputItemList(), target,
                                                          g_Options.ExportFormat));
    });
}

void frmExport::cmdCancel_Click()
{
    Traced(kModule, QStringLiteral("cmdCancel_Click"), [&](Tracer&) {
        g_sExportFileName.clear();
        close();
    });
}

void frmExport::closeEvent(QCloseEvent* event)
{
    try {
        g_Options.SaveOptions();
    } catch (const std::exception&) {
        // Settings that cannot be written do not keep the dialog open.
    }
    event->accept();
}
