/*
 * Turns each completed page into RTF paragraphs in a spool and puts the tables in front of them in
 * Finish. Fonts and colours are numbered at first use and their lists only grow, so numbers
 * already spooled stay valid when the tables are written. The last page and section key are
 * remembered between calls and decide whether a page opens a section or just breaks to a new page.
 * Pages must therefore come in document order, with Finish after the last one.
 */
#include "platform/printsurface/export/RtfExporter.h"

#include "platform/printsurface/PrinterCodes.h"
#include "platform/printsurface/export/Escaping.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/PageLines.h"

namespace platform::exports {

using namespace Qt::StringLiterals;

namespace {

QString Twips(double value)
{
    return QString::number(qRound(value));
}

void AppendTwips(ByteAppender& out, double value)
{
    out.Integer(qRound(value));
}

// The character after a backslash is skipped, so escaped braces do not count. A closing brace with
// no open group fails at once: "a}{b" is refused although its braces are equal in number.
bool IsBalancedRtf(const QString& rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == u'\\')
            ++i;
        else if (rtf[i] == u'{')
            ++depth;
        else if (rtf[i] == u'}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// A match followed by another letter is part of a longer control word and is passed over: a search
// for \pard does not stop at \pardeftab. A digit after the word is accepted.
qsizetype FindControlWord(const QString& rtf, QStringView word)
{
    for (qsizetype at = rtf.indexOf(word); at >= 0; at = rtf.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if (end >= rtf.size() || !rtf[end].isLetter())
            return at;
    }
    return -1;
}

// \sectd clears what the section before had set, so orientation and columns need writing only
// where they differ from portrait and a single column.
QString SectionStart(const Page& page, const QString& header)
{
    QString rtf = u"\\sectd\\sbkpage\\pgwsxn"_s + Twips(page.Width) + u"\\pghsxn"_s + Twips(page.Height)
        + u"\\marglsxn"_s + Twips(page.MarginLeft) + u"\\margrsxn"_s + Twips(page.MarginRight) + u"\\margtsxn"_s
        + Twips(page.MarginTop) + u"\\margbsxn"_s + Twips(page.MarginBottom);
    if (page.Orientation == orLandscape)
        rtf += u"\\lndscpsxn"_s;
    if (page.Columns > 1)
        rtf += u"\\cols"_s + QString::number(page.Columns) + u"\\colsx"_s + Twips(page.ColumnSpacing);
    if (!header.isEmpty())
        rtf += u"{\\header "_s + RtfHeaderBody(header, page.Width - page.MarginLeft - page.MarginRight) + u"}"_s;
    return rtf + u'\n';
}

} // namespace

QString RtfHeaderBody(const QString& header, double textWidth)
{
    QString body = header.trimmed();
    // The wrapper is cut off with its version digits and the one blank that ends the control word:
    // "{\rtf1 Left\tab Mid}" leaves "Left\tab Mid".
    if (body.startsWith(u"{\\rtf"_s) && body.endsWith(u'}') && IsBalancedRtf(body)) {
        qsizetype inner = 5;
        while (inner < body.size() && body[inner].isDigit())
            ++inner;
        if (inner < body.size() && body[inner] == u' ')
            ++inner;
        body = body.mid(inner, body.size() - 1 - inner);
    }
    // Checked again after the cut, because "{\rtf1 a}{b}" is balanced as a whole but leaves
    // "a}{b". In that case the header as it was given is escaped and written as text.
    if (!IsBalancedRtf(body))
        body = u"\\pard "_s + RtfEscaped(header) + u"\\par "_s;
    const QString tabs = u"\\tqc\\tx"_s + Twips(textWidth / 2) + u"\\tqr\\tx"_s + Twips(textWidth);
    // The stops go right behind the first \pard, which would reset stops set before it. For a text
    // width of 9000 they are \tqc\tx4500 and \tqr\tx9000. Without a \pard one is put in front, and
    // its blank keeps the last number apart from the text.
    const qsizetype pard = FindControlWord(body, u"\\pard"_s);
    if (pard >= 0)
        body.insert(pard + 5, tabs);
    else
        body.prepend(u"\\pard"_s + tabs + u' ');
    return body;
}

RtfExporter::RtfExporter(const QString& target) : m_target(LocalPath(target)), m_body(m_target) {}

int RtfExporter::FontIndex(const QString& name)
{
    const auto found = m_fontIndex.constFind(name);
    if (found != m_fontIndex.constEnd())
        return *found;
    m_fonts.append(name);
    m_fontIndex.insert(name, int(m_fonts.size() - 1));
    return int(m_fonts.size() - 1);
}

// The number is one more than the position in m_colors, so the first colour gets 1. Finish writes
// the table in the same order.
int RtfExporter::ColorIndex(quint32 color)
{
    const auto found = m_colorIndex.constFind(color);
    if (found != m_colorIndex.constEnd())
        return *found;
    m_colors.push_back(color);
    m_colorIndex.insert(color, int(m_colors.size()));   // entry 0 is the automatic colour
    return int(m_colors.size());
}

void RtfExporter::AppendRun(ByteAppender& out, const Document& document, int styleIndex, QStringView text)
{
    if (m_runOpen.size() <= size_t(styleIndex))
        m_runOpen.resize(size_t(styleIndex) + 1);
    // An empty entry means the opening has not been made yet. As it is kept by style index alone,
    // a style must not change once a run has used it.
    QByteArray& open = m_runOpen[size_t(styleIndex)];
    if (open.isEmpty()) {
        const RunStyle& style = document.Styles.at(size_t(styleIndex));
        // \fs counts half points, so a size of 9.5 becomes \fs19.
        QString group = u"{\\f"_s + QString::number(FontIndex(style.FontName)) + u"\\fs"_s
            + QString::number(qRound(style.FontSize * 2));
        if (style.Bold)
            group += u"\\b"_s;
        if (style.Italic)
            group += u"\\i"_s;
        if (style.Underline)
            group += u"\\ul"_s;
        group += u"\\cf"_s + QString::number(ColorIndex(QColorToOle(OleToQColor(style.Color)))) + u' ';
        open = group.toLatin1();
    }
    out << open;
    AppendRtfEscaped(out, text);
    out << '}';
}

void RtfExporter::PageCompleted(const Document& document, int pageNumber, const QString& rtfHeader)
{
    if (pageNumber < 1 || pageNumber > int(document.Pages.size()))
        return;
    const Page& page = document.Pages[size_t(pageNumber - 1)];
    // Registered before any run, so that it gets number 0, the default font that \deff0 names in
    // Finish.
    if (m_fonts.isEmpty())
        FontIndex(document.Styles.at(size_t(page.HeaderStyle)).FontName);   // \f0 of the header line
    PageMarkup(document, page, pageNumber, rtfHeader);
    m_body.Append(m_page.Bytes());
}

void RtfExporter::PageMarkup(const Document& document, const Page& page, int pageNumber, const QString& header)
{
    // The lengths are rounded as they are written, so a difference that would not show in the file
    // opens no section. The separator keeps neighbouring values apart: 1 and 23 do not read like
    // 12 and 3.
    const QString sectionKey = QStringList{Twips(page.Width), Twips(page.Height), Twips(page.MarginLeft),
        Twips(page.MarginRight), Twips(page.MarginTop), Twips(page.MarginBottom),
        QString::number(page.Orientation), QString::number(page.Columns), header}.join(u'\x1f');
    ByteAppender& out = m_page;
    out.Clear();
    const bool newSection = m_lastPage == 0 || sectionKey != m_sectionKey;
    if (newSection) {
        // \sect ends the section before, so the first page goes without it.
        if (m_lastPage > 0)
            out << "\\sect";
        out << SectionStart(page, header).toLatin1();
        m_sectionKey = sectionKey;
    }
    m_lastPage = pageNumber;

    // A new section starts on a new page through \sbkpage. Within a section the page's first
    // paragraph has to ask for the break itself.
    const QByteArrayView pageBreak = newSection ? QByteArrayView() : QByteArrayView("\\pagebb");
    const PageLines lines = ReadingOrder(page);
    // A page without text still gets a paragraph to carry its break; otherwise it would be missing
    // from the file.
    if (lines.empty()) {
        out << "\\pard\\plain\\nowidctlpar";
        out << pageBreak;
        out << "\\par\n";
        return;
    }
    int column = 1;
    double lineEnd = page.BodyTop();
    for (size_t l = 0; l < lines.size(); ++l) {
        const PageLine& line = lines[l];
        out << "\\pard\\plain\\nowidctlpar";
        if (l == 0)
            out << pageBreak;
        // A negative \sl asks for exactly this line height, whatever the font would take, which
        // keeps lines at their printed distance.
        out << "\\sl-";
        AppendTwips(out, line.Height);
        out << "\\slmult0";
        // The first line of a further column is measured from the top of the body, not from the
        // last line of the column before.
        if (line.Column != column)
            lineEnd = page.BodyTop();
        // Only the space left over becomes \sb: after a line at 1440 with height 240, a line at
        // 1800 gets \sb120.
        if (line.Top - lineEnd > kTouchingTwips) {
            out << "\\sb";
            AppendTwips(out, line.Top - lineEnd);
        }
        if (line.Lead() > kTouchingTwips) {
            out << "\\li";
            AppendTwips(out, line.Lead());
        }
        // One stop for each visible gap, measured from the column's left edge: a run at 3000 in a
        // column at 1000 gets \tx2000. The loop over the runs below must use the same test, so
        // that stops and tabs pair up.
        for (size_t i = 1; i < line.Runs.size(); ++i) {
            if (line.GapBefore(i) > kTouchingTwips) {
                out << "\\tx";
                AppendTwips(out, line.Runs[i].X - line.ColumnLeft);
            }
        }
        out << ' ';
        // One break for each column passed, so going from column 1 to 3 writes two and an empty
        // column stays empty.
        for (; column < line.Column; ++column)
            out << "\\column ";
        for (size_t i = 0; i < line.Runs.size(); ++i) {
            if (i > 0 && line.GapBefore(i) > kTouchingTwips)
                out << "\\tab ";
            AppendRun(out, document, line.Runs[i].Style, line.Runs[i].Text);
        }
        out << "\\par\n";
        lineEnd = line.Top + line.Height;
    }
}

void RtfExporter::Finish(const Document& document)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        // A semicolon ends the name in the font table, so it cannot be part of one.
        QString name = m_fonts[i];
        name.remove(u';');
        rtf += u"{\\f"_s + QString::number(i) + u"\\fnil\\fcharset0 "_s + RtfEscaped(name) + u";}"_s;
    }
    rtf += u"}\n{\\colortbl;"_s;
    for (const quint32 color : m_colors) {
        // Red is in the lowest byte: 0x0000FF gives \red255\green0\blue0.
        rtf += u"\\red"_s + QString::number(color & 0xFF) + u"\\green"_s + QString::number((color >> 8) & 0xFF)
            + u"\\blue"_s + QString::number((color >> 16) & 0xFF) + u';';
    }
    rtf += u"}\n"_s;
    const auto& pages = document.Pages;
    if (!pages.empty()) {
        // The first page sets the paper and margins of the document; each section states its own
        // as well.
        const Page& first = pages.front();
        rtf += u"\\paperw"_s + Twips(first.Width) + u"\\paperh"_s + Twips(first.Height) + u"\\margl"_s
            + Twips(first.MarginLeft) + u"\\margr"_s + Twips(first.MarginRight) + u"\\margt"_s + Twips(first.MarginTop)
            + u"\\margb"_s + Twips(first.MarginBottom) + (first.Orientation == orLandscape ? u"\\landscape"_s : QString())
            + u'\n';
    }
    // The last brace closes the group that {\rtf1 opened.
    m_body.WriteFile(m_target, {rtf.toLatin1()}, {"}\n"});
}

} // namespace platform::exports
