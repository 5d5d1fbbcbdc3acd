#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/JsonNode.h"

/// What players do, as named events. They are kept as JSON lines in a size-capped file in the data folder.
///
///     Analytics::LogEvent("level_up", "level_number", 3);
///     Analytics::LogEvent("death", {{"tile", tileName}, {"distance", 120.5f}});
class Analytics {
public:
    struct Parameter {
        std::string name;
        JsonNode value;  ///< a text or a number
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    static void LogEvent(std::string_view name, std::vector<Parameter> parameters = {});
    static void LogEvent(std::string_view name, std::string_view parameter, JsonNode value);

    /// "screen_view", with one parameter named after the screen.
    static void ScreenView(std::string_view screen, std::string_view screenClass);
    /// "spend_virtual_currency" and "earn_virtual_currency"; the amount is sent as text.
    static void Spend(std::string_view currency, std::string_view item, int amount);
    static void Earn(std::string_view currency, int amount);

    /// The latest few thousand events, oldest first.
    static const std::deque<Event>& History();

    /// Writes the events that are waiting.
    static void Poll();
    static void Close();
};
