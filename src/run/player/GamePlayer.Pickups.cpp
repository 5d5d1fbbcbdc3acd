// The sweep along the stretch covered in a frame, and the coins, cards and letters that it finds.

#include "run/player/GamePlayer.h"

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/helpers/DWUtility.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "metagame/chests/Chest.h"
#include "metagame/chests/ChestManager.h"
#include "platform/animation/Animation.h"
#include "platform/base/Clock.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskManager.h"
#include "run/OptionalObject.h"
#include "run/csNurlaRun.h"
#include "run/player/PlayerPowerups.h"
#include "run/player/Reach.h"
#include "run/props/HelmetController.h"
#include "track/coins/CoinCircleGenerator.h"
#include "track/coins/CoinCurveGenerator.h"
#include "track/coins/GameCoinManager.h"
#include "track/pickups/PowerUpObject.h"
#include "track/stCell.h"

namespace {

using C = GameConstants;

constexpr float kSecondsPerSlice = 0.016f;
const Vec3 kCoinReach(C::CoinPickupDistance, C::CoinPickupDistanceY, C::CoinPickupDistance);
const Vec3 kMagnetReach(C::MagnetDistance);
const Vec3 kRingReach(C::RingCheckDistance, C::RingCheckDistanceY, C::RingCheckDistanceZ);
const Vec3 kTutorialCardReach(0.05f, 1, 0.25f);
/// Units a second.
constexpr float kMagnetPull = 20;

// The kinds that `ChestManager::AddChest` knows.
constexpr int kStandardChest = 2;
constexpr int kTutorialChest = 4;
/// Any section beyond the quick tutorial's last.
constexpr int kTutorialOver = 5;

// The trail of flying coins keeps its lane for four lines, and moves to the next in three.
constexpr float kSecondsPerCoinLine = 0.125f;
constexpr int kCoinsPerLine = 2;
constexpr int kStraightLines = 4;
constexpr int kLinesPerWeave = 7;
constexpr float kWeaveStep = 0.5f;

std::array<std::shared_ptr<stCell>, 3> CellsAroundRunner() {
    const std::shared_ptr<stCell>& cell = GameData::PlayerCurrentCell;
    return {cell->Previous(), cell, cell->GetNextCell()};
}

}  // namespace

void GamePlayer::UpdateCollisions() {
    const Vec3 current = PlayerTransform->Position();
    const Vec3 previous = std::exchange(m_PreviousPositionForCoinCalc, current).value_or(current);
    const int slices = std::max(DWUtility::RoundFloatToInt(Clock::DeltaTime() / kSecondsPerSlice), 1);
    // A portal ends the sweep: the rest of it lies on a track that has gone.
    for (int slice = 0; slice < slices && m_PreviousPositionForCoinCalc; ++slice) {
        const Vec3 point = Lerp(previous, current, static_cast<float>(slice) / static_cast<float>(slices));
        UpdateCoins(point);
        UpdateCoinRings(point);
        CheckCollectable(point);
        CheckDailyLetter(point);
        playerPowerups->UpdatePowerUpCollisions(point);
        CalculateForwardCollisionForPosition(point);
    }
    playerPowerups->UpdatePowerups(Clock::DeltaTime());
    if (helmetController && helmetController->UpdateHelmet(Clock::DeltaTime())) HideHoverboard();
    UpdateDistance();
}

void GamePlayer::UpdateCoins(Vec3 point) {
    for (const std::shared_ptr<stCell>& cell : CellsAroundRunner()) CheckCoins(point, cell.get());
}

void GamePlayer::CheckCoins(Vec3 point, stCell* cell) {
    if (cell && currentPlayerState != PlayerState::Flying) CollectCoins(point, cell->m_Coins);
}

void GamePlayer::CheckFlyingCoins(Vec3 point, stCell* cell) {
    if (cell) CollectCoins(point, cell->m_FlyingCoins);
}

