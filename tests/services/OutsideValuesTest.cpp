/*
 * Feeds values from outside the game, remote keys and settings, at and beyond their limits. The
 * tests go through the game's own tables of defaults and declarations, so a key added there is
 * covered without a change here. A value is made for each key, written to a file and loaded by a
 * launch or restart; then the reads and the log are compared. The refusal tests end by playing on,
 * to show that the defaults really carry the game.
 */
#include <functional>

#include "ServicesTest.h"
#include "core/Inventory.h"
#include "core/LoadGame.h"
#include "platform/base/Resources.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "services/rewards/VideoRewardHelper.h"
#include "support/LoopbackServer.h"

namespace {

using Tuning = RemoteConfig::Tuning;

/// A kind of value that a key must refuse: below its range, above it, no number, empty.
enum class Bad { Below, Above, NoNumber, Empty };
// Both parameterised suites run over this list. A new kind also needs a name in Name, a case in
// BadValue and an entry in each array of BadSetting, in the order of the enum, because its number
// is the index there.
constexpr Bad kBadKinds[]{Bad::Below, Bad::Above, Bad::NoNumber, Bad::Empty};

const char* Name(Bad bad) {
    constexpr const char* kNames[]{"below", "above", "no number", "empty"};
    return kNames[static_cast<int>(bad)];
}

// Goes through JsonNode, so that whole numbers, fractions and texts all get the form in which the
// configuration hands them out as text.
std::string DefaultText(const Tuning& tuning) {
    return std::visit([](const auto& value) { return JsonNode(value).AsText(); }, tuning.value);
}

// A default held as text is a list with commas between its items.
bool IsList(const Tuning& tuning) {
    return std::holds_alternative<std::string>(tuning.value);
}

/// What the game reads, as the kind of the default.
std::string Read(const Tuning& tuning) {
    if (IsList(tuning)) return RemoteConfig::GetText(tuning.key);
    // Shortest is also what Edge writes with, so the two texts can be compared directly.
    if (std::holds_alternative<float>(tuning.value)) return Numbers::Shortest(RemoteConfig::GetFloat(tuning.key));
    return std::to_string(RemoteConfig::GetInt(tuning.key));
}

/// The smallest step that leaves a range: a whole one, but for a key read as a fraction.
double Step(const Tuning& tuning) {
    return std::holds_alternative<float>(tuning.value) ? 0.01 : 1;
}

/// A number at or past an end of the range that the last item of the key takes.
std::string Edge(const Tuning& tuning, bool high, double past) {
    // A list has its ranges in order, and the last one goes with the last item; a plain number has
    // its range at index 0. An empty table of ranges throws here.
    const Range<double>& range = tuning.ranges.at(IsList(tuning) ? tuning.ranges.size() - 1 : 0);
    // For a range of 0 to 10, a past of 1 gives "11" or "-1", and a past of 0 gives the ends
    // themselves.
    return Numbers::Shortest(high ? range.highest + past : range.lowest - past);
}

/// The key's default with its last item (its only one, for a number) replaced.
std::string WithLastItem(const Tuning& tuning, const std::string& item) {
    // "1,2,3" with the item "9" becomes "1,2,9", while the number "5" simply becomes "9". The
    // other items stay valid, so a refusal is due to the last one.
    std::vector<std::string> items = Strings::Split(DefaultText(tuning), ',');
    items.back() = item;
    return IsList(tuning) ? Strings::Join(items, ",") : item;
}

std::string BadValue(const Tuning& tuning, Bad bad) {
    switch (bad) {
        // Step gives 1 for a list, whatever its items are, because the list's default is a text
        // and not a float.
        case Bad::Below: return WithLastItem(tuning, Edge(tuning, false, Step(tuning)));
        case Bad::Above: return WithLastItem(tuning, Edge(tuning, true, Step(tuning)));
        // A list that takes names takes a text without digits.
        case Bad::NoNumber: return WithLastItem(tuning, tuning.names ? "x1" : "many");
        // Empties the whole value, where the other kinds spoil just the last item of a list.
        case Bad::Empty: return "";
    }
    return {};
}

/// A player with a million coins and a thousand gems, who watches the free-gift screen's two videos and runs.
class OutsideValues : public ServicesTest {
protected:
    OutsideValues() {
        PlayerData::SetCoins(1'000'000);
        PlayerData::SetGems(1'000);
    }

    /// Launches with the remote configuration that the file holds.
    void LaunchWithRemote(const std::function<std::string(const Tuning&)>& value) {
        JsonNode answer = JsonNode::Object();
        // Gives a value to each known key, so that no key falls back on its default for want of an
        // answer. Numbers are sent as texts too.
        for (const Tuning& tuning : LoadGame::RemoteDefaults()) answer.Set(tuning.key, value(tuning));
        Files::Write("remote.json", answer.ToString());
        // The file and the override must be in place before Launch, which fetches the
        // configuration.
        Settings::Override("remoteConfig.source", "remote.json");
        Launch();
        WaitForAdverts();
    }

    // The quotes around the key keep a longer key that contains it from being counted.
    int Lines(const Tuning& tuning) const { return CountLogged(fmt::format("\"{}\" is out of its range", tuning.key)); }

    /// Each video pays what the defaults say, and nothing else moves the balances; then a run goes to its end.
    void PlayOn() {
        const int coins = Inventory::Balance(Goods::Coins);
        const int gems = Inventory::Balance(Goods::Gems);
        Tap("Gifts");
        Wait(6);
        for (const char* video : {"WatchGems", "WatchCoins"}) {
            Tap(video);
            // A failure here returns from PlayOn alone; the calling test goes on to its next
            // statement.
            ASSERT_TRUE(StepUntil([] { return !VideoRewardHelper::Instance()->IsVideoPending(); }));
            Wait(8);
            // Takes away whatever dialog the reward brought, so that the next tap reaches the
            // screen below.
            TakeDialog();
        }
        EXPECT_EQ(Inventory::Balance(Goods::Coins), coins + 1000);
        EXPECT_EQ(Inventory::Balance(Goods::Gems), gems + 1);
        // Leaves the gift screen first, as the run is started from the main menu.
        PressBack();
        Wait(1);
        RunAndCrash();
        // A lower bound is enough, because the run may have added coins of its own.
        EXPECT_GE(Inventory::Balance(Goods::Coins), coins + 1000);
    }
};

using Setting = std::pair<std::string, JsonNode>;

// Goes down into objects and records all else, lists included, as one value: {"a": {"b": 1, "c":
// [2]}} gives "a.b" and "a.c". An empty object leaves no entry.
void Flatten(const JsonNode& object, const std::string& prefix, std::vector<Setting>& into) {
    for (const JsonNode& member : object) {
        if (member.IsObject()) {
            Flatten(member, prefix + member.Key() + '.', into);
        } else {
            into.emplace_back(prefix + member.Key(), member);
        }
    }
}

/// Every value of the shipped settings, by its path.
std::vector<Setting> ShippedSettings() {
    std::vector<Setting> settings;
    // A missing or malformed settings file throws here and so fails the test.
    Flatten(JsonNode::Parse(Resources::Read("settings.json").value()).value(), "", settings);
    return settings;
}

/// The settings file that holds these values.
JsonNode Nest(const std::vector<Setting>& settings, const std::string& prefix = "") {
    // Undoes Flatten. From "a.b" and "a.c" the head is "a", which differs from the rest, so the
    // object under "a" is built by a call with the prefix "a." that picks out both. It is built
    // once for each of its settings, with the same content.
    JsonNode object = JsonNode::Object();
    for (const auto& [key, value] : settings) {
        if (!key.starts_with(prefix)) continue;
        const std::string rest = key.substr(prefix.size());
        const std::string head = rest.substr(0, rest.find('.'));
        // The dot at the end of the prefix keeps "a." from taking in a key such as "ab.c".
        object.Set(head, head == rest ? value : Nest(settings, prefix + head + '.'));
    }
    return object;
}

/// A text takes no flag, no list and no more than its size; an address takes only a web address. Both may be empty.
std::optional<JsonNode> BadSetting(const Settings::Declaration& declared, Bad bad) {
    using enum Settings::Kind;
    const std::string longest(Settings::kLongestText + 1, 'a');
    switch (declared.kind) {
        case Number: {
            // For a range of 0 to 5 these are -1, 6, a word and an empty text.
            const JsonNode values[]{declared.range.lowest - 1, declared.range.highest + 1, "many", ""};
            return values[static_cast<int>(bad)];
        }
        case Flag: {
            const JsonNode values[]{-1, 2, "yes", ""};
            return values[static_cast<int>(bad)];
        }
        case Text: {
            const std::optional<JsonNode> values[]{true, longest, JsonNode::Array(), std::nullopt};
            return values[static_cast<int>(bad)];
        }
        case Address: {
            const std::optional<JsonNode> values[]{"ftp://host", "https://" + longest.substr(8), 5, std::nullopt};
            return values[static_cast<int>(bad)];
        }
    }
    return std::nullopt;
}

class RemoteOutOfRange : public OutsideValues, public testing::WithParamInterface<Bad> {};

TEST_P(RemoteOutOfRange, EveryKeyReadsAsItsDefaultWithOneLineAndTheGamePlaysOn) {
    LaunchWithRemote([](const Tuning& tuning) { return BadValue(tuning, GetParam()); });
    for (const Tuning& tuning : LoadGame::RemoteDefaults()) {
        SCOPED_TRACE(tuning.key + " = " + BadValue(tuning, GetParam()));
        EXPECT_EQ(RemoteConfig::GetText(tuning.key), DefaultText(tuning));
        // Checks the typed getter, which the game uses, besides the text above. Putting the
        // default's own last item back gives the default again, for a list as for a number.
        EXPECT_EQ(Read(tuning), WithLastItem(tuning, Strings::Split(DefaultText(tuning), ',').back()));
        EXPECT_EQ(Lines(tuning), 1);
    }
    PlayOn();

    // The second fetch brings the same bad values, and the count of lines per key must not rise.
    LoadGame::FetchDataAsync();
    Wait(1);
    for (const Tuning& tuning : LoadGame::RemoteDefaults()) EXPECT_EQ(Lines(tuning), 1) << tuning.key << ", once";
}

// Test names admit no spaces, so "no number" becomes "nonumber".
INSTANTIATE_TEST_SUITE_P(, RemoteOutOfRange, testing::ValuesIn(kBadKinds),
                         [](const auto& info) { return Strings::Replace(Name(info.param), " ", ""); });

class SettingOutOfRange : public OutsideValues, public testing::WithParamInterface<Bad> {};

TEST_P(SettingOutOfRange, EverySettingKeepsItsShippedValueWithOneLineAndTheGamePlaysOn) {
    std::vector<Setting> written;
    for (const auto& [key, value] : ShippedSettings()) {
        const std::optional<Settings::Declaration> declared = Settings::DeclarationOf(key);
        // A shipped setting without a declaration has no limits to test, so the test stops there.
        ASSERT_TRUE(declared) << key << " has no declaration";
        EXPECT_TRUE(Settings::Fits(key, value)) << "the shipped " << key;
        // Where no bad value exists an empty text is written instead. It is valid for texts and
        // addresses, and the checks below expect to read it back with nothing logged.
        written.emplace_back(key, BadSetting(*declared, GetParam()).value_or(""));
    }
    Files::Write("settings.json", Nest(written).ToString());
    // Settings are read at the start, so the new file counts only after a restart.
    Restart();
    for (const auto& [key, value] : ShippedSettings()) {
        SCOPED_TRACE(key);
        const bool refused = BadSetting(*Settings::DeclarationOf(key), GetParam()).has_value();
        EXPECT_EQ(Settings::Text(key), refused ? value.AsText() : "");
        EXPECT_EQ(CountLogged(fmt::format("\"{}\" is of the wrong kind or out of its range", key)), refused ? 1 : 0);
    }
    Launch();
    WaitForAdverts();
    PlayOn();
}

INSTANTIATE_TEST_SUITE_P(, SettingOutOfRange, testing::ValuesIn(kBadKinds),
                         [](const auto& info) { return Strings::Replace(Name(info.param), " ", ""); });

TEST_F(OutsideValues, EveryRemoteKeyTakesTheEndsOfItsRangeZeroIncluded) {
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "highest" : "lowest");
        // A past of 0 puts the last item exactly on the end of its range, which must still be
        // accepted.
        LaunchWithRemote([&](const Tuning& tuning) { return WithLastItem(tuning, Edge(tuning, high, 0)); });
        for (const Tuning& tuning : LoadGame::RemoteDefaults()) {
            const std::string edge = WithLastItem(tuning, Edge(tuning, high, 0));
            EXPECT_EQ(Read(tuning), edge) << tuning.key;
        }
        EXPECT_FALSE(Logged("is out of its range"));
        // The second round has to fetch its own values from a fresh start.
        Restart();
    }
}

