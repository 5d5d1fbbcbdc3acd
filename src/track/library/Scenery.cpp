/*
 * Moves cars across a cell and places clouds over it, both made of objects drawn from the pool.
 * `OnConstruct` binds a set of cars to a cell and spreads them over the crossing, `OnUpdate`
 * carries them on, and `Release` hands them back. Clouds are not tracked here: whoever calls
 * `SpawnCloud` holds the result.
 */
#include "core/GameConstants.h"
#include "core/PoolingManager.h"
#include "platform/base/Clock.h"
#include "platform/math/Random.h"
#include "platform/math/RandomChoice.h"
#include "platform/scene/Schema.h"
#include "track/library/CarSceneryObjectManager.h"
#include "track/library/Clouds.h"
#include "track/stCell.h"

REGISTER_COMPONENT(CarSceneryObjectManager);
REGISTER_COMPONENT(Clouds);

void CarSceneryObjectManager::Describe(Schema& schema) {
    FIELD(CarMeshPrefab);
}

void CarSceneryObjectManager::OnConstruct(int count, std::shared_ptr<const stCell> cell) {
    constexpr float kSpeed = 0.3f;
    // Cars from an earlier call go back first, or the new ones would be added to them.
    Release();
    // The cell has to be set before the heading is worked out, because `CrossesAlongX` reads it.
    CurrentCell = std::move(cell);
    const Quat heading = FromEuler(0, CrossesAlongX() ? 270 : 180, 0);
    for (int i = 0; i < count; ++i) {
        // Four cars start at 0, 0.25, 0.5 and 0.75. A count of zero never reaches this division.
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        m_CarMeshes.push_back({PoolingManager::Create(CarMeshPrefab, Vec3(0), heading), kSpeed, progress});
    }
    // The cars were created at the origin; this puts them in their places at once.
    OnUpdate();
}

void CarSceneryObjectManager::OnUpdate() {
    for (CarSceneryObject& car : m_CarMeshes) {
        car.Timer += car.Speed * Clock::DeltaTime();
        SetCarPosition(car);
        if (car.Timer >= 1) car.Timer = 0;
    }
}

void CarSceneryObjectManager::Release() {
    // The list is emptied as it is read, so a second call finds no car to recycle twice.
    for (const CarSceneryObject& car : std::exchange(m_CarMeshes, {})) PoolingManager::Recycle(car.Mesh);
}

bool CarSceneryObjectManager::CrossesAlongX() const {
    return CurrentCell->CellDirection == enCellDir::North || CurrentCell->CellDirection == enCellDir::South;
}

void CarSceneryObjectManager::SetCarPosition(const CarSceneryObject& car) const {
    const Vec3 way = (CrossesAlongX() ? Axis::Right : Axis::Forward) * GameConstants::CellSpacing;
    // Progress 0 is half a cell before the centre, 0.5 the centre and 1 half a cell beyond it.
    car.Mesh->transform()->SetPosition(CurrentCell->CellPosition + way * (car.Timer - 0.5f));
}

void Clouds::Describe(Schema& schema) {
    FIELD(CloudObjects);
}

std::shared_ptr<DWManagedGameObject> Clouds::SpawnCloud(Vec3 position, Quat rotation, int posInGrid) {
    constexpr float kSpacing = 17.5f;
    constexpr float kScatter = 2.5f;
    constexpr float kLowest = 24;
    constexpr float kHighest = 29;
    // Square 5 gives column 1 and row 0, so the cloud moves 17.5 along x and stays put along z;
    // square 4 is the centre.
    position += Vec3(posInGrid % 3 - 1, 0, posInGrid / 3 - 1) * kSpacing;
    // Neighbouring squares stay at least 12.5 apart, even if both clouds scatter towards each
    // other.
    position.x += Random::Range(-kScatter, kScatter);
    position.z += Random::Range(-kScatter, kScatter);
    position.y += Random::Range(kLowest, kHighest);
    return PoolingManager::Create(AnyOf(CloudObjects), position, rotation);
}
