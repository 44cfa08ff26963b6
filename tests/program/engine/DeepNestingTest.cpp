// Deeply nested blocks: a line whose indentation alone is wider than the room on its line starts its text
// on the next printed line behind the continuation mark, lines that fit keep their indentation, and the
// connection lines stay between the edges of the text area, one line where blocks share a place.

#include "EngineFixture.h"

#include "program/engine/clsDrawConnections.h"
#include "program/settings/clsOptions.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using engine_testing::EngineTest;

namespace {

const QString kMark = QString(QChar(0x00BB));
constexpr int kDepth = 4000;

class DeepNesting : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // As the preview's page events do in a run.
        QObject::connect(&surface, &platform::PrintSurface::NewPageEvent, [] {
            clsDrawConnections::Instance().AdjustCoordinates(clsDrawConnections::arNewPage);
        });
    }
    // What went wrong, counted, with the first few cases.
    struct Faults {
        int Count = 0;
        QStringList First;
        void Add(const QString& what)
        {
            if (++Count <= 5)
                First << what;
        }
    };
};

// Lines 1 to depth open a block each, the line after them is at the depth, the rest close them.
QString NestedIfs(int depth)
{
    return QStringLiteral("If a Then\r").repeated(depth) + QStringLiteral("b = 1\r")
        + QStringLiteral("End If\r").repeated(depth);
}

int LevelOf(int line, int depth) { return line <= depth ? line - 1 : line == depth + 1 ? depth : 2 * depth + 1 - line; }

TEST_F(DeepNesting, ADeepLineStartsOnItsContinuationLine)
{
    PrintSource(NestedIfs(kDepth));
    // Every class prints in one fixed-pitch font here; the mark in its own.
    const double blank = CharWidth();
    const double markInTokenFont = surface.TextWidth(kMark);
    surface.SetFontName(QStringLiteral("Times New Roman"));
    const double markInMarkFont = surface.TextWidth(kMark);
    surface.RefreshTextArea();
    const double areaWidth = surface.TextAreaRight() - surface.TextAreaLeft();

    const QRegularExpression numbered(QStringLiteral("^(\\d{5,}) "));
    const QRegularExpression continuation(kMark + QStringLiteral("(If a Then|b = 1|End If) ?$"));
    int numberedLines = 0, deepLines = 0;
    Faults faults;
    for (int page = 1; page <= surface.PageCount(); ++page) {
        const QStringList lines = OutputLines(page);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto number = numbered.match(lines[i]);
            if (!number.hasMatch())
                continue;
            ++numberedLines;
            const int line = number.captured(1).toInt();
            const QString indentation(2 * LevelOf(line, kDepth), QLatin1Char(' '));
            const QString after = lines[i].mid(number.capturedLength());
            const double room = areaWidth - blank * double(number.capturedLength());
            if (double(indentation.size()) * blank <= room) {
                // The indentation as ever; whatever follows is the line's text, wrapped as a token would be.
                if (!after.startsWith(indentation) || after.mid(indentation.size()).startsWith(QLatin1Char(' ')))
                    faults.Add(QStringLiteral("line %1 lost its indentation: '%2'").arg(line).arg(after));
                continue;
            }
            ++deepLines;
            if (!after.isEmpty() || i + 1 == lines.size() || !continuation.match(lines[i + 1]).hasMatch())
                faults.Add(QStringLiteral("line %1 prints as '%2' then '%3'")
                               .arg(line)
                               .arg(lines[i], i + 1 < lines.size() ? lines[i + 1] : QString()));
        }
        // Behind the mark the text stands where wrapped text continues.
        std::map<double, std::vector<engine_testing::PrintedRun>> byLine;
        for (const auto& run : Runs(page))
            byLine[run.Y].push_back(run);
        for (auto& [y, runs] : byLine) {
            std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
            if (runs.front().Text == kMark && runs.size() > 1
                && runs[1].X != runs.front().X + markInMarkFont + markInTokenFont)
                faults.Add(QStringLiteral("page %1: '%2' at x %3").arg(page).arg(runs[1].Text).arg(runs[1].X));
        }
    }
    EXPECT_EQ(faults.Count, 0) << faults.First.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(numberedLines, 2 * kDepth + 1);
    EXPECT_GT(deepLines, 2 * kDepth - 200);
}

TEST_F(DeepNesting, ConnectionLinesStayBetweenTheTextAreaEdgesAndNoneLiesOnAnother)
{
    struct Case {
        const char* name;
        bool lineNumbers;
        double keywordSize;
    };
    // Without line numbers a large keyword font puts a top-level block's line left of the text area.
    for (const Case& c : {Case{"numbered", true, 8}, Case{"unnumbered, large keywords", false, 20}}) {
        g_Options.LineNumbersRequired = c.lineNumbers;
        g_Options.Fonts.Item(QStringLiteral("Keywords"))->Size = c.keywordSize;
        surface.NewPage();
        const int firstPage = surface.CurrentPage();
        PrintSource(NestedIfs(kDepth));
        Faults faults;
        int lines = 0;
        for (int page = firstPage; page <= surface.PageCount(); ++page) {
            const platform::Page& record = surface.GetDocument().Pages[size_t(page - 1)];
            const platform::ColumnSpan area = record.Column(1);
            std::map<double, std::vector<std::pair<double, double>>> verticals;
            for (const platform::LineItem& line : Lines(page)) {
                ++lines;
                if (std::min(line.X1, line.X2) < area.Left || std::max(line.X1, line.X2) > area.Right)
                    faults.Add(QStringLiteral("page %1: line %2,%3 to %4,%5 outside")
                                   .arg(page).arg(line.X1).arg(line.Y1).arg(line.X2).arg(line.Y2));
                if (line.X1 == line.X2)
                    verticals[line.X1].push_back(std::minmax(line.Y1, line.Y2));
            }
            for (auto& [x, spans] : verticals) {
                std::sort(spans.begin(), spans.end());
                for (size_t i = 1; i < spans.size(); ++i)
                    if (spans[i].first <= spans[i - 1].second)
                        faults.Add(QStringLiteral("page %1: lines on one another at x %2").arg(page).arg(x));
            }
        }
        EXPECT_EQ(faults.Count, 0) << c.name << "\n" << faults.First.join(QLatin1Char('\n')).toStdString();
        // A tick at every If and End If, and lines besides.
        EXPECT_GT(lines, 2 * kDepth) << c.name;
    }
}

} // namespace
