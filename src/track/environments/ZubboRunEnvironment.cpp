/*
 * Turns the place the track is in into templates of cell models. `Create` has the stretches make
 * their records, and until it has run the getters find nothing to hand out. Most getters then read
 * `GameData::CurrentSubTheme`, find the stretch for it through `SubTheme` and resolve one of its
 * records to a template, so the current sub-theme must be right before they are asked. The
 * obstacle pack has a life of its own: it is read on first use and kept until
 * `ReleaseObstaclePack` succeeds.
 */
#include "track/environments/ZubboRunEnvironment.h"

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/math/RandomChoice.h"
#include "platform/render/Sky.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Schema.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/environments/ZubboRunSubTheme.h"
#include "track/obstacles/NurlaRunObstacles.h"

REGISTER_COMPONENT(ZubboRunEnvironment);

namespace {

using Asset = SubThemeAssets::Asset;

SceneObject* TemplateOf(Asset asset) {
    return asset ? asset->ObjectData() : nullptr;
}

// An empty list yields a null record, which `TemplateOf` passes on as no template.
SceneObject* DrawFrom(const std::vector<Asset>& assets) {
    return TemplateOf(AnyOr(assets, nullptr));
}

/// None for a sub-theme that has no stretch of its own.
std::optional<Asset> TransitionInto(enCellSubTheme subTheme, const SubThemeAssets& from) {
    // An empty optional and a null record mean different things: the first that the sub-theme has
    // no route of its own, the second that the route's tile is left out.
    switch (subTheme) {
        case enCellSubTheme::InnerCity: return from.TransitionInner;
        case enCellSubTheme::OuterCity: return from.TransitionOuter;
        case enCellSubTheme::Park: return from.TransitionPark;
        case enCellSubTheme::Tunnel: return from.TransitionTunnel;
        default: return std::nullopt;
    }
}

Asset TunnelExitInto(enCellTheme theme, const SubThemeAssets& tunnel) {
    switch (theme) {
        case enCellTheme::City: return tunnel.TransitionThemeCity;
        case enCellTheme::Suburbs: return tunnel.TransitionThemeSuburbs;
        case enCellTheme::Park: return tunnel.TransitionThemePark;
        case enCellTheme::Subway: return tunnel.TransitionThemeSubway;
        // Any other theme leaves the tunnel by the tile that leads into the inner stretch.
        default: return tunnel.TransitionInner;
    }
}

}  // namespace

void ZubboRunEnvironments::Describe(Schema& schema) {
    FIELD(Inner);
    FIELD(Outer);
    FIELD(Park);
    FIELD(Tunnel);
}

void ZubboRunEnvironment::Describe(Schema& schema) {
    FIELD(isUnlocked);
    FIELD(theme);
    FIELD(availableTransitions);
    FIELD(transitionChance);
    FIELD(skybox);
    FIELD(obstaclePack);
    FIELD(Environments);
    FIELD(models);
    FIELD(obstacleModels);
}

NurlaRunObstacles* ZubboRunEnvironment::ObstaclePack() const {
    // Only a successful read is kept, so after a failed one the next call reads and logs again.
    if (!m_ObstaclePack && !obstaclePack.empty()) {
        const SceneObject* holder = Scene::LoadTemplate(obstaclePack);
        m_ObstaclePack = holder ? holder->Get<NurlaRunObstacles>() : nullptr;
        if (!m_ObstaclePack) Log::Error("{}: {} holds no obstacle pack", Object().Name(), obstaclePack);
    }
    return m_ObstaclePack;
}

bool ZubboRunEnvironment::ReleaseObstaclePack() {
    if (!m_ObstaclePack) return true;
    bool isReleased = true;
    // `Forget` stands first in the condition so that it runs for every type, even after one has
    // been refused.
    for (QNObstacleType type : EnumValues<QNObstacleType>())
        isReleased = PoolingManager::Forget(m_ObstaclePack->TemplateOf(type)) && isReleased;
    // The pack stays in place here, so a later call can go through the types again and finish. The
    // template may go only after its pools, which are looked up through the pack.
    if (!isReleased) return false;
    Scene::ForgetTemplate(obstaclePack);
    m_ObstaclePack = nullptr;
    return true;
}

void ZubboRunEnvironment::Create() {
    for (ZubboRunSubTheme* stretch : Environments.All()) {
        if (stretch) stretch->Initialize(theme);
    }
}

void ZubboRunEnvironment::ForgetAssets() {
    for (ZubboRunSubTheme* stretch : Environments.All()) {
        if (stretch) stretch->ForgetAssets();
    }
}

ZubboRunSubTheme& ZubboRunEnvironment::SubTheme(enCellSubTheme subTheme) const {
    if (subTheme == enCellSubTheme::OuterCity && Environments.Outer) return *Environments.Outer;
    if (subTheme == enCellSubTheme::Park && Environments.Park) return *Environments.Park;
    if (subTheme == enCellSubTheme::Tunnel && Environments.Tunnel) return *Environments.Tunnel;
    return *Environments.Inner;
}

SceneObject* ZubboRunEnvironment::GetHome() const {
    return TemplateOf(Environments.Inner->Home);
}

SceneObject* ZubboRunEnvironment::GetStartTile() const {
    return TemplateOf(Environments.Inner->Start);
}

SceneObject* ZubboRunEnvironment::GetResurect() const {
    return TemplateOf(SubTheme(GameData::CurrentSubTheme).Resurect);
}

SceneObject* ZubboRunEnvironment::GetRandomRunATile() const {
    return DrawFrom(SubTheme(GameData::CurrentSubTheme).RunATiles);
}

SceneObject* ZubboRunEnvironment::GetRandomRunBTile() const {
    // In a tunnel the RunB cells look like RunA cells, whatever the stretch lists for them.
    if (GameData::CurrentSubTheme == enCellSubTheme::Tunnel) return GetRandomRunATile();
    return DrawFrom(SubTheme(GameData::CurrentSubTheme).RunBTiles);
}

// An empty list falls back to a RunA tile here, whereas `GetRandomRunBTile` then gives none.
SceneObject* ZubboRunEnvironment::GetRandomRunCTile() const {
    const std::vector<Asset>& tiles = SubTheme(GameData::CurrentSubTheme).RunCTiles;
    return tiles.empty() ? GetRandomRunATile() : DrawFrom(tiles);
}

// `newTheme` counts only when a tunnel is left, and `newSubTheme` only when another stretch is.
// Going from the inner city to the park, for instance, takes `TransitionPark` of the inner stretch
// and ignores the theme.
SceneObject* ZubboRunEnvironment::GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const {
    const enCellSubTheme leaving = GameData::CurrentSubTheme;
    const ZubboRunSubTheme& stretch = SubTheme(leaving);
    if (leaving == enCellSubTheme::Tunnel) return TemplateOf(TunnelExitInto(newTheme, stretch));
    const std::optional<Asset> intoItself = TransitionInto(leaving, stretch);
    if (!intoItself) return DrawFrom(stretch.RunATiles);
    // The stretch's own tile steps in only when the new sub-theme has no route. A route whose tile
    // is left out still gives null.
    return TemplateOf(TransitionInto(newSubTheme, stretch).value_or(*intoItself));
}
