#pragma once
// A connection of the program's own to the print scheduler, on which no wait lasts: while the scheduler
// is silent, the one waiting is asked every tenth of a second whether to go on (it lets the windows run
// and the user cancel), and once the scheduler has been silent for the patience, the wait is given up.
// The print support's own calls share one connection without a bound, which a stopped scheduler holds
// for minutes.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

typedef struct _http_s http_t;
typedef struct _ipp_s ipp_t;

namespace platform {

// Why the print system did not take a request: what it said, or that it did not answer or cannot be
// reached.
struct SchedulerFailure {
    QString Reason;
    bool Silent = false;   // it did not answer (rather than refused or could not be reached)
};

// How long the scheduler may stay silent before the wait is given up: 30 s unless a test shortened it.
std::chrono::milliseconds SchedulerPatience();
void SetSchedulerPatience(std::chrono::milliseconds patience);

class SchedulerConnection {
public:
    // Asked while the scheduler is silent; false withdraws what waits.
    using Waiting = std::function<bool()>;
    struct IppDelete {
        void operator()(ipp_t* ipp) const;
    };
    using Answer = std::unique_ptr<ipp_t, IppDelete>;

    // Connects to the scheduler in force. Raises SchedulerFailure when it cannot be reached or does not
    // take the connection within the patience; Withdrawn() when the one waiting withdrew meanwhile.
    explicit SchedulerConnection(Waiting waiting);
    ~SchedulerConnection();
    SchedulerConnection(const SchedulerConnection&) = delete;
    SchedulerConnection& operator=(const SchedulerConnection&) = delete;

    bool Withdrawn() const { return m_state == State::Withdrawn; }

    // Sends the request (deleted here), followed by the file's bytes when a file is given, and returns the
    // scheduler's answer, whatever its status (cupsLastErrorString() then holds its message). Raises
    // SchedulerFailure when the scheduler stays silent for the patience, or the connection fails. Empty
    // when withdrawn. While the file is being taken, the patience counts from the last bytes taken.
    Answer Ask(ipp_t* request, const QString& resource, int file = -1);

private:
    enum class State { Open, Withdrawn, Silent };

    static int WhileSilent(http_t* http, void* self);
    void Connect();
    void StartPatience();
    [[noreturn]] void FailSilent() const;

    Waiting m_waiting;
    http_t* m_http = nullptr;
    State m_state = State::Open;
    std::chrono::steady_clock::time_point m_deadline;
    int m_file = -1;                  // the file being sent, whose read offset shows the scheduler taking it
    long long m_fileOffset = 0;
};

// Waits until the scheduler answers a request, within the patience. False when withdrawn meanwhile;
// raises SchedulerFailure when it does not answer or cannot be reached.
bool SchedulerAnswers(const SchedulerConnection::Waiting& waiting);

} // namespace platform
