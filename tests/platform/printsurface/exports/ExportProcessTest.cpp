// Exports in a process of their own (export_test_writer): one killed while it replaces its target leaves the
// old file or the new one, whole, and what it left beside the target goes with the next export; on a real
// full disk every format keeps the older export and says why.

#include "FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using testing_support::MakeOld;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

QString Writer()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/export_test_writer");
}

// Waits for a line the writer says; false when it ended or stayed quiet for a minute first.
bool WaitForLine(QProcess& writer, const QByteArray& line)
{
    for (;;) {
        while (writer.canReadLine()) {
            if (writer.readLine().trimmed() == line)
                return true;
        }
        if (!writer.waitForReadyRead(60000))
            return false;
    }
}

void Kill(QProcess& writer)
{
    writer.kill();   // SIGKILL: no handler, no clean-up
    writer.waitForFinished(60000);
    ASSERT_EQ(writer.state(), QProcess::NotRunning);
}

TEST(ExportProcess, KilledWhileReplacingTheTargetLeavesTheOldFileOrTheNewOneWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("whole")));

    // The new file as a writer that is left alone writes it, and how long its export takes.
    QProcess whole;
    whole.start(Writer(), {QStringLiteral("replace"), folder.filePath(QStringLiteral("whole/list.html")), QStringLiteral("none")});
    ASSERT_TRUE(WaitForLine(whole, "exporting"));
    QElapsedTimer exporting;
    exporting.start();
    ASSERT_TRUE(whole.waitForFinished(60000));
    const qint64 exportMs = std::max<qint64>(exporting.elapsed(), 1);
    ASSERT_EQ(whole.exitCode(), 0) << whole.readAllStandardError().constData();
    const QByteArray fresh = ReadBytes(folder.filePath(QStringLiteral("whole/list.html")));
    ASSERT_FALSE(fresh.isEmpty());

    const QString target = folder.filePath(QStringLiteral("list.html"));
    const QByteArray old = QByteArray("<html>an older export</html>\n").repeated(2000);

    // Held at the moment of replacement, just before and just after.
    const struct {
        const char* Pause;
        QByteArray Said;
        QByteArray Expected;
    } moments[] = {{"before", "replacing", old}, {"after", "replaced", fresh}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.Pause);
        ASSERT_TRUE(WriteBytes(target, old));
        QProcess writer;
        writer.start(Writer(), {QStringLiteral("replace"), target, QString::fromLatin1(moment.Pause)});
        ASSERT_TRUE(WaitForLine(writer, moment.Said));
        Kill(writer);
        EXPECT_EQ(ReadBytes(target), moment.Expected);
    }

    // Killed at moments spread over a whole export: one file or the other, never a part.
    constexpr int kMoments = 12;
    for (int moment = 0; moment < kMoments; ++moment) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(WriteBytes(target, old));
        QProcess writer;
        writer.start(Writer(), {QStringLiteral("replace"), target, QStringLiteral("none")});
        ASSERT_TRUE(WaitForLine(writer, "exporting"));
        QThread::msleep(static_cast<unsigned long>(exportMs * moment / kMoments));
        Kill(writer);
        const QByteArray found = ReadBytes(target);
        EXPECT_TRUE(found == old || found == fresh) << found.size() << " bytes";
    }
}

QMap<QString, QByteArray> FilesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadBytes(QDir(folder).filePath(name)));
    return files;
}

// Runs a writer that is left alone; false when it failed.
bool ExportWhole(const QStringList& arguments)
{
    QProcess writer;
    writer.start(Writer(), arguments);
    return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

TEST(ExportProcess, WhatAKilledExportLeftBesideItsTargetGoesWithTheNextExportOnceAMinuteOld)
{
    for (const bool paged : {false, true}) {
        // The writer's arguments after the target and the moment it waits at.
        const QStringList format = paged ? QStringList{QStringLiteral("paged")} : QStringList{};
        QTemporaryDir whole;
        ASSERT_TRUE(whole.isValid());
        ASSERT_TRUE(ExportWhole(QStringList{QStringLiteral("replace"), whole.filePath(QStringLiteral("list.html")), QStringLiteral("none")} + format));
        const QMap<QString, QByteArray> fresh = FilesIn(whole.path());
        ASSERT_EQ(fresh.size() > 1, paged);

        // Killed just before and just after the first file was put in place: for a paged export, a set whose
        // first page is new and the others old.
        for (const char* pause : {"before", "after"}) {
            SCOPED_TRACE(std::string(paged ? "paged, " : "") + pause);
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QString target = folder.filePath(QStringLiteral("list.html"));
            const int oldFiles = paged ? int(fresh.size()) + 3 : 1;
            for (int page = 1; page <= oldFiles; ++page)
                ASSERT_TRUE(WriteBytes(paged ? folder.filePath(QStringLiteral("list%1.html").arg(page)) : target, "older export"));
            QProcess writer;
            writer.start(Writer(), QStringList{QStringLiteral("replace"), target, QString::fromLatin1(pause)} + format);
            ASSERT_TRUE(WaitForLine(writer, pause == QByteArrayView("before") ? "replacing" : "replaced"));
            Kill(writer);
            const QMap<QString, QByteArray> left = FilesIn(folder.path());
            ASSERT_GT(left.size(), oldFiles) << "the killed export left files beside its target";
            for (const QString& name : left.keys())
                ASSERT_TRUE(MakeOld(folder.filePath(name)));

            ASSERT_TRUE(ExportWhole(QStringList{QStringLiteral("replace"), target, QStringLiteral("none")} + format));

            EXPECT_EQ(FilesIn(folder.path()), fresh) << QStringList(left.keys()).join(u' ').toStdString();
        }
    }
}

// A small file system needs a mount namespace of its own (as an ordinary user, with a user namespace). Where
// none can be made, the tests that inject a full disk stand for this one.
QStringList NamespaceCommand()
{
    for (const QStringList& unshare : {QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")},
                                       QStringList{QStringLiteral("--mount")}}) {
        QProcess probe;
        probe.start(QStringLiteral("unshare"), unshare + QStringList{QStringLiteral("true")});
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return unshare;
    }
    return {};
}

TEST(ExportProcess, OnARealFullDiskEveryFormatKeepsTheOlderExportAndSaysWhy)
{
    const QStringList unshare = NamespaceCommand();
    if (unshare.isEmpty())
        GTEST_SKIP() << "no mount namespace can be made here";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    constexpr int kMountFailed = 77;
    QProcess writer;
    writer.start(QStringLiteral("unshare"),
                 unshare + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                       QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit %1; exec \"$2\" full-disk \"$1\"")
                                           .arg(kMountFailed),
                                       QStringLiteral("sh"), folder.path(), Writer()});
    ASSERT_TRUE(writer.waitForFinished(120000));
    if (writer.exitCode() == kMountFailed)
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString said = QString::fromLocal8Bit(writer.readAllStandardOutput());
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().constData() << said.toStdString();
    EXPECT_EQ(said.count(QString::fromLocal8Bit(strerror(ENOSPC))), 5) << said.toStdString();
}

} // namespace
