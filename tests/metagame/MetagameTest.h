#pragma once

#include <gmock/gmock.h>

#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/config/RemoteConfig.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"
#include "support/LaunchTest.h"

/// The real game on its main menu, for a player who is past every tutorial.
class MetagameTest : public LaunchTest {
protected:
    MetagameTest() {
        for (const char* answered : {"HasPlayed", "HasSetAge", "hasPickedConsent", "hasPickedConsentManually"}) {
            Preferences::SetInt(answered, 1);
        }
        PlayerData::SetAssignedAge(true);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetTimesDied(10);
        Launch();
    }

    static NMenuManager& Menus() { return *NMenuManager::Manager; }
    static void Hold(Goods goods, int amount) {
        const int change = amount - Inventory::Balance(goods);
        change < 0 ? Inventory::Pay(goods, -change) : Inventory::Add(goods, change);
    }
    static int EventCount(std::string_view name) {
        return std::ranges::count(Analytics::History(), name, &Analytics::Event::name);
    }

    /// The title of the dialog that comes up, which is then answered with Okay; empty when none does.
    std::string TakeDialog() {
        Step();
        if (!MessageBox::IsShowingDialog()) return {};
        const std::string title = MessageBox::instance->currentMessage->title;
        MessageBox::instance->OkayOnClick();
        return title;
    }
};

#define EXPECT_SHOWN(text) EXPECT_THAT(ui::VisibleTexts(), testing::Contains(text))
