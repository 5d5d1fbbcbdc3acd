/*
 * Shows a popup that grows into place and pays out its gems on the first press of its button. A
 * stored flag remembers the gift, so later presses, in this session or another, only close the
 * popup.
 */
#include "services/library/menus/MenuFreeGemsInfoPanel.h"

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/widgets/ButtonEventHandler.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Tween.h"
#include "services/rewards/PayReward.h"

namespace {

constexpr std::string_view kGivenKey = "AwardedSaveMe";
constexpr int kGems = 5;
constexpr float kStartScale = 0.25f;
constexpr float kGrowSeconds = 0.75f;

}  // namespace

REGISTER_COMPONENT(MenuFreeGemsInfoPanel);

void MenuFreeGemsInfoPanel::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(ScaleParent);
    FIELD(ButtonGetFreeGems);
    OPERATION(ButtonGetFreeGemsOnClick);
}

void MenuFreeGemsInfoPanel::Show() {
    IMenu::Show();
    // The tween sets out from the holder's present scale, so each showing has to put it back to a
    // quarter first.
    ScaleParent->SetLocalScale(Vec3(kStartScale));
    ui::TweenScale(*ScaleParent, kGrowSeconds, Vec3(1));
}

void MenuFreeGemsInfoPanel::ButtonGetFreeGemsOnClick() {
    // Presses count only once the popup has finished growing, 0.75 seconds after Show.
    if (!IsPanelShowing() || ui::IsTweening(*ScaleParent, ui::TweenKind::Scale)) return;
    if (Preferences::GetInt(kGivenKey) == 0) {
        Preferences::SetInt(kGivenKey, 1);
        PayReward(Goods::Gems, kGems);
        // Saves after the payment, so that the new gems are included in what is written.
        PlayerData::SaveAll();
    }
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

void MenuFreeGemsInfoPanel::BeforeFirstFrame() {
    ButtonGetFreeGems->onTouchUpInside.emplace_back([this](ButtonEventHandler&) { ButtonGetFreeGemsOnClick(); });
}
