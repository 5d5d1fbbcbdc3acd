#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/JsonNode.h"

class Player;

/// The script asks for something that makes no sense: exit status 2.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game is not as the script expects: exit status 1.
struct CommandFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after a command's name. Each reader throws `ScriptError` at a word that does not fit.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_Words(std::move(words)) {}

    std::size_t Count() const { return m_Words.size(); }
    const std::string& Text(std::size_t index) const;
    int Int(std::size_t index) const;
    float Float(std::size_t index) const;
    /// For amounts that a float would round, such as seconds over years.
    double Double(std::size_t index) const;
    /// Not negative.
    float Seconds(std::size_t index) const;
    /// The word's position among the choices.
    int Choice(std::size_t index, std::initializer_list<std::string_view> choices) const;
    /// "on" or "off".
    bool Switch(std::size_t index) const { return Choice(index, {"off", "on"}); }

private:
    std::vector<std::string> m_Words;
};

/// A command of the script language. Defining one at namespace scope adds it:
///
///     const Command kWait("wait SECONDS", [](Player& player, const Arguments& arguments) { ... });
///
/// The usage gives its name and how many arguments it takes; those in brackets may be left out.
class Command {
public:
    using Body = std::function<void(Player&, const Arguments&)>;

    Command(std::string_view usage, Body body);
    static void Run(Player& player, std::vector<std::string> words);

private:
    std::string_view m_Usage;
    Body m_Body;
};

/// A member of the dump. Defining one at namespace scope adds it.
class DumpMember {
public:
    using Reader = std::function<JsonNode()>;

    DumpMember(std::string_view name, Reader read);
    static JsonNode ReadAll();
    /// By a path such as "run.score". What the member lacks is null; a name that no member has is a `ScriptError`.
    static JsonNode Read(std::string_view path);
};

/// An array of what `convert` makes of each item.
template <class Items, class Convert = std::identity>
JsonNode JsonArray(const Items& items, Convert convert = {}) {
    JsonNode array = JsonNode::Array();
    for (const auto& item : items) array.Add(JsonNode(std::invoke(convert, item)));
    return array;
}
