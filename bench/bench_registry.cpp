// What saving all settings costs: 150 values written in one batch (one file write), and the root probe that
// precedes every settings access. And what reading a root file with one key of many values costs: the time per
// value stays the same from 10,000 to 100,000 values (each value is found by its name, not by a search).
#include "platform/registry/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

void SetValue(const QString& path, const QString& name, const QByteArray& data)
{
    HKEY key = 0;
    RegCreateKeyEx(HKEY_CURRENT_USER, path, 0x2003F, &key);
    RegSetValueEx(key, name, REG_SZ, data);
    RegCloseKey(key);
}

void BM_SaveSettingsInOneBatch(benchmark::State& state)
{
    int round = 0;
    for (auto _ : state) {
        RegistryWriteBatch batch;
        const QByteArray data = QByteArray::number(++round);
        for (int i = 0; i < 150; ++i)
            SetValue(QStringLiteral("Software\\Brellwick\\Quillery\\Group%1").arg(i / 25),
                     QStringLiteral("Value%1").arg(i), data);
        if (batch.Commit() != ERROR_SUCCESS)
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SaveSettingsInOneBatch)->Unit(benchmark::kMillisecond);

void BM_RootProbe(benchmark::State& state)
{
    for (auto _ : state) {
        RegistryWriteBatch batch;
        SetValue(QStringLiteral("SOFTWARE\\Brellwick\\"), QStringLiteral("Testing"), "Testing");
        HKEY key = 0;
        RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Brellwick\\"), 0x2003F, &key);
        RegDeleteValue(key, QStringLiteral("Testing"));
        RegCloseKey(key);
    }
}
BENCHMARK(BM_RootProbe)->Unit(benchmark::kMicrosecond);

const QString kManyValuesKey = QStringLiteral("Software\\Brellwick\\Quillery\\Many");

// The machine root's file with one key of count values; the other cases use the user's root.
void WriteKeyOfManyValues(int count)
{
    QByteArray text = "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\" + kManyValuesKey.toUtf8() + "]\n";
    for (int i = 0; i < count; ++i)
        text += "\"Value" + QByteArray::number(i) + "\"=\"" + QByteArray::number(i) + "\"\n";
    QFile file(QFile::decodeName(qgetenv("BRELLWICK_REGISTRY_DIR")) + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

void BM_LoadKeyOfManyValues(benchmark::State& state)
{
    const int count = int(state.range(0));
    WriteKeyOfManyValues(count);
    const QString last = QStringLiteral("VALUE%1").arg(count - 1);
    for (auto _ : state) {
        ReloadRegistryConfiguration();
        HKEY key = 0;
        QByteArray data;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kManyValuesKey, KEY_READ, &key) != ERROR_SUCCESS
            || RegQueryValueEx(key, last, nullptr, &data) != ERROR_SUCCESS)
            state.SkipWithError("the key did not load");
        RegCloseKey(key);
    }
    state.counters["per_value"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadKeyOfManyValues)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(dir.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
