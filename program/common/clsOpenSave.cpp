/*
 * Runs the file dialog from the object's own properties and writes the choice back into them.
 * ShowOpen and ShowSave both lead to Show, which builds a request, waits for the dialog and, only
 * after an accepted choice, updates the path, title, extension offset, flags and filter index. The
 * filter is held NUL-separated and turned back into bars for the request.
 */
#include "clsOpenSave.h"

#include "program/common/CommonDialogs.h"

#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QWidget>

namespace {

const QChar kNul(0);
const QChar kBar(u'|');
const QChar kBlank(u' ');

// Blanks only, as the platform's Trim: NULs and other white space stay.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == kBlank)
        ++first;
    while (last > first && text[last - 1] == kBlank)
        --last;
    return text.mid(first, last - first);
}

// The offset counts the title as the tail of the path: for "C:\Docs\a.html" it is 14 - 6 + 1 + 1 =
// 10, the "h".
qint16 ExtensionOffset(const QString& path)
{
    const QString title = CommonDialogs::FileTitleOf(path);
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return qint16(path.size());
    if (dot == title.size() - 1)
        return 0;
    return qint16(path.size() - title.size() + dot + 1);
}

// A path without an extension, or ending in a dot, counts as having an empty one and so differs
// from every non-empty default.
bool ExtensionDiffers(const QString& path, QString defaultExt)
{
    if (defaultExt.startsWith(QLatin1Char('.')))
        defaultExt.remove(0, 1);
    if (defaultExt.isEmpty())
        return false;
    const qint16 offset = ExtensionOffset(path);
    const QString extension = offset > 0 ? path.mid(offset) : QString();
    return extension.compare(defaultExt, Qt::CaseInsensitive) != 0;
}

} // namespace

clsOpenSave::clsOpenSave()
{
    SetFilter(QStringLiteral("All Files (*.*)|*.*"));
}

QString clsOpenSave::Filter() const
{
    QString text = m_filter;
    text.replace(kNul, kBar);
    for (int i = 0; i < 2 && text.endsWith(kBar); ++i)
        text.chop(1);
    return text;
}

void clsOpenSave::SetFilter(const QString& value)
{
    m_filter = value;
    m_filter.replace(kBar, kNul);
    const QString ending(2, kNul);
    // Two NULs must end the stored list. Filter strips up to two bars again, so "a|b" is read back
    // as written.
    while (!m_filter.endsWith(ending))
        m_filter += kNul;
}

void clsOpenSave::ShowOpen()
{
    Show(false);
}

void clsOpenSave::ShowSave()
{
    Show(true);
}

void clsOpenSave::Show(bool save)
{
    // The proposed name must fit the dialog's path buffer.
    if (m_filename.size() > m_maxFileSize + 1)
        throw platform::VbError(platform::vbErrInvalidProcedureCall);

    platform::FileDialogRequest request = CommonDialogs::RequestFromFlags(m_flags, save);
    request.Title = m_dialogTitle;
    request.InitialDir = CommonDialogs::StartFolder(m_initDir);
    request.FileName = m_filename.section(kNul, 0, 0);
    request.Filter = Filter();
    request.FilterIndex = m_filterIndex;
    request.DefaultExt = m_defaultExt;
    const platform::FileDialogResult result = platform::Ui().FileDialog(request, Owner());
    if (!result.Accepted)
        return;

    // Cleared first, so that a difference found after an earlier dialog does not linger.
    m_flags &= ~CommonDialogs::OFN_EXTENSIONDIFFERENT;
    if (ExtensionDiffers(result.FileName, m_defaultExt))
        m_flags |= CommonDialogs::OFN_EXTENSIONDIFFERENT;
    m_filename = result.FileName;
    m_fileTitle = CommonDialogs::FileTitleOf(result.FileName);
    m_fileExt = ExtensionOffset(result.FileName);
    m_filter = TrimBlanks(m_filter);
    m_initDir = TrimBlanks(m_initDir);
    m_filterIndex = qint16(result.FilterIndex);
}

QWidget* clsOpenSave::Owner() const
{
    // Going through quint32 keeps a handle with its top bit set from being sign-extended in a
    // wider WId.
    return m_hWnd ? QWidget::find(WId(quint32(m_hWnd))) : nullptr;
}
