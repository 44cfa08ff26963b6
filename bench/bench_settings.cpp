// What loading and saving all settings costs through the settings object: every value read and written
// through the option routines with the root probe before each, the traced procedures' tracers, and one
// file write per save. And the settings' part of a start-up: the files read afresh and all settings loaded,
// without and beside a key of 100,000 values.

#include "program/settings/clsOptions.h"

#include "platform/com/Activation.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_LoadAllSettings(benchmark::State& state)
{
    clsOptions seed;
    seed.LoadOptions();
    seed.SaveOptions();
    for (auto _ : state) {
        clsOptions options;
        options.LoadOptions();
        benchmark::DoNotOptimize(options.Columns);
    }
}
BENCHMARK(BM_LoadAllSettings)->Unit(benchmark::kMillisecond);

void BM_LoadAndSaveAllSettings(benchmark::State& state)
{
    int round = 0;
    for (auto _ : state) {
        clsOptions options;
        options.LoadOptions();
        // A changed value, so that every save really writes the file.
        options.MainWindowTop = ++round;
        options.SaveOptions();
    }
}
BENCHMARK(BM_LoadAndSaveAllSettings)->Unit(benchmark::kMillisecond);

// The many values sit in the settings' own key, where every setting is looked up by its name.
void BM_StartUpSettingsLoad(benchmark::State& state)
{
    const QString machineFile =
        QFile::decodeName(qgetenv("BRELLWICK_REGISTRY_DIR")) + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
    QByteArray saved;
    {
        clsOptions seed;
        seed.LoadOptions();
        seed.SaveOptions();
        QFile file(machineFile);
        if (file.open(QIODevice::ReadOnly))
            saved = file.readAll();
        const platform::RegistryWriteBatch batch;
        platform::HKEY key = 0;
        platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Brellwick\\Quillery"),
                                 platform::KEY_ALL_ACCESS, &key);
        for (int i = 0; i < state.range(0); ++i)
            platform::RegSetValueEx(key, QStringLiteral("Extra %1").arg(i), platform::REG_SZ, QByteArray::number(i));
        platform::RegCloseKey(key);
    }
    for (auto _ : state) {
        platform::ReloadRegistryConfiguration();
        clsOptions options;
        options.LoadOptions();
        benchmark::DoNotOptimize(options.Columns);
    }
    QFile file(machineFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(saved);
    platform::ReloadRegistryConfiguration();
}
BENCHMARK(BM_StartUpSettingsLoad)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir registry;
    if (!registry.isValid())
        return 2;
    qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(registry.path()));
    qunsetenv("BRELLWICK_REGISTRY_READONLY");
    QApplication app(argc, argv);
    // The traced procedures need the error tracer registered.
    if (platform::com::FAILED(platform::com::RegisterLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/libFaultwise.so"))))
        return 3;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
