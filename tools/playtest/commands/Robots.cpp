// Players that need no script: one that plays well, and one that does anything.

#include <set>

#include "Command.h"
#include "Player.h"
#include "autopilot/Autopilot.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/base/Clock.h"
#include "platform/base/EnumNames.h"
#include "platform/input/InputFeed.h"
#include "platform/math/Random.h"
#include "platform/shell/Application.h"
#include "platform/shell/Screen.h"
#include "platform/ui/Interface.h"
#include "track/level/DWTile.h"
#include "track/pickups/PowerUpObject.h"
#include "track/stCell.h"

namespace {

// Compares whole texts: a longer text that merely contains this one does not count.
bool Shows(std::string_view text) {
    return std::ranges::count(ui::VisibleTexts(), text) > 0;
}

bool IsHome() {
    const std::optional<ui::ButtonSighting> play = ui::FindButton("Play");
    return DumpMember::Read("menu").AsText() == "MenuMain2" && play && play->reachable;
}

// The smallest of all the balances is enough to tell whether one is below zero; the message then
// lists every saved value to show which.
void CheckBalances() {
    if (std::min({PlayerData::Coins(), PlayerData::Gems(), PlayerData::CurrencyThree(), PlayerData::CharacterTokens(),
                  PlayerData::Tokens(), PlayerData::Helmet(), PlayerData::SuperBoost(), PlayerData::ScoreBoost(),
                  GameData::CoinsToSpend(), GameData::GemsToSpend(), GameData::CurrencyThree}) < 0) {
        throw CommandFailure("a balance is negative: " + DumpMember::Read("prefs").ToString());
    }
}

// Alternates one random action with a random pause. All its choices come from its own stream, so
// their order must stay fixed for a seed to repeat a session.
class Monkey {
public:
    // The frame count makes a second monkey in the same session act differently from the first,
    // while a repeat that starts at the same frame gets the same stream.
    explicit Monkey(Player& player) : m_Player(player), m_Chance(player.Seed() + Clock::FrameCount()) {}

    /// Until the time is up or `isDone` holds; gives whether it does.
    bool Play(float seconds, const std::function<bool()>& isDone) {
        const double end = m_Player.PlayedSeconds() + seconds;
        // The condition is asked before each action, so nothing is touched if it holds already.
        // The time is checked only here, so the last action and its pause may run past the end.
        while (m_Player.PlayedSeconds() < end && !isDone()) {
            Act();
            m_Player.Wait(m_Chance.Value() < 0.7f ? m_Chance.Range(0.f, 0.25f) : m_Chance.Range(0.f, 1.5f));
            if (Application::IsQuitting()) throw CommandFailure("the game quit without being asked");
            CheckBalances();
        }
        // Asked again, since the last action may have brought it about just as the time ran out.
        return isDone();
    }

private:
    Vec2 AnyPoint() { return Screen::Size() * Vec2{m_Chance.Value(), m_Chance.Value()}; }

    void Act() {
        // Comes before the roll because a random tap might accept the question, and Play counts a
        // quit as a failure.
        if (Shows("Are you sure you want to quit the game?")) return m_Player.PressKey(Key::Escape);
        // The limits below are cumulative, so out of 100 rolls 50 tap a button, 10 tap anywhere,
        // 22 swipe, 8 drag, 8 press the back key and 2 take the focus away for up to a second.
        const int roll = m_Chance.Range(0, 100);
        if (roll < 50) return TapSomeButton();
        if (roll < 60) return m_Player.Tap(AnyPoint());
        // The roll itself picks the direction, without another draw: 60 gives {0, 1}, 61 gives {0,
        // -1}, 62 gives {1, 0}.
        if (roll < 82) return InputFeed::Swipe(std::array<Vec2, 4>{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}}[roll % 4]);
        if (roll < 90) return Drag();
        if (roll < 98) return m_Player.PressKey(Key::Escape);
        m_Player.SetFocus(false);
        m_Player.Wait(m_Chance.Value());
        m_Player.SetFocus(true);
    }

    void Drag() {
        // Drawn into locals one after the other, because the order in which function arguments are
        // evaluated is unspecified and the start and end could otherwise change places between
        // compilers.
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        m_Player.Drag(from, to, m_Chance.Range(0.f, 0.3f));
    }

    void TapSomeButton() {
        std::vector<ui::ButtonSighting> buttons = ui::VisibleButtons();
        std::erase_if(buttons, [](const ui::ButtonSighting& button) { return !button.reachable; });
        // With no button in reach this does nothing, and Play simply goes on to its pause.
        if (!buttons.empty()) m_Player.Tap(buttons[m_Chance.Range(0, static_cast<int>(buttons.size()))].center);
    }

