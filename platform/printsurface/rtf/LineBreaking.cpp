#include "platform/printsurface/rtf/LineBreaking.h"

#include "platform/printsurface/PrintSurface.h"

namespace platform::flow {

QStringList Words(const QString& text)
{
    QStringList words;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u' ')
            ++end;
        while (end < text.size() && text[end] == u' ')
            ++end;
        words << text.mid(start, end - start);
        start = end;
    }
    return words;
}

double InkWidth(const QString& word, const MeasureText& measure)
{
    qsizetype end = word.size();
    while (end > 0 && word[end - 1] == u' ')
        --end;
    return measure(word.left(end));
}

qsizetype FittingLength(const QString& text, double width, const MeasureText& measure)
{
    // Binary search: widths grow with the prefix.
    qsizetype low = 1, high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (measure(text.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return std::max<qsizetype>(1, low);
}

QStringList WrapLines(const QString& text, double width, const MeasureText& measure)
{
    QStringList lines;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    for (const QString& hardLine : normalised.split(u'\n')) {
        QString line;
        for (QString word : Words(hardLine)) {
            if (InkWidth(line + word, measure) <= width) {
                line += word;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line.clear();
            while (word.size() > 1 && InkWidth(word, measure) > width) {
                const qsizetype fit = FittingLength(word, width, measure);
                lines << word.left(fit);
                word = word.mid(fit);
            }
            line = word;
        }
        lines << line;
    }
    return lines;
}

void BreakLine(PrintSurface& surface)
{
    const double spaceAfter = surface.SpaceAfter();
    surface.SetSpaceAfter(0);
    surface.Paragraph(QString());
    surface.SetSpaceAfter(spaceAfter);
}

} // namespace platform::flow
