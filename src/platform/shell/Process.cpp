#include "platform/shell/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <initializer_list>

namespace Process {

namespace {

constexpr std::array kQuitSignals = {SIGHUP, SIGINT, SIGTERM};
constexpr std::array kWriteSignals = {SIGPIPE, SIGXFSZ};

/// Quit signals that come within this time of the first are the same request: what ends a login session sends
/// SIGTERM, SIGHUP and SIGCONT at once, and a terminal that closes sends SIGHUP twice.
constexpr std::int64_t kBurstNanoseconds = 1'000'000'000;

/// When the first quit signal came, on the monotonic clock, which reads far above 0 once the system has booted; 0
/// until then. Lock-free, so that a signal handler may use it.
std::atomic<std::int64_t> firstQuitSignalAt = 0;
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

/// Safe in a signal handler.
std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    return now.tv_sec * kPerSecond + now.tv_nsec;
}

/// Programs started and not yet collected.
std::vector<pid_t> started;

void TakeDefault(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
}

/// The first quit signal asks; those of the same burst are that request again. One that comes later, when the game
/// has had time to end and has not, ends the program by its default action, as soon as its handler returns.
void AskToQuit(int signal) {
    const std::int64_t now = MonotonicNanoseconds();
    std::int64_t first = 0;
    if (firstQuitSignalAt.compare_exchange_strong(first, now) || now - first < kBurstNanoseconds) return;
    TakeDefault(signal);
    raise(signal);
}

void CollectEnded() {
    std::erase_if(started, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

/// What a started program begins with: every signal at its default and none blocked.
class Defaults {
public:
    Defaults() {
        posix_spawnattr_init(&m_Attributes);
        sigset_t defaulted;
        sigemptyset(&defaulted);
        for (int signal : kWriteSignals) sigaddset(&defaulted, signal);
        for (int signal : kQuitSignals) sigaddset(&defaulted, signal);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&m_Attributes, &defaulted);
        posix_spawnattr_setsigmask(&m_Attributes, &none);
        posix_spawnattr_setflags(&m_Attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~Defaults() { posix_spawnattr_destroy(&m_Attributes); }
    Defaults(const Defaults&) = delete;
    Defaults& operator=(const Defaults&) = delete;

    const posix_spawnattr_t* Get() const { return &m_Attributes; }

private:
    posix_spawnattr_t m_Attributes{};
};

}  // namespace

bool CoverStandardStreams() {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number, which is this one as the ones below it are open.
        const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != stream) return false;
    }
    return true;
}

void IgnoreWriteSignals() {
    for (int signal : kWriteSignals) std::signal(signal, SIG_IGN);
}

void CatchQuitSignals() {
    struct sigaction ask {};
    ask.sa_handler = AskToQuit;
    ask.sa_flags = SA_RESTART;
    sigemptyset(&ask.sa_mask);
    for (int signal : kQuitSignals) sigaddset(&ask.sa_mask, signal);
    for (int signal : kQuitSignals) sigaction(signal, &ask, nullptr);
}

bool QuitSignalled() {
    return firstQuitSignalAt != 0;
}

bool Start(const std::vector<std::string>& arguments) {
    CollectEnded();
    if (arguments.empty()) {
        errno = EINVAL;
        return false;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const Defaults defaults;
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, argv.front(), nullptr, defaults.Get(), argv.data(), environ)) {
        errno = failure;
        return false;
    }
    started.push_back(child);
    return true;
}

}  // namespace Process