    Player& m_Player;
    RandomStream m_Chance;
};

/// A player who wants to get home: closes what is open and turns the carousel to a house that can be played; where
/// no such button shows, presses the back key or does something else.
class HomeSeeker {
public:
    explicit HomeSeeker(Player& player) : m_Player(player), m_Wanderer(player), m_Chance(player.Seed()) {}

    bool Play(float seconds) {
        const double end = m_Player.PlayedSeconds() + seconds;
        // Each round makes one attempt: a button that leads home, else the back key or half a
        // second of the monkey, with even chances. The balances are checked after each.
        while (m_Player.PlayedSeconds() < end && !IsHome()) {
            if (TapWayHome()) {
                m_Player.Wait(0.6f);
            } else if (m_Chance.Value() < 0.5f) {
                m_Player.PressKey(Key::Escape);
                m_Player.Wait(0.6f);
            } else {
                // Passing IsHome stops the monkey as soon as it lands there by chance, before it
                // can wander off again.
                m_Wanderer.Play(0.5f, IsHome);
            }
            CheckBalances();
        }
        return IsHome();
    }

private:
    bool TapWayHome() {
        // A run of the tutorial never ends in a crash, so its way home is the pause menu's.
        static constexpr std::array kWaysHome{"Okay",          "No",   "Close",     "Back",
                                              "MoreGamesBack", "Exit", "HouseLeft", "Home"};
        // The order is a priority, as the first reachable button wins: with both "Close" and
        // "Home" in reach, "Close" is tapped.
        for (const char* name : kWaysHome) {
            const std::optional<ui::ButtonSighting> button = ui::FindButton(name);
            if (button && button->reachable) {
                m_Player.Tap(button->center);
                return true;
            }
        }
        return false;
    }

    Player& m_Player;
    Monkey m_Wanderer;
    RandomStream m_Chance;
};

/// What the autopilot has met since it was last switched on, to show a run's variety.
struct Sightings {
    std::set<std::string> segments;
    std::set<std::string> subThemes;
    std::set<std::string> pickups;

    // Runs with every drive of the autopilot; the sets keep each name once, however many frames
    // are spent on the same cell.
    void Look() {
        const stCell* cell = GameData::PlayerCurrentCell.get();
        if (!cell || GameData::GameState != GameState::Playing) return;
        if (cell->TileDefinition && !cell->TileDefinition->Segment.empty())
            segments.insert(cell->TileDefinition->Segment);
        subThemes.emplace(EnumName(cell->cellSubTheme));
        for (const auto& pickup : cell->PowerUps) pickups.emplace(EnumName(pickup->type));
    }
} sightings;

const Command kAutopilot("autopilot on|off", [](Player& player, const Arguments& args) {
    // The old driver goes first in either case. Switching off keeps the sightings, so a script can
    // still read them afterwards; only switching on clears them.
    player.SetDriver("autopilot", nullptr);
    if (!args.Switch(0)) return;
    sightings = {};
    // The pilot lives inside the driver, so each switching on starts with a new one.
    player.SetDriver("autopilot", [pilot = Autopilot()]() mutable {
        pilot.Drive();
        sightings.Look();
    });
});

JsonNode Names(const std::set<std::string>& names) {
    JsonNode list = JsonNode::Array();
    for (const std::string& name : names) list.Add(name);
    return list;
}

const DumpMember kSightingsMember("autopilot", [] {
    JsonNode met = JsonNode::Object();
    // Segments are given only as a count, sub-themes and pickups by name.
    met.Set("segments", static_cast<int>(sightings.segments.size())).Set("subThemes", Names(sightings.subThemes));
    met.Set("pickups", Names(sightings.pickups)).Set("powerupsCollected", GameData::PowerupsCollected);
    return met;
});

const Command kMonkey("monkey SECONDS", [](Player& player, const Arguments& args) {
    // The condition never holds, so the monkey plays for the whole time.
    Monkey(player).Play(args.Seconds(0), [] { return false; });
});

const Command kHome("home SECONDS", [](Player& player, const Arguments& args) {
    if (HomeSeeker(player).Play(args.Seconds(0))) return;
    throw CommandFailure(fmt::format("stuck in {} with the buttons {}", DumpMember::Read("menus").ToString(),
                                     DumpMember::Read("buttons").ToString()));
});

}  // namespace