TEST_F(OutsideValues, EverySettingTakesTheEndsOfItsRangeAndTextsOfTheLongestSize) {
    for (const bool high : {false, true}) {
        std::vector<Setting> written;
        for (const auto& [key, value] : ShippedSettings()) {
            const Settings::Declaration declared = Settings::DeclarationOf(key).value();
            const std::string longest(Settings::kLongestText, 'a');
            switch (declared.kind) {
                case Settings::Kind::Number:
                    // Numbers take the two ends of their range in turn, and a flag takes false and
                    // then true.
                    written.emplace_back(key, high ? declared.range.highest : declared.range.lowest);
                    break;
                case Settings::Kind::Flag: written.emplace_back(key, high); break;
                case Settings::Kind::Text: written.emplace_back(key, longest); break;
                // The scheme counts towards the size, so the address is exactly as long as the
                // limit.
                case Settings::Kind::Address: written.emplace_back(key, "https://" + longest.substr(8)); break;
            }
        }
        Files::Write("settings.json", Nest(written).ToString());
        Restart();
        for (const auto& [key, value] : written) EXPECT_EQ(Settings::Text(key), value.AsText()) << key;
        EXPECT_FALSE(Logged("is of the wrong kind"));
    }
}

TEST_F(OutsideValues, WithTheDefaultSettingsCachedPromotionListsFetchNoPicture) {
    LoopbackServer elsewhere;
    const std::string picture = elsewhere.Url("/picture.png");
    // Doubled braces stand for single ones in a format string; the lone pair takes the picture's
    // address.
    Files::Write(
        "HouseAds/moreGames.json",
        fmt::format(R"({{"slots":[{{"slotid":"a","adurl":"a.game","active":true,"imgurl":"{}"}}]}})", picture));
    Files::Write("HouseAds/advertCache.xml",
                 fmt::format(R"(<list><container><ad slotid="death" adurl="b.game" updatetime="1" imgurl="{}" )"
                             R"(active="1"/></container></list>)",
                             picture));
    // Both caches are in place by now, so any exchange from here on would come from the game
    // itself.
    const int before = Http::ExchangesStarted();
    Launch();
    Tap("MoreGames");
    Wait(10);
    // Without this the zero counts below would prove nothing, as an unread cache fetches no
    // picture either.
    EXPECT_THAT(ui::VisibleTexts(), testing::Contains("A new game")) << "the cached entry is listed";
    Tap("MoreGamesBack");
    Menus().m_MenuMain2->TapToPlayOnClick();
    Wait(10);
    EXPECT_EQ(elsewhere.Count("/picture.png"), 0);
    // Stronger than the count above: no request was started to any host at all.
    EXPECT_EQ(Http::ExchangesStarted(), before);
}

}  // namespace
