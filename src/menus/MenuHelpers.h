#pragma once

#include <string>
#include <string_view>

#include "menus/MenuFwd.h"
#include "platform/scene/SceneObject.h"

class KelvoCharacterAssetData;
class NMenuManager;
enum class RewardType : int;

/// What the bodies of several screens share. Parts that a scene may leave out can be none.
namespace Menus {

NMenuManager& Manager();

inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const Component* part, bool shown) {
    if (part) part->Object().SetActive(shown);
}
inline bool IsOnScreen(const SceneObject* object) {
    return object && object->IsActiveInScene();
}
inline bool IsOnScreen(const Component* part) {
    return part && part->Object().IsActiveInScene();
}
/// Switches a panel off; false when it was not on screen.
bool CloseIfOpen(SceneObject* panel);
void SetLocalHeight(SceneObject& object, float y);

/// Shows or hides a button and makes it clickable or not; `Keep` leaves that half alone.
struct ButtonState {
    enum Switch { Keep, Off, On };

    void ApplyTo(ui::Button* button) const;

    Switch shown = Keep;
    Switch clickable = Keep;
};

inline constexpr ButtonState kKeep;
inline constexpr ButtonState kShown{.shown = ButtonState::On};
inline constexpr ButtonState kHidden{.shown = ButtonState::Off};
inline constexpr ButtonState kClickable{.clickable = ButtonState::On};
inline constexpr ButtonState kLocked{.clickable = ButtonState::Off};
inline constexpr ButtonState kOpen{ButtonState::On, ButtonState::On};
inline constexpr ButtonState kShownLocked{ButtonState::On, ButtonState::Off};
inline constexpr ButtonState kHiddenLocked{ButtonState::Off, ButtonState::Off};

// The numbers of finished runs at which the onboarding leads to house building and to the chests.
int HouseTutorialDeath();
int ChestTutorialDeath();
/// The onboarding's second variant is in use, or its first.
bool UsesSecondOnboarding();
bool UsesFirstOnboarding();

bool IsBannerShowing();
/// Plays a rewarded video and reports the place that offered it, if that has a name.
void WatchVideo(RewardType reward, std::string_view slotName = {});
// These three ask first, and do nothing while another dialog shows.
void OfferVideo(const std::string& question, RewardType reward, const std::string& slotName = {},
                const std::string& title = "Are You Sure? ");
void OfferGemVideo();
void OfferMissingCoins();
/// The sound with which a run starts. Play it after the start, which silences every effect.
void PlayStartSound();

/// A copy of the record's model at its parent's origin; the record is loaded if need be. Throws without a model.
SceneObject& SpawnModel(KelvoCharacterAssetData* record, SceneObject* parent);
/// The object and all below it.
void MoveToLayer(SceneObject& root, int layer);

}  // namespace Menus
