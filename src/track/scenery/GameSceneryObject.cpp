/*
 * Moves scenery along or across its cell by the runner's progress, and spins it by elapsed time.
 * SetCell puts moving scenery at its start; after that it moves only in frames when the runner is
 * in that same cell.
 */
#include "track/scenery/GameSceneryObject.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "platform/animation/Animation.h"
#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "track/stCell.h"

REGISTER_COMPONENT(GameSceneryObject);

void GameSceneryObject::Describe(Schema& schema) {
    FIELD(IsMoving);
    FIELD(IsOnCrossroad);
    FIELD(OffsetMultiplier);
    FIELD(PositionOffset);
    FIELD(Rotation);
    FIELD(AnimationToPlayOnStart);
    FIELD(AnimationToPlayOnActivate);
}

void GameSceneryObject::SetCell(std::weak_ptr<stCell> cell) {
    CurrentCell = std::move(cell);
    if (IsMoving) UpdatePositionForTime(0);
}

void GameSceneryObject::BeforeFirstFrame() {
    Play(AnimationToPlayOnStart);
}

void GameSceneryObject::EveryFrame() {
    // An expired CurrentCell locks to null and would equal an empty PlayerCurrentCell, so that one
    // is tested first.
    if (IsMoving && GameData::PlayerCurrentCell && CurrentCell.lock() == GameData::PlayerCurrentCell) {
        Play(AnimationToPlayOnActivate);
        UpdatePositionForTime(GameData::PlayerTimer);
    }
    if (Rotation != 0) Object().Rotate(Axis::Right * Rotation * Clock::DeltaTime());
}

void GameSceneryObject::UpdatePositionForTime(float progress) {
    const std::shared_ptr<stCell> cell = CurrentCell.lock();
    if (!cell) return;
    Vec3 way = TurnedTo(cell->CellDirection, Axis::Forward);
    // For a north cell this turns (0, 0, 1) into (1, 0, 0).
    if (IsOnCrossroad) std::swap(way.x, way.z);
    // With a multiplier of 1, progress 0 gives half a spacing ahead, 0.5 the middle and 1 half a
    // spacing behind. PositionOffset is then added without being turned.
    const float distance = (0.5f - progress) * GameConstants::CellSpacing * OffsetMultiplier;
    Object().SetPosition(cell->CellPosition + way * distance + PositionOffset);
}

void GameSceneryObject::Play(const std::string& clip) {
    if (clip.empty()) return;
    if (auto* clips = Object().Get<Animation>()) clips->Play(clip);
}
