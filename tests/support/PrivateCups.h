#pragma once
// A CUPS scheduler of a test's own: its configuration, spool folder, logs and socket live in a temporary
// folder, and each of its queues writes what it prints (PDF) to a file there. While it runs, CUPS_SERVER
// and the CUPS library of this process point at it, so the program under test and the tools the test
// starts see only its queues; the machine's scheduler and queues are never touched. One at a time per
// process.

#include "OutsideTools.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

// A paper a queue offers: its PPD name ("A4", "Letter") and size in points.
struct PpdPaper {
    QString Name;
    int Width = 0;
    int Height = 0;
};

class PrivateCups {
public:
    struct Queue {
        QString Name;
        // The papers the queue offers, its default first.
        QList<PpdPaper> Papers = {{QStringLiteral("Letter"), 612, 792}, {QStringLiteral("A4"), 595, 842},
                                  {QStringLiteral("Legal"), 612, 1008}};
    };

    // Starts the scheduler with the queues, the first of them the default one. Error() tells why it
    // is not running.
    explicit PrivateCups(const QList<Queue>& queues);
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // What the machine lacks to run one (cupsd, lpstat, the PDF filter of cups-filters); empty when
    // nothing.
    static QString MissingTools();

    bool IsRunning() const { return m_error.isEmpty(); }
    QString Error() const { return m_error; }
    // The file the queue wrote its last job to.
    QString Output(const QString& queue) const;
    // Waits until no job is left in any queue; false when that takes longer than the given time.
    bool WaitUntilIdle(int timeoutMs = 60000) const;
    // The scheduler's page log: per job its number, name, sides, copies and [document name].
    QString PageLog() const;
    // The scheduler's error log, for a failing test's message.
    QString Log() const;

    // Stops the scheduler's process where it is (it takes connections and answers nothing) and lets it go on.
    void Pause();
    void Resume();
    // Ends the scheduler: its socket is left without anyone to answer.
    void Shutdown() { Stop(); }

private:
    QString SocketPath() const;
    bool WriteConfiguration(const QList<Queue>& queues);
    void Start();
    void Stop();

    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_scheduler;
    QByteArray m_serverBefore;
    bool m_hadServerBefore = false;
    QString m_error;
};

} // namespace testing_support

// Like REQUIRE_TOOL: what a private scheduler needs fails the test under CI and skips it elsewhere.
#define REQUIRE_PRIVATE_CUPS()                                                                     \
    if (const QString missing = testing_support::PrivateCups::MissingTools(); !missing.isEmpty()) { \
        if (testing_support::UnderCi())                                                             \
            FAIL() << "missing: " << missing.toStdString();                                        \
        GTEST_SKIP() << "missing: " << missing.toStdString();                                      \
    }
