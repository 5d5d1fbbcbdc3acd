/*
 * Switches a menu's panel together with the advert banner, and keeps a layout clear of that
 * banner. Show and Hide set both at once, while OnUpdate checks in each call whether the banner is
 * showing and adjusts the spacer strips to match. Show and Hide need a Panel; IsPanelShowing and
 * OnUpdate accept none.
 */
#include "menus/IMenu.h"

#include "core/GameAudioController.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuOptions.h"
#include "platform/base/Log.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Rect.h"
#include "run/csNurlaRun.h"
#include "services/PluginInterface.h"

using namespace Menus;

void IMenu::Describe(Schema& schema) {
    FIELD(showBanner);
    FIELD(bannerPosition);
    FIELD(ShouldPlayMusic);
    FIELD(Panel);
    FIELD(BannerTop);
    FIELD(BannerBottom);
    FIELD(RequiresAudioFilter);
    FIELD(RequiresShadowBackground);
    FIELD(RequiresPaintSplat);
    FIELD(IPadCurrentCoinsOffset);
    OPERATION(Show);
    OPERATION(Hide);
    OPERATION(OnBackButtonPressed);
}

void IMenu::Show() {
    MVBanner& banner = PluginInterface::AdsInstance()->Banner();
    if (showBanner) {
        banner.Show(bannerPosition == BannerPosition::Top ? AdvertPosition::Top : AdvertPosition::Bottom);
    } else {
        banner.Hide();
    }
    Panel->SetActive(true);
}

void IMenu::Hide() {
    PluginInterface::AdsInstance()->Banner().Hide();
    Panel->SetActive(false);
}

void IMenu::OnUpdate() {
    if (!IsOnScreen(Panel) || (!BannerTop && !BannerBottom)) return;
    ui::Rect* spacer = nullptr;
    // The spacer stays null when no banner shows or when the strip on the banner's side was left
    // out.
    if (IsBannerShowing()) spacer = bannerPosition == BannerPosition::Top ? BannerTop : BannerBottom;
    if (spacer) spacer->size.y = csNurlaRun::PaddedBannerHeight();
    // At most one strip stays on. A missing strip equals a null spacer here, which does no harm
    // because SetShown ignores null.
    SetShown(BannerTop, spacer == BannerTop);
    SetShown(BannerBottom, spacer == BannerBottom);
}

void IMenu::OnBackButtonPressed() {
    GameAudioController::PlayMenuBack();
    NMenuManager& manager = Manager();
    // The settings menu is recognised by its panel and is hidden through its own call instead of
    // being popped.
    if (Panel == manager.m_MenuSettings->Panel) {
        manager.HideSettingsMenu();
    } else {
        manager.PopMenu();
    }
    PluginInterface::AdsInstance()->Banner().Hide();
    Log::Warning("IMenu: OnBackButtonPressed Not Implemented!!!");
}

bool IMenu::IsPanelShowing() const {
    return Panel && Panel->IsActive();
}
