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
#include <initializer_list>

namespace Process {

namespace {

constexpr std::array kQuitSignals = {SIGHUP, SIGINT, SIGTERM};
constexpr std::array kWriteSignals = {SIGPIPE, SIGXFSZ};

/// Lock-free, so that a signal handler may use it.
std::atomic<bool> quitSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

/// Programs started and not yet collected.
std::vector<pid_t> started;

void TakeDefault(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
}

/// The first quit signal asks; each of them then has its default action, so that the next, of whichever kind, ends
/// the program. One that another thread takes while the first is handled ends it when its own handler returns.
void AskToQuit(int signal) {
    if (quitSignalled.exchange(true)) {
        TakeDefault(signal);
        raise(signal);
        return;
    }
    for (int quit : kQuitSignals) TakeDefault(quit);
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
    return quitSignalled;
}

bool Start(const std::vector<std::string>& arguments) {
    CollectEnded();
    if (arguments.empty()) {
        errno = EINVAL;
        return false;
    }
    std::vector<char*> argv;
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
