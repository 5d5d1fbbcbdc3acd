#pragma once

#include "menus/MenuFwd.h"
#include "platform/scene/Component.h"

/// Sells three hoverboards for coins or a video, over whichever screen is showing.
class HoverboardPopup : public Component {
public:
    /// Also what a free-board video pays, from here or from the free gifts.
    static constexpr int kBoardsInPack = 3;

    void Describe(Schema& schema) override;

    void Show();
    void ClosePopup();
    void CoinsForBoard();
    void WatchVideoForBoard();
    /// A pack for nothing.
    void GiveHoverboards();

    Ref<SceneObject> Panel;
    Ref<ui::Button> CloseBttn, BuyCoinsBttn, BuyVidBttn;
    Ref<ui::Text> BoardCost;
    int CostForBoards = 0;  ///< Coins for a pack.

private:
    void BeforeFirstFrame() override;
};
