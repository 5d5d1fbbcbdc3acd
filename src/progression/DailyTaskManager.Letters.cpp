/*
 * Puts the next letter of the day's word on the track, takes it away again, and counts the letters
 * that the player collects. m_WordLetterIndex is both the number collected and the position of the
 * next one. The last letter completes the word, which advances the streak and turns the letters
 * off until the streak check in DrawWord allows them again.
 */
#include "progression/DailyTaskManager.h"

#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/storage/Preferences.h"
#include "progression/Mission.h"
#include "progression/ScreenLinks.h"
#include "progression/ZRMissionManager.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "track/pickups/LetterMaterial.h"
#include "track/pickups/PowerUpObject.h"
#include "track/stCell.h"

namespace {

/// Degrees about the vertical axis.
float Heading(enCellDir direction) {
    switch (direction) {
        case enCellDir::East: return 90;
        case enCellDir::South: return 180;
        case enCellDir::West: return 270;
        default: return 0;
    }
}

void ShowLetter(const SceneObject& pickup, char letter) {
    const auto* holder = pickup.GetInChildren<LetterMaterial>();
    TexturePtr picture = Texture::Load(std::string("Letters/") + letter);
    // If the holder, its material or the picture is missing, the pickup keeps the look it had.
    if (holder && holder->letterMat && picture) holder->letterMat->texture = std::move(picture);
}

}  // namespace

void DailyTaskManager::SpawnLetter(stCell& cell, Vec3 position) {
    GamePlayer& runner = *GamePlayer::m_GamePlayer;
    // One letter at a time. IsWordDone also guards the index into the word below.
    if (runner.thisDailyLetter || LetterObject || IsWordDone()) return;
    LetterObject = PoolingManager::Create(LetterPrefab, position, FromEuler(0, Heading(cell.CellDirection), 0));
    LetterObject->transform()->SetLocalScale(Vec3(1));
    ShowLetter(*LetterObject->gameObject(), m_CurrentWord[m_WordLetterIndex]);

    // The runner and the cell share one pickup object; KillLetter finds it again through the cells
    // by its type.
    runner.thisDailyLetter = std::make_shared<PowerUpObject>(LetterObject, PowerUpType::DailyTaskLetter);
    cell.PowerUps.push_back(runner.thisDailyLetter);
}

void DailyTaskManager::KillLetter() {
    // Clears the pointer and tests its old value in one step, so a second call does nothing.
    if (!std::exchange(LetterObject, nullptr)) return;
    csNurlaRun::Instance->SpawnedDailyLetter = false;
    for (const std::shared_ptr<stCell>& cell : csNurlaRun::Instance->m_cells) {
        std::erase_if(cell->PowerUps, [](const std::shared_ptr<PowerUpObject>& pickup) {
            if (pickup->type != PowerUpType::DailyTaskLetter) return false;
            // Released while it is being erased: the test runs once for each pickup, so none is
            // released twice.
            pickup->Release();
            return true;
        });
    }
}

void DailyTaskManager::AwardLetter() {
    if (IsWordDone()) return;
    m_WordDirty = true;
    // In "run", the third letter takes the index from 2 to 3, the word's length, and so completes
    // it.
    ++m_WordLetterIndex;
    // Announced before CompleteWord, which empties the word.
    ScreenLinks::AnnounceLetter();
    if (IsWordDone()) CompleteWord();
    GamePlayer::m_GamePlayer->dailyLetterTimePlayed = 0;
}

void DailyTaskManager::CompleteWord() {
    PlayerData::SetDailyWordsCompleted(PlayerData::DailyWordsCompleted() + 1);
    ZRMissionManager::Manager->UpdateMission(ZRMissionType::CompleteDailyWords);
    // The empty word makes the next CheckForWordReset draw another. CurrentDay is raised below
    // before that happens, so the streak check finds today's word done and keeps the new word's
    // letters off.
    m_CurrentWord.clear();
    SpawningLetters = false;
    DateOfMostRecentTaskComplete = DateTime::Now();
    ++CurrentDay;
    Analytics::LogEvent("daily_word", "completed", "Day_" + std::to_string(CurrentDay));
    ScreenLinks::DiscardWordRows();
    Save();
}

void DailyTaskManager::ResetMission() {
    ResetWord();
    GamePlayer::m_GamePlayer->ResetPlayerData();
    Mission::CompletedAMission = false;
    // Not the placeholder: its goal is 0, which a progress of 0 would complete.
    for (int index = Mission::DefaultMission + 1; index < Mission::MissionCount; ++index) {
        Mission::OneStarMissions[index].SetProgress(0);
    }
    // ResetWord has already saved the old claimed flag under this key, so it is overwritten here.
    Preferences::SetInt(Mission::ClaimedKey, 0);
    Mission& task = Mission::OneStarMissions.at(Mission::CurrentMissionA);
    task.SetIsComplete(false);
    task.IsClaimed = false;
}
