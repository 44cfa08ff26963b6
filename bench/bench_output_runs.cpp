// Whole output runs, the same road as the program (ProcessFiles): exports to PDF, HTML, RTF and text, and
// preview runs, with wall and CPU time (all threads) and peak memory per format; a preview run also
// notes when its first page is complete.
//
//   bench_output_runs                     the generated corpus at 1x, 2x and 4x its size (one file each) in
//                                         every format, a Select Case of 10,000 and 20,000 Case lines, and
//                                         If blocks nested 4,000 and 100,000 deep in every format; ends with
//                                         time and peak memory per MB, the growth between sizes and the
//                                         time and peak memory of the nested blocks
//   bench_output_runs FOLDER              the .vbs files of a folder as one run, in every format
//   bench_output_runs --write-corpus DIR  writes DIR/many/ (6 MB in scripts of the sizes real ones have),
//                                         the same bytes in one file DIR/one/corpus.vbs, their first
//                                         quarter in DIR/quarter/, eight times over in DIR/eight/, 4,000
//                                         scripts of a line or three in DIR/tiny/ and the same bytes in
//                                         DIR/tinyone/, DIR/select10k/, DIR/select20k/, DIR/nested4k/ and
//                                         DIR/nested100k/; tells what the scripts are like, and ends
//   bench_output_runs --keep DIR ...      leaves the exported files in DIR/<corpus>/, to compare runs
// --benchmark_filter=Export/PDF/, Export/Preview/ and the like choose formats and corpora.

#include "VBScriptCorpus.h"

#include "RecordingUiServices.h"
#include "program/common/Globals.h"
#include "program/engine/LanguageKeywords.h"
#include "program/engine/OutputItem.h"
#include "program/engine/OutputRequest.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/preview/RunWindows.h"
#include "program/preview/frmPreview.h"
#include "program/settings/clsOptions.h"
#include "platform/com/Activation.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <pugixml.hpp>
#include <sys/resource.h>

namespace {

struct Format {
    const char* Name;
    int Code;                 // the export format; kPreview: a preview run
    const char* Extension;
};

constexpr int kPreview = -1;
constexpr Format kFormats[] = {
    {"PDF", 99, ".pdf"}, {"HTML", 0, ".html"}, {"RTF", 4, ".rtf"}, {"Text", 5, ".txt"}, {"Preview", kPreview, ""}};

constexpr qint64 kCorpusBytes = 1536 * 1024;   // 1x; 4x is the 6 MB of the peer comparison
constexpr int kTinyScripts = 4000;
constexpr int kNestingDepths[] = {4000, 100000};

struct Corpus {
    QString Name;
    QStringList Sources;
    QString Formats = QStringLiteral("PDF HTML RTF Text Preview");
};

// What a run measured, for the summary at the end.
struct Measured {
    double Megabytes = 0, Seconds = 0, CpuSeconds = 0, PeakMegabytes = 0, GrowthMegabytes = 0;
    double FirstPageSeconds = 0;   // a preview run's: until page 1 is complete
};
std::map<std::pair<QString, QString>, Measured>& Results()
{
    static std::map<std::pair<QString, QString>, Measured> results;
    return results;
}

// A figure of /proc/self/status in MB: VmHWM (peak resident memory since the last reset) or VmRSS.
double StatusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The run's windows, counting the bytes of the sources as the run reads them: asking each file's size
// beforehand would charge the process a system call per file that the program does not make.
class ReadBytesCounted final : public RunReport {
public:
    qint64 Bytes() const { return m_bytes; }

    void RunStarted(const OutputRequest& request, int files) override { m_windows.RunStarted(request, files); }
    void FileStarted(const QString& name) override
    {
        m_sizeKnown = false;
        m_windows.FileStarted(name);
    }
    void FileProgress(qint64 done, qint64 total) override
    {
        if (!m_sizeKnown) {
            m_bytes += total;
            m_sizeKnown = true;
        }
        m_windows.FileProgress(done, total);
    }
    void FilesDone(int done) override { m_windows.FilesDone(done); }
    void Status(const QString& text) override { m_windows.Status(text); }
    void RunEnded() override { m_windows.RunEnded(); }
    bool SendingPage(int done, int total, int page) override { return m_windows.SendingPage(done, total, page); }

private:
    RunWindows m_windows;
    qint64 m_bytes = 0;
    bool m_sizeKnown = false;
};

// Seconds from now until the surface begins its second page (page 1 is then complete) or the run ends.
class FirstPageClock {
public:
    explicit FirstPageClock(platform::PrintSurface& surface)
        : m_start(std::chrono::steady_clock::now()),
          m_noted(QObject::connect(&surface, &platform::PrintSurface::NewPageEvent, [this, &surface] {
              if (m_seconds < 0 && surface.PageCount() >= 2)
                  m_seconds = Elapsed();
          }))
    {
    }
    ~FirstPageClock() { QObject::disconnect(m_noted); }

