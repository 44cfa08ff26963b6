#include "PrivateCups.h"

#include "OutsideTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

namespace testing_support {

namespace {

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

void PrivateCups::Stop()
{
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished(10000)) {
        m_scheduler.kill();
        m_scheduler.waitForFinished(5000);
    }
}

QString PrivateCups::Server() const { return m_folder.filePath(QStringLiteral("cups.sock")); }

bool PrivateCups::Start()
{
    const QString cupsd = FindTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty() || FindTool(QStringLiteral("lpadmin")).isEmpty()) {
        m_error = QStringLiteral("cupsd or lpadmin is missing");
        return false;
    }
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QDir root(m_folder.path());
    QFile::remove(Server());
    for (const char* folder : {"spool/temp", "log", "cache", "state", "ppd"})
        root.mkpath(QString::fromLatin1(folder));
    QString files = QStringLiteral("FileDevice Yes\nServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\n"
                                   "RequestRoot %1/spool\nTempDir %1/spool/temp\nAccessLog %1/log/access_log\n"
                                   "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n")
                        .arg(m_folder.path());
    // An ordinary user runs the scheduler as itself.
    if (const passwd* account = getpwuid(geteuid()); account && geteuid() != 0)
        files += QStringLiteral("User %1\n").arg(QString::fromLocal8Bit(account->pw_name));
    const QString config = QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                                          "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                               .arg(Server());
    if (!WriteText(root.filePath(QStringLiteral("cups-files.conf")), files)
        || !WriteText(root.filePath(QStringLiteral("cupsd.conf")), config)) {
        m_error = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }
    m_scheduler.setProcessChannelMode(QProcess::MergedChannels);
    m_scheduler.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                              QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_scheduler.waitForStarted(10000)) {
        m_error = m_scheduler.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(Server())) {
        if (m_scheduler.state() == QProcess::NotRunning || clock.elapsed() > 20000) {
            m_error = QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(m_scheduler.readAll());
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool PrivateCups::Admin(const QStringList& arguments)
{
    const ToolResult result = RunTool(FindTool(QStringLiteral("lpadmin")), QStringList{QStringLiteral("-h"), Server()} + arguments);
    if (result.ExitCode == 0)
        return true;
    m_error = QStringLiteral("lpadmin failed: ") + result.Errors;
    return false;
}

bool PrivateCups::AddQueue(const QString& name, const QList<PpdPaper>& papers)
{
    return Admin({QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file:///dev/null"),
                  QStringLiteral("-P"), WritePpd(name, papers)});
}

QString PrivateCups::WritePpd(const QString& name, const QList<PpdPaper>& papers) const
{
    const QString standard = papers.isEmpty() ? QString() : papers.front().Name;
    QString ppd = QStringLiteral("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                                 "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
                                 "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n"
                                 "*NickName: \"%1\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                                 "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
                                 "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n")
                      .arg(name);
    const auto section = [&](const QString& keyword, const QString& value) {
        ppd += QStringLiteral("*Default%1: %2\n").arg(keyword, standard);
        for (const PpdPaper& paper : papers)
            ppd += QStringLiteral("*%1 %2/%2: \"%3\"\n").arg(keyword, paper.Name, value.arg(paper.Width).arg(paper.Height));
    };
    for (const char* keyword : {"PageSize", "PageRegion"}) {
        ppd += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n").arg(QString::fromLatin1(keyword));
        section(QString::fromLatin1(keyword), QStringLiteral("<</PageSize[%1 %2]>>setpagedevice"));
        ppd += QStringLiteral("*CloseUI: *%1\n").arg(QString::fromLatin1(keyword));
    }
    section(QStringLiteral("ImageableArea"), QStringLiteral("0 0 %1 %2"));
    section(QStringLiteral("PaperDimension"), QStringLiteral("%1 %2"));
    const QString path = m_folder.filePath(name + QStringLiteral(".ppd"));
    WriteText(path, ppd);
    return path;
}

} // namespace testing_support
