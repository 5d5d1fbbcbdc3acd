#pragma once

#include <string>

#include "editor/model/RECoinSetData.h"
#include "track/level/LevelEnums.h"

/// One obstacle on a tile: its kind, how it moves and turns in a run, and the coin sets that ride on it.
class REObstacleData : public REElementData {
public:
    REObstacleData() = default;
    /// The copy carries no coins.
    REObstacleData(const REObstacleData& toCopy) : REElementData(toCopy), m_Values(toCopy.m_Values) {}
    /// The record must name a kind of obstacle.
    explicit REObstacleData(const RERecordReader& record);

    QNObstacleType ObsType() const { return m_Values.type; }
    void SetObsType(QNObstacleType type) { Set(m_Values.type, type, REChange::Type); }
    /// Of the editor's model only; it is written and never read.
    float Scale() const { return m_Values.scale; }
    void SetScale(float scale) { Set(m_Values.scale, scale, REChange::Scale); }

    // The first two of the nodes that it moves between, on the tile, and turns between, as Euler angles.
    Vec3 StartPosition() const { return Node(m_Values.locationNodes, 0); }
    void SetStartPosition(Vec3 position) { SetNode(m_Values.locationNodes, 0, position, REChange::Position); }
    Vec3 EndPosition() const { return Node(m_Values.locationNodes, 1); }
    void SetEndPosition(Vec3 position) { SetNode(m_Values.locationNodes, 1, position, REChange::Position); }
    Vec3 StartRotation() const { return Node(m_Values.rotationNodes, 0); }
    void SetStartRotation(Vec3 angles) { SetNode(m_Values.rotationNodes, 0, angles, REChange::Rotation); }
    Vec3 EndRotation() const { return Node(m_Values.rotationNodes, 1); }
    void SetEndRotation(Vec3 angles) { SetNode(m_Values.rotationNodes, 1, angles, REChange::Rotation); }

    float Speed() const { return m_Values.speed; }
    void SetSpeed(float speed) { Set(m_Values.speed, speed, REChange::Speed); }
    float RotationSpeed() const { return m_Values.rotationSpeed; }
    void SetRotationSpeed(float speed) { Set(m_Values.rotationSpeed, speed, REChange::RotationSpeed); }
    // How near the runner must be for it to move, and to turn.
    float ActivationDistance() const { return m_Values.activation; }
    void SetActivationDistance(float distance) { Set(m_Values.activation, distance, REChange::ActivationDistance); }
    float RotationActivationDistance() const { return m_Values.rotationActivation; }
    void SetRotationActivationDistance(float distance) {
        Set(m_Values.rotationActivation, distance, REChange::RotationActivationDistance);
    }

    ObstacleAnimationType AnimationOverride() const { return m_Values.animation; }
    void SetAnimationOverride(ObstacleAnimationType type) {
        Set(m_Values.animation, type, REChange::AnimationOverride);
    }
    ObstacleHitSound HitSound() const { return m_Values.hitSound; }
    void SetHitSound(ObstacleHitSound sound) { Set(m_Values.hitSound, sound, REChange::HitSound); }
    ObstacleIdleSound IdleSound() const { return m_Values.idleSound; }
    void SetIdleSound(ObstacleIdleSound sound) { Set(m_Values.idleSound, sound, REChange::IdleSound); }

    std::string ConstructJSONString() const;

    REElementList<RECoinSetData> CoinSetData{[this] { OnEdited(); }};
    void CreateNewCoinSet() { CoinSetData.Create(); }
    RECoinSetData& DuplicateCoinSet(const RECoinSetData& src) { return CoinSetData.Create(src); }
    /// A set that the obstacle does not hold changes nothing.
    void RemoveCoinSet(const RECoinSetData& coin) { CoinSetData.Remove(coin); }

private:
    struct Values {
        QNObstacleType type = QNObstacleType::AVOID1;
        /// A file may have fewer than two nodes, or more; they are written back as they were read.
        std::vector<Vec3> locationNodes{Vec3(), Vec3()};
        std::vector<Vec3> rotationNodes{Vec3(), Vec3()};
        float scale = 1;
        float activation = 0;
        float rotationActivation = 0;
        /// No control changes it.
        std::string wrapMode;
        float speed = 1;
        float rotationSpeed = 1;
        ObstacleAnimationType animation = ObstacleAnimationType::HIT_LARGE;
        ObstacleHitSound hitSound = ObstacleHitSound::DEFAULT;
        ObstacleIdleSound idleSound = ObstacleIdleSound::DEFAULT;
    };

    /// The last node stands in for those that the list lacks.
    static Vec3 Node(const std::vector<Vec3>& nodes, std::size_t index);
    void SetNode(std::vector<Vec3>& nodes, std::size_t index, Vec3 value, REChange change);

    Values m_Values;
    /// Coins of the file that belong to no set.
    std::vector<Vec3> m_LooseCoins;
};
