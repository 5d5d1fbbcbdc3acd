/*
 * Holds up to three layers of values per key (default, activated, overridden) and works out what
 * the key reads as whenever one changes, so the getters only look up. Fetch starts a request, Poll
 * takes in its answer and runs the callbacks, and the new values wait apart until Activate puts
 * them in the activated layer and writes them to a file, from which Open restores them. Open and
 * Close empty the whole state, so SetDefaults and Override must come after Open. No lock guards
 * the state, so one thread must make the calls.
 */
#include "platform/config/RemoteConfig.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/device/Moments.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

constexpr const char* kActivatedFile = "remote-config.json";
constexpr int kTooManyRequests = 429;
constexpr int kDefaultThrottleSeconds = 60;

/// The items of a list value: split at commas, with brackets and the blanks around items left out.
std::vector<std::string> ListItems(std::string text) {
    std::erase_if(text, [](char letter) { return letter == '[' || letter == ']'; });
    std::vector<std::string> items = Strings::Split(text, ',');
    for (std::string& item : items) item = std::string(Strings::Trim(item));
    return items;
}

/// Everything known of one key, with the answers to its reads worked out beforehand.
struct Entry {
    std::string key;
    JsonNode defaultValue;
    JsonNode activated;
    JsonNode overridden;
    std::vector<Range<double>> ranges;
    bool names = false;
    std::size_t leastItems = 0;
    std::size_t mostItems = 0;
    bool reported = false;

    // Set by Resolve alone, which must run after a change to a layer or to the rules above.
    std::string text;
    float real = 0;
    int whole = 0;

    bool Fits(std::string_view item, const Range<double>& range) const {
        // With names allowed, digits decide: an item without one must be a showable name, and one
        // such as "12" or "a1" is judged as a number.
        if (names && item.find_first_of("0123456789") == item.npos) {
            return !item.empty() && Strings::FitsShownName(item);
        }
        const std::optional<double> number = Numbers::ParseDouble(item);
        return number && range.Holds(*number);
    }

    bool FitsList(const std::string& value) const {
        const std::vector<std::string> items = ListItems(value);
        if (items.size() < leastItems || items.size() > mostItems) return false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The last range serves all further items: with two ranges, items 0 to 3 use ranges 0,
            // 1, 1 and 1. There must be at least one range, which Accepts makes sure of.
            if (!Fits(items[i], ranges[std::min(i, ranges.size() - 1)])) return false;
        }
        return true;
    }

    bool Accepts(const JsonNode& value) const {
        if (value.IsNull() || value.IsArray() || value.IsObject()) return false;
        // The default's kind decides how a value is judged, so a number sent as text can still fit
        // a numeric default.
        if (defaultValue.GetKind() == JsonNode::Kind::Number) {
            return ranges.empty() ? Numbers::ParseDouble(value.AsText()).has_value()
                                  : Fits(value.AsText(), ranges.front());
        }
        return ranges.empty() || FitsList(value.AsText());
    }

    /// The first layer that holds a value that fits. One that does not is logged, once.
    const JsonNode& Choose(const JsonNode& layer, const JsonNode& below) {
        if (layer.IsNull() || Accepts(layer)) return layer.IsNull() ? below : layer;
        if (!std::exchange(reported, true)) {
            Log::Warning("Remote configuration: \"{}\" is out of its range or malformed; its default is used", key);
        }
        return below;
    }

    void Resolve() {
        // An override that does not fit falls to the activated value, and that one to the default,
        // which is not checked itself. The activated value is checked even where an override wins.
        const JsonNode& value = Choose(overridden, Choose(activated, defaultValue));
        text = value.AsText();
        real = value.AsFloat();
        whole = value.AsInt();
    }
};

struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct State {
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
    std::optional<JsonNode> fetched;
    RemoteConfig::FetchInfo info;
    /// The fetch under way. All who ask meanwhile share it.
    std::shared_ptr<const HttpResponse> answer;
    std::vector<std::function<void(const RemoteConfig::FetchInfo&)>> waiting;
    /// How long the last throttling asked to wait.
    TimeSpan throttle;
};

State state;

const Entry& Find(std::string_view key) {
    static const Entry unknown;
    const auto found = state.entries.find(key);
    return found == state.entries.end() ? unknown : found->second;
}

// Adds the entry when the key is new, so values can arrive before their key is declared;
// SetDefaults then judges them by the declared ranges.
Entry& Named(std::string_view key) {
    Entry& entry = state.entries[std::string(key)];
    entry.key = key;
    return entry;
}

void Assign(std::string_view key, JsonNode Entry::*layer, JsonNode value) {
    Entry& entry = Named(key);
    entry.*layer = std::move(value);
    entry.Resolve();
}

void UseValues(const JsonNode& values) {
    // Keys missing from the new values must fall back to their defaults, so the old layer is
    // cleared first. Assign finds these keys present and inserts nothing, which keeps the loop's
    // iterators valid.
    for (const auto& [key, entry] : state.entries) Assign(key, &Entry::activated, {});
    for (const JsonNode& value : values) {
        // A nested value is only accepted by a key that is declared, and no declared key takes one.
        if ((!value.IsArray() && !value.IsObject()) || state.entries.contains(value.Key())) {
            Assign(value.Key(), &Entry::activated, value);
        }
    }
}

