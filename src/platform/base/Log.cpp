#include "platform/base/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <mutex>
#include <vector>

namespace Log {
namespace {

std::vector<const Listener::Callback*> listeners;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

/// The two bytes that UTF-8 gives a control character from U+0080 to U+009F.
bool IsWideControl(std::string_view text, std::size_t at) {
    constexpr unsigned char kLead = 0xC2, kLowest = 0x80, kHighest = 0x9F;
    if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != kLead) return false;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    return next >= kLowest && next <= kHighest;
}

bool IsControl(char byte) {
    constexpr unsigned char kSpace = 0x20, kDelete = 0x7F;
    const auto value = static_cast<unsigned char>(byte);
    return value < kSpace || value == kDelete;
}

/// Standard error, written without ever waiting. A pipe or a terminal is written through a description of its own
/// that does not wait, so that the stream shared with whoever started the game keeps its own mode; a file never holds
/// a write, and a socket is sent to without waiting.
class StandardError {
public:
    ~StandardError() {
        // The end: the lines dropped since the last that was written are said once more, if they can be.
        if (m_Dropped > 0) Write({});
        if (m_Own >= 0) close(m_Own);
    }

    /// Writes a whole line, ending in a newline, or counts it as dropped.
    void Write(std::string_view line) {
        const std::lock_guard lock(m_Mutex);
        m_Out.clear();
        if (m_Cut) m_Out.push_back('\n');
        if (m_Dropped > 0) {
            fmt::format_to(std::back_inserter(m_Out),
                           "warning: {} lines of the log were dropped, as standard error "
                           "could not take them\n",
                           m_Dropped);
        }
        const std::size_t before = m_Out.size();
        m_Out.append(line);
        const std::size_t written = Put({m_Out.data(), m_Out.size()});
        if (written == m_Out.size()) {
            m_Cut = false;
            m_Dropped = 0;
            return;
        }
        // A line cut short owes its end to the next one; a note cut short is said again.
        if (written > 0) m_Cut = true;
        m_Dropped = (written >= before ? 0 : m_Dropped) + (line.empty() ? 0 : 1);
    }

private:
    /// How many bytes were written at once.
    std::size_t Put(std::string_view bytes) {
        bool socket = false;
        const int descriptor = Target(socket);
        std::size_t written = 0;
        while (written < bytes.size() && descriptor >= 0) {
            const char* from = bytes.data() + written;
            const std::size_t size = bytes.size() - written;
            const ssize_t count =
                socket ? send(descriptor, from, size, MSG_DONTWAIT | MSG_NOSIGNAL) : write(descriptor, from, size);
            if (count < 0 && errno != EINTR) break;
            if (count > 0) written += static_cast<std::size_t>(count);
            // Standard error as it is, when no description of its own could be had: while it has room.
            if (descriptor == STDERR_FILENO && !socket && !m_IsFile && !HasRoom()) break;
        }
        return written;
    }

    static bool HasRoom() {
        pollfd stream{STDERR_FILENO, POLLOUT, 0};
        return poll(&stream, 1, 0) == 1 && (stream.revents & POLLOUT) != 0;
    }

    /// What to write to, found again whenever standard error is another stream than it was.
    int Target(bool& socket) {
        struct stat now {};
        if (fstat(STDERR_FILENO, &now) != 0) return -1;
        socket = S_ISSOCK(now.st_mode);
        m_IsFile = S_ISREG(now.st_mode);
        if (m_IsFile || socket) return STDERR_FILENO;
        if (now.st_dev != m_Seen.st_dev || now.st_ino != m_Seen.st_ino || now.st_rdev != m_Seen.st_rdev) {
            if (m_Own >= 0) close(m_Own);
            m_Own = open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            m_Seen = now;
        }
        if (m_Own >= 0) return m_Own;
        return HasRoom() ? STDERR_FILENO : -1;
    }

    std::mutex m_Mutex;
    std::string m_Out;
    struct stat m_Seen {};
    int m_Own = -1;
    bool m_IsFile = false;
    /// The last line written was cut short.
    bool m_Cut = false;
    std::size_t m_Dropped = 0;
};

StandardError standardError;

/// Writes a line whose outside text is already quoted.
void Emit(Level level, std::string_view text) {
    thread_local std::string line;
    line.assign(Prefix(level)).append(text).push_back('\n');
    standardError.Write(line);
    for (const Listener::Callback* listener : listeners) (*listener)(level, text);
}

}  // namespace

bool NeedsQuoting(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsControl(text[at]) || IsWideControl(text, at)) return true;
    }
    return false;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        if (IsWideControl(text, at)) {
            fmt::format_to(std::back_inserter(quoted), "\\u{:04x}", static_cast<unsigned char>(text[++at]));
        } else if (!IsControl(byte)) {
            quoted.push_back(byte);
        } else if (byte == '\n') {
            quoted.append("\\n");
        } else if (byte == '\r') {
            quoted.append("\\r");
        } else if (byte == '\t') {
            quoted.append("\\t");
        } else {
            fmt::format_to(std::back_inserter(quoted), "\\x{:02x}", static_cast<unsigned char>(byte));
        }
    }
    return quoted;
}

void Write(Level level, std::string_view text) {
    if (!NeedsQuoting(text)) return Emit(level, text);
    Emit(level, Quoted(text));
}

void Say(std::string_view text) {
    standardError.Write(fmt::format("{}: {}\n", program_invocation_short_name, Carried{text}));
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    thread_local fmt::memory_buffer line;
    thread_local bool writing = false;
    // A listener that logs in turn gets a line of its own.
    if (writing) return Emit(level, fmt::vformat(format, arguments));
    line.clear();
    fmt::vformat_to(std::back_inserter(line), format, arguments);
    struct Writing {
        Writing() { writing = true; }
        ~Writing() { writing = false; }
    } const guard;
    Emit(level, {line.data(), line.size()});
}

Listener::Listener(Callback callback) : m_Callback(std::move(callback)) {
    listeners.push_back(&m_Callback);
}

Listener::~Listener() {
    std::erase(listeners, &m_Callback);
}

}  // namespace Log
