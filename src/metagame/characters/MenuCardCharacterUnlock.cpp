/*
 * Shows the model of a newly unlocked character or board with a sting and a starburst, until a tap
 * pops the screen. The kind and `characterToShow` must be set before Show, which builds the model
 * from them. `GameData::UnlockedSanta` links both ends: while it is set, Show unlocks and saves
 * the character, and the tap skips the shop check.
 */
#include "metagame/characters/MenuCardCharacterUnlock.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "metagame/MenuTime.h"
#include "metagame/characters/CharacterData.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "track/pickups/Tokens.h"

REGISTER_COMPONENT(MenuCardCharacterUnlock);

namespace {

constexpr float kBoardHeight = 0.25f;
constexpr float kModelX = -1;

}  // namespace

void MenuCardCharacterUnlock::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(CharacterBikeManager);
    FIELD(CharacterHolder);
    FIELD(Starburst);
    FIELD(characterToShow);
    OPERATION(TapToContinueOnClick);
}

void MenuCardCharacterUnlock::SetCharacter(TokenType UnlockedCharacterType) {
    // Relies on the board tokens forming one unbroken range of the enum.
    isBike = UnlockedCharacterType >= TokenType::ERICA_BIKE && UnlockedCharacterType <= TokenType::COREY_BIKE;
}

void MenuCardCharacterUnlock::Show() {
    if (GameData::UnlockedSanta) {
        CharacterData::GetDataForType(characterToShow)->Unlock();
        PlayerData::SaveAll();
    }
    IMenu::Show();
    MakeModel();
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic(this));
    Starburst->Get<Animation>()->Play("Start");  // It leads on to "Spin".
}

void MenuCardCharacterUnlock::MakeModel() {
    // The tap leaves the model in place, so the one from an earlier showing is removed here.
    Scene::Destroy(m_PlayerObject);
    CharacterBikeManager->ClearCharacters();
    KelvoCharacterAssetData* record = isBike ? CharacterBikeManager->GetHoverboard(characterToShow)
                                             : CharacterBikeManager->GetCharacter(characterToShow);
    m_PlayerObject = &Menus::SpawnModel(record, CharacterHolder);
    m_PlayerObject->SetLocalPosition({kModelX, isBike ? kBoardHeight : 0, 0});
    m_PlayerObject->Get<Animation>()->Play(isBike ? "SelectScreenIdle" : "IdleStart");
}

void MenuCardCharacterUnlock::TapToContinueOnClick() {
    // Reads and clears the flag in one step; if it stayed set, the next card would unlock its
    // character too.
    const bool afterRun = std::exchange(GameData::UnlockedSanta, false);
    NMenuManager::Manager->PopMenu();
    if (!afterRun) NMenuManager::Manager->CheckShop();
}
