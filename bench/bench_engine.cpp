// Throughput and scaling of the VBScript engine on generated sources of 1 MB and 4 MB: tokenizing alone,
// and the whole engine (tokenizing, re-indenting, connection lines and layout on the real print surface);
// reading a 6 MB source file (UTF-8, and Windows-1252, which is told by its first byte that is not valid
// UTF-8) whole and a line at a time, and the first line of a large one; a traced procedure that succeeds.
// Peak memory is the process's high-water mark: run one size per process to read it per size, e.g.
//   bench_engine --benchmark_filter='Engine/4'

#include "platform/com/Activation.h"
#include "platform/printsurface/PrintSurface.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/FontStyles.h"
#include "program/engine/LanguageKeywords.h"
#include "program/engine/PrintSetup.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/SourceFileText.h"
#include "program/engine/SourceLines.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/settings/clsOptions.h"
#include "tests/support/ListingOptions.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

// One procedure of every block kind, with long lines, long comments and long strings.
QString Procedure(int n)
{
    const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog and keeps running far away ");
    QString p;
    p += QStringLiteral("' Procedure %1: ").arg(n) + words.repeated(3) + QLatin1Char('\r');
    p += QStringLiteral("Private Function Compute%1(ByVal a, ByVal b)\r").arg(n);
    p += QStringLiteral("\tDim i, j, s, total\r");
    p += QStringLiteral("\ts = \"") + words.repeated(3) + QStringLiteral("with \"\"quotes\"\" inside\"\r");
    p += QStringLiteral("\tIf a > b Then\r");
    p += QStringLiteral("\t\tFor i = 1 To 10 Step 2\r");
    p += QStringLiteral("\t\t\tSelect Case i Mod 3\r");
    p += QStringLiteral("\t\t\t\tCase 0, 1\r");
    p += QStringLiteral("\t\t\t\t\ttotal = total + i * &H1F& ' add the masked value\r");
    p += QStringLiteral("\t\t\t\tCase Else\r");
    p += QStringLiteral("\t\t\t\t\ttotal = total - 1.5 : REM step back\r");
    p += QStringLiteral("\t\t\tEnd Select\r");
    p += QStringLiteral("\t\tNext\r");
    p += QStringLiteral("\tElseIf a = b Then\r");
    p += QStringLiteral("\t\tDo While j < 5: j = j + 1: Loop\r");
    p += QStringLiteral("\t\tWhile total < 100\r\t\t\ttotal = total * 2\r\t\tWend\r");
    p += QStringLiteral("\tElse\r");
    p += QStringLiteral("\t\tWith objTarget\r");
    p += QStringLiteral("\t\t\t.Value = Array(");
    for (int i = 0; i < 40; ++i)
        p += QStringLiteral("%1, ").arg(i * 7 + n % 13);
    p += QStringLiteral("0)\r");
    p += QStringLiteral("\t\tEnd With\r");
    p += QStringLiteral("\tEnd If\r");
    p += QStringLiteral("\tREM ") + words.repeated(2) + QLatin1Char('\r');
    p += QStringLiteral("\tCompute%1 = total + _\r\t\ta + b\r").arg(n);
    p += QStringLiteral("End Function\r\r");
    return p;
}

QString GeneratedSource(qsizetype bytes)
{
    QString text;
    text.reserve(bytes + 4096);
    for (int n = 0; text.size() < bytes; ++n)
        text += Procedure(n);
    return text;
}

const QString& Source(int megabytes)
{
    static std::map<int, QString> sources;
    QString& text = sources[megabytes];
    if (text.isEmpty())
        text = GeneratedSource(qsizetype(megabytes) << 20);
    return text;
}

void UseDefaultOptions()
{
    struct Default {
        const char* fontClass;
        const char* name;
        qint32 color;
        bool bold;
        bool italic;
    };
    const Default fonts[] = {
        {"Page Headers", "Times New Roman", 0x80, true, false}, {"TOC", "Courier New", 0x800000, false, false},
        {"Identifiers", "Courier New", 0x800000, false, false}, {"Line Numbers", "Courier New", 0x808080, false, false},
        {"Comments", "Courier New", 0x8000, false, true},       {"Keywords", "Courier New", 0xFF, false, false},
        {"Strings", "Courier New", 0xFF0000, false, false},     {"Constants", "Courier New", 0x808000, false, false},
        {"Procedure Headers", "Times New Roman", 0x808000, true, false}, {"Text", "Courier New", 0x800000, false, false},
    };
    g_Options = clsOptions();
    for (const Default& d : fonts) {
        auto font = std::make_shared<clsFont>();
        font->Name = QLatin1String(d.name);
        font->Size = 8;
        font->Color = d.color;
        font->Bold = d.bold;
        font->Italic = d.italic;
        g_Options.Fonts.Add(QLatin1String(d.fontClass), font);
    }
    testing_support::UseListingPageOptions(3);
}

double PeakMemoryMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void BM_Tokenize(benchmark::State& state)
{
    const QString& text = Source(int(state.range(0)));
    g_objRegExp = std::make_unique<RegExpObject>();
    qint64 tokens = 0;
    for (auto _ : state) {
        SourceText source(text);
        QString lineEnd = QStringLiteral("\r");
        while (!source.IsEmpty())
            tokens += clsCodeProcessor::Instance().ParseVBScriptStatement(source, lineEnd).size();
    }
    benchmark::DoNotOptimize(tokens);
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["peak_MB"] = PeakMemoryMB();
}

void BM_Engine(benchmark::State& state)
{
    const QString& text = Source(int(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        platform::PrintSurface surface;
        surface.setObjectName(QStringLiteral("vsPrinter"));
        g_objRegExp = std::make_unique<RegExpObject>();
        basCommonRoutines::InitialisePrinter(surface);
        basMain::CreateFontStyles();
        clsIndentVBScript::Instance().Reset();
        surface.StartDoc();
        g_lLineNumber = 1;
        QString copy = text;
        clsCodeProcessor::Instance().ParseVBScript(copy);
        surface.EndDoc();
        pages = surface.PageCount();
        g_vsPrinter = nullptr;
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = PeakMemoryMB();
}

// The generated source as a file of 6 MB, tabs and all, with accented letters in its comments: in UTF-8
// (argument 0) or in Windows-1252 (argument 1).
QString SourceFilePath(int encoding)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("source%1.vbs").arg(encoding));
    if (!QFile::exists(path)) {
        QString text = Source(6);
        text.replace(QStringLiteral("the lazy dog"), QStringLiteral("the lazy d\u00f6g"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(encoding == 0 ? text.toUtf8() : text.toLatin1());
    }
    return path;
}

void BM_ReadSourceFile(benchmark::State& state)
{
    const QString path = SourceFilePath(int(state.range(0)));
    qsizetype characters = 0;
    for (auto _ : state)
        characters += ReadSourceFileText(path).size();
    benchmark::DoNotOptimize(characters);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// The same files as output runs read them: a line at a time, tabs replaced.
void BM_ReadSourceLines(benchmark::State& state)
{
    const QString path = SourceFilePath(int(state.range(0)));
    qsizetype characters = 0;
    for (auto _ : state) {
        SourceFileLines lines(path, 4);
        while (!lines.AtEnd()) {
            SourceText& text = lines.Text();
            characters += text.Remaining();
            text.Skip(text.Remaining());
        }
    }
    benchmark::DoNotOptimize(characters);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// The first line of a file of so many MB whose first line has an accented letter: whether the file is UTF-8
// is then checked over all of it, the only work before the first line that grows with the file.
void BM_FirstSourceLine(benchmark::State& state)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("first%1.vbs").arg(state.range(0)));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral("' caf\u00e9\r\n").toUtf8());
            const QByteArray rest = Source(1).toUtf8();
            for (qint64 i = 0; i < state.range(0); ++i)
                file.write(rest);
        }
    }
    qsizetype characters = 0;
    for (auto _ : state) {
        SourceFileLines lines(path, 4);
        characters += lines.Text().Remaining();
    }
    benchmark::DoNotOptimize(characters);
}

void BM_TracedSuccess(benchmark::State& state)
{
    int calls = 0;
    for (auto _ : state) {
        Traced(QStringLiteral("clsCodeProcessor"), QStringLiteral("DrawText"), [&](Tracer& tracer) {
            tracer.Stage(QStringLiteral("Processing a keyword"));
            ++calls;
        });
    }
    benchmark::DoNotOptimize(calls);
}

BENCHMARK(BM_ReadSourceFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSourceLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSourceLine)->Arg(6)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TracedSuccess);
BENCHMARK(BM_Tokenize)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir registry;
    qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(registry.path()));
    QApplication app(argc, argv);
    // Traced procedures need the error tracer of the build tree.
    platform::com::RegisterLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/libFaultwise.so"));
    UseDefaultOptions();
    clsIndentVBScript::Instance().Initialise();
    pugi::xml_document keywords;
    keywords.load_file((QCoreApplication::applicationDirPath() + QStringLiteral("/CurrentKeywords.xml")).toUtf8().constData());
    basMain::LoadLanguageKeywords(keywords, QStringLiteral("VBScript"), g_dicKeywords);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
