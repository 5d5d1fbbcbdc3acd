/*
 * Leads from a screen of free offers to the coin or gem page of the shop, passing along where the
 * player came from. Show hides the social holders that have served their purpose, and the back key
 * goes through the overlay before it closes the screen.
 */
#include "services/library/menus/MenuFreeCoinGem.h"

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "platform/scene/Schema.h"

namespace {

const std::string kOrigin = "Free Coin Gem";

}  // namespace

REGISTER_COMPONENT(MenuFreeCoinGem);

void MenuFreeCoinGem::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(FacebookHolder);
    FIELD(TwitterHolder);
    FIELD(VideoAdHolder);
    OPERATION(CoinsOnClick);
    OPERATION(GemsOnClick);
    OPERATION(GemCoinsOnClick);
    OPERATION(BackButtonOnClick);
}

void MenuFreeCoinGem::Show() {
    IMenu::Show();
    // Nothing here turns a holder on again, so one that is hidden stays so for this screen object.
    if (PlayerData::FacebookLiked() == 1) FacebookHolder->SetActive(false);
    if (PlayerData::TwitterLiked() == 1) TwitterHolder->SetActive(false);
}

void MenuFreeCoinGem::OnBackButtonPressed() {
    // An open overlay uses up the press; only when there was none to close does the screen itself
    // go.
    if (IsPanelShowing() && !NMenuManager::Manager->CloseOverlay()) BackButtonOnClick();
}

void MenuFreeCoinGem::CoinsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, kOrigin);
}

void MenuFreeCoinGem::GemsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, kOrigin);
}

void MenuFreeCoinGem::BackButtonOnClick() {
    NMenuManager::Manager->PopMenu();
    GameAudioController::PlayMenuForward();
}
