/*
 * Holds the player's age in two places, the run object and the preferences, and leaves the age
 * page by starting play. PlayersAge prefers the run's copy while that object exists, and StoreAge
 * writes both so that they agree.
 */
#include "services/consent/AgeGate.h"

#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "run/csNurlaRun.h"

namespace AgeGate {
namespace {

constexpr std::string_view kAgeKey = "PlayersAge";

}  // namespace

int PlayersAge() {
    return csNurlaRun::Instance ? csNurlaRun::Instance->PlayersAge : Preferences::GetInt(kAgeKey);
}

void StoreAge(int age) {
    // Needs a live run object, unlike PlayersAge, which can do without.
    csNurlaRun::Instance->hasPickedAge = true;
    csNurlaRun::Instance->PlayersAge = age;
    Preferences::SetInt(kAgeKey, age);
    Preferences::SetInt("HasSetAge", 1);
    Log::Info("MV_ADVERT: AGE SET = {}", age);
}

void Close(SceneObject& page) {
    // Marks the age as given; the number itself is saved only by StoreAge.
    PlayerData::SetAssignedAge(true);
    page.SetActive(false);
    NMenuManager::Manager->m_MenuMain2->TapToPlayOnClick();
    Analytics::LogEvent("tutorial_begin", "step", "began");
}

}  // namespace AgeGate
