// Whole export runs, the same road as the program (ProcessFiles), to PDF, HTML and RTF; time and peak
// memory per format.
//
//   bench_output_runs [folder]            a folder of .vbs files, or generated 1 MB and 4 MB corpora
//   bench_output_runs --write-corpus DIR  writes the generated corpora into DIR/1mb and DIR/4mb and ends
//   bench_output_runs --keep DIR [folder]  leaves the exported files in DIR, to compare runs

#include "VBScriptCorpus.h"

#include "RecordingUiServices.h"
#include "program/common/Globals.h"
#include "program/engine/LanguageKeywords.h"
#include "program/engine/OutputItem.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/settings/clsOptions.h"
#include "platform/com/Activation.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <pugixml.hpp>

namespace {

struct Format {
    const char* Name;
    int Code;
    const char* Extension;
};

constexpr Format kFormats[] = {{"PDF", 99, ".pdf"}, {"HTML", 0, ".html"}, {"RTF", 4, ".rtf"}};

// Peak resident memory since the last reset, in MB.
double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 TotalBytes(const QStringList& paths)
{
    qint64 bytes = 0;
    for (const QString& path : paths)
        bytes += QFileInfo(path).size();
    return bytes;
}

void ExportRun(benchmark::State& state, const QStringList& sources, const Format& format, const QString& outputFolder)
{
    OutputItemList items;
    for (const QString& path : sources)
        items.append({QFileInfo(path).fileName(), QFileInfo(path).path(), true});
    const QString target = outputFolder + QStringLiteral("/out") + QString::fromLatin1(format.Extension);
    double peak = 0;
    for (auto _ : state) {
        g_Options.ExportFormat = format.Code;
        g_sExportFileName = target;
        ResetPeak();
        bool preview = true;
        clsCodeProcessor::Instance().ProcessFiles(items, preview);
        peak = PeakMegabytes();
    }
    const double megabytes = double(TotalBytes(sources)) / (1024.0 * 1024.0);
    state.counters["input_MB"] = megabytes;
    state.counters["peak_MB"] = peak;
    state.counters["MB_per_s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

int main(int argc, char** argv)
{
    // Taken off before the application sees the arguments.
    QString keep;
    if (argc > 2 && QByteArray(argv[1]) == "--keep") {
        keep = QString::fromLocal8Bit(argv[2]);
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(home.filePath(QStringLiteral("registry"))));
    QApplication app(argc, argv);

    if (argc == 3 && QByteArray(argv[1]) == "--write-corpus") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        benchcorpus::WriteCorpus(folder + QStringLiteral("/1mb"), 1 << 20);
        benchcorpus::WriteCorpus(folder + QStringLiteral("/4mb"), 4 << 20);
        return 0;
    }

    const QString faultwise = QCoreApplication::applicationDirPath() + QStringLiteral("/libFaultwise.so");
    if (!platform::com::SUCCEEDED(platform::com::RegisterLibrary(faultwise))) {
        std::fprintf(stderr, "cannot register %s\n", qPrintable(faultwise));
        return 2;
    }
    testing_support::RecordingUiServices ui;   // nothing modal may stop a measured run
    platform::SetUiServices(&ui);
    g_Options.LoadOptions();
    g_Options.ViewExportedFile = false;
    // The keyword list and the indenting tables, as start-up loads them, so keywords are styled and
    // connection lines drawn as in the program.
    pugi::xml_document keywords;
    keywords.load_file(QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/CurrentKeywords.xml")).constData());
    basMain::LoadLanguageKeywords(keywords, QStringLiteral("VBScript"), g_dicKeywords);
    clsIndentVBScript::Instance().Initialise();

    const QString outputs = keep.isEmpty() ? home.filePath(QStringLiteral("out")) : keep;
    benchmark::Initialize(&argc, argv);
    QList<std::pair<QString, QStringList>> corpora;
    if (argc > 1) {
        corpora.append({QFileInfo(QString::fromLocal8Bit(argv[1])).fileName(), benchcorpus::SourcesIn(QString::fromLocal8Bit(argv[1]))});
    } else {
        corpora.append({QStringLiteral("1mb"), benchcorpus::WriteCorpus(home.filePath(QStringLiteral("1mb")), 1 << 20)});
        corpora.append({QStringLiteral("4mb"), benchcorpus::WriteCorpus(home.filePath(QStringLiteral("4mb")), 4 << 20)});
    }
    QDir().mkpath(outputs);
    for (const auto& [name, sources] : corpora)
        for (const Format& format : kFormats)
            benchmark::RegisterBenchmark((std::string("Export/") + format.Name + "/" + name.toStdString()).c_str(),
                                         [sources = sources, format, outputs](benchmark::State& state) {
                                             ExportRun(state, sources, format, outputs);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond)
                ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::SetUiServices(nullptr);
    return 0;
}
