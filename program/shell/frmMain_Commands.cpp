// The main window's commands: menus, the main and format toolbars, the output entry, and the source
// preview panel.

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/common/PrinterIcon.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/common/lvwFunctions.h"
#include "program/engine/SourceFileText.h"
#include "program/engine/OutputRequest.h"
#include "program/engine/PrintSetup.h"
#include "program/preview/frmPreview.h"
#include "program/settings/clsOptions.h"
#include "platform/widgets/ColorPicker.h"
#include "program/preferences/frmLanguagePreferences.h"
#include "program/preferences/frmPageLayoutPreferences.h"
#include "program/shell/ShellWindows.h"
#include "program/shell/ToolbarButtons.h"
#include "program/shell/frmAbout.h"
#include "program/shell/basMain_OutputEntry.h"
#include "program/shell/frmMain.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/shellexec/ShellServices.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbError.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

using platform::VbError;
using toolbarbuttons::IsKey;

namespace {

const QString kModule = QStringLiteral("frmMain");
// Only this many characters of the panel take the chosen format.
constexpr int kFormattedCharacters = 65000;
// With word wrap off, lines run on up to this width.
constexpr int kRunOnWidthTwips = 65000;
// The panel reads no more of a file than this, so that a huge or binary file cannot stall the window.
constexpr qint64 kPreviewBytes = qint64(1) << 20;

QIcon ToolbarImage(QWidget& window, const QString& key)
{
    if (key == QLatin1String("Print"))
        return PrinterIcon();
    static const QHash<QString, QStyle::StandardPixmap> images = {
        {QStringLiteral("Export"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("Preview"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("Help"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("Check"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("Uncheck"), QStyle::SP_DialogCancelButton},
    };
    const auto found = images.constFind(key);
    return found == images.cend() ? QIcon() : window.style()->standardIcon(*found);
}

// The file as output runs read it, its head only when it is huge; when it cannot be read, nothing and
// the reason in whyNot.
QString PreviewText(const QString& path, QString& whyNot)
{
    QFile file(path);
    QString text;
    try {
        if (file.size() <= kPreviewBytes) {
            text = ReadSourceFileText(path, &whyNot);
        } else {
            if (!file.open(QIODevice::ReadOnly)) {
                whyNot = file.errorString();
                return {};
            }
            QByteArray head = file.read(kPreviewBytes);
            // End at a line break, so that a character cut in two does not turn the whole head into 1252.
            const qsizetype lineEnd = head.lastIndexOf('\n');
            if (lineEnd > 0)
                head.truncate(lineEnd + 1);
            text = DecodeSourceBytes(head);
        }
    } catch (const VbError& error) {
        if (whyNot.isEmpty())
            whyNot = error.Description;
        return {};
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void frmMain::BuildToolbars()
{
    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, tbMain);
    for (const auto& [key, caption, tip] : {std::tuple{"Export", "&Export", "Export selected files"},
                                            std::tuple{"Print", "&Print", "Print selected files"},
                                            std::tuple{"Preview", "Pre&view", "Preview selected files"},
                                            std::tuple{"Help", "&Help", "Show help"}}) {
        const QString name = QLatin1String(key);
        QAction* action = toolbarbuttons::Add(*tbMain, name, QLatin1String(caption), QLatin1String(tip), ToolbarImage(*this, name));
        connect(action, &QAction::triggered, this, [this, name] { tbMain_ButtonClick(name); });
    }

    tbMiniToolbar = new QToolBar(picFileSelectionButtons);
    tbMiniToolbar->setObjectName(QStringLiteral("tbMiniToolbar"));
    for (const auto& [key, image, tip] : {std::tuple{"SelectAll", "Check", "Check all files"},
                                          std::tuple{"DeselectAll", "Uncheck", "Uncheck all files"},
                                          std::tuple{"Export", "Export", "Export selected files"},
                                          std::tuple{"Print", "Print", "Print selected files"},
                                          std::tuple{"Preview", "Preview", "Preview selected files"}}) {
        const QString name = QLatin1String(key);
        QAction* action = toolbarbuttons::Add(*tbMiniToolbar, name, QString(), QLatin1String(tip), ToolbarImage(*this, QLatin1String(image)));
        connect(action, &QAction::triggered, this, [this, name] { tbMiniToolbar_ButtonClick(name); });
    }
    tbMiniToolbar->adjustSize();
    // The strip's design height is too small for the desktop style's icons: it takes the bar's height.
    picFileSelectionButtons->resize(picFileSelectionButtons->width(),
                                    std::max(picFileSelectionButtons->height(), tbMiniToolbar->height()));

    tbSource = new QToolBar(picRight);
    tbSource->setObjectName(QStringLiteral("tbSource"));
    cboFontName = new QComboBox(tbSource);
    cboFontName->setObjectName(QStringLiteral("cboFontName"));
    cboFontName->setToolTip(QStringLiteral("Source Preview Panel Text -  Font Name"));
    // As wide as a usual face name, not the longest one installed: the bar must fit a narrow window.
    cboFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFontName->setMinimumContentsLength(16);
    cboFontSize = new QComboBox(tbSource);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    cboFontSize->setToolTip(QStringLiteral("Source Preview Panel Text -  Font Size"));
    tbSource->addWidget(cboFontName);
    tbSource->addWidget(cboFontSize);
    for (const auto& [key, caption, tip] : {std::tuple{"Bold", "B", "Source Preview Panel Text -  Bold"},
                                            std::tuple{"Italic", "I", "Source Preview Panel Text -  Italic"},
                                            std::tuple{"WordWrap", "Wrap", "Source Preview Panel Text -  Word Wrapping"}}) {
        const QString name = QLatin1String(key);
        QAction* action = toolbarbuttons::Add(*tbSource, name, QLatin1String(caption), QLatin1String(tip), QIcon());
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, name] { tbSource_ButtonClick(name); });
    }
    clrpForground = new platform::ColorPicker(tbSource);
    clrpForground->setObjectName(QStringLiteral("clrpForground"));
    clrpForground->setToolTip(QStringLiteral("Source Preview Panel Text -  Font Color"));
    clrpBackground = new platform::ColorPicker(tbSource);
    clrpBackground->setObjectName(QStringLiteral("clrpBackground"));
    clrpBackground->setToolTip(QStringLiteral("Source Preview Panel Background Color"));
    tbSource->addWidget(clrpForground);
    tbSource->addWidget(clrpBackground);
    tbSource->adjustSize();

    connect(cboFontName, &QComboBox::activated, this, &frmMain::cboFontName_Click);
    connect(cboFontSize, &QComboBox::activated, this, &frmMain::cboFontSize_Click);
    connect(clrpForground, &platform::ColorPicker::Click, this, &frmMain::clrpForground_Click);
    connect(clrpBackground, &platform::ColorPicker::Click, this, &frmMain::clrpBackground_Click);
}

void frmMain::tbMain_ButtonClick(const QString& key)
{
    if (g_bMainFormLoading)
        return;
    Traced(kModule, QStringLiteral("tbMain_ButtonClick"), [&](Tracer&) {
        basCommonRoutines::ShowCaption(*this);
        if (IsKey(key, "Export"))
            DoExport();
        else if (IsKey(key, "Print"))
            DoPrint();
        else if (IsKey(key, "Preview"))
            DoPreview();
        else if (IsKey(key, "Help"))
            ShowHelpContents();
    });
}

void frmMain::mnuFileArray_Click(int Index)
{
    Traced(kModule, QStringLiteral("mnuFileArray_Click"), [&](Tracer&) {
        switch (Index) {
        case 1:
            frmPageLayoutPreferences::Instance().Display();
            break;
        case 2:
            frmLanguagePreferences::Instance().Display();
            break;
        case 9:
            close();
            break;
        default:
            break;
        }
    });
}

void frmMain::mnuOutputArray_Click(int Index)
{
    switch (Index) {
    case 1:
        DoExport();
        break;
    case 2:
        DoPrint();
        break;
    case 3:
        DoPreview();
        break;
    default:
        break;
    }
}

void frmMain::mnuHelpArray_Click(int Index)
{
    if (Index == 1) {
        ShowHelpContents();
        return;
    }
    if (Index == 9) {
        Traced(kModule, QStringLiteral("mnuHelpArray_Click"), [&](Tracer&) {
            frmAbout about(this);
            basCommonRoutines::ShowForm(about, this, nullptr, QString());
        });
    }
}

void frmMain::DoExport() { shellwindows::Open(QStringLiteral("frmExport"), nullptr); }

void frmMain::DoPreview() { basMain::PreviewObjects(basMain::RequestFor(OutputMode::Preview)); }

void frmMain::DoPrint()
{
    Traced(kModule, QStringLiteral("DoPrint"), [&](Tracer&) {
        // The dialog sets up the job of the surface that prints, never a preference sample's.
        platform::PrintSurface& surface = *frmPreview::Instance().vsPrinter;
        basCommonRoutines::ApplyDevice(surface, g_Options.Device);
        platform::PrintJob job = basCommonRoutines::DefaultPrintJob(g_Options);
        if (!basCommonRoutines::GetPrintParameters(surface, false, job, this))
            return;
        if (job.OutputFile.isEmpty())
            g_Options.Device = job.Printer.isEmpty() ? surface.Device() : job.Printer;
        OutputRequest request = basMain::RequestFor(OutputMode::Print);
        request.Print = job;
        basMain::PreviewObjects(request);
    });
}

void frmMain::ShowHelpContents()
{
    Traced(kModule, QStringLiteral("mnuHelpArray_Click"), [&](Tracer&) {
        const QString helpFile = App().Path() + QLatin1Char('/') + App().EXEName() + QStringLiteral(".chm");
        // A missing help file is a plain fact to tell, not a fault to report.
        QString failure;
        if (!QFileInfo(helpFile).isFile())
            failure = QStringLiteral("' was not found.");
        else if (!platform::ShellSucceeded(platform::Shell().ShellOpen(helpFile)))
            failure = QStringLiteral("' could not be opened.");
        if (!failure.isEmpty())
            platform::Ui().MsgBox(QStringLiteral("The help file '") + helpFile + failure, platform::vbExclamation,
                                  App().Title(), this);
    });
}

void frmMain::SetStatusText(const QString& text) { sbStatusBarPanel1->setText(text); }

OutputItemList frmMain::FileItems() const
{
    OutputItemList items;
    items.reserve(lvwFiles->topLevelItemCount());
    for (int index = 0; index < lvwFiles->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = lvwFiles->topLevelItem(index);
        items.append({item->text(0), item->data(0, Qt::UserRole).toString(), item->checkState(0) == Qt::Checked});
    }
    return items;
}

void frmMain::ShowSourcePreview(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString path = ItemPath(item);
    lblFileName->setText(path);
    QString whyNot;
    const QString text = PreviewText(path, whyNot);
    rtfSource->setUndoRedoEnabled(false);
    // A file that cannot be read (gone, locked, a folder) says why, rather than leave another file's text
    // under its name.
    rtfSource->setPlainText(whyNot.isEmpty() ? text : QStringLiteral("This file cannot be shown: ") + whyNot);
    clrpForground_Click();
}

void frmMain::clrpForground_Click()
{
    if (!m_formLoaded)
        return;
    g_Options.SourceFontColor = qint32(clrpForground->Color());
    rtfSource->setUpdatesEnabled(false);
    QTextCursor selection(rtfSource->document());
    selection.setPosition(0);
    selection.setPosition(std::min(kFormattedCharacters, std::max(rtfSource->document()->characterCount() - 1, 0)),
                          QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(platform::OleToQColor(clrpForground->Color()));
    format.setFontWeight(g_Options.SourceFontBold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(g_Options.SourceFontItalic);
    if (const double size = cboFontSize->currentText().toDouble(); size > 0)
        format.setFontPointSize(size);
    format.setFontFamilies(QStringList{cboFontName->currentText()});
    selection.mergeCharFormat(format);
    rtfSource->setUpdatesEnabled(true);
    ApplyWordWrap();
    lvwFunctions::AutoSizeLastColumn(*lvwFiles);
}

void frmMain::ApplyWordWrap()
{
    if (g_Options.SourceWordWrap) {
        rtfSource->setLineWrapMode(QTextEdit::WidgetWidth);
    } else {
        rtfSource->setLineWrapMode(QTextEdit::FixedPixelWidth);
        rtfSource->setLineWrapColumnOrWidth(platform::TwipsToPixelsX(kRunOnWidthTwips));
    }
}

void frmMain::cboFontName_Click()
{
    if (!m_formLoaded)
        return;
    g_Options.SourceFontName = cboFontName->currentText();
    clrpForground_Click();
}

void frmMain::cboFontSize_Click()
{
    if (!m_formLoaded)
        return;
    g_Options.SourceFontSize = cboFontSize->currentText().toInt();
    clrpForground_Click();
}

void frmMain::clrpBackground_Click()
{
    if (!m_formLoaded)
        return;
    g_Options.SourceBackColor = qint32(clrpBackground->Color());
    QPalette palette = rtfSource->palette();
    palette.setColor(QPalette::Base, platform::OleToQColor(clrpBackground->Color()));
    rtfSource->setPalette(palette);
    lvwFunctions::AutoSizeLastColumn(*lvwFiles);
}

void frmMain::tbSource_ButtonClick(const QString& key)
{
    if (!m_formLoaded)
        return;
    bool* setting = IsKey(key, "Bold")       ? &g_Options.SourceFontBold
                    : IsKey(key, "Italic")   ? &g_Options.SourceFontItalic
                    : IsKey(key, "WordWrap") ? &g_Options.SourceWordWrap
                                             : nullptr;
    if (setting) {
        *setting = !*setting;
        for (QAction* action : tbSource->actions()) {
            if (IsKey(action->objectName(), key.toLatin1().constData()))
                action->setChecked(*setting);
        }
    }
    clrpForground_Click();
}

namespace basMain {

void SetStatusBarText(const QString& text)
{
    if (frmMain* main = frmMain::Loaded())
        main->SetStatusText(text);
}

} // namespace basMain
