#include "metagame/characters/MenuCardCharacterUnlock.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "metagame/MenuTime.h"
#include "metagame/characters/CharacterData.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "run/props/KelvoCharacterAssetData.h"
#include "track/pickups/Tokens.h"

REGISTER_COMPONENT(MenuCardCharacterUnlock);

namespace {

constexpr float kStingSeconds = 2;
constexpr float kFadeSeconds = 2;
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
    StartRoutine(FadeInMusic());
    Starburst->Get<Animation>()->Play("Start");  // It leads on to "Spin".
}

void MenuCardCharacterUnlock::MakeModel() {
    Scene::Destroy(m_PlayerObject);
    CharacterBikeManager->ClearCharacters();
    KelvoCharacterAssetData* record = isBike ? CharacterBikeManager->GetHoverboard(characterToShow)
                                             : CharacterBikeManager->GetCharacter(characterToShow);
    if (!record) return;
    if (!record->IsLoaded()) record->Load();
    if (!record->ObjectData()) return;
    m_PlayerObject = &Scene::Instantiate(*record->ObjectData(), *CharacterHolder);
    m_PlayerObject->SetLocalPosition({kModelX, isBike ? kBoardHeight : 0, 0});
    m_PlayerObject->Get<Animation>()->Play(isBike ? "SelectScreenIdle" : "IdleStart");
}

void MenuCardCharacterUnlock::TapToContinueOnClick() {
    const bool afterRun = std::exchange(GameData::UnlockedSanta, false);
    NMenuManager::Manager->PopMenu();
    if (!afterRun) NMenuManager::Manager->CheckShop();
}

Routine MenuCardCharacterUnlock::FadeInMusic() {
    for (float waited = UnpausedDelta(); waited < kStingSeconds; waited += UnpausedDelta()) {
        co_await GameData::waitForEndOfFrame;
        if (!IsActiveAndEnabled()) co_return;
    }
    if (AudioManager::MusicMuted) co_return;
    GameAudioController::ResumeMusic();
    for (float volume = 0; volume < 1 && IsActiveAndEnabled(); volume += UnpausedDelta() / kFadeSeconds) {
        GameAudioController::SetVolume(volume);
        co_await GameData::waitForEndOfFrame;
    }
    GameAudioController::SetVolume(1);
}
