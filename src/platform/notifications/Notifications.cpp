/*
 * Holds the notification channels and the schedule in one shared state and keeps a JSON file in
 * step with it. Changes touch only memory and mark the state unsaved; Poll then shows at most one
 * due notification and writes the file if anything changed. Open has to come first: it replaces
 * the whole state, the received callback included, and fills it from the file. Close writes what
 * is still unsaved and clears the state. The list of shown notifications lives in memory only.
 */
#include "platform/notifications/Notifications.h"

#include <algorithm>
#include <utility>

#include "platform/config/Settings.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"

namespace {

constexpr const char* kFile = "notifications.json";
/// What the game writes is a few kilobytes of channels and reminders: a megabyte is the least limit of outside input.
constexpr std::size_t kFileLimit = 1 << 20;

struct State {
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::vector<Notification> shown;
    std::function<void(const Notification&)> received;
    bool unsaved = false;
};

State state;

template <class Item, class Id>
bool EraseById(std::vector<Item>& items, const Id& id) {
    return std::erase_if(items, [&](const Item& item) { return item.id == id; }) > 0;
}

JsonNode ToJson(const NotificationChannel& channel) {
    JsonNode json;
    json.Set("id", channel.id).Set("name", channel.name).Set("description", channel.description);
    return json.Set("importance", static_cast<int>(channel.importance));
}

JsonNode ToJson(const Notification& notification) {
    JsonNode color;
    for (const int component : notification.color) color.Add(component);
    JsonNode json;
    json.Set("id", notification.id).Set("channel", notification.channel).Set("title", notification.title);
    json.Set("text", notification.text).Set("fireTime", notification.fireTime.ToString()).Set("color", color);
    return json.Set("smallIcon", notification.smallIcon).Set("bigText", notification.bigText);
}

template <class Item>
JsonNode ToJson(const std::vector<Item>& items) {
    JsonNode json = JsonNode::Array();
    for (const Item& item : items) json.Add(ToJson(item));
    return json;
}

NotificationChannel ReadChannel(const JsonNode& json) {
    return {json["id"].AsText(), json["name"].AsText(), json["description"].AsText(),
            static_cast<NotificationChannel::Importance>(json["importance"].AsInt())};
}

Notification ReadNotification(const JsonNode& json) {
    const auto component = [&](int i) { return static_cast<std::uint8_t>(json["color"][i].AsInt()); };
    // A fireTime that cannot be parsed falls back to a default DateTime, so the notification
    // itself is kept.
    return {.id = json["id"].AsInt(),
            .channel = json["channel"].AsText(),
            .title = json["title"].AsText(),
            .text = json["text"].AsText(),
            .fireTime = DateTime::Parse(json["fireTime"].AsText()).value_or(DateTime()),
            .color = {component(0), component(1), component(2), component(3)},
            .smallIcon = json["smallIcon"].AsText(),
            .bigText = json["bigText"].AsBool()};
}

void SaveChanges() {
    // Clears the mark as it tests it, so several changes in one frame cost a single write and an
    // idle frame none.
    if (!std::exchange(state.unsaved, false)) return;
    JsonNode json;
    Files::Write(kFile,
                 json.Set("channels", ToJson(state.channels)).Set("scheduled", ToJson(state.scheduled)).ToString());
}

/// One a frame, because the callback may change the schedule.
void ShowOneThatIsDue() {
    if (state.scheduled.empty()) return;
    // Equal times go in list order, so three reminders due at once appear over three calls of
    // Poll.
    const auto first = std::ranges::min_element(state.scheduled, {}, &Notification::fireTime);
    if (first->fireTime > DateTime::Now()) return;

    // A copy, since Cancel erases the element that first points to and the callback may change the
    // list again.
    const Notification due = *first;
    // Must precede the push: Cancel also removes an earlier shown notification of this id and
    // would take the new one with it.
    Notifications::Cancel(due.id);
    state.shown.push_back(due);
    if (state.received) state.received(due);
}

}  // namespace

const std::vector<NotificationChannel>& Notifications::Channels() {
    return state.channels;
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    EraseById(state.channels, channel.id);
    state.channels.push_back(std::move(channel));
    state.unsaved = true;
}

// Taken by value, so an element of Scheduled() can be passed in although the old entry is erased
// first.
void Notifications::Schedule(Notification notification) {
    EraseById(state.scheduled, notification.id);
    state.scheduled.push_back(std::move(notification));
    state.unsaved = true;
}

const std::vector<Notification>& Notifications::Scheduled() {
    return state.scheduled;
}

const std::vector<Notification>& Notifications::Shown() {
    return state.shown;
}

void Notifications::Cancel(int id) {
    EraseById(state.shown, id);
    // Only the schedule is saved, so removing a shown notification alone causes no write; the |=
    // keeps an earlier mark.
    state.unsaved |= EraseById(state.scheduled, id);
}

void Notifications::CancelAllScheduled() {
    // Must be read before the list is cleared, or the cancelled schedule would stay in the file
    // and return at the next Open.
    state.unsaved |= !state.scheduled.empty();
    state.scheduled.clear();
}

void Notifications::CancelAll() {
    CancelAllScheduled();
    state.shown.clear();
}

void Notifications::SetReceivedCallback(std::function<void(const Notification&)> callback) {
    state.received = std::move(callback);
}

std::optional<std::string> Notifications::LaunchChannel() {
    std::string channel = Settings::Text("notifications.launchChannel");
    if (channel.empty()) return std::nullopt;
    return channel;
}

void Notifications::Open() {
    state = {};
    const std::optional<std::string> text = Files::ReadAtMost(kFile, kFileLimit);
    if (!text) return;
    const auto json = JsonNode::Parse(*text);
    // Kept aside, so that the next save does not overwrite what may still be looked into.
    if (!json || !json->IsObject()) {
        Files::SetAside(kFile, "it cannot be read as a JSON object; the schedule starts empty");
        return;
    }
    // Added directly, not through RegisterChannel and Schedule, so that loading does not mark the
    // state unsaved.
    for (const JsonNode& channel : (*json)["channels"]) state.channels.push_back(ReadChannel(channel));
    for (const JsonNode& notification : (*json)["scheduled"]) state.scheduled.push_back(ReadNotification(notification));
}

void Notifications::Poll() {
    ShowOneThatIsDue();
    SaveChanges();
}

void Notifications::Close() {
    SaveChanges();
    state = {};
}
