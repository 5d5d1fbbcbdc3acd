#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/scene/Component.h"
#include "track/houses/HouseUpgrade.h"

class CharacterData;
class Texture;
class UpgradeGO;
class ZubboRunEnvironment;

/// Data asset: a house that the player builds up, with the environment and the character that come with it.
class ZubboRunHouses : public Component {
public:
    void Describe(Schema& schema) override;

    /// Finds its environment and character, and reads its prices from the remote configuration.
    void SetUp();
    /// Unlocks this house early, and selects its character.
    void UnlockHouse();
    void UnlockNextHouse();
    /// Builds the next step of an upgrade. Paying and saving are the caller's.
    void UpgradeHouse(int upgrade);
    /// The same where nobody sees it: in the data and on the model's template, as a restart would find it.
    void RestoreStep(int upgrade);
    /// Unlocks the house and its environment, and nothing more.
    void Open();
    /// Its record in the house-data file.
    std::string ConstructJSONString();

    /// The template of its model, read again if it was let go of; none for a house without one.
    UpgradeGO* Model();
    /// Lets go of the template of its model, which only the house in view needs, keeping which of its pieces are
    /// shown; `Model` reads it again.
    void LetGoOfModel();
    /// Which pieces of an upgrade its model shows, held by the model or, once it is let go of, by the house; none
    /// where the model has no such upgrade.
    std::vector<bool>* ShownPieces(int upgrade);

    std::string houseName;
    /// The prices of upgrade n are under this followed by n, from 1.
    std::string RemoteConfigPrefix = "ParkHouseUpgrade_";
    std::string AnalyticsName;
    int houseID = 0;
    std::shared_ptr<Texture> HouseIcon, HouseShowcase;
    bool isUnlocked = false;
    /// In keys.
    int earlyUnlockCost = 0;
    /// Where its runs start.
    enCellTheme startingArea = enCellTheme::City;
    Ref<ZubboRunEnvironment> environment;
    /// The environment that it unlocks.
    Ref<ZubboRunEnvironment> theme;
    std::vector<HouseUpgrade> upgrades;
    int upgradesComplete = 0;
    /// The template of its model, while the house is in view or has not yet been let go of: use `Model`.
    Ref<UpgradeGO> upgradeGO;
    /// Characters live in the scene, so the asset names one by id; -1 is none.
    int characterId = -1;
    Ref<CharacterData> character;

private:
    void CountStep(int upgrade);
    void SaveUnlock() const;

    /// Of the model that was let go of; empty while it is held.
    std::string m_ModelPath;
    std::vector<std::vector<bool>> m_ShownPiecesWithoutModel;
};
