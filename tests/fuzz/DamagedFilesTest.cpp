/*
 * Feeds damaged input to the game and checks that it still launches and plays. One suite damages
 * files, preferences and remote values between two launches, another lets the web services give
 * damaged answers, and a last test runs the text parsers alone. The damage is drawn from one
 * seeded generator for each test, so a failing seed can be run again. The order of the draws is
 * part of what a seed means: one more toss changes all the damage after it.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/GameData.h"
#include "core/SaveLoadJSON.h"
#include "menus/NMenuManager.h"
#include "platform/base/Resources.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/JsonNode.h"
#include "platform/text/XmlNode.h"
#include "progression/Leaderboards.h"
#include "services/promotion/DWHouseAdManager.h"
#include "services/promotion/MorvanixMoreGamesManager.h"
#include "support/LaunchTest.h"
#include "support/LoopbackServer.h"

namespace {

/// Damages texts the way disks, networks and curious players do: cut short, bytes changed, pieces lost or repeated,
/// and hostile values slipped in.
class Damage {
public:
    explicit Damage(unsigned seed) : m_Chance(seed) {}

    // Does one to four harms in a row, each on the result of the last. It stops early once the
    // text is empty, because a harm needs at least one character to aim at.
    std::string Apply(std::string text) {
        for (int harms = Range(1, 4); harms > 0 && !text.empty(); --harms) Harm(text);
        return text;
    }

    bool Toss(int percent = 50) { return Range(1, 100) <= percent; }

    // Both ends are included. The generator gives the same numbers everywhere, but the standard
    // leaves the distribution's method open, so a seed may do other damage with another standard
    // library.
    int Range(int low, int high) { return std::uniform_int_distribution(low, high)(m_Chance); }

    std::string Hostile() {
        // The values include broken syntax, numbers just below a 32-bit int or beyond a double,
        // and 5000 open brackets, which a parser that recurses without a limit could exhaust its
        // stack on.
        static const std::array<std::string, 19> kValues{"\"",
                                                         "\\",
                                                         "{",
                                                         "}",
                                                         "[",
                                                         "]",
                                                         ",",
                                                         ":",
                                                         "null",
                                                         "-1",
                                                         "-2147483649",
                                                         "99999999999999999999",
                                                         "1e999",
                                                         "NaN",
                                                         "\"\\u0000\"",
                                                         "\xff\xfe\xc3",
                                                         std::string(5000, 'A'),
                                                         std::string(5000, '[') + "1",
                                                         "<a><b>&bogus;</b>"};
        return kValues.at(Range(0, kValues.size() - 1));
    }

private:
    // The text must not be empty, or the range would run from 0 to -1.
    int At(const std::string& text) { return Range(0, static_cast<int>(text.size()) - 1); }

    // Takes one place in the text and harms it there. With "abcdef" and place 2, the cut leaves
    // "ab", and a repeat of five characters from place 4 gives "abefcdef". Lengths that run past
    // the end are cut to what is there, so the draws need no check against the size.
    void Harm(std::string& text) {
        const int at = At(text);
        switch (Range(0, 4)) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(Range(0, 255)); break;
            case 2: text.erase(at, Range(1, 40)); break;
            case 3: text.insert(at, text.substr(At(text), Range(1, 200))); break;
            default: text.insert(at, Hostile()); break;
        }
    }

    std::mt19937 m_Chance;
};

/// Each seed damages a different mix of the files that the game reads at start-up, then plays.
class DamagedFilesTest : public LaunchTest, public testing::WithParamInterface<int> {
protected:
    DamagedFilesTest() : damage(GetParam()) {}

    void DamageFile(const std::filesystem::path& file) {
        // A file that is not there is passed over without a toss, so whether it exists also shifts
        // the later draws.
        if (const auto text = Files::Read(file); text && damage.Toss()) Files::Write(file, damage.Apply(*text));
    }

    void DamageResource(std::string_view path) {
        // The resource has to exist: value() throws when there is nothing to read.
        if (damage.Toss(30)) WriteResource(path, damage.Apply(Resources::Read(path).value()));
    }

    /// Stored values of the wrong kind, absurd size or damaged text.
    void DamagePreferences() {
        // Goes through a copy, because the setters below change the stored table while the loop
        // runs.
        const Preferences::Table stored = Preferences::All();
        for (const auto& [key, value] : stored) {
            if (!damage.Toss(20)) continue;
            switch (damage.Range(0, 3)) {
                case 0: Preferences::SetString(key, damage.Hostile()); break;
                case 1: Preferences::SetInt(key, damage.Toss() ? INT_MIN : INT_MAX); break;
                case 2:
                    Preferences::SetFloat(key, damage.Toss() ? -1e30f : std::numeric_limits<float>::quiet_NaN());
                    break;
                default:
                    // Only a text can be damaged in place; a number that comes here stays as it
                    // was.
                    if (const auto* text = std::get_if<std::string>(&value))
                        Preferences::SetString(key, damage.Apply(*text));
            }
        }
        Preferences::Flush();
    }

    /// What the remote configuration answers: its defaults, some of them hostile, all of it perhaps damaged.
    void DamageRemoteValues() {
        static constexpr std::array kKeys{"GameplayTimeBetweenInterstitials_Seconds",
                                          "ParkHouseUpgrade_1",
                                          "FutureHouseUpgrade_3",
                                          "IslandHouseUpgrade_2",
                                          "CharacterPrices",
                                          "MinSpeed",
                                          "MaxSpeed",
                                          "MaxSpeedTime",
                                          "DailyWordTime",
                                          "ChestCardSpawnTime",
                                          "AreaTransitionChanceBasic",
                                          "AreaTransitionChanceOther",
                                          "ChestPrices",
                                          "ChestOpenTime",
                                          "ChestVideoAllowance",
                                          "ChestVideoDelay",
                                          "ChestSkipCost",
                                          "NewRateMeDeath",
                                          "RateGameDeath",
                                          "HouseTutorialDeath",
                                          "ChestTutorialDeath",
                                          "FreeCoinsVideoAmount",
                                          "FirstAdDeath",
                                          "AdFreq",
                                          "AdCooldown",
                                          "GlobalPowerupChance",
                                          "DeathsBeforeCharSelect",
                                          "WordHuntDayCount",
                                          "WordHuntDayRewards",
                                          "AgePage",
                                          "TutorialVersion",
                                          "MenuTutorialVersion",
                                          "FirstReviveDeath",
                                          "CameraPerspective",
                                          "free_chest_promo",
                                          "ShortTutorial"};
        JsonNode answer = JsonNode::Object();
        // A hostile value goes in as a JSON string, so the answer is still well formed at this
        // point. The game then finds, say, a lone bracket where it expects a speed.
        for (const char* key : kKeys) answer.Set(key, damage.Toss(30) ? damage.Hostile() : RemoteConfig::GetText(key));
        const std::string text = answer.ToString();
        const std::filesystem::path source = DataFolder() / "remote-answer.json";
        // Only this second toss can break the JSON itself, so most seeds get past the parser and
        // test how single values are read.
        Files::Write(source, damage.Toss(30) ? damage.Apply(text) : text);
        // The setting names the file just written, so this has to be done before the launch that
        // is to read it.
        Settings::Override("remoteConfig.source", source.string());
    }

    /// A run starts and the runner moves; whatever the damage logged is expected.
    void Play() {
        NMenuManager::Manager->PlayGame();
        Wait(4);
        // Launching is not enough: the run must have begun and the runner must have moved forward,
        // which damaged levels or speeds could prevent.
        EXPECT_EQ(GameData::GameState, GameState::Playing);
        EXPECT_GT(GameData::PlayerPosition.z, 1);
        TookError("");
    }

    Damage damage;
};

TEST_P(DamagedFilesTest, TheGameStartsAndPlays) {
    // The first round runs on good data, so that there are a save and preferences to damage
    // afterwards.
    Launch();
    Play();
    Restart();

    DamageFile(DataFolder() / SaveLoadJSON::filename);
    DamageRemoteValues();
    // The settings are damaged for every seed, with no toss, and start from the shipped text and
    // not from a file of the player's.
    Files::Write(DataFolder() / "settings.json", damage.Apply(Resources::Read("settings.json").value()));
    DamagePreferences();
    DamageResource("JSON/LevelData/ServerData_Tiles.json");
    DamageResource("JSON/LevelData/ServerData_Segments.json");
    DamageResource("JSON/DefaultHouseData.json");

    Launch();
    TookError("");
    Play();
    Restart();
    // The third launch has no new damage. It shows that what the game stored after the damaged one
    // can be read again.
    Launch();
    Play();
}

// The end is left out, so these are the 24 seeds from 1 to 24.
INSTANTIATE_TEST_SUITE_P(Seeds, DamagedFilesTest, testing::Range(1, 25));

/// Every web service that the game asks answers with damaged versions of good answers.
class DamagedAnswersTest : public DamagedFilesTest {
protected:
    // The base has set up the generator and the server is built by now, so this body can already
    // draw damage. Each path gets its answer once, and both launches of a test meet the same one.
    DamagedAnswersTest() {
        const std::string picture = server.Url("/picture");
        // The scores are a number in one entry and a text in the other, so both kinds are met even
        // before any damage.
        Answer("/scores/weekly", R"({"t": 1773050400, "scores": {"5": [{"name": "Dee", "score": 800, "platform": 1}],
            "0": [{"name": "Last", "score": "5", "platform": 1}]}})");
        for (const char* path : {"/scores/friends", "/scores/all_time"}) {
            Answer(path, R"({"t": 1773050400, "scores": [{"name": "Ann", "score": 90, "who": 1}]})");
        }
        Answer("/me", R"({"gcode": 10001, "player_id": "p7", "rank": 3})");
        Answer("/ad/56.json/true/true",
               fmt::format(R"(<list><container><ad slotid="death" adurl="a.b" updatetime="1" imgurl="{}" active="1"/>
                   <ad slotid="shop" adurl="c.d" updatetime="2" imgurl="{}" active="1"/></container></list>)",
                           picture, picture));
        Answer("/ad/68.json",
               fmt::format(R"({{"slots":[{{"slotid":"x","adurl":"x.y","active":true,"imgurl":"{}"}}]}})", picture));
        Answer("/getconfig/pubvendors", R"({"is_request_in_eea_or_unknown": true})");
        // The picture goes through the same damage as the texts, so the image decoder is tested as
        // well.
        Answer("/picture", Bitmap(8, 8).EncodePng());
        for (const char* service : {"leaderboards.url", "promotion.server", "consent.server"}) {
            Settings::Override(service, server.Url());
        }
    }

    void Answer(const std::string& path, std::string good) {
        // The status and the body are drawn apart, so a 500 may carry a good body and a 200 a
        // broken one. About 27 in 100 answers are left good, 0.9 times 0.3.
        const int status = damage.Toss(10) ? 500 : 200;
        server.On(path, {.status = status, .body = damage.Toss(70) ? damage.Apply(good) : good});
    }

    /// Asks every service, and gives the answers the real time they need.
    void AskEverything() {
        Morvanix::Leaderboards& boards = *Morvanix::Leaderboards::Instance();
        boards.GetWeeklyScores();
        boards.GetFriendsScores();
        boards.GetAllTimeScores();
        DWHouseAdManager::Instance()->GetXMLFromServer(true);
        // The menu is opened before its manager is used in the next lines, and it stays open: the
        // test has to close it before it can play.
        NMenuManager::Manager->DisplayMoreGames();
        NMenuManager::Manager->m_MoreGames->GetMoreGames(true);
        const auto& games = *NMenuManager::Manager->m_MoreGames;
        (void)StepUntil([&] {
            return !boards.IsFetchingWeekly() && !DWHouseAdManager::Instance()->IsBusy() && !games.isDownloadingNew &&
                   !games.isDownloadingImg;
        });
        // The condition above asks nothing about the friends' and all-time scores, so this wait is
        // the further time they get.
        Wait(1);
        TookError("");
    }

    LoopbackServer server;
};

// No file is damaged here directly. The second launch starts from whatever the first one kept of
// the damaged answers.
TEST_P(DamagedAnswersTest, TheGameGoesOnAndSoDoesTheNextLaunch) {
    Launch();
    AskEverything();
    NMenuManager::Manager->PopMenu();
    Play();
    Restart();
    Launch();
    AskEverything();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedAnswersTest, testing::Range(1, 13));

TEST(DamagedText, TheReadersRefuseOrAcceptWithoutHarm) {
    // The seed is fixed, so every run goes through the same 20,000 texts.
    Damage damage(7);
    const std::string json = R"({"Houses":[{"houseName":"A","cost":[1,2.5,"3"],"ok":true,"none":null}],"t":1})";
    const std::string xml = R"(<ads><ad id="1" image="a.png"><link>https://example.com/?a=1&amp;b=2</link></ad></ads>)";
    for (int trial = 0; trial < 20'000; ++trial) {
        // Odd trials damage the JSON and even ones the XML, but both parsers get every text, so
        // each also reads the other's format.
        const std::string text = damage.Apply(trial % 2 ? json : xml);
        if (const auto node = JsonNode::Parse(text)) {
            // What was accepted must survive being written and read again. The written forms are
            // compared, not the damaged input, since spacing may differ from what the writer puts
            // out.
            EXPECT_EQ(JsonNode::Parse(node->ToString())->ToString(), node->ToString());
        }
        (void)XmlNode::Parse(text);
    }
}

}  // namespace
