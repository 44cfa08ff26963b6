// Laying out a large listing the way the engine does (a measure and a styled piece per token, a line
// number per line) and converting it to PDF. Peak memory is reported as the counter PeakRSS_MB.
#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/PrintSurface.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace platform;

// Style has to be one of the names SetUp adds, because LayOut looks the style up by it. It is a
// bare pointer that nothing here frees, so it should point to a string literal.
struct Token {
    QString Text;
    const char* Style;
};

// 26,000 short lines, about 1 MB: declarations, assignments with strings, comments, block keywords.
std::vector<std::vector<Token>> MakeListing()
{
    std::vector<std::vector<Token>> lines;
    lines.reserve(26000);
    // The four kinds take turns, 6,500 lines of each. They hold 3, 6, 2 and 9 tokens, so the
    // listing comes to 130,000 tokens.
    for (int i = 0; i < 26000; ++i) {
        const QString n = QString::number(i);
        switch (i % 4) {
        case 0:
            lines.push_back({{"Dim", "Keywords"}, {" ", "Identifiers"}, {"value" + n, "Identifiers"}});
            break;
        case 1:
            lines.push_back({{"    ", "Identifiers"}, {"value" + n, "Identifiers"}, {" = ", "Identifiers"},
                             {"\"a string of text, number " + n + "\"", "Strings"}, {" & ", "Constants"}, {"42", "Constants"}});
            break;
        case 2:
            lines.push_back({{"    ", "Identifiers"}, {"' a comment that explains line " + n + " of the listing", "Comments"}});
            break;
        default:
            lines.push_back({{"If", "Keywords"}, {" ", "Identifiers"}, {"x" + n, "Identifiers"}, {" ", "Identifiers"},
                             {"Then", "Keywords"}, {" ", "Identifiers"}, {"Call", "Keywords"}, {" ", "Identifiers"},
                             {"Run(" + n + ")", "Identifiers"}});
        }
    }
    return lines;
}

// Has to run before LayOut, which applies these styles by name and leaves it to the handler
// connected here to place the cursor on a new page.
void SetUp(PrintSurface& surface)
{
    surface.SetPaperSize(kPaperLetter);
    surface.SetMarginLeft(720);
    surface.SetMarginRight(720);
    surface.SetMarginTop(1080);
    surface.SetMarginBottom(1080);
    struct StyleChoice {
        const char* Name;
        const char* Font;
        OleColor Color;
        bool Bold;
    };
    const StyleChoice choices[] = {{"Keywords", "Courier New", RGB(0, 0, 255), true},
                                  {"Identifiers", "Courier New", 0, false},
                                  {"Strings", "Courier New", RGB(128, 0, 128), false},
                                  {"Constants", "Courier New", RGB(128, 0, 0), false},
                                  {"Comments", "Times New Roman", RGB(0, 128, 0), false},
                                  {"Line Numbers", "Arial", RGB(128, 128, 128), false}};
    // Add is given no font or colour, so these are set on the surface first. Each pass sets all
    // four, or the bold of Keywords would carry over to Identifiers.
    for (const StyleChoice& choice : choices) {
        surface.SetFontName(QString::fromLatin1(choice.Font));
        surface.SetFontSize(9);
        surface.SetFontBold(choice.Bold);
        surface.SetTextColor(choice.Color);
        surface.Styles().Add(QString::fromLatin1(choice.Name), 1);
    }
    // The surface is also the context object, so the connection ends with it and the captured
    // reference cannot outlive it.
    QObject::connect(&surface, &PrintSurface::NewPageEvent, &surface, [&surface] {
        surface.SetHeader(QStringLiteral("listing.vbs||Page %d"));
        surface.SetCurrentY(surface.MarginTop());
        surface.SetCurrentX(surface.TextAreaLeft());
        surface.SetColumnLine(1);
    });
}

void LayOut(PrintSurface& surface, const std::vector<std::vector<Token>>& listing)
{
    surface.StartDoc();
    int number = 1;
    for (const auto& line : listing) {
        surface.Styles().Apply(QStringLiteral("Line Numbers"));
        surface.MeasureText(QStringLiteral("Tg"));
        // Decided once per listing line, before its number is written, with the height of the Line
        // Numbers style. The wrapping further down does not repeat this check.
        if (surface.CurrentY() + surface.MeasuredHeight() > surface.PageHeight() - surface.MarginBottom())
            surface.NewPage();
        surface.Paragraph(QString());
        const QString numberText = QStringLiteral("%1").arg(number++, 5, 10, QLatin1Char('0'));
        surface.Text(numberText + QLatin1Char(' '));
        // Measured while the Line Numbers style still applies; the token loop changes the font.
        const double numberWidth = surface.TextWidth(numberText + QStringLiteral("   "));
        for (const Token& token : line) {
            surface.Styles().Apply(QLatin1String(token.Style));
            surface.RefreshTextArea();
            const double room = surface.TextAreaRight() - surface.CurrentX();
            const double full = surface.TextAreaRight() - surface.TextAreaLeft() - numberWidth;
            const double width = surface.TextWidth(token.Text);
            // A token moves to a new line only if it would fit there. With room 2000 and full
            // 9000, a token 3000 wide moves, while one 9500 wide stays and goes to Text as it is.
            if (width > room && width < full)
                surface.Paragraph(QString());
            surface.Text(token.Text);
        }
    }
    surface.EndDoc();
}

// VmHWM is a high-water mark of the whole process and nothing here resets it, so a later
// benchmark's figure includes the peak of those before it. The kernel gives kB: 204800 becomes
// 200. Returns 0 if the figure cannot be read.
double PeakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

// Counts one byte per character, which holds because MakeListing produces only ASCII.
double TextMb(const std::vector<std::vector<Token>>& listing)
{
    qint64 characters = 0;
    for (const auto& line : listing) {
        for (const Token& token : line)
            characters += token.Text.size();
        characters += 2;   // the line end
    }
    return characters / 1048576.0;
}

void BM_LayOutListing(benchmark::State& state)
{
    // Built outside the loop, so making the listing is not timed; creating, setting up and
    // destroying the surface is.
    const auto listing = MakeListing();
    state.counters["TextMB"] = TextMb(listing);
    int pages = 0;
    for (auto _ : state) {
        PrintSurface surface;
        SetUp(surface);
        LayOut(surface, listing);
        pages = surface.PageCount();
    }
    state.counters["Pages"] = pages;
    state.counters["PeakRSS_MB"] = PeakRssMb();
}
BENCHMARK(BM_LayOutListing)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayOutAndConvertToPdf(benchmark::State& state)
{
    const auto listing = MakeListing();
    QTemporaryDir folder;
    // Every iteration converts to this same path, and the folder is deleted with its contents when
    // the function returns.
    const QString file = folder.filePath(QStringLiteral("listing.pdf"));
    qint64 bytes = 0;
    for (auto _ : state) {
        PrintSurface surface;
        SetUp(surface);
        LayOut(surface, listing);
        PdfConverter().ConvertToPdf(surface, file);
        bytes = QFile(file).size();
    }
    state.counters["PdfMB"] = bytes / 1048576.0;
    state.counters["PeakRSS_MB"] = PeakRssMb();
}
BENCHMARK(BM_LayOutAndConvertToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so the variable
    // must be set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
