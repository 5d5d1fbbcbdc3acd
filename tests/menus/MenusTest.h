/*
 * Sets up a player whose saved data puts the onboarding behind them, and gives menu tests short
 * ways to start a run, touch the screen and read it. The constructor writes the saved values
 * before a test body calls Launch, so the game finds them at start-up, and a test may still
 * overwrite them in between. Input helpers step a frame after each event they feed in.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "menus/hud/MenuPlay.h"
#include "menus/results/MenuDeath.h"
#include "platform/analytics/Analytics.h"
#include "platform/input/InputFeed.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "support/LaunchTest.h"

/// The whole game, for a player who is past the onboarding.
class MenusTest : public LaunchTest {
protected:
    MenusTest() {
        for (const char* key : {"HasPlayed", "HasSetAge", "hasPickedConsent", "FirstDeath"})
            Preferences::SetInt(key, 1);
        Preferences::SetInt("PlayersAge", 30);
        PlayerData::SetCompletedTutorial(true);
        // The starting point for death counts: the first finished run makes it 11.
        PlayerData::SetTimesDied(10);
        PlayerData::SetAskedToRate(1);
    }

    // The accessors follow the singletons anew on each call and don't check for null, so they need
    // a launched game. After a Restart, call them again rather than keep an old reference.
    static NMenuManager& Manager() { return *NMenuManager::Manager; }
    static MenuPlay& Hud() { return *Manager().m_MenuPlay; }
    static MenuDeath& Results() { return *Manager().m_MenuDeath; }
    static GamePlayer& Runner() { return *csNurlaRun::Instance->m_GamePlayer; }

    /// A run that nothing ends.
    void StartRun() {
        Manager().PlayGame();
        // Set before the Step, so the frame that follows already runs with it.
        csNurlaRun::Instance->IsInvincible = true;
        Step();
    }

    /// Through the real hit test.
    void Tap(std::string_view button) {
        const auto found = ui::FindButton(button);
        // A failed assertion returns from Tap alone; the calling test goes on, with its failure
        // recorded.
        ASSERT_TRUE(found && found->reachable) << button;
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            InputFeed::Finger(0, phase, found->center);
            Step();
        }
    }

    void PressBack() {
        // Down and up get a frame each, so the press can be noticed and the key isn't left held
        // for later steps.
        for (const bool down : {true, false}) {
            InputFeed::KeyChanged(Key::Escape, down);
            Step();
        }
    }

    // Matches a whole text, line breaks included; part of a label doesn't count.
    static bool Reads(const std::string& text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }
    static int TimesLogged(const std::string& event) {
        return std::ranges::count(Analytics::History(), event, &Analytics::Event::name);
    }
};
