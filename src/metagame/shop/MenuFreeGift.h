#pragma once

#include "menus/IMenu.h"

/// Five gifts, each for one rewarded video. It takes the main menu's place without entering the menu stack.
class MenuFreeGift : public IMenu {
public:
    void Describe(Schema& schema) override;
    void Show() override;

    void Close();
    /// Gems, coins, a score boost, a super boost, hoverboards.
    void LargeAd1Clicked();
    void LargeAd2Clicked();
    void SmallAd1Clicked();
    void SmallAd2Clicked();
    void SmallAd3Clicked();
    void CompleteButton();

    Ref<ui::Button> CloseBttn, OpenMenuBttn;
    Ref<ui::Button> LargeAd1, LargeAd2, SmallAd1, SmallAd2, SmallAd3;
    Ref<ui::Text> GemsToEarn, CoinsToEarn;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;
};
