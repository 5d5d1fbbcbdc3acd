#pragma once

#include <vector>

class Schema;

enum class UpgradeType { Coins, Gems };

/// The price of one step of an upgrade.
struct UpgradePaymentType {
    void Describe(Schema& schema);

    int cost = 0;
    /// The step is offered for a video, or for a social action.
    bool advert = false;
    bool facebook = false;
};

/// One part of a house, built in steps.
struct HouseUpgrade {
    void Describe(Schema& schema);

    bool complete = false;
    /// Steps built.
    int upgradeStep = 0;
    int maxSteps = 5;
    UpgradeType upgradeType = UpgradeType::Coins;
    /// One of each for every step.
    std::vector<UpgradePaymentType> upgradeCosts;
    std::vector<bool> currentlyActive;
};
