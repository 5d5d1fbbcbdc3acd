#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "menus/MenuFwd.h"
#include "platform/scene/Component.h"
#include "track/houses/HouseUpgrade.h"

/// One upgrade of the current house on the building screen: a picture of each step, and the button that buys the next.
class UpgradeUIItem : public Component {
public:
    void Describe(Schema& schema) override;

    void SetUp();
    void SetPrice();
    void PurchaseOnClick();
    /// Offers a video when the answer is no.
    bool CanAfford(UpgradeType type, float price);
    void NoCoinsOnClick();
    void GemsOnClick(std::string_view screenFrom = "House Screen");

    int upgradeID = 0;  ///< Its place among the house's upgrades.
    UpgradeType upgradeType = UpgradeType::Coins;
    int currentStep = 0;  ///< Steps built.
    // By step. Refusing a free step clears its flag here only, until the screen is shown again.
    std::vector<int> prices;
    std::vector<bool> isAdvert, isFacebook;

    Ref<ui::Button> purchaseButton;
    Ref<ui::Text> nameText, priceText;
    Ref<ui::Image> icon;
    TexturePtr iconCoin, iconGem;
    std::vector<Ref<SceneObject>> empty;  ///< Each step's picture.
    std::vector<Ref<SceneObject>> full;   ///< Each step's mark of being built.

private:
    void EveryFrame() override;

    const HouseUpgrade& Upgrade() const;
    bool HasNextStep() const;
    void OfferFreeStep();
    void BuyStep();
    /// Builds the next step, paid for by `pay`, unless its purchase cannot be saved; `refund` undoes what `pay` did
    /// outside the preference store.
    bool BuildStep(const std::function<void()>& pay, const std::function<void()>& refund);
};
