#pragma once
// A CUPS scheduler of the test's own: configuration, spool, logs and its socket live in a temporary
// folder, so the queues a test adds are seen only by processes pointed at that socket (CUPS_SERVER)
// and go with the folder. The machine's own scheduler and queues are left alone.
//
// Needs cupsd and lpadmin.

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A paper a queue offers: its PPD name ("A4", "Letter") and size in points.
struct PpdPaper {
    QString Name;
    int Width = 0;
    int Height = 0;
};

class PrivateCups {
public:
    PrivateCups() = default;
    ~PrivateCups() { Stop(); }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Starts the scheduler and waits until it answers; false (with Error()) when it cannot. Started again
    // after Stop, it keeps its socket and its queues (a process keeps the scheduler it first asked).
    bool Start();
    // Stops the scheduler this object started.
    void Stop();
    // The value for CUPS_SERVER.
    QString Server() const;
    // Adds an enabled queue that prints to nothing, offering the papers, the first as its default.
    bool AddQueue(const QString& name, const QList<PpdPaper>& papers);
    QString Error() const { return m_error; }

private:
    bool Admin(const QStringList& arguments);
    QString WritePpd(const QString& name, const QList<PpdPaper>& papers) const;

    QTemporaryDir m_folder;
    QProcess m_scheduler;
    QString m_error;
};

} // namespace testing_support
