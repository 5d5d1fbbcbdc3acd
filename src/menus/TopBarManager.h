#pragma once

#include <array>

#include "menus/MenuFwd.h"
#include "menus/widgets/ShownNumber.h"

class CurrencyBar;

/// Keeps the currency bars of all screens, which it finds below its object, showing the balances of `GameData`.
class TopBarManager : public Component {
public:
    enum class TopBarPosition {
        HomeScreen,
        FreeRewards,
        CharacterSelect,
        Boost,
        Missions,
        Chests,
        Stats,
        HouseBuilding,
        WordHunt,
        IAPStore,
        EndOfRun,
        Spinner
    };
    enum class ButtonType { Hoverboard, Currency, Settings };

    TopBarManager();
    void Describe(Schema& schema) override;

    // Each refresh comes for all bars and for one. A label is only written when its number has changed.
    void UpdateTopBar();
    void UpdateTopBar(TopBarPosition index);
    void OnCoinsUpdate();
    void OnCoinsUpdate(TopBarPosition index);
    void OnGemsUpdate();
    void OnGemsUpdate(TopBarPosition index);
    /// Keys.
    void OnPremiumCurrencyUpdate();
    void OnPremiumCurrencyUpdate(TopBarPosition index);
    void OnHoverboardUpdate();
    void OnHoverboardUpdate(TopBarPosition index);

    /// Makes the bar's two "+" buttons clickable or not.
    void SetButtonsActive(bool setActive, TopBarPosition index, bool includeSettings);
    void SetSettingsActive(bool setActive, TopBarPosition index);
    /// Shows or hides a button.
    void SetButtonObjActive(bool setActive, TopBarPosition index, ButtonType type);
    ui::Button* GetButton(TopBarPosition index, ButtonType type) const;

    /// The count on the hoverboard popup.
    Ref<ui::Text> hoverboardPanelCount;

private:
    static constexpr int kBarCount = static_cast<int>(TopBarPosition::Spinner) + 1;

    void WhenCreated() override;
    void BeforeFirstFrame() override;

    CurrencyBar& Bar(TopBarPosition index) const;
    void RefreshAll(void (TopBarManager::*refresh)(TopBarPosition));

    std::array<Ref<CurrencyBar>, kBarCount> m_Bars;
    ShownNumber m_ShownPanelCount;
};

using TopBarPosition = TopBarManager::TopBarPosition;