void GamePlayer::CollectCoins(Vec3 point, std::vector<Ref<Coin>>& coins) {
    const bool magnetOn = GameData::MagnetTimeRemaining > 0;
    const auto taken = std::erase_if(coins, [&](Coin* coin) {
        if (!coin || !coin->IsActive) return false;
        // Coins below the ground that the runner stands on stay where they are.
        if (WithinReach(point, coin->Position, kCoinReach) && (point.y <= coin->Position.y || !IsOnGround())) {
            PlaceIfSet(CoinParticles, coin->Position);
            CoinManager->CollectCoin(*coin);
            return true;
        }
        if (magnetOn && WithinReach(point, coin->Position, kMagnetReach)) {
            coin->MoveTo(coin->Position + Normalized(point - coin->Position) * kMagnetPull * Clock::DeltaTime());
            coin->Magnetised = true;
        }
        return false;
    });
    if (taken == 0) return;
    RestartIfSet(CoinParticles);
    GameAudioController::PlayCoin(true);
}

void GamePlayer::UpdateCoinRings(Vec3 point) {
    for (const std::shared_ptr<stCell>& cell : CellsAroundRunner()) {
        if (!cell) continue;
        for (const auto& ring : cell->m_CoinCircles) {
            // By size alone, so a ring is also reached from the opposite lane.
            if (!ring || !ring->active || !WithinReach(glm::abs(point), glm::abs(ring->GetRingPos()), kRingReach))
                continue;
            ring->CollectAllCoins(*CoinManager);
            RestartIfSet(CoinParticles);
        }
    }
}

void GamePlayer::CheckCollectable(Vec3 point) {
    std::erase_if(TutorialCards, [&](SceneObject* card) {
        if (!card) return true;
        if (!WithinReach(point, card->Position(), kTutorialCardReach)) return false;
        Scene::Destroy(card);
        if (CountChestCard(kTutorialChest)) {
            NMenuManager::Manager->m_MenuPlay->ShowPause();
            LogTutorialMilestone("ChestGet");
        }
        return true;
    });
}

/// A letter just over the border of the next cell is collected a moment later, from there.
void GamePlayer::CheckDailyLetter(Vec3 point) {
    const SceneObject* letter = thisDailyLetter ? thisDailyLetter->Object() : nullptr;
    if (!letter || !WithinReach(point, letter->Position(), kPowerupReach)) return;
    if (std::ranges::count(GameData::PlayerCurrentCell->PowerUps, thisDailyLetter) == 0) return;
    DailyTaskManager::Manager->AwardLetter();
    nurlaRunClass->SpawnedDailyLetter = false;
    GameAudioController::PlayPickupLetter();
    dailyLetterTimePlayed = 0;
    DailyTaskManager::Manager->KillLetter();
    thisDailyLetter = nullptr;
}

void GamePlayer::ChestCardCollected() {
    if (CollectablePopParticle) {
        SceneObject& confetti = Scene::Instantiate(*CollectablePopParticle, *PlayerTransform);
        confetti.SetActive(true);
        StartRoutine(DestroyOncePlayed(&confetti));
    }
    const SceneObject* counter = NMenuManager::Manager->m_MenuPlay->ChavsText->Object().Parent();
    if (auto* clips = counter->Get<Animation>()) {
        clips->Rewind("Pulse");
        clips->Play("Pulse");
    }
    nurlaRunClass->SpawnedChestCard = false;
    CountChestCard(kStandardChest);
}

/// A copy of an effect lasts until its particles have switched themselves off, so that the runner does not gather one
/// for every pick-up of a long run.
Routine GamePlayer::DestroyOncePlayed(Ref<SceneObject> effect) {
    do {
        co_await NextFrame{};
    } while (effect && effect->AnyInChildren<ParticleEffect>(&ParticleEffect::IsPlaying));
    if (effect) Scene::Destroy(effect);
}

/// True when the card completed a chest.
bool GamePlayer::CountChestCard(int chestKind) {
    const int cards = PlayerData::CurrentChestCards() + 1;
    const bool complete = cards >= kCardsPerChest;
    PlayerData::SetCurrentChestCards(complete ? 0 : cards);
    NMenuManager::Manager->UpdateCoinDisplay();
    GameAudioController::PlayChestCardPickup();
    globalTimePlayed = 0;
    if (complete) {
        ChestManager::instance->AddChest(chestKind);
        StartRoutine(ShowNewChestCollected());
    }
    return complete;
}

