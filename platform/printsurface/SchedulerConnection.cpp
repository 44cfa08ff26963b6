/*
 * Opens a CUPS connection in short attempts and sends requests over it, with a deadline on the
 * scheduler's silence. CUPS calls WhileSilent from inside its own blocking calls, where an
 * exception must not pass through C code. The callback therefore only notes in m_state why it gave
 * up, and Ask turns that into an exception or an empty answer once CUPS has returned. The patience
 * is one value for the whole process, read anew whenever a deadline starts.
 */
#include "platform/printsurface/SchedulerConnection.h"

#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How often the one waiting is asked, and how long one attempt to connect may take.
constexpr double kAskEverySeconds = 0.1;
constexpr int kConnectAttemptMs = 250;

std::chrono::milliseconds& Patience()
{
    static std::chrono::milliseconds patience = 30s;
    return patience;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::chrono::milliseconds SchedulerPatience()
{
    return Patience();
}

void SetSchedulerPatience(std::chrono::milliseconds patience)
{
    Patience() = patience;
}

void SchedulerConnection::IppDelete::operator()(ipp_t* ipp) const
{
    ippDelete(ipp);
}

SchedulerConnection::SchedulerConnection(Waiting waiting) : m_waiting(std::move(waiting))
{
    StartPatience();
    Connect();
}

SchedulerConnection::~SchedulerConnection()
{
    httpClose(m_http);
}

void SchedulerConnection::StartPatience()
{
    m_deadline = Clock::now() + Patience();
}

void SchedulerConnection::FailSilent() const
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Patience()).count();
    throw SchedulerFailure{QStringLiteral("The printer did not answer within %1 %2.")
                               .arg(seconds)
                               .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds")),
                           true};
}

// In short attempts, so that a server that drops the connection's first packets keeps the windows running.
void SchedulerConnection::Connect()
{
    for (;;) {
        const Clock::time_point attempt = Clock::now();
        int cancel = 0;
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectAttemptMs,
                              &cancel);
        if (m_http)
            break;
        // Read at once, before another call can overwrite errno.
        const int error = errno;
        // A failure before the 250 ms are up is an outright refusal, which waiting would not cure.
        // An attempt that used them all counts as silence and is repeated until the deadline.
        if (Clock::now() - attempt < std::chrono::milliseconds(kConnectAttemptMs))
            throw SchedulerFailure{QStringLiteral("The print system cannot be reached: ") + SystemReason(error)};
        // Withdrawing here leaves m_http null, so Ask must turn requests away before it touches
        // the connection.
        if (!m_waiting()) {
            m_state = State::Withdrawn;
            return;
        }
        if (Clock::now() >= m_deadline)
            FailSilent();
    }
    // Writes that the scheduler does not take come back to the wait below instead of blocking.
    const int fd = httpGetFd(m_http);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    httpSetTimeout(m_http, kAskEverySeconds, &SchedulerConnection::WhileSilent, this);
}

// Returning 1 lets CUPS wait another interval, 0 makes it give up. Once the state has left Open,
// further calls get 0 without asking again.
int SchedulerConnection::WhileSilent(http_t*, void* data)
{
    auto& self = *static_cast<SchedulerConnection*>(data);
    if (self.m_state != State::Open)
        return 0;
    if (self.m_file >= 0) {
        // CUPS moves this offset as it reads the file to send it, so a change shows progress. A
        // transfer may take minutes in all, provided no single stall lasts as long as the
        // patience.
        const long long offset = ::lseek(self.m_file, 0, SEEK_CUR);
        if (offset != self.m_fileOffset) {
            self.m_fileOffset = offset;
            self.StartPatience();
        }
    }
    if (!self.m_waiting()) {
        self.m_state = State::Withdrawn;
        return 0;
    }
    if (Clock::now() >= self.m_deadline) {
        self.m_state = State::Silent;
        return 0;
    }
    return 1;
}

SchedulerConnection::Answer SchedulerConnection::Ask(ipp_t* request, const QString& resource, int file)
{
    if (m_state == State::Withdrawn) {
        // The request belongs to Ask from the call on; on the normal path cupsDoIORequest deletes
        // it.
        ippDelete(request);
        return {};
    }
    StartPatience();
    m_file = file;
    m_fileOffset = file >= 0 ? ::lseek(file, 0, SEEK_CUR) : 0;
    Answer answer(cupsDoIORequest(m_http, request, resource.toUtf8().constData(), file, -1));
    m_file = -1;
    // The state is looked at before the answer: a call given up also yields no answer, and would
    // otherwise be reported as a connection failure.
    if (m_state == State::Silent)
        FailSilent();
    if (m_state == State::Withdrawn)
        return {};
    if (!answer)
        throw SchedulerFailure{QString::fromUtf8(cupsLastErrorString())};
    return answer;
}

bool SchedulerAnswers(const SchedulerConnection::Waiting& waiting)
{
    SchedulerConnection connection(waiting);
    // An answer with an error status counts too, since it still shows that the scheduler is
    // responding.
    return !connection.Withdrawn() && connection.Ask(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), QStringLiteral("/"));
}

} // namespace platform
