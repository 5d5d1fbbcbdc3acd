/*
 * Gives each new track cell its model and, at an area transition, decides which sub-theme and
 * environment the track goes on with. CreateCellModels places ordinary tiles straight from the
 * current environment and leaves a transition to CreateTransition, which draws the destination,
 * places the model and only then switches environment. The choice rests on state shared through
 * GameData and the run, and on changeTheme, which is kept from one transition to the next.
 * EveryFrame drives the gradual building and letting go of environment assets.
 */
#include "track/environments/ZubboRunCreateCellModels.h"

#include <numeric>

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "platform/math/Random.h"
#include "platform/math/RandomChoice.h"
#include "platform/scene/Schema.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/environments/ZubboRunSubTheme.h"
#include "track/level/DWSegmentLoader.h"
#include "track/stCell.h"

REGISTER_COMPONENT(ZubboRunCreateCellModels);

namespace {

/// The runner's tunnel height in an environment that it enters through a tunnel, in the order of `enCellTheme`.
constexpr float kTunnelHeights[]{1.8f, 1.8f, 1.8f, 1.8f, 1.2f, 1.5f, 1.5f, 1.5f};

SceneObject* TemplateFor(enCellType type, const ZubboRunEnvironment& environment) {
    switch (type) {
        case enCellType::StartTile: return environment.GetStartTile();
        case enCellType::RunA: return environment.GetRandomRunATile();
        case enCellType::RunB:
        case enCellType::TutorialEnd: return environment.GetRandomRunBTile();
        case enCellType::RunC: return environment.GetRandomRunCTile();
        case enCellType::Home: return environment.GetHome();
        case enCellType::Resurect: return environment.GetResurect();
        default: return nullptr;
    }
}

void PlaceModel(stCell& cell, SceneObject* tile) {
    if (!tile) return;
    cell.SetCellModel(PoolingManager::Create(tile, cell.CellPosition, FromEuler(0, YawOf(cell.CellDirection), 0)));
}

// The transition cell still has the theme it was made under, so a difference from the current
// theme means that the switch happened at that cell.
bool FollowsChangeOfEnvironment(stCell& cell) {
    const std::shared_ptr<stCell> previous = cell.Previous();
    return previous && previous->CellType == enCellType::AreaTransition &&
           previous->CellTheme != GameData::CurrentTheme;
}

void EnterEnvironment(enCellTheme theme) {
    csNurlaRun& run = *csNurlaRun::Instance;
    GameData::CurrentTheme = theme;
    if (ZubboRunEnvironment* environment = run.EnvironmentOf(theme)) run.SetEnvironment(*environment);
    // Has to follow SetEnvironment, so that the loader is given the environment just set and not
    // the one being left.
    DWSegmentLoader::SetNewEnvironment(run.environment);
    KelvoEnvironmentManager::Instance().LoadEnvironment(theme);
}

/// No tunnel leads to the islands: their share goes to the first entry.
int EntryOf(int draw) {
    return draw == static_cast<int>(enCellTheme::Islands) ? 0 : draw;
}

/// The weight of each draw from the current environment's table; none where it leads nowhere open.
std::vector<float> OpenChances(const std::vector<enCellTheme>& newThemes) {
    const csNurlaRun& run = *csNurlaRun::Instance;
    std::vector<float> chances = run.environment->transitionChance;
    for (int draw = 0; draw < std::ssize(chances); ++draw) {
        const ZubboRunEnvironment* target = run.EnvironmentOf(static_cast<enCellTheme>(EntryOf(draw)));
        // A draw is an enum value and also an index into newThemes, so that list has to be in enum
        // order for the unlock test to concern the theme that is returned. A draw beyond its end
        // gets no weight.
        if (!target || !target->isUnlocked || EntryOf(draw) >= std::ssize(newThemes)) chances[draw] = 0;
    }
    return chances;
}

/// Where the tunnel being entered can lead.
std::vector<enCellTheme> TunnelDestinations() {
    const std::vector<enCellTheme>& themes = csNurlaRun::Instance->environment->availableTransitions;
    const std::vector<float> chances = OpenChances(themes);
    std::vector<enCellTheme> destinations;
    for (int draw = 0; draw < std::ssize(chances); ++draw) {
        // The first theme can be listed twice, through its own draw and that of the islands.
        // PrepareObstacles only asks whether a theme occurs.
        if (chances[draw] > 0) destinations.push_back(themes[EntryOf(draw)]);
    }
    return destinations;
}

}  // namespace