std::shared_ptr<const HttpResponse> Ask(const std::string& source) {
    if (Url::IsWebAddress(source)) {
        HttpRequest request = HttpRequest::Get(source);
        request.maxAnswerBytes = RemoteConfig::kAnswerLimit;
        return Http::Send(request);
    }
    const std::optional<std::string> contents =
        source.empty() ? "{}" : Files::ReadAtMost(source, RemoteConfig::kAnswerLimit);
    // A file's answer is done at once but still waits for Poll, so callbacks do not run inside
    // Fetch. An empty source counts as an empty object, which is a success.
    auto answer = std::make_shared<HttpResponse>();
    answer->done = true;
    answer->body = contents.value_or("");
    if (!contents) answer->error = fmt::format("cannot read {}", source);
    return answer;
}

void Conclude(const HttpResponse& answer) {
    using Reason = RemoteConfig::FailureReason;
    std::optional<JsonNode> values = answer.Failed() ? std::nullopt : JsonNode::Parse(answer.body);
    if (values && values->IsObject()) {
        // Takes the place of fetched values not yet activated. A failure leaves those, and the
        // time of the last success, as they were.
        state.fetched = std::move(values);
        state.info = {RemoteConfig::FetchStatus::Success, Reason::None, DateTime::Now(), {}};
        return;
    }
    Log::Warning("No remote configuration: {}", answer.Failed() ? answer.error : "the answer is not a JSON object");
    state.info.status = RemoteConfig::FetchStatus::Failure;
    state.info.failureReason = answer.status == kTooManyRequests ? Reason::Throttled : Reason::Error;
    if (state.info.failureReason == Reason::Throttled) {
        // A header of "120" asks for two minutes; without a readable number the wait is the
        // default 60 seconds.
        const int seconds = Numbers::ParseInt(answer.Header("Retry-After")).value_or(kDefaultThrottleSeconds);
        state.throttle = TimeSpan::FromSeconds(seconds);
        state.info.throttledEnd = DateTime::Now() + state.throttle;
    }
}

}  // namespace

void RemoteConfig::SetDefaults(const std::vector<Tuning>& defaults) {
    for (const Tuning& tuning : defaults) {
        Entry& entry = Named(tuning.key);
        // The rules must be in place before Assign, which resolves the key and judges a restored
        // value by them.
        entry.ranges = tuning.ranges;
        entry.names = tuning.names;
        if (const auto* list = std::get_if<std::string>(&tuning.value)) {
            const std::size_t count = ListItems(*list).size();
            entry.leastItems = tuning.leastItems.value_or(count);
            // A default of 3 items with no least count of its own accepts 3 to 48.
            entry.mostItems = kListFactor * count;
        }
        Assign(tuning.key, &Entry::defaultValue,
               std::visit([](const auto& held) { return JsonNode(held); }, tuning.value));
    }
}

void RemoteConfig::Fetch(TimeSpan cacheAge, std::function<void(const FetchInfo&)> completed) {
    // Queued before the return below: when the values are fresh, a fetch is under way or the
    // service throttles, the callback still runs at a later Poll, with the info as it then stands.
    if (completed) state.waiting.push_back(std::move(completed));
    const DateTime now = DateTime::Now();
    // A clock put back since must neither keep a fetch fresh nor a throttling on for longer than they were.
    FetchInfo& info = state.info;
    info.fetchTime = Moments::Start(info.fetchTime, now, "the remote configuration's fetch", Moments::KeptInMemory);
    info.throttledEnd = Moments::End(info.throttledEnd, now, state.throttle, "the remote configuration's throttling",
                                     Moments::KeptInMemory);
    const bool fresh = state.info.status == FetchStatus::Success && now - state.info.fetchTime < cacheAge;
    if (state.answer || fresh || now < state.info.throttledEnd) return;
    state.info.status = FetchStatus::Pending;
    state.answer = Ask(Settings::Text("remoteConfig.source"));
}

bool RemoteConfig::Activate() {
    if (!state.fetched) return false;
    UseValues(*state.fetched);
    const std::string text = state.fetched->ToString();
    // The file is written only when it would change; a missing one counts as "{}", so empty values
    // create none.
    if (text != Files::ReadAtMost(kActivatedFile, kAnswerLimit).value_or("{}")) Files::Write(kActivatedFile, text);
    state.fetched.reset();
    return true;
}

const RemoteConfig::FetchInfo& RemoteConfig::Info() {
    return state.info;
}

int RemoteConfig::GetInt(std::string_view key) {
    return Find(key).whole;
}

float RemoteConfig::GetFloat(std::string_view key) {
    return Find(key).real;
}

std::string RemoteConfig::GetText(std::string_view key) {
    return Find(key).text;
}

void RemoteConfig::Override(std::string_view key, std::string_view value) {
    Assign(key, &Entry::overridden, value);
}

void RemoteConfig::Open() {
    state = {};
    const std::optional<std::string> text = Files::ReadAtMost(kActivatedFile, kAnswerLimit);
    if (!text) return UseValues({});
    const std::optional<JsonNode> cached = JsonNode::Parse(*text);
    if (cached && cached->IsObject()) return UseValues(*cached);
    Files::SetAside(kActivatedFile, "it cannot be read as a JSON object; the defaults are used");
    UseValues({});
}

void RemoteConfig::Poll() {
    if (state.answer) {
        if (!state.answer->done) return;
        Conclude(*std::exchange(state.answer, nullptr));
    }
    const FetchInfo info = state.info;
    // The list is taken out first, so that a callback may call Fetch; what it queues waits for the
    // next Poll.
    for (const auto& completed : std::exchange(state.waiting, {})) completed(info);
}

void RemoteConfig::Close() {
    // The exchange in flight is abandoned with the rest.
    FetchInfo info = state.info;
    info.cancelled = true;
    const auto waiting = std::exchange(state.waiting, {});
    state = {};
    for (const auto& completed : waiting) completed(info);
}