    double Seconds() const { return m_seconds < 0 ? Elapsed() : m_seconds; }

private:
    double Elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }

    std::chrono::steady_clock::time_point m_start;
    double m_seconds = -1;
    QMetaObject::Connection m_noted;
};

void OutputRun(benchmark::State& state, const Corpus& corpus, const Format& format, const QString& outputFolder)
{
    OutputItemList items;
    for (const QString& path : corpus.Sources) {
        const qsizetype slash = path.lastIndexOf(u'/');
        items.append({path.mid(slash + 1), slash < 0 ? QStringLiteral(".") : path.left(std::max<qsizetype>(slash, 1)), true});
    }
    QDir().mkpath(outputFolder + u'/' + corpus.Name);
    const QString target = outputFolder + u'/' + corpus.Name + QStringLiteral("/out") + QString::fromLatin1(format.Extension);
    const bool preview = format.Code == kPreview;
    Measured measured;
    for (auto _ : state) {
        OutputRequest request = OutputRequest::Make(preview ? OutputMode::Preview : OutputMode::Export, items);
        if (!preview) {
            request.ExportFile = target;
            request.ExportFormat = format.Code;
        }
        ReadBytesCounted windows;
        malloc_trim(0);   // what earlier runs freed does not count as this one's start
        ResetPeak();
        const double start = StatusMegabytes("VmRSS:");
        const double cpu = CpuSeconds();
        const auto wall = std::chrono::steady_clock::now();
        const FirstPageClock firstPage(*frmPreview::Instance().vsPrinter);
        clsCodeProcessor::Instance().ProcessFiles(request, *frmPreview::Instance().vsPrinter, windows);
        measured.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        measured.CpuSeconds = CpuSeconds() - cpu;
        measured.PeakMegabytes = StatusMegabytes("VmHWM:");
        measured.GrowthMegabytes = measured.PeakMegabytes - start;
        measured.FirstPageSeconds = firstPage.Seconds();
        measured.Megabytes = double(windows.Bytes()) / (1024.0 * 1024.0);
    }
    Results()[{corpus.Name, QString::fromLatin1(format.Name)}] = measured;
    state.counters["input_MB"] = measured.Megabytes;
    state.counters["cpu_s"] = measured.CpuSeconds;
    state.counters["peak_MB"] = measured.PeakMegabytes;
    state.counters["growth_MB_per_MB"] = measured.GrowthMegabytes / measured.Megabytes;
    state.counters["MB_per_s"] = benchmark::Counter(measured.Megabytes, benchmark::Counter::kIsIterationInvariantRate);
    if (preview)
        state.counters["first_page_s"] = measured.FirstPageSeconds;
}

