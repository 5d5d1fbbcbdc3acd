#include "platform/shell/Process.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace Process {

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void AskToQuit(int) {
    quitSignalled = 1;
}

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

void CatchQuitSignals() {
    struct sigaction ask {};
    ask.sa_handler = AskToQuit;
    ask.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&ask.sa_mask);
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &ask, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignalled() {
    return quitSignalled != 0;
}

}  // namespace Process
