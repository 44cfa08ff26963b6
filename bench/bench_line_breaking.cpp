// Wrapping long text without a blank, as the surface's paragraphs and the rich-text and table flow do it:
// 5k, 10k, 20k and 40k non-ASCII characters, each case once per round, the sizes interleaved, medians of
// wall and CPU time. Linear wrapping doubles its time from 20k to 40k; the growth is printed.
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/rtf/LineBreaking.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace platform;

constexpr int kRounds = 7;
constexpr int kSizes[] = {5000, 10000, 20000, 40000};

struct Times {
    double WallMs = 0;
    double CpuMs = 0;
};

double CpuNowMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Times Timed(const std::function<void()>& work)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuNowMs();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
            CpuNowMs() - cpuStart};
}

void SetUp(PrintSurface& surface)
{
    surface.SetPreview(true);
    surface.SetPaperSize(kPaperLetter);
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(10);
}

// The surface's own paragraph wrapping, pages and all.
void WrapParagraph(const QString& text)
{
    PrintSurface surface;
    SetUp(surface);
    surface.StartDoc();
    surface.Paragraph(text);
    surface.EndDoc();
    benchmark::DoNotOptimize(surface.PageCount());
}

// The flow's wrapping into lines of a table cell's width, measured by the surface.
void WrapLines(const QString& text)
{
    PrintSurface surface;
    SetUp(surface);
    const QStringList lines = flow::WrapLines(text, 4 * 1440, [&surface](const QString& piece) { return surface.TextWidth(piece); });
    benchmark::DoNotOptimize(lines.size());
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::pair<const char*, void (*)(const QString&)> cases[] = {{"Paragraph", WrapParagraph}, {"WrapLines", WrapLines}};
    std::map<std::pair<int, int>, std::vector<Times>> measured;   // (case, size)
    for (int round = 0; round < kRounds; ++round) {
        for (size_t s = 0; s < std::size(kSizes); ++s) {
            const int size = kSizes[(s + size_t(round)) % std::size(kSizes)];
            const QString text(size, QChar(0x0436));   // Cyrillic zhe
            for (int c = 0; c < int(std::size(cases)); ++c)
                measured[{c, size}].push_back(Timed([&] { cases[c].second(text); }));
        }
    }
    std::printf("%-10s %7s %10s %10s\n", "case", "chars", "wall ms", "CPU ms");
    for (int c = 0; c < int(std::size(cases)); ++c) {
        std::map<int, Times> medians;
        for (const int size : kSizes) {
            std::vector<double> wall, cpu;
            for (const Times& t : measured[{c, size}]) {
                wall.push_back(t.WallMs);
                cpu.push_back(t.CpuMs);
            }
            medians[size] = {Median(wall), Median(cpu)};
            std::printf("%-10s %7d %10.1f %10.1f\n", cases[c].first, size, medians[size].WallMs, medians[size].CpuMs);
        }
        std::printf("%-10s 40k/20k: wall %.2fx, CPU %.2fx\n", cases[c].first, medians[40000].WallMs / medians[20000].WallMs,
                    medians[40000].CpuMs / medians[20000].CpuMs);
    }
    return 0;
}
