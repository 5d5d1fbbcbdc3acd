/*
 * Places, spins and parks a pooled coin, and switches its meshes with the coin multiplier.
 * Activate fixes the offset from the parent and the spin phase, which UpdateCoin then applies.
 */
#include "track/coins/Coin.h"

#include "core/GameData.h"
#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(CoinCheck);

namespace {

constexpr float kDegreesBetweenCoins = 20;
constexpr float kHalfPairWidth = 0.25f;
const Vec3 kParked(0, -10000, 0);
const Vec3 kOutOfReach(0, 100000, 0);

}  // namespace

void Coin::WhenCreated() {
    m_Look = Object().Get<CoinCheck>();
}

void Coin::Activate(Vec3 position, SceneObject* parent, int spinIndex) {
    Magnetised = false;
    IsActive = true;
    parentObject = parent;
    startPos = glm::any(glm::isnan(position)) ? kOutOfReach : position;
    // A spinIndex of 3 turns the coin by 60 degrees.
    rotationOffsetQuaternion = AngleAxis(kDegreesBetweenCoins * static_cast<float>(spinIndex), Axis::Up);
    // Only the parent's position counts, not its rotation: a parent at (0, 0, 50) and an offset of
    // (1, 0, 2) give (1, 0, 52).
    MoveTo(parent ? parent->Position() + startPos : startPos);
    RefreshLook();
}

void Coin::Deactivate(CoinDestroyReason /*reason*/) {
    Magnetised = false;
    IsActive = false;
    MoveTo(kParked);
}

void Coin::UpdateCoin(Quat spin) {
    Object().SetLocalRotation(spin * rotationOffsetQuaternion);
    // A magnetised coin is left alone, or it would be pulled back to its parent on each step.
    if (parentObject && !Magnetised) MoveTo(parentObject->Position() + startPos);
}

void Coin::CalculateStep() {
    if (!IsActive) return;
    rot += RotationSpeed * Clock::DeltaTime();
    UpdateCoin(AngleAxis(rot, Axis::Up));
}

void Coin::MoveTo(Vec3 position) {
    Position = position;
    Object().SetPosition(position);
}

void Coin::RefreshLook() {
    if (m_Look) m_Look->ChangeCoins();
}

void CoinCheck::Describe(Schema& schema) {
    FIELD(Coin1);
    FIELD(Coin2);
}

void CoinCheck::ChangeCoins() {
    // Any multiplier but 2 shows the single coin in the middle.
    const bool doubled = GameData::CoinMultiplier == 2;
    Coin1->SetActive(true);
    Coin1->SetLocalPosition({doubled ? -kHalfPairWidth : 0, 0, 0});
    Coin2->SetActive(doubled);
    Coin2->SetLocalPosition({kHalfPairWidth, 0, 0});
}
