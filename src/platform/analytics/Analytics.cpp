#include "platform/analytics/Analytics.h"

#include "platform/device/DateTime.h"
#include "platform/storage/Files.h"

namespace {

constexpr std::size_t kEventsRemembered = 4000;
/// A full file becomes the previous one, so the two never hold much more than twice this.
constexpr std::uintmax_t kFullFileBytes = 512 * 1024;
constexpr const char* kFile = "analytics.jsonl";
constexpr const char* kPreviousFile = "analytics.previous.jsonl";

std::deque<Analytics::Event> history;
std::string unwritten;

std::string JsonLine(const Analytics::Event& event) {
    JsonNode parameters = JsonNode::Object();
    for (const auto& [name, value] : event.parameters) parameters.Set(name, value);
    JsonNode line;
    line.Set("time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")).Set("event", event.name);
    return line.Set("parameters", std::move(parameters)).ToString() + '\n';
}

}  // namespace

void Analytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    if (history.size() == kEventsRemembered) history.pop_front();
    history.push_back({std::string(name), std::move(parameters)});
    unwritten += JsonLine(history.back());
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, JsonNode value) {
    LogEvent(name, {{std::string(parameter), std::move(value)}});
}

void Analytics::ScreenView(std::string_view screen, std::string_view screenClass) {
    LogEvent("screen_view", screen, screenClass);
}

void Analytics::Spend(std::string_view currency, std::string_view item, int amount) {
    LogEvent("spend_virtual_currency",
             {{"virtual_currency_name", currency}, {"item_name", item}, {"value", std::to_string(amount)}});
}

void Analytics::Earn(std::string_view currency, int amount) {
    LogEvent("earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", std::to_string(amount)}});
}

const std::deque<Analytics::Event>& Analytics::History() {
    return history;
}

void Analytics::Poll() {
    if (unwritten.empty()) return;
    std::error_code error;
    if (std::filesystem::file_size(Files::Resolve(kFile), error) >= kFullFileBytes && !error) {
        std::filesystem::rename(Files::Resolve(kFile), Files::Resolve(kPreviousFile), error);
    }
    Files::Append(kFile, unwritten);
    unwritten.clear();
}

void Analytics::Close() {
    Poll();
    history.clear();
}
