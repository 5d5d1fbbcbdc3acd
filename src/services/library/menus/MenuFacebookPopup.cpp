/*
 * Grows a popup from nothing when it is shown and shrinks it again before it leaves the menu
 * stack. ScaleTo serves both directions and keeps isAnimating set meanwhile, which blocks the back
 * button. The two registered popups differ in the origin they report and in what follows their
 * closing.
 */
#include "services/library/menus/MenuFacebookPopup.h"

#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Tween.h"

REGISTER_COMPONENT(MenuFacebookPopup);
REGISTER_COMPONENT(MenuFacebookPopupMainMenu);

void SocialPopup::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(Holder);
    FIELD(startScale);
    OPERATION(ConnectButtonOnClick);
    OPERATION(BackButtonOnClick);
}

void SocialPopup::Show() {
    IMenu::Show();
    StartRoutine(AnimatedShow());
}

void SocialPopup::ResetForAnimation() {
    Holder->SetLocalScale(Vec3(0));
}

void SocialPopup::ConnectButtonOnClick() const {
    Analytics::LogEvent("Facebook", "Login", Origin());
}

void SocialPopup::BackButtonOnClick() {
    // A second press during the shrinking would otherwise start another AnimatedHide, and with it
    // a second PopMenu.
    if (!isAnimating && IsPanelShowing()) StartRoutine(AnimatedHide());
}

Routine SocialPopup::ScaleTo(Vec3 scale) {
    isAnimating = true;
    // The tween and the wait share one duration, so the flag drops when the scaling is due to end.
    ui::TweenScale(*Holder, GameData::waitForPoint3Seconds.seconds, scale);
    co_await GameData::waitForPoint3Seconds;
    isAnimating = false;
}

Routine SocialPopup::AnimatedShow() {
    ResetForAnimation();
    co_await ScaleTo(startScale);
}

Routine SocialPopup::AnimatedHide() {
    co_await ScaleTo(Vec3(0));
    // The popup leaves the stack first, so that WhenClosed can open the next menu without it.
    NMenuManager::Manager->PopMenu();
    WhenClosed();
}

void MenuFacebookPopup::WhenClosed() {
    NMenuManager& menus = *NMenuManager::Manager;
    GameData::HitHighscore ? menus.DisplayMenuHighScore(false) : menus.OnDeathMenuShow(false);
}
