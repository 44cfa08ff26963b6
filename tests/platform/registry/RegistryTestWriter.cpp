// A second process for the registry tests: writes values, crashes in the middle of a write or of replacing
// a damaged file, or probes a root as an ordinary user. Its registry folder comes from the environment the
// test gives it.
#include "platform/registry/Registry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

namespace {

// The settings file whose replacement kills this process, once set.
QByteArray g_killWhenReplacing;

template <typename Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void DieIfReplacing(const char* target)
{
    if (!g_killWhenReplacing.isEmpty() && g_killWhenReplacing == target)
        raise(SIGKILL);
}

} // namespace

// A new file takes its name by a rename: this process's own definition stands in for the C library's.
extern "C" int rename(const char* from, const char* to) noexcept
{
    DieIfReplacing(to);
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

namespace {

qint32 Set(HKEY root, const QString& path, const QString& name, const QByteArray& data)
{
    HKEY key = 0;
    if (const qint32 error = RegCreateKeyEx(root, path, KEY_WRITE, &key))
        return error;
    const qint32 result = RegSetValueEx(key, name, REG_SZ, data);
    RegCloseKey(key);
    return result;
}

// write <prefix> <count>: one file write per value, as without a batch.
int WriteValues(const QString& prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QString::number(i);
        if (Set(HKEY_CURRENT_USER, QStringLiteral("Software\\Race"), name, name.toUtf8()) != ERROR_SUCCESS)
            return 1;
    }
    return 0;
}

// crash: the file size limit kills the process (SIGXFSZ) while it writes a value larger than the limit.
int CrashWhileWriting()
{
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    Set(HKEY_CURRENT_USER, QStringLiteral("Software\\Crash"), QStringLiteral("Big"), QByteArray(100000, 'x'));
    return 3; // not reached
}

// die-replacing: writes a value while the user file is damaged, and is killed the moment a new file would
// take the user file's name: after the damaged file was kept as ".bak", before it is replaced.
int DieReplacingDamagedFile()
{
    g_killWhenReplacing = QFile::encodeName(
        QDir::cleanPath(QFile::decodeName(qgetenv("BRELLWICK_REGISTRY_DIR")) + QStringLiteral("/HKEY_CURRENT_USER.reg")));
    Set(HKEY_CURRENT_USER, QStringLiteral("Software\\Replaced"), QStringLiteral("New"), "value");
    return 3; // not reached
}

// probe <key> <value>: what an ordinary user may do with the local-machine root.
int Probe(const QString& path, const QString& value)
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 4;
    HKEY key = 0;
    QByteArray data;
    const qint32 read = RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, &key);
    if (read == ERROR_SUCCESS)
        RegQueryValueEx(key, value, nullptr, &data);
    RegCloseKey(key);
    const qint32 openForWrite = RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0x2003F, &key);
    const qint32 write = Set(HKEY_LOCAL_MACHINE, path, QStringLiteral("Testing"), "Testing");
    const qint32 userWrite = Set(HKEY_CURRENT_USER, path, QStringLiteral("Testing"), "Testing");
    std::printf("%d %d %s %d %d %d\n", RegistryRootWritable(HKEY_LOCAL_MACHINE) ? 1 : 0, read, data.constData(),
                openForWrite, write, userWrite);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("write") && argc == 4)
        return WriteValues(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (mode == QLatin1String("crash"))
        return CrashWhileWriting();
    if (mode == QLatin1String("die-replacing"))
        return DieReplacingDamagedFile();
    if (mode == QLatin1String("probe") && argc == 4)
        return Probe(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr, "usage: registry_test_writer write <prefix> <count> | crash | die-replacing | probe <key> <value>\n");
    return 2;
}
