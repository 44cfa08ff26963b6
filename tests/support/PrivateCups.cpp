/*
 * Builds a throwaway CUPS installation in a temporary folder, runs cupsd on it and points this
 * process at its socket. The constructor checks the tools, writes the configuration and starts the
 * scheduler; the first step to fail leaves its reason in m_error, which is all that IsRunning()
 * looks at. Jobs then pass through the queues into files under out/, and the waiting and log
 * methods read the results back through lpstat and the log folder. The destructor ends the
 * scheduler before it restores CUPS_SERVER and the library's server.
 */
#include "PrivateCups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <dlfcn.h>
#include <sys/prctl.h>

namespace testing_support {

namespace {

// Turns the program's PDF into the PDF the queue takes (page ranges, copies).
const QString kPdfFilter = QStringLiteral("/usr/lib/cups/filter/pdftopdf");
constexpr int kStartTimeoutMs = 20000;
constexpr int kPollMs = 100;

// The CUPS library keeps the server it read first for the rest of the process; once it is loaded (by
// the print support), it is told the new one directly. Null lets it read CUPS_SERVER again.
void TellCupsLibrary(const QByteArray& server)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process; if it is not, it
    // will read CUPS_SERVER by itself later. The handle counts as a reference even so, hence the
    // dlclose.
    void* library = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using SetServer = void (*)(const char*);
    // Only a null QByteArray becomes the null pointer that resets the library; an empty one would
    // be passed on as an empty name.
    if (const auto setServer = reinterpret_cast<SetServer>(::dlsym(library, "cupsSetServer")))
        setServer(server.isNull() ? nullptr : server.constData());
    ::dlclose(library);
}

// Searching and reading for everyone, as the filters may run under another account than the scheduler.
void OpenForFilters(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A printer that takes PDF, offers the papers (the first as its default) and both ways of printing on two
// sides, and leaves copies to the filter, so that each copy is a set of pages in what it writes.
QString PdfPrinterDescription(const QString& name, const QList<PpdPaper>& papers)
{
    const QString standard = papers.isEmpty() ? QString() : papers.front().Name;
    QString ppd = QStringLiteral("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                                 "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
                                 "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n"
                                 "*NickName: \"%1\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                                 "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                                 "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                                 "*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n"
                                 "*cupsManualCopies: True\n"
                                 "*OpenUI *Duplex: PickOne\n*OrderDependency: 10 AnySetup *Duplex\n*DefaultDuplex: None\n"
                                 "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
                                 "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
                                 "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>setpagedevice\"\n"
                                 "*CloseUI: *Duplex\n")
                      .arg(name);
    // Writes one paper keyword: its default line, then a line per paper. The width and height go
    // into value first, and the result becomes %3, so ImageableArea for A4 gives *ImageableArea
    // A4/A4: "0 0 595 842".
    const auto section = [&](const QString& keyword, const QString& value) {
        ppd += QStringLiteral("*Default%1: %2\n").arg(keyword, standard);
        for (const PpdPaper& paper : papers)
            ppd += QStringLiteral("*%1 %2/%2: \"%3\"\n").arg(keyword, paper.Name, value.arg(paper.Width).arg(paper.Height));
    };
    for (const QString& keyword : {QStringLiteral("PageSize"), QStringLiteral("PageRegion")}) {
        ppd += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n").arg(keyword);
        section(keyword, QStringLiteral("<</PageSize[%1 %2]>>setpagedevice"));
        ppd += QStringLiteral("*CloseUI: *%1\n").arg(keyword);
    }
    // The printable area starts at 0 0 and spans the full sheet, so the queue imposes no margins
    // of its own.
    section(QStringLiteral("ImageableArea"), QStringLiteral("0 0 %1 %2"));
    section(QStringLiteral("PaperDimension"), QStringLiteral("%1 %2"));
    return ppd;
}

// Polls until the condition holds. It is tested before the clock, so it runs at least once even
// with a timeout of 0, and a slow condition can carry the wait past the limit.
template <class Condition>
bool WaitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

} // namespace

QString PrivateCups::MissingTools()
{
    QStringList missing;
    for (const char* tool : {"cupsd", "lpstat"}) {
        if (FindTool(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    }
    // The filter is checked by its full path, as it lies outside the folders FindTool searches.
    if (!QFile::exists(kPdfFilter))
        missing << kPdfFilter;
    return missing.join(QStringLiteral(", "));
}

// The old server is saved before Start() overwrites it. The flag is kept apart because qgetenv
// gives an empty value both for an unset variable and for one set to nothing, and the destructor
// restores each differently.
PrivateCups::PrivateCups(const QList<Queue>& queues)
    : m_folder(std::make_unique<QTemporaryDir>()), m_serverBefore(qgetenv("CUPS_SERVER")),
      m_hadServerBefore(qEnvironmentVariableIsSet("CUPS_SERVER"))
{
    if (const QString missing = MissingTools(); !missing.isEmpty())
        m_error = QStringLiteral("missing: ") + missing;
    else if (!m_folder->isValid())
        m_error = QStringLiteral("no temporary folder");
    else if (WriteConfiguration(queues))
        Start();
}

PrivateCups::~PrivateCups()
{
    Stop();
    if (m_hadServerBefore)
        qputenv("CUPS_SERVER", m_serverBefore);
    else
        qunsetenv("CUPS_SERVER");
    // Comes after the variable is restored, because the library may read it again from here on.
    TellCupsLibrary(QByteArray());
}

QString PrivateCups::SocketPath() const
{
    return QDir(m_folder->path()).filePath(QStringLiteral("cups.sock"));
}

bool PrivateCups::WriteConfiguration(const QList<Queue>& queues)
{
    const QDir root(m_folder->path());
    // QTemporaryDir makes its folder for the owner alone; without this a filter under another
    // account could not reach anything below it.
    OpenForFilters(root.path());
    for (const char* folder : {"etc/ppd", "spool/tmp", "state", "cache", "log", "out"}) {
        if (!root.mkpath(QString::fromLatin1(folder))) {
            m_error = QStringLiteral("cannot make ") + root.filePath(QString::fromLatin1(folder));
            return false;
        }
    }
    for (const char* folder : {"etc", "etc/ppd", "spool", "out"})
        OpenForFilters(root.filePath(QString::fromLatin1(folder)));

    QString printers;
    for (const Queue& queue : queues) {
        const QString tag = queue.Name == queues.front().Name ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer");
        printers += QStringLiteral("<%1 %2>\nInfo %2\nDeviceURI file://%3\nState Idle\nAccepting Yes\nShared No\n</%1>\n")
                        .arg(tag, queue.Name, Output(queue.Name));
        const QString ppd = root.filePath(QStringLiteral("etc/ppd/%1.ppd").arg(queue.Name));
        if (!WriteText(ppd, PdfPrinterDescription(queue.Name, queue.Papers))) {
            m_error = QStringLiteral("cannot write ") + ppd;
            return false;
        }
    }
    // QString::arg replaces only numbered markers, so %j and %{...} in PageLogFormat reach cupsd
    // as written. Neither access block asks for a login, so the test's account can print and query
    // without a password.
    const QString scheduler = QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                             "PageLogFormat \"%j %{job-name} %{sides} %{copies} [%{document-name-supplied}]\"\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                  .arg(SocketPath());
    // FileDevice Yes is needed for the file: URIs of the queues, which cupsd refuses by default.
    const QString files = QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                         "StateDir %1/state\nCacheDir %1/cache\nPrintcap %1/state/printcap\n"
                                         "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\nFileDevice Yes\n")
                              .arg(root.path());
    if (!WriteText(root.filePath(QStringLiteral("etc/cupsd.conf")), scheduler)
        || !WriteText(root.filePath(QStringLiteral("etc/cups-files.conf")), files)
        || !WriteText(root.filePath(QStringLiteral("etc/printers.conf")), printers)) {
        m_error = QStringLiteral("cannot write the configuration in ") + root.filePath(QStringLiteral("etc"));
        return false;
    }
    return true;
}

void PrivateCups::Start()
{
    const QDir root(m_folder->path());
    // The variable reaches the tools started from here, which inherit the environment; the call
    // after it reaches a CUPS library already loaded in this process. Both are needed for the two
    // to see the same scheduler.
    qputenv("CUPS_SERVER", QFile::encodeName(SocketPath()));
    TellCupsLibrary(QFile::encodeName(SocketPath()));
    // The scheduler goes with the test, however the test ends.
    m_scheduler.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Merging the channels lets readAll() below include what cupsd prints on standard error.
    m_scheduler.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground as this very child process, which the state checks and
    // the signals sent by Pause(), Resume() and Stop() depend on.
    m_scheduler.start(FindTool(QStringLiteral("cupsd")),
                      {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("etc/cupsd.conf")),
                       QStringLiteral("-s"), root.filePath(QStringLiteral("etc/cups-files.conf"))});
    const QString lpstat = FindTool(QStringLiteral("lpstat"));
    // A started process may not be listening yet, so lpstat -r is asked until the scheduler
    // answers. The condition is also met by a scheduler that has ended, which the last state check
    // sorts out.
    const bool running = m_scheduler.waitForStarted(kStartTimeoutMs) && WaitFor([&] {
        return m_scheduler.state() != QProcess::Running
            || RunTool(lpstat, {QStringLiteral("-r")}, kStartTimeoutMs).Output.contains(QStringLiteral("is running"));
    }, kStartTimeoutMs) && m_scheduler.state() == QProcess::Running;
    if (!running)
        m_error = QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(m_scheduler.readAll()) + Log();
}

void PrivateCups::Stop()
{
    // Makes a second call harmless, as when the destructor follows Shutdown().
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    Resume();   // a paused scheduler would not take the signal to end
    m_scheduler.terminate();
    // The scheduler gets ten seconds to end in order before it is killed.
    if (!m_scheduler.waitForFinished(10000)) {
        m_scheduler.kill();
        m_scheduler.waitForFinished(5000);
    }
}

void PrivateCups::Pause()
{
    // Without a running process processId() is 0, and kill() with 0 would signal the test's own
    // process group.
    if (m_scheduler.state() == QProcess::Running)
        ::kill(pid_t(m_scheduler.processId()), SIGSTOP);
}

void PrivateCups::Resume()
{
    if (m_scheduler.state() == QProcess::Running)
        ::kill(pid_t(m_scheduler.processId()), SIGCONT);
}

QString PrivateCups::Output(const QString& queue) const
{
    return QDir(m_folder->path()).filePath(QStringLiteral("out/%1.out").arg(queue));
}

bool PrivateCups::WaitUntilIdle(int timeoutMs) const
{
    const QString lpstat = FindTool(QStringLiteral("lpstat"));
    // lpstat -o lists the unfinished jobs of all queues, so empty output means idle only if the
    // run succeeded; a failed run counts as busy and is repeated. The limit applies to each lpstat
    // run as well as to the whole wait, so a scheduler that does not answer can make this take
    // longer than timeoutMs.
    return IsRunning() && WaitFor([&] {
        const ToolResult jobs = RunTool(lpstat, {QStringLiteral("-o")}, timeoutMs);
        return jobs.ExitCode == 0 && jobs.Output.trimmed().isEmpty();
    }, timeoutMs);
}

QString PrivateCups::PageLog() const
{
    QFile log(QDir(m_folder->path()).filePath(QStringLiteral("log/page_log")));
    // An empty result can mean an empty log or one that cannot be opened.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString PrivateCups::Log() const
{
    QFile log(QDir(m_folder->path()).filePath(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace testing_support
