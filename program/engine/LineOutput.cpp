// Line output of clsCodeProcessor: line numbers, wrapping behind the continuation mark, page and column flow.

#include "platform/vb/VbConvert.h"
#include "program/common/Globals.h"
#include "program/common/IgnoringErrors.h"
#include "program/common/Traced.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/VbText.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"

#include <algorithm>
#include <charconv>
#include <utility>

qint32 g_lLineNumberWidth = 0;

namespace {

const QString kModule = QStringLiteral("clsCodeProcessor");
const QString kContinuationMark = QString(QChar(0x00BB));

qint32 Round(double value) { return qint32(platform::RoundHalfEven(value)); }

QString NumberText()
{
    if (!SettingsInForce().LineNumbersRequired)
        return {};
    const qint32 step = SettingsInForce().LineNumberStep == 0 ? 1 : SettingsInForce().LineNumberStep;
    if (g_lLineNumber % step != 0)
        return QStringLiteral("     ");
    if (g_lLineNumber < 0)
        return QStringLiteral("%1").arg(g_lLineNumber, 5, 10, QLatin1Char('0'));
    // At least five digits, zeros in front; written in place, as this is asked for every line.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, g_lLineNumber);
    const qsizetype length = written.ptr - digits;
    const qsizetype width = std::max<qsizetype>(length, 5);
    QString text(width, QLatin1Char('0'));
    QChar* out = text.data() + (width - length);
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QLatin1Char(digits[i]);
    return text;
}

// The length of a text without the blanks it ends in.
qsizetype InkLength(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && vbtext::IsBlank(text[length - 1]))
        --length;
    return length;
}

bool IsOneCharacter(const QString& text)
{
    return text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate());
}

// The width of a whole line of code, and what is left of the current line, in whole twips.
struct LineRoom {
    qint32 Full = 0, Room = 0;
};
LineRoom RoomOnLine(platform::PrintSurface& printer)
{
    printer.RefreshTextArea();
    const platform::ColumnSpan area = printer.TextArea();
    return {Round(area.Right - area.Left - g_lLineNumberWidth), Round(area.Right - printer.CurrentX())};
}

// Starts a new output line behind the continuation mark, which stands at the right end of the
// line-number column in 8 pt black "Times New Roman"; the text keeps its own font and colour.
void WrapBehindMark(platform::PrintSurface& printer, const QString& text)
{
    printer.Paragraph(QString());
    printer.RefreshTextArea();
    const double mark = printer.TextWidth(kContinuationMark);
    printer.SetCurrentX(printer.TextAreaLeft() + g_lLineNumberWidth - 2 * mark);
    const QString name = printer.FontName();
    const double size = printer.FontSize();
    const platform::OleColor color = printer.TextColor();
    printer.SetFontName(QStringLiteral("Times New Roman"));
    printer.SetFontSize(8);
    printer.SetTextColor(0);
    printer.Text(kContinuationMark);
    printer.SetFontName(name);
    printer.SetFontSize(size);
    printer.SetTextColor(color);
    printer.SetCurrentX(printer.CurrentX() + printer.TextWidth(kContinuationMark));
    printer.Text(text);
}

} // namespace

void clsCodeProcessor::OutputLineNumber()
{
    Traced(kModule, QStringLiteral("OutputLineNumber"), [&](Tracer&) {
        m_heldBlanks.clear();   // the line they followed has ended
        g_lLineNumberWidth = 0;
        platform::PrintSurface& printer = CurrentPrinter();
        printer.Styles().Apply(QStringLiteral("Line Numbers"));
        if (SettingsInForce().LineNumbersRequired) {
            printer.MeasureText(QStringLiteral("Tg"));
            const double height = printer.MeasuredHeight();
            if (printer.CurrentY() + height > printer.PageHeight() - printer.MarginBottom()) {
                if (printer.Columns() < 2) {
                    printer.NewPage();
                    printer.SetCurrentX(printer.MarginLeft());
                } else {
                    printer.NewColumn();
                }
            }
        }
        QString number = NumberText();
        printer.Paragraph(QString());
        number.reserve(number.size() + 3);
        printer.Text(number.append(QLatin1Char(' ')));
        g_lLineNumberWidth = Round(printer.TextWidth(number.append(QLatin1String("  "))));
        ++g_lLineNumber;
    });
}

