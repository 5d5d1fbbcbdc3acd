/*
 * Gathers small operations that several screens share: switching panels and buttons, reading
 * onboarding settings, offering rewarded videos and placing character models. The video offers all
 * pass through OfferVideo, which asks in a message box and calls WatchVideo only on a yes. Most
 * calls reach global instances directly, so those must exist beforehand.
 */
#include "menus/MenuHelpers.h"

#include <stdexcept>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/config/RemoteConfig.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "run/csNurlaRun.h"
#include "run/props/KelvoCharacterAssetData.h"
#include "services/PluginInterface.h"
#include "services/rewards/VideoRewardHelper.h"

namespace Menus {

NMenuManager& Manager() {
    return *NMenuManager::Manager;
}

bool CloseIfOpen(SceneObject* panel) {
    if (!IsOnScreen(panel)) return false;
    panel->SetActive(false);
    return true;
}

void SetLocalHeight(SceneObject& object, float y) {
    const Vec3 position = object.LocalPosition();
    // Writes the position only when the height differs, so repeated calls with the same value
    // change nothing.
    if (position.y != y) object.SetLocalPosition({position.x, y, position.z});
}

void ButtonState::ApplyTo(ui::Button* button) const {
    if (!button) return;
    // Each half is applied independently: kLocked leaves visibility as it is and only clears
    // interactable.
    if (shown != Keep) button->Object().SetActive(shown == On);
    if (clickable != Keep) button->interactable = clickable == On;
}

int HouseTutorialDeath() {
    return RemoteConfig::GetInt("HouseTutorialDeath");
}

int ChestTutorialDeath() {
    return RemoteConfig::GetInt("ChestTutorialDeath");
}

bool UsesFirstOnboarding() {
    // Any selection other than 0 or 1 makes both this and UsesSecondOnboarding false.
    return csNurlaRun::Instance->MENU_TUTORIAL_SELECTION == 0;
}

bool UsesSecondOnboarding() {
    return csNurlaRun::Instance->MENU_TUTORIAL_SELECTION == 1;
}

bool IsBannerShowing() {
    return PluginInterface::AdsInstance()->Banner().isShowing;
}

void WatchVideo(RewardType reward, std::string_view slotName) {
    VideoRewardHelper::Instance()->WatchVideo(reward);
    if (!slotName.empty()) Analytics::LogEvent("RewardedVideo", "slot_name", std::string(slotName));
}

void OfferVideo(const std::string& question, RewardType reward, const std::string& slotName, const std::string& title) {
    if (MessageBox::IsShowingDialog()) return;
    // Captures copies, because the answer usually comes after this function has returned and its
    // reference parameters may be gone.
    MessageBox::Show(title, question, MsgBoxType::YesNoAd, [=](MsgBoxResponse answer) {
        if (answer == MsgBoxResponse::Yes) WatchVideo(reward, slotName);
    });
}

void OfferGemVideo() {
    OfferVideo("Do you want to watch a video for a free gem", RewardType::basicGem, "free_gems");
}

void OfferMissingCoins() {
    OfferVideo("Do you want to watch a video for 1000 more", RewardType::basicCoins, "free_coins", "NOT ENOUGH COINS!");
}

void PlayStartSound() {
    AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
}

SceneObject& SpawnModel(KelvoCharacterAssetData* record, SceneObject* parent) {
    if (record && !record->IsLoaded()) record->Load();
    // Tested again after Load, so a null record and a failed load both throw before anything is
    // instantiated.
    if (!record || !record->IsLoaded()) throw std::runtime_error("Menus: there is no model for that id");
    SceneObject& model = Scene::Instantiate(*record->ObjectData());
    model.SetParentKeepingLocal(parent);
    // Set after parenting, so that zero means the parent's origin.
    model.SetLocalPosition(Vec3(0));
    model.SetLocalRotation(Quat());
    return model;
}

void MoveToLayer(SceneObject& root, int layer) {
    root.SetLayer(layer);
    // Recurses because SetLayer is called on one object at a time; without this, the parts of a
    // model would keep their old layer.
    for (SceneObject* child : root.Children()) MoveToLayer(*child, layer);
}

}  // namespace Menus
