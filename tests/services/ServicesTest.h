/*
 * Lets a test play the whole game as a user would. The constructor writes the saved state of an
 * experienced player, the test or its fixture then calls Launch, and the helpers feed touches and
 * keys and run the frames that let the game answer. Menus() and Ads() dereference the game's own
 * singletons, so they belong after the launch, while saved values that the start should see belong
 * before it.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "core/PlayerData.h"
#include "menus/IMenu.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "menus/hud/MenuResurrection.h"
#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/Analytics.h"
#include "platform/input/InputFeed.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"
#include "services/PluginInterface.h"
#include "support/LaunchTest.h"

/// The whole game, for a player who is past the tutorials and has not been asked about adverts.
class ServicesTest : public LaunchTest {
protected:
    using Behaviour = LocalAdverts::Behaviour;

    // The base constructor has already made an engine on a fresh data folder, so these writes go
    // to this test's own storage. A derived SetUp runs later and can overrule any of them, as the
    // rating tests do with AskedToRate.
    ServicesTest() {
        for (const char* done : {"HasPlayed", "HasSetAge", "FirstDeath", "FirstBuild", "OpenedFirstChest",
                                 "IsFirstCharUpgrade", "hasOpenedCharSelect"}) {
            Preferences::SetInt(done, 1);
        }
        Preferences::SetInt("PlayersAge", 30);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetPlayedBefore(true);
        PlayerData::SetTimesDied(10);
        PlayerData::SetAskedToRate(1);
    }

    static NMenuManager& Menus() { return *NMenuManager::Manager; }
    static MorvanixAdManager& Ads() { return *PluginInterface::AdsInstance(); }
    static LocalAdverts& Provider() { return LocalAdverts::Current(); }

    static int EventCount(std::string_view name) {
        return static_cast<int>(std::ranges::count(Analytics::History(), name, &Analytics::Event::name));
    }
    static int RequestCount(AdvertKind kind) {
        return static_cast<int>(std::ranges::count(Provider().Requests(), kind, &LocalAdverts::RequestRecord::kind));
    }

    void WaitForAdverts() {
        // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs
        // on, which holds for Tap and Crash too.
        ASSERT_TRUE(StepUntil([] { return Ads().AdsCreated() == MorvanixAdManager::CreationStatus::Created; }));
    }

    /// Through the real hit test.
    void Tap(std::string_view name) {
        const auto button = ui::FindButton(name);
        ASSERT_TRUE(button && button->reachable) << name << " cannot be tapped";
        // Both ends of the touch are fed before any frame runs, at the same point, so that it is a
        // tap and not a drag. The three frames after it give the button's action time to take
        // effect.
        InputFeed::Finger(0, TouchPhase::Began, button->center);
        InputFeed::Finger(0, TouchPhase::Ended, button->center);
        Step(3);
    }

    void PressBack() {
        InputFeed::KeyChanged(Key::Escape, true);
        InputFeed::KeyChanged(Key::Escape, false);
        Step(3);
    }

    /// The text of the dialog that is up, which is then dismissed; empty without one.
    std::string TakeDialog() {
        // A dialog asked for by the last action may need a frame to come up, so two are run before
        // looking.
        Step(2);
        if (!MessageBox::IsShowingDialog()) return {};
        // Copied before the box is disabled, so the text does not depend on what dismissing does
        // to the message.
        const std::string text = MessageBox::instance->currentMessage.value().message;
        MessageBox::DisableBox();
        Step(2);
        return text;
    }

    /// Runs into the first obstacle and waits for the resurrection prompt to open.
    void Crash() {
        // Nobody steers, so the runner hits something by itself; StepUntil gives up after 3600
        // frames, a minute of game time.
        ASSERT_TRUE(StepUntil([] { return Menus().TopMenu() == Menus().m_MenuResurrection; }));
        Wait(1);
    }
    void RunAndCrash() {
        Menus().m_MenuMain2->TapToPlayOnClick();
        Crash();
    }
};
