/*
 * Slides two anchors in from above and below while the background fades in, and reverses this
 * before the screen leaves the menu stack. PutAway sets the hidden state at once and Slide
 * animates to either state, so Show needs them in that order. The back button starts AnimatedHide,
 * which pops the menu when the slide is over.
 */
#include "services/library/menus/MenuGetJar.h"

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/widgets/ButtonEventHandler.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"

namespace {

/// Of the top anchor; the bottom one goes the other way.
const Vec3 kAway(0, 100, 0);

}  // namespace

REGISTER_COMPONENT(MenuGetJar);

void MenuGetJar::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(BackButton);
    FIELD(CurrentCoinsLabel);
    FIELD(CurrentGemsLabel);
    FIELD(BackgroundSprite);
    FIELD(TopAnchorOffsetObject);
    FIELD(BottomAnchorOffsetObject);
}

void MenuGetJar::Show() {
    IMenu::Show();
    PutAway();
    Slide(true);
    UpdateCoins();
}

void MenuGetJar::Hide() {
    IMenu::Hide();
    PutAway();
}

void MenuGetJar::BackButtonOnClick() {
    // A second press during the slide would otherwise start another routine and pop one more menu.
    if (m_Hiding.IsRunning()) return;
    m_Hiding = StartRoutine(AnimatedHide());
    GameAudioController::PlayMenuBack();
}

// The labels keep the amounts read here, so call this again after the balance changes.
void MenuGetJar::UpdateCoins() {
    CurrentCoinsLabel->text = Numbers::Grouped(PlayerData::Coins());
    CurrentGemsLabel->text = Numbers::Grouped(PlayerData::Gems());
}

void MenuGetJar::BeforeFirstFrame() {
    BackButton->onTouchUpInside.emplace_back([this](ButtonEventHandler&) { BackButtonOnClick(); });
}

void MenuGetJar::PutAway() {
    TopAnchorOffsetObject->SetLocalPosition(kAway);
    BottomAnchorOffsetObject->SetLocalPosition(-kAway);
    BackgroundSprite->color = Colors::White.WithAlpha(0);
}

void MenuGetJar::Slide(bool in) {
    // The anchors mirror each other: sliding out takes the top one to 100 and the bottom one to
    // -100, and sliding in brings both to 0.
    const Vec3 offset = in ? Vec3(0) : kAway;
    ui::TweenPosition(*TopAnchorOffsetObject, TWEEN_POSITION_TIME, offset);
    ui::TweenPosition(*BottomAnchorOffsetObject, TWEEN_POSITION_TIME, -offset);
    ui::TweenColor(BackgroundSprite->Object(), TWEEN_COLOR_TIME, Colors::White.WithAlpha(in ? 1 : 0));
}

Routine MenuGetJar::AnimatedHide() {
    Slide(false);
    // Waits for the position tween alone; popping the menu sooner would cut the slide short.
    co_await WaitSeconds(TWEEN_POSITION_TIME);
    NMenuManager::Manager->PopMenu();
}
