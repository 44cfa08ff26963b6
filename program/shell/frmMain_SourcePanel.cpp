// The main window's source preview panel: the file shown in it, and its format toolbar (font, size,
// colours, bold, italic, word wrap) with the settings the toolbar keeps.

#include "program/common/FontFamilies.h"
#include "program/common/basCommonRoutines.h"
#include "program/common/lvwFunctions.h"
#include "program/engine/SourceFileText.h"
#include "program/settings/clsOptions.h"
#include "program/shell/ToolbarButtons.h"
#include "program/shell/frmMain.h"

#include "platform/vb/OleColor.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbError.h"
#include "platform/widgets/ColorPicker.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

using platform::VbError;
using toolbarbuttons::IsKey;

namespace {

// Only this many characters of the panel take the chosen format.
constexpr int kFormattedCharacters = 65000;
// With word wrap off, lines run on up to this width.
constexpr int kRunOnWidthTwips = 65000;
// The panel reads no more of a file than this, so that a huge or binary file cannot stall the window.
constexpr qint64 kPreviewBytes = qint64(1) << 20;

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

void frmMain::BuildSourceToolbar()
{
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

void frmMain::FillSourceFontLists()
{
    cboFontName->clear();
    QStringList fonts = QFontDatabase::families();
    std::sort(fonts.begin(), fonts.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    cboFontName->addItems(fonts);
    cboFontName->setCurrentIndex(cboFontName->count() > 1 ? 1 : cboFontName->count() - 1);
    cboFontSize->clear();
    for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 26, 28})
        cboFontSize->addItem(QString::number(size));
}

void frmMain::ShowStoredSourceFormat()
{
    // The panel shows source text: a face the system lacks gives way to a monospace one.
    basCommonRoutines::PositionItemInControl(*cboFontName, InstalledFamily(g_Options.SourceFontName, true));
    basCommonRoutines::PositionItemInControl(*cboFontSize, QString::number(g_Options.SourceFontSize));
    tbSource->findChild<QAction*>(QStringLiteral("Bold"))->setChecked(g_Options.SourceFontBold);
    tbSource->findChild<QAction*>(QStringLiteral("Italic"))->setChecked(g_Options.SourceFontItalic);
    clrpForground->SetColor(platform::OleColor(g_Options.SourceFontColor));
    clrpBackground->SetColor(platform::OleColor(g_Options.SourceBackColor));
    ShowSourceBackground();
}

void frmMain::ShowSourceBackground()
{
    QPalette palette = rtfSource->palette();
    palette.setColor(QPalette::Base, platform::OleToQColor(clrpBackground->Color()));
    rtfSource->setPalette(palette);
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
    ShowSourceBackground();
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
