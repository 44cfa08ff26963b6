/*
 * Finds command-line programs and runs them synchronously, handing back the exit code and both
 * output streams as text. A run that does not start, times out or crashes reports -1, so callers
 * need only compare the code with 0.
 */
#include "OutsideTools.h"

#include <QProcess>
#include <QStandardPaths>

namespace testing_support {

QString FindTool(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    // The sbin folders come second, since an ordinary user's PATH often leaves them out.
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

bool UnderCi()
{
    return !qEnvironmentVariableIsEmpty("CI");
}

ToolResult RunTool(const QString& path, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(path, arguments);
    ToolResult result;
    if (!process.waitForStarted(timeoutMs)) {
        result.Errors = process.errorString();
        return result;
    }
    // Signals end of input, so that a tool reading standard input finishes instead of hanging
    // until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.Errors = QStringLiteral("timed out");
        return result;
    }
    // After a crash exitCode() means nothing, hence the -1.
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = QString::fromUtf8(process.readAllStandardOutput());
    result.Errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString HtmlParseComplaints(const QString& xmllint, const QString& file)
{
    const ToolResult lint = RunTool(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), file});
    const QString complaints = lint.Errors + lint.Output;
    return lint.ExitCode == 0 ? complaints : complaints + QStringLiteral("exit code %1").arg(lint.ExitCode);
}

} // namespace testing_support
