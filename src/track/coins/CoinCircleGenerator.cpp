/*
 * Builds a ring of coins that opens, turns and, when collected, closes on its centre before
 * paying. OnStart hangs the coins on a holder object, and OnUpdate eases the radius towards
 * moveTarget. CollectAllCoins with a manager starts the closing; the overload without one pays
 * after the delay. Release hands back the coins that the ring still holds.
 */
#include "track/coins/CoinCircleGenerator.h"

#include <unordered_set>

#include "core/GameAudioController.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "track/coins/GameCoinManager.h"
#include "track/stCell.h"

namespace {

constexpr float radius = 0.55f;
constexpr float timeTillCollect = 0.5f;
constexpr float kOpeningSpeed = 3;
constexpr float kClosingSpeed = 5;
/// This near to its aim, the radius is as good as there.
constexpr float kSettled = 0.1f;

}  // namespace

void CoinCircleGenerator::OnStart(stCell& cell, GameCoinManager& manager, int amount, Vec3 startPos) {
    m_Cell = &cell;
    m_CoinManager = &manager;
    coinHolder = &Scene::Create("Coin ring");
    coinHolder->SetPosition(startPos);
    for (int i = 0; i < amount; ++i) {
        Coin* coin = manager.SpawnCoin(startPos);
        coin->Object().SetParent(coinHolder);
        coins.emplace_back(coin);
        cell.m_Coins.emplace_back(coin);
    }
    collectTime = 0;
    collected = false;
    active = true;
    moveTarget = radius;
    ringSpeed = kOpeningSpeed;
}

void CoinCircleGenerator::OnUpdate() {
    if (!active) return;
    // Eases rather than steps: with a 0.02 second frame and speed 3, a frame covers 6% of what is
    // left, so 0 goes to 0.033 on the way to 0.55.
    currentMoveAmount = Lerp(currentMoveAmount, moveTarget, Clock::DeltaTime() * ringSpeed);
    coinHolder->Rotate(Axis::Forward);
    if (collected && collectTime > timeTillCollect) return CollectAllCoins();
    if (collected) collectTime += Clock::DeltaTime();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // Angles go by index in the full list, so a coin taken early leaves a gap: of 8 coins,
        // index 2 stays at 90 degrees.
        if (Holds(coins[i])) MoveAtAngle(*coins[i], 360.f * static_cast<float>(i) / static_cast<float>(coins.size()));
    }
}

/// A coin that was collected on its own may be in use elsewhere by now.
bool CoinCircleGenerator::Holds(const Coin* coin) const {
    return coin && coin->Object().Parent() == coinHolder;
}

void CoinCircleGenerator::MoveAtAngle(Coin& coin, float degrees) const {
    if (std::abs(currentMoveAmount - moveTarget) > kSettled) {
        const float angle = glm::radians(degrees);
        coin.Object().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * currentMoveAmount);
    }
    // Needed even when the radius has settled, because the holder still turns and can be moved,
    // and Position is a separate copy.
    coin.UpdatePosition(coin.Object().Position());
}

Vec3 CoinCircleGenerator::GetRingPos() const {
    return coinHolder ? coinHolder->Position() : Vec3(0, 1000, 0);
}

void CoinCircleGenerator::CollectAllCoins(GameCoinManager& manager) {
    if (collected) return;
    m_CoinManager = &manager;
    moveTarget = 0;
    collected = true;
    ringSpeed = kClosingSpeed;
}

void CoinCircleGenerator::CollectAllCoins() {
    std::unordered_set<const Coin*> paid;
    for (Coin* coin : coins) {
        if (!Holds(coin)) continue;
        paid.insert(coin);
        m_CoinManager->CollectCoin(*coin);
        if (coin == coins.back()) GameAudioController::PlayCoin(false);
    }
    // In one pass, however many coins the cell holds.
    if (!paid.empty()) std::erase_if(m_Cell->m_Coins, [&](const Coin* coin) { return paid.contains(coin); });
    active = false;
}

void CoinCircleGenerator::MoveBy(Vec3 shift) {
    // The coins follow as children; while the ring is active, their Position catches up at the
    // next OnUpdate.
    if (coinHolder) coinHolder->SetPosition(coinHolder->Position() + shift);
}

void CoinCircleGenerator::Release() {
    for (Coin* coin : coins) {
        // Must precede Destroy, so that no coin of the pool is still a child of the holder when it
        // goes.
        if (Holds(coin)) coin->Object().SetParent(&m_CoinManager->Object());
    }
    Scene::Destroy(std::exchange(coinHolder, nullptr).Get());
    active = false;
}