/// The first chest ends the tutorial.
Routine GamePlayer::ShowNewChestCollected() {
    const Ref<MenuPlay> hud = NMenuManager::Manager->m_MenuPlay;
    ShowNewChestPanel(true);
    if (!PlayerData::CompletedTutorial()) {
        PlayerData::SetCompletedTutorial(true);
        GameData::tutorialSection = kTutorialOver;
        nurlaRunClass->IsInvincible = false;
    }
    co_await GameData::waitFor3Seconds;

    const auto& held = ChestManager::instance->curChests;
    std::size_t slot = 0;
    for (ui::Image* icon : {hud->Chest1.Get(), hud->Chest2.Get(), hud->Chest3.Get()}) {
        const bool filled = slot < held.size();
        if (icon) icon->Object().SetActive(filled);
        if (icon && filled) icon->sprite = held[slot]->thisChest;
        ++slot;
    }
    co_await GameData::waitFor1Second;
    ShowNewChestPanel(false);
}

void GamePlayer::ShowNewChestPanel(bool shown) {
    if (const auto& panel = NMenuManager::Manager->m_MenuPlay->NewChestCollected) panel->Object().SetActive(shown);
}

/// Lays the next line of the flying coins' trail, when it is due.
void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    timeSinceLastCoin += Clock::DeltaTime();
    if (firstCoins && timeSinceLastCoin <= kSecondsPerCoinLine) return;
    timeSinceLastCoin = 0;
    const std::shared_ptr<stCell>& cell = GameData::PlayerCurrentCell;
    if (!cell || !cell->TileDefinition) return;

    Vec3 offset = fromDeathRocket ? Vec3(0, 0.5f, 50) : Vec3(0, 0.4f, 40);
    if (std::exchange(firstCoins, true)) {
        SteerCoinTrail();
        offset.z += zOffset;
    } else if (++thiscoinspawnindex == kLinesPerWeave - 1) {
        thiscoinspawnindex = 0;
        xPos = static_cast<float>(Random::Range(-1, 2)) * C::TiltRange;
    }
    const Vec3 position(xPos, GameData::PlayerPosition.y + offset.y, GameData::PlayerPosition.z + offset.z);
    // The lines are counted from the straight track ahead, two cells on.
    const std::shared_ptr<stCell> from = GameData::PlayerTimer > 0.5f ? cell->NeighbourN.lock() : cell;
    if (from) CoinCurveGenerator::GenerateCurve(position, *from, *CoinManager, kCoinsPerLine);
}

/// From an outer lane to the middle, and from the middle to either side.
void GamePlayer::SteerCoinTrail() {
    const int line = thiscoinspawnindex;
    thiscoinspawnindex = line < kLinesPerWeave - 1 ? line + 1 : 0;
    if (line < kStraightLines) return;

    // How many steps from the middle a trail lies at this line, when it is on its way out and on its way in.
    const auto outward = static_cast<float>(std::min(line, kLinesPerWeave - 1) - kStraightLines);
    const float inward = C::TiltRange / kWeaveStep - outward;
    const float steps = std::abs(xPos) / kWeaveStep;
    if (steps == outward) {
        const float side = xPos != 0 ? xPos : static_cast<float>(Random::Range(0, 2) == 0 ? 1 : -1);
        xPos += std::copysign(kWeaveStep, side);
    } else if (steps == inward) {
        xPos -= std::copysign(kWeaveStep, xPos);
    }
}

void GamePlayer::UpdateDistance() {
    std::shared_ptr<stCell>& cell = GameData::PlayerCurrentCell;
    if (GameData::PlayerTimer >= 1) {
        m_HasTurned = false;
        GameData::AddDistanceToRun(C::DistancePerTile);
        GameData::PlayerTimer = 0;
        if (cell->RezUsedOnCell) {
            ++GameData::ResurrectionsThisRun;
            OnUsedResurrection();
        }
        cell = cell->GetNextCell();
    }
    if (cell) {
        cell->Visited = true;
    } else {
        cell = nurlaRunClass->m_cells.at(0);
        m_PlayerDirection = enCellDir::North;
        ResetProbes();
    }
}
