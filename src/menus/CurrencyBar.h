/*
 * Holds the references and counters of a currency bar, for other code to fill and wire up.
 */
#pragma once

#include "menus/TopBarManager.h"
#include "menus/widgets/ShownNumber.h"

/// The parts of one screen's currency bar; see Screens/Parts/CurrencyBar.xml.
class CurrencyBar : public Component {
public:
    // Pairs a label with the number it shows, so each counter tracks changes on its own.
    struct Counter {
        void Show(int amount);

        Ref<ui::Text> label;
        ShownNumber shown;
    };

    void Describe(Schema& schema) override;

    TopBarPosition position = TopBarPosition::HomeScreen;
    Counter coinsCount, gemsCount, premiumCurrencyCount, hoverboardCount;
    Ref<ui::Button> settingsBtn, hoverboardPlusBtn, currencyPlusButton;
};
