// What saving all settings costs: 150 values written in one batch (one file write), and the root probe that
// precedes every settings access.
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
