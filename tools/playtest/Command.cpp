/*
 * Keeps the script's commands and the dump's members in two registries, which objects fill as they
 * are constructed. Command::Run finds a command by its first word, checks the number of arguments
 * against the usage text and hands the rest to the body, which reads them through Arguments.
 * DumpMember calls its readers afresh for each request.
 */
#include "Command.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace {

// A local static is built on first use, so commands defined at namespace scope in other files can
// register whatever the order of initialization.
std::map<std::string_view, const Command*>& Commands() {
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

std::map<std::string_view, DumpMember::Reader>& DumpMembers() {
    static std::map<std::string_view, DumpMember::Reader> members;
    return members;
}

template <class Number>
Number ReadNumber(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" stops at the x, while a full match ends on the
    // string's terminating null. The finite check refuses "inf" and "nan", which from_chars
    // accepts for floating point.
    if (error != std::errc() || *end || !std::isfinite(value)) throw ScriptError('"' + word + "\" is not a number");
    return value;
}

/// A key may itself hold dots, so the whole path is tried first.
const JsonNode& Follow(const JsonNode& node, std::string_view path) {
    // The rest of the path is tried whole at each level, so "x.a.b" finds a key "a.b" inside "x".
    const std::size_t dot = node.Has(path) ? path.npos : path.find('.');
    const std::string_view step = path.substr(0, dot);
    // Stays -1 when the step is not a number, since from_chars then leaves it untouched.
    int index = -1;
    std::from_chars(step.data(), step.data() + step.size(), index);
    const JsonNode& next = node.IsArray() ? node[index] : node[step];
    return dot == path.npos ? next : Follow(next, path.substr(dot + 1));
}

}  // namespace

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= Count()) throw ScriptError("an argument is missing");
    return m_Words[index];
}

int Arguments::Int(std::size_t index) const {
    return ReadNumber<int>(Text(index));
}

float Arguments::Float(std::size_t index) const {
    return ReadNumber<float>(Text(index));
}

double Arguments::Double(std::size_t index) const {
    return ReadNumber<double>(Text(index));
}

float Arguments::Seconds(std::size_t index) const {
    if (Float(index) < 0) throw ScriptError("a time cannot be negative");
    return Float(index);
}

int Arguments::Choice(std::size_t index, std::initializer_list<std::string_view> choices) const {
    const auto* choice = std::ranges::find(choices, Text(index));
    if (choice == choices.end())
        throw ScriptError(fmt::format("\"{}\" is not {}", Text(index), fmt::join(choices, "|")));
    return static_cast<int>(choice - choices.begin());
}

Command::Command(std::string_view usage, Body body) : m_Usage(usage), m_Body(std::move(body)) {
    // The registry keeps this pointer and a view of the usage, so both must outlive every Run.
    Commands()[usage.substr(0, usage.find(' '))] = this;
}

void Command::Run(Player& player, std::vector<std::string> words) {
    const auto known = Commands().find(words.front());
    if (known == Commands().end()) throw ScriptError("there is no such command");
    const Command& command = *known->second;
    words.erase(words.begin());
    // Each argument in the usage needs one space before it, and each optional one its own bracket.
    // "press KEY [SECONDS]" has two spaces and one bracket, so it takes one or two arguments.
    const auto most = std::ranges::count(command.m_Usage, ' ');
    const auto least = most - std::ranges::count(command.m_Usage, '[');
    if (std::ssize(words) < least || std::ssize(words) > most)
        throw ScriptError(fmt::format("usage: {}", command.m_Usage));
    command.m_Body(player, Arguments(std::move(words)));
}

DumpMember::DumpMember(std::string_view name, Reader read) {
    DumpMembers()[name] = std::move(read);
}

JsonNode DumpMember::ReadAll() {
    JsonNode dump = JsonNode::Object();
    for (const auto& [name, read] : DumpMembers()) dump.Set(name, read());
    return dump;
}

JsonNode DumpMember::Read(std::string_view path) {
    const std::size_t dot = path.find('.');
    const auto member = DumpMembers().find(path.substr(0, dot));
    if (member == DumpMembers().end()) throw ScriptError(fmt::format("the dump has no \"{}\"", path));
    // Follow returns a reference into the reader's temporary result; returning by value copies it
    // out before that temporary goes.
    return dot == path.npos ? member->second() : Follow(member->second(), path.substr(dot + 1));
}
