#pragma once

#include <array>
#include <memory>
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
    Ref<NurlaRunObstacles> obstaclePack;
    ZubboRunEnvironments Environments;
    /// The folder of the models that its cell models are made of, read ahead when it is about to be needed.
    std::string models;
};
