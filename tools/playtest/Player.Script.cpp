#include "Player.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "Command.h"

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

}  // namespace

void Player::Play(const std::filesystem::path& script) {
    std::ifstream file(script);
    const bool isPiped = script == "-";
    if (!isPiped && (!file || std::filesystem::is_directory(script)))
        throw ScriptError("cannot read " + script.string());
    if (m_OpenScripts.size() == kMaxIncludeDepth) throw ScriptError("the script includes itself");

    m_OpenScripts.push_back(script);
    std::string line;
    for (int number = 1; !(m_HasQuit && !m_QuitByItself) && std::getline(isPiped ? std::cin : file, line); ++number) {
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
            throw CommandFailure(placed(error));
        }
    }
    m_OpenScripts.pop_back();
}

void Player::Include(const std::filesystem::path& script) {
    const std::filesystem::path beside = m_OpenScripts.back().parent_path() / script;
    Play(std::filesystem::exists(beside) ? beside : script);
}
