#pragma once

#include <string_view>

#include "core/Inventory.h"
#include "menus/MenuFwd.h"
#include "menus/widgets/ShownNumber.h"
#include "platform/scene/Component.h"

/// The panel that sells boosts and hoverboards before a run. It stands outside the menu stack.
class MenuBoost : public Component {
public:
    /// Coins for a score boost or a super boost, here and on the HUD's boost buttons at a run's start.
    static constexpr int kBoostPrice = 500;

    void Describe(Schema& schema) override;

    void Show();
    void Hide();
    void HomePressed();
    void OnBackButtonPressed();
    /// A score boost, a super boost, three hoverboards.
    void BoostOnePurchased();
    void BoostTwoPurchased();
    void BoostThreePurchased();

    Ref<SceneObject> Panel;
    Ref<ui::Button> Home, BoostBtn1, BoostBtn2, BoostBtn3;
    Ref<ui::Text> ScoreBoostAmount, SuperBoostAmount, HoverboardBoostAmount;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    void Buy(Goods goods, int amount, int price, std::string_view itemName);
    void Refresh();

    ShownNumber m_ShownBoards;
};
