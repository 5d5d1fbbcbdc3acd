#include "Player.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Command.h"
#include "platform/shell/Process.h"

namespace {

constexpr std::size_t kMaxIncludeDepth = 16;

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line + ' ');
    std::vector<std::string> words;
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) throw ScriptError("a quote is not closed");
    }
    return words;
}

/// How often a wait for the next line of standard input looks for a quit signal, which it cannot wake on: the signal
/// may be taken by another thread, and a read restarts after one.
constexpr int kSignalCheckMilliseconds = 50;

/// Standard input, read a line at a time so that a quit signal ends a wait for the next one.
class StandardInput {
public:
    /// None at the end, or on a quit signal.
    std::optional<std::string> Line() {
        while (true) {
            if (const std::size_t end = m_Read.find('\n'); end != m_Read.npos) {
                std::string line = m_Read.substr(0, end);
                m_Read.erase(0, end + 1);
                return line;
            }
            if (m_Ended || Process::QuitSignalled()) return TakeRest();
            ReadMore();
        }
    }

private:
    std::optional<std::string> TakeRest() {
        if (m_Read.empty() || Process::QuitSignalled()) return std::nullopt;
        return std::exchange(m_Read, {});
    }

    void ReadMore() {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        if (poll(&input, 1, kSignalCheckMilliseconds) <= 0) return;
        char block[4096];
        const ssize_t count = read(STDIN_FILENO, block, sizeof block);
        if (count > 0) m_Read.append(block, static_cast<std::size_t>(count));
        m_Ended |= count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
    }

    std::string m_Read;
    bool m_Ended = false;
};

}  // namespace

void Player::Play(const std::filesystem::path& script) {
    std::ifstream file(script);
    const bool isPiped = script == "-";
    if (!isPiped && (!file || std::filesystem::is_directory(script)))
        throw ScriptError("cannot read " + script.string());
    if (m_OpenScripts.size() == kMaxIncludeDepth) throw ScriptError("the script includes itself");

    m_OpenScripts.push_back(script);
    static StandardInput standardInput;
    const auto next = [&]() -> std::optional<std::string> {
        if (isPiped) return standardInput.Line();
        std::string read;
        return std::getline(file, read) ? std::optional(read) : std::nullopt;
    };
    std::optional<std::string> read;
    for (int number = 1; !(m_HasQuit && !m_QuitByItself) && (read = next()); ++number) {
        const std::string& line = *read;
        const auto placed = [&](const std::exception& error) {
            return fmt::format("{}:{}: {}: {}", script.string(), number, line, error.what());
        };
        try {
            std::vector<std::string> words = SplitWords(line);
            if (words.empty()) continue;
            if (m_HasQuit) throw std::runtime_error("the game had ended by itself before this line");
            Command::Run(*this, std::move(words));
        } catch (const ScriptError& error) {
            throw ScriptError(placed(error));
        } catch (const std::exception& error) {
            // The game ended as a quit signal ends it, and the rest of the script is not played.
            if (m_EndedBySignal) break;
            throw CommandFailure(placed(error));
        }
    }
    // A signal that came while the script waited for its next line ends the game as one during a frame does.
    if (Process::QuitSignalled()) EndOnSignal();
    m_OpenScripts.pop_back();
}

void Player::Include(const std::filesystem::path& script) {
    const std::filesystem::path beside = m_OpenScripts.back().parent_path() / script;
    Play(std::filesystem::exists(beside) ? beside : script);
}