void clsCodeProcessor::DrawText(const QString& text)
{
    Traced(kModule, QStringLiteral("DrawText"), [&](Tracer&) {
        if (text.isEmpty() || g_bAbortRequested)
            return;
        const qsizetype ink = InkLength(text);
        if (ink == 0 && !m_heldBlanks.isEmpty()) {
            m_heldBlanks += text;
            return;
        }
        if (ink > 0 && !m_heldBlanks.isEmpty())
            PlaceHeldBlanks();   // text follows them: they were not the line's end
        platform::PrintSurface& printer = CurrentPrinter();
        if (printer.TextWidth(text) <= RoomOnLine(printer).Room) {
            printer.Text(text);
        } else if (ink == 0) {
            // Blanks past the end of the line wait: a line whose visible text fits stays one line.
            m_heldBlanks = text;
        } else if (ink < text.size()) {
            PlaceText(text.left(ink));
            DrawText(text.mid(ink));
        } else {
            PlaceText(text);
        }
    });
}

void clsCodeProcessor::PlaceText(const QString& text)
{
    platform::PrintSurface& printer = CurrentPrinter();
    const auto [full, room] = RoomOnLine(printer);
    const double width = printer.TextWidth(text);
    if (width <= room) {
        printer.Text(text);
    } else if (width < full || IsOneCharacter(text)) {
        // A single character wider than a whole line cannot be broken further: it gets a line of its own.
        WrapBehindMark(printer, text);
    } else {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            PlaceText(text.mid(i, length));
            i += length - 1;
        }
    }
}

// Blanks that visible text follows start the next line behind the mark, as any text that does not fit.
void clsCodeProcessor::PlaceHeldBlanks()
{
    const QString blanks = std::exchange(m_heldBlanks, QString());
    platform::PrintSurface& printer = CurrentPrinter();
    if (printer.TextWidth(blanks) < RoomOnLine(printer).Full)
        WrapBehindMark(printer, blanks);
    else
        PlaceText(blanks);
}

void clsCodeProcessor::DrawIndentation(qsizetype blanks)
{
    Traced(kModule, QStringLiteral("DrawIndentation"), [&](Tracer&) {
        if (blanks <= 0 || g_bAbortRequested)
            return;
        platform::PrintSurface& printer = CurrentPrinter();
        const auto [full, room] = RoomOnLine(printer);
        // Deep lines have up to 32,767 blanks: far more than fit anywhere is known without measuring them.
        const double roughly = double(blanks) * printer.TextWidth(QStringLiteral(" "));
        const bool far = roughly > 2.0 * std::max(room, full);
        const QString indentation = far ? QString() : QString(blanks, QLatin1Char(' '));
        const double width = far ? roughly : printer.TextWidth(indentation);
        if (width > room && width >= full) {
            // Broken where the room ends, the blanks would fill lines and pages before any text.
            WrapBehindMark(printer, QString());
        } else if (width <= room) {
            printer.Text(indentation);
        } else {
            WrapBehindMark(printer, indentation);
        }
    });
}

void clsCodeProcessor::NewPageOrColumn(bool& pageOnly)
{
    IgnoringErrors([&] {
        platform::PrintSurface& printer = CurrentPrinter();
        if (printer.ColumnLine() < 2 && printer.CurrentColumn() < 2)
            return;
        printer.SetColumnLine(1);
        if (!pageOnly && printer.CurrentColumn() < printer.Columns() && printer.Columns() > 1)
            printer.NewColumn();
        else
            printer.NewPage();
    });
}

void clsCodeProcessor::DrawPara(QString& text)
{
    IgnoringErrors([&] {
        if (g_bAbortRequested)
            return;
        platform::PrintSurface& printer = CurrentPrinter();
        printer.MeasureParagraph(text);
        const double height = printer.MeasuredHeight();
        if (printer.CurrentY() + height > printer.PageHeight() - printer.MarginBottom()) {
            bool pageOnly = false;
            NewPageOrColumn(pageOnly);
            printer.RefreshTextArea();
            printer.SetCurrentX(printer.TextAreaLeft());
        }
        printer.Paragraph(text);
    });
}
