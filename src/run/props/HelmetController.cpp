/*
 * Runs the timed shield and decides which headgear the character's model shows. ShowHelmet pays
 * for a shield with a hoverboard and ShowHelmetForMegaRamp gets one free; both go through
 * StartShield, after which UpdateHelmet counts the time down and calls HideHelmet at the end. The
 * magnet helmet is worn independently of the shield, but both affect whether HatHair is visible.
 * Setup supplies the two helmets, so it comes before the rest.
 */
#include "run/props/HelmetController.h"

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "metagame/characters/CharacterData.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/player/GamePlayer.h"
#include "run/props/HelmetControllerFootballer.h"
#include "run/props/KelvoCharaceBikeManager.h"

REGISTER_COMPONENT(HelmetController);
REGISTER_COMPONENT(HelmetControllerFootballer);

void HelmetController::Describe(Schema& schema) {
    FIELD(HelmetBone);
    FIELD(HatHair);
    OPERATION(ShowHelmetForMegaRamp);
}

void HelmetController::Setup(SceneObject* helmet, SceneObject* magnetHelmet) {
    GameData::CanUseHelmet = true;
    Helmet = helmet;
    MagnetHelmet = magnetHelmet;
    for (SceneObject* hat : {helmet, magnetHelmet}) {
        // A model without a helmet bone carries the helmets on its own root object.
        AttachIfSet(hat, HelmetBone ? HelmetBone.Get() : &Object());
        SwitchIfSet(hat, false);
    }
}

bool HelmetController::ShowHelmet() {
    // A running shield refuses a second one, so no further hoverboard is spent on it.
    if (isActive || !GameData::CanUseHelmet) return false;
    MenuPlay& hud = *NMenuManager::Manager->m_MenuPlay;
    if (GameData::HelmetQuantity() <= 0) {
        hud.ActivatePowerup(PowerUpType::Helmet, GameData::HelmetTimeRemaining);
        hud.DeactivatePowerup(PowerUpType::Helmet);
        return false;
    }
    Inventory::UseInRun(Goods::Hoverboards);
    // Written after the board is used up, so the HUD shows the count that is left.
    hud.NumberOfBoardsText->text = std::to_string(GameData::HelmetQuantity());
    StartShield(GameConstants::HelmetLength);
    return true;
}

void HelmetController::ShowHelmetForMegaRamp() {
    StartShield(KelvoCharaceBikeManager::Instance->SelectedCharacterData().Seconds_Flying);
}

void HelmetController::StartShield(float seconds) {
    GameData::HelmetTimeRemaining = seconds;
    NMenuManager::Manager->m_MenuPlay->ActivatePowerup(PowerUpType::Helmet, seconds);
    // Time and HUD are renewed before this check. Starting again during a shield therefore extends
    // it, while the mission progress and the sound come once per shield.
    if (std::exchange(isActive, true)) return;
    Mission::AddProgressToMissions(MissionType::UseHelmet, 1);
    GameAudioController::PlayHelmetEquip();
}

bool HelmetController::UpdateHelmet(float seconds) {
    // The shield's time stands still while the runner is flying. A time already at zero gives
    // false, so the end is reported once.
    if (GameData::HelmetTimeRemaining <= 0 || GamePlayer::GamePlayerPlayerState() == PlayerState::Flying) return false;
    GameData::HelmetTimeRemaining -= seconds;
    if (GameData::HelmetTimeRemaining > 0) return false;
    HideHelmet();
    return true;
}

void HelmetController::HideHelmet() {
    NMenuManager::Manager->m_MenuPlay->DeactivatePowerup(PowerUpType::Helmet);
    GameData::HelmetTimeRemaining = 0;
    isActive = false;
    // The hair stays hidden if the magnet helmet is still on.
    SwitchIfSet(HatHair, !isMagnetActive);
    SwitchIfSet(Helmet, false);
}

void HelmetController::WearMagnetHelmet(bool worn) {
    isMagnetActive = worn;
    SwitchIfSet(MagnetHelmet, worn);
    SwitchIfSet(HatHair, !worn);
}

void HelmetControllerFootballer::Describe(Schema& schema) {
    // Without this call the base's bone and hair fields would be left out of the schema.
    HelmetController::Describe(schema);
    FIELD(OptionalItemToDisable);
}

void HelmetControllerFootballer::Setup(SceneObject* helmet, SceneObject* magnetHelmet) {
    HelmetController::Setup(helmet, magnetHelmet);
    SwitchIfSet(OptionalItemToDisable, false);
}