// Time and memory per MB of each size, and what the larger sizes add per extra MB.
void PrintScaling()
{
    const auto& results = Results();
    const QStringList sizes{QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x")};
    for (const Format& format : kFormats) {
        const QString name = QString::fromLatin1(format.Name);
        QStringList figures;
        for (const QString& size : sizes) {
            const auto found = results.find({size, name});
            if (found == results.end())
                continue;
            const Measured& m = found->second;
            figures << QStringLiteral("%1 %2 MB: %3 s/MB, CPU %4 s/MB, peak %5 MB (%6 MB/MB above the start)%7")
                           .arg(size)
                           .arg(m.Megabytes, 0, 'f', 2)
                           .arg(m.Seconds / m.Megabytes, 0, 'f', 3)
                           .arg(m.CpuSeconds / m.Megabytes, 0, 'f', 3)
                           .arg(m.PeakMegabytes, 0, 'f', 1)
                           .arg(m.GrowthMegabytes / m.Megabytes, 0, 'f', 1)
                           .arg(format.Code == kPreview ? QStringLiteral(", page 1 after %1 s").arg(m.FirstPageSeconds, 0, 'f', 3)
                                                        : QString());
        }
        // A run's peak counts from what the process holds at its start, which earlier runs leave behind;
        // the growth above the start is the run's own. Separate processes: bench/output_run_peers.sh.
        const auto one = results.find({sizes[0], name}), four = results.find({sizes[2], name});
        if (one != results.end() && four != results.end())
            figures << QStringLiteral("4x against 1x: %1 MB more growth per extra MB, CPU time x%2")
                           .arg((four->second.GrowthMegabytes - one->second.GrowthMegabytes)
                                    / (four->second.Megabytes - one->second.Megabytes), 0, 'f', 1)
                           .arg(four->second.CpuSeconds / one->second.CpuSeconds, 0, 'f', 2);
        for (const QString& line : figures)
            std::printf("scaling %-7s %s\n", format.Name, qPrintable(line));
    }
    const auto ten = results.find({QStringLiteral("select10k"), QStringLiteral("PDF")});
    const auto twenty = results.find({QStringLiteral("select20k"), QStringLiteral("PDF")});
    if (ten != results.end() && twenty != results.end())
        std::printf("Select Case 20,000 Case lines against 10,000: CPU x%.2f (%.2f s against %.2f s)\n",
                    twenty->second.CpuSeconds / ten->second.CpuSeconds, twenty->second.CpuSeconds,
                    ten->second.CpuSeconds);
    for (int depth : kNestingDepths)
        for (const Format& format : kFormats) {
            const auto found = results.find({QStringLiteral("nested%1k").arg(depth / 1000), QString::fromLatin1(format.Name)});
            if (found == results.end())
                continue;
            const Measured& m = found->second;
            std::printf("If blocks nested %d deep, %-4s %.2f s, CPU %.2f s, peak %.0f MB (%.0f MB above the start)\n",
                        depth, format.Name, m.Seconds, m.CpuSeconds, m.PeakMegabytes, m.GrowthMegabytes);
        }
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
        const QStringList many = benchcorpus::WriteCorpus(folder + QStringLiteral("/many"), 4 * kCorpusBytes);
        benchcorpus::WriteJoined(many, folder + QStringLiteral("/one/corpus.vbs"));
        benchcorpus::WriteJoined(many.mid(0, many.size() / 4), folder + QStringLiteral("/quarter/corpus.vbs"));
        benchcorpus::WriteJoined(many, folder + QStringLiteral("/eight/corpus.vbs"), 8);
        const QStringList tiny = benchcorpus::WriteTinyScripts(folder + QStringLiteral("/tiny"), kTinyScripts);
        benchcorpus::WriteJoined(tiny, folder + QStringLiteral("/tinyone/corpus.vbs"));
        std::printf("many: %s\ntiny: %s\n", qPrintable(benchcorpus::Describe(many)), qPrintable(benchcorpus::Describe(tiny)));
        for (int cases : {10000, 20000})
            benchcorpus::WriteSelectCase(folder + QStringLiteral("/select%1k/select.vbs").arg(cases / 1000), cases);
        for (int depth : kNestingDepths)
            benchcorpus::WriteNestedIfs(folder + QStringLiteral("/nested%1k/nested.vbs").arg(depth / 1000), depth);
        return 0;
    }

    const QString faultwise = QCoreApplication::applicationDirPath() + QStringLiteral("/libFaultwise.so");
    if (!platform::com::SUCCEEDED(platform::com::RegisterLibrary(faultwise))) {
        std::fprintf(stderr, "cannot register %s\n", qPrintable(faultwise));
        return 2;
    }
    testing_support::RecordingUiServices ui;   // nothing modal may stop a measured run
    // Headers and footers that give the time say the same in every run, so exports compare (--keep).
    ui.FixedNow = QDateTime(QDate(2024, 1, 1), QTime(12, 0));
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
    QList<Corpus> corpora;
    if (argc > 1) {
        const QString folder = QString::fromLocal8Bit(argv[1]);
        corpora.append({QFileInfo(folder).fileName(), benchcorpus::SourcesIn(folder)});
    } else {
        const QStringList base = benchcorpus::WriteCorpus(home.filePath(QStringLiteral("corpus")), kCorpusBytes);
        for (int times : {1, 2, 4}) {
            const QString name = QStringLiteral("%1x").arg(times);
            corpora.append({name, {benchcorpus::WriteJoined(base, home.filePath(name + QStringLiteral(".vbs")), times)}});
        }
        // Connection lines: every Case stays open until End Select.
        for (int cases : {10000, 20000}) {
            const QString name = QStringLiteral("select%1k").arg(cases / 1000);
            corpora.append({name, {benchcorpus::WriteSelectCase(home.filePath(name + QStringLiteral(".vbs")), cases)},
                            QStringLiteral("PDF")});
        }
        // Indentation and connection lines of blocks nested deeper than a line is wide.
        for (int depth : kNestingDepths) {
            const QString name = QStringLiteral("nested%1k").arg(depth / 1000);
            corpora.append({name, {benchcorpus::WriteNestedIfs(home.filePath(name + QStringLiteral(".vbs")), depth)},
                            QStringLiteral("PDF HTML RTF")});
        }
    }
    for (const Corpus& corpus : corpora)
        for (const Format& format : kFormats) {
            if (!corpus.Formats.contains(QString::fromLatin1(format.Name)))
                continue;
            benchmark::RegisterBenchmark((std::string("Export/") + format.Name + "/" + corpus.Name.toStdString()).c_str(),
                                         [corpus, format, outputs](benchmark::State& state) {
                                             OutputRun(state, corpus, format, outputs);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond)
                ->UseRealTime();
        }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintScaling();
    platform::SetUiServices(nullptr);
    return 0;
}