void CountVisit(enCellTheme theme) {
    using P = PlayerData;
    switch (theme) {
        case enCellTheme::City: return P::SetTimesVisitedCity(P::TimesVisitedCity() + 1);
        case enCellTheme::Suburbs: return P::SetTimesVisitedSuburbs(P::TimesVisitedSuburbs() + 1);
        case enCellTheme::Park: return P::SetTimesVisitedPark(P::TimesVisitedPark() + 1);
        case enCellTheme::Subway: return P::SetTimesVisitedSubway(P::TimesVisitedSubway() + 1);
        case enCellTheme::Future: return P::SetTimesVisitedFuture(P::TimesVisitedFuture() + 1);
        case enCellTheme::WildWest: return P::SetTimesVisitedWest(P::TimesVisitedWest() + 1);
        case enCellTheme::Islands: return P::SetTimesVisitedIsland(P::TimesVisitedIsland() + 1);
        case enCellTheme::Arctic: return P::SetTimesVisitedArctic(P::TimesVisitedArctic() + 1);
    }
}

void ZubboRunCreateCellModels::EveryFrame() {
    KelvoEnvironmentManager::Instance().Tidy();
}

void ZubboRunCreateCellModels::CreateCellModels(stCell& cell) {
    csNurlaRun& run = *csNurlaRun::Instance;
    // Done before the template is chosen, so that the new environment opens with its start tile.
    // The planned type is lost: a transition due here does not take place.
    if (FollowsChangeOfEnvironment(cell)) cell.CellType = enCellType::StartTile;
    cell.cellSubTheme = GameData::CurrentSubTheme;
    // An area transition has no template here, so nothing is placed until CreateTransition knows
    // where it leads.
    PlaceModel(cell, TemplateFor(cell.CellType, *run.environment));

    if (cell.CellType == enCellType::AreaTransition) {
        CreateTransition(cell);
        run.ClearUninitilized();
    } else if (cell.CellType == enCellType::TutorialEnd) {
        GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
        run.ClearUninitilized();
    }
}

void ZubboRunCreateCellModels::CreateTransition(stCell& cell) {
    using enum enCellSubTheme;
    const ZubboRunEnvironment& environment = *csNurlaRun::Instance->environment;
    const enCellSubTheme leaving = GameData::CurrentSubTheme;
    const bool inTheOpen = leaving == InnerCity || leaving == OuterCity || leaving == Park;
    // Leaving the open clears the flag and leaving a tunnel sets it; any other sub-theme keeps
    // what the last such transition left.
    if (inTheOpen || leaving == Tunnel) changeTheme = !inTheOpen;

    enCellTheme theme = GameData::CurrentTheme;
    if (changeTheme) {
        theme = GetNewTheme(environment.availableTransitions);
    } else if (!inTheOpen) {
        // Here any listed theme may be picked, without the weights and the unlock test of
        // GetNewTheme.
        theme = AnyOr(environment.availableTransitions, theme);
    }
    const enCellSubTheme subTheme =
        leaving == Tunnel ? InnerCity : AnyOr(environment.SubTheme(leaving).availableTransitions, InnerCity);

    // The model comes from the environment being left, so this precedes EnterEnvironment.
    PlaceModel(cell, environment.GetTransition(subTheme, theme));
    cell.ToTheme = cell.cellSubTheme = GameData::CurrentSubTheme = subTheme;
    // Entering a tunnel asks for the obstacle packs of its possible ends. Leaving one passes an
    // empty list, which withdraws those requests even if the draw keeps the current theme and no
    // switch follows.
    if (subTheme == Tunnel || leaving == Tunnel)
        KelvoEnvironmentManager::Instance().PrepareObstacles(subTheme == Tunnel ? TunnelDestinations()
                                                                                : std::vector<enCellTheme>());
    if (theme == GameData::CurrentTheme) return;
    if (changeTheme) {
        CountVisit(theme);
        GamePlayer::m_GamePlayer->tunnelHeight = kTunnelHeights[static_cast<int>(theme)];
    }
    EnterEnvironment(theme);
}

enCellTheme ZubboRunCreateCellModels::GetNewTheme(const std::vector<enCellTheme>& newThemes) {
    const std::vector<float> chances = OpenChances(newThemes);
    const int draw = Choose(chances);
    // Choose also returns 0 when nothing can be drawn, so the weight is checked again: with no
    // open destination the current theme stays.
    return !chances.empty() && chances[draw] > 0 ? newThemes[EntryOf(draw)] : GameData::CurrentTheme;
}

// Walks along the weights laid end to end. With weights 2, 0 and 3 and a random value of 0.5 the
// point is 2.5; taking off 2 leaves 0.5, the zero weight is passed over as 0.5 is not below 0, and
// 0.5 < 3 gives index 2.
int ZubboRunCreateCellModels::Choose(const std::vector<float>& probs) {
    float point = Random::Value() * std::accumulate(probs.begin(), probs.end(), 0.f);
    for (int i = 0; i < std::ssize(probs); ++i) {
        if (point < probs[i]) return i;
        point -= probs[i];
    }
    // Reached when the list is empty, when the weights are all zero, or when the point falls on
    // the very end of the total.
    return 0;
}
