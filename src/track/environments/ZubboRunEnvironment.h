#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/scene/Component.h"
#include "track/level/QNSegment.h"

class NurlaRunObstacles;
class ZubboRunSubTheme;
struct Sky;

/// The four stretches of an environment. Any may be left out.
struct ZubboRunEnvironments {
    void Describe(Schema& schema);
    std::array<ZubboRunSubTheme*, 4> All() const { return {Inner, Outer, Park, Tunnel}; }

    Ref<ZubboRunSubTheme> Inner, Outer, Park, Tunnel;
};

/// Data asset: one of the eight places that the track runs through, with the segments that the level data gives it.
class ZubboRunEnvironment : public Component, public SegmentLists {
public:
    void Describe(Schema& schema) override;

    /// Registers its tiles' templates with `KelvoEnvironmentManager`.
    void Create();
    void ForgetAssets();
    /// Forgets its segments.
    void Reset() { static_cast<SegmentLists&>(*this) = {}; }

    /// The inner city stands in for any sub-theme that has no models of its own.
    ZubboRunSubTheme& SubTheme(enCellSubTheme subTheme) const;

    // The templates of cell models, for the sub-theme that the track is in. None when there is no such tile.
    SceneObject* GetHome() const;
    SceneObject* GetStartTile() const;
    SceneObject* GetResurect() const;
    SceneObject* GetRandomRunATile() const;
    SceneObject* GetRandomRunBTile() const;
    SceneObject* GetRandomRunCTile() const;
    SceneObject* GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const;

    bool isUnlocked = false;
    enCellTheme theme = enCellTheme::City;
    /// Where its tunnels can lead and how likely that is. Entry i is on offer when environment i is unlocked.
    std::vector<enCellTheme> availableTransitions;
    std::vector<float> transitionChance;
    std::shared_ptr<Sky> skybox;
    /// The path of the template that holds the pack, which is read only while the environment is in use or may soon be.
    std::string obstaclePack;
    ZubboRunEnvironments Environments;
    /// What its cell models and its obstacles are made of, read ahead on another thread when they are about to be
    /// needed: a folder, and a model.
    std::string models, obstacleModels;

    /// Reads the pack, unless it is in memory.
    NurlaRunObstacles* ObstaclePack() const;
    bool HasReadObstaclePack() const { return m_ObstaclePack.Get() != nullptr; }
    /// Destroys the pack and the pools of its obstacles; false while an obstacle of it is in use, which keeps it.
    bool ReleaseObstaclePack();

private:
    mutable Ref<NurlaRunObstacles> m_ObstaclePack;
};
