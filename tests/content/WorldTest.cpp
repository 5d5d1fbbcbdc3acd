/*
 * Checks each world's environment, tiles and obstacles, and the portals, mostly by casting rays at
 * them as the runner's probes would meet them. Templates are loaded, copied to the origin through
 * Placed and probed at fixed coordinates, so a test must have only the copy in question active
 * there. WorldTest repeats its tests for each theme; the tests that look at one pack take Park and
 * rely on the comparison in WorldTest that holds the other packs' colliders equal to it.
 */
#include <set>

#include "platform/animation/Animation.h"
#include "platform/base/EnumNames.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/environments/ZubboRunSubTheme.h"
#include "track/obstacles/NurlaRunObstacles.h"

namespace {

// A tile is centred on its origin, so it reaches from z = -19.975 to 19.975.
constexpr float kHalfCell = 19.975f;
// The lines between lanes lie halfway, at -0.75 and 0.75.
constexpr std::array kLanes{-1.5f, 0.f, 1.5f};

/// A copy of a template at the origin, for as long as it lives.
class Placed {
public:
    explicit Placed(const SceneObject& original) : m_Object(Scene::Instantiate(original, Vec3(0))) {}
    // The loops place one copy after another on the same spot, so the old one is switched off
    // before the next is probed.
    ~Placed() { m_Object.SetActive(false); }
    // A second Placed for the same object would switch it off while the first was still in use.
    Placed(const Placed&) = delete;
    SceneObject* operator->() const { return &m_Object; }

private:
    SceneObject& m_Object;
};

/// The tiles that a run can come to need of one stretch, by its own table of transitions.
std::vector<SceneObject*> TilesInUse(const ZubboRunSubTheme& stretch, bool isTunnel) {
    std::vector<std::string> paths{stretch.HomeTile, stretch.StartTile, stretch.ResurectTile, stretch.StraightTile1,
                                   stretch.StraightTile3};
    // A tunnel leads out into other themes and needs a tile for each way out; the other stretches
    // have a third straight tile instead.
    if (isTunnel) {
        paths.insert(paths.end(), {stretch.TransitionTileThemeCity, stretch.TransitionTileThemeSuburbs,
                                   stretch.TransitionTileThemePark, stretch.TransitionTileThemeSubway});
    } else {
        paths.push_back(stretch.StraightTile2);
    }
    const std::map<enCellSubTheme, std::string> transitions{{enCellSubTheme::InnerCity, stretch.TransitionTileInner},
                                                            {enCellSubTheme::OuterCity, stretch.TransitionTileOuter},
                                                            {enCellSubTheme::Park, stretch.TransitionTilePark},
                                                            {enCellSubTheme::Tunnel, stretch.TransitionTileTunnel}};
    // at() throws for a sub-theme that has no entry in the map, so a new one cannot be skipped
    // silently.
    for (enCellSubTheme target : stretch.availableTransitions) paths.push_back(transitions.at(target));
    std::vector<SceneObject*> tiles;
    // Null results stay in the list for the caller to report. A path named twice is simply checked
    // twice.
    for (const std::string& path : paths) tiles.push_back(Scene::LoadTemplate(path));
    return tiles;
}

void ExpectRunnable(const SceneObject& tile) {
    SCOPED_TRACE(tile.Name());
    const Placed placed(tile);
    // The ends are probed a thousandth inside the edge, at z = -19.974 and 19.974, where a floor
    // that stops short would leave a gap between tiles.
    for (float z : {0.001f - kHalfCell, 0.f, kHalfCell - 0.001f}) {
        for (float x : kLanes) {
            // Cast down from a height of 4, the ray meets anything standing on the lane before the
            // floor, so the height of the hit shows both that the floor is there and that it is
            // bare.
            const auto floor = Physics::Raycast({x, 4, z}, -Axis::Up);
            ASSERT_TRUE(floor);
            EXPECT_NEAR(floor->point.y, 0, 1e-4f);
        }
        for (float side : {-1.f, 1.f}) {
            const auto wall = Physics::Raycast({0, 0.1f, z}, {side, 0, 0});
            ASSERT_TRUE(wall);
            // Measured from the middle: the outer lane runs at 1.5, so the wall must stand more
            // than 0.2 beyond it.
            EXPECT_GT(wall->distance, 1.7f) << "the outer lane would stumble";
        }
    }
    // The ray starts one unit before the tile and runs the length of each lane just above the
    // floor, which catches low things between the three places probed above.
    for (float x : kLanes) EXPECT_FALSE(Physics::Raycast({x, 0.1f, -kHalfCell - 1}, Axis::Forward));
}

/// All that the runner's probes can tell about an obstacle.
std::string CollidersOf(const SceneObject& obstacle) {
    // The tags, layers and bounds go into one string, so two obstacles compare equal only if their
    // boxes match in order and in every number. The default float format keeps enough digits to
    // tell any two values apart.
    std::string description = obstacle.Tag();
    for (const BoxCollider* box : obstacle.GetAllInChildren<BoxCollider>()) {
        const SceneObject& object = box->Object();
        // EXPECT is used since an ASSERT needs a function that returns void.
        EXPECT_EQ(object.Parent(), &obstacle) << "the probes take a collider's parent for the obstacle";
        const Bounds& bounds = box->WorldBounds();
        description += fmt::format("\n{} {}", object.Tag(), object.Layer());
        for (int axis = 0; axis < 3; ++axis) description += fmt::format(" {} {}", bounds.min[axis], bounds.max[axis]);
    }
    return description;
}

class WorldTest : public EngineTest, public testing::WithParamInterface<enCellTheme> {
protected:
    static ZubboRunEnvironment& Load(enCellTheme theme) {
        return *Scene::LoadTemplate(fmt::format("Environments/{}", EnumName(theme)))->Get<ZubboRunEnvironment>();
    }

    // This is the loaded template itself, not a copy, so tests that need colliders in the scene
    // place a copy of their own.
    ZubboRunEnvironment& environment = Load(GetParam());
};

TEST_P(WorldTest, HasItsSkyAndATunnelThatLeadsOnFromTheStart) {
    // This goes by the order of the enum: the themes before Future are open from the start.
    const auto isUnlockedAtFirst = [](enCellTheme theme) { return theme < enCellTheme::Future; };
    EXPECT_EQ(environment.theme, GetParam());
    EXPECT_EQ(environment.isUnlocked, isUnlockedAtFirst(GetParam()));
    ASSERT_TRUE(environment.skybox);
    EXPECT_TRUE(environment.skybox->backdrop);
    EXPECT_LE(environment.skybox->fogEnd, 64) << "the ground can end that near the camera";

    // The list must hold the themes in enum order and be as long as the chances, because the enum
    // value serves as index into transitionChance below.
    ASSERT_EQ(environment.availableTransitions, EnumValues<enCellTheme>());
    ASSERT_EQ(environment.transitionChance.size(), environment.availableTransitions.size());
    EXPECT_TRUE(std::ranges::any_of(environment.availableTransitions, [&](enCellTheme target) {
        return isUnlockedAtFirst(target) && environment.transitionChance[static_cast<int>(target)] > 0;
    }));
}

TEST_P(WorldTest, EveryTileThatCanBeDrawnIsLevelAndClear) {
    for (const ZubboRunSubTheme* stretch : environment.Environments.All()) {
        ASSERT_TRUE(stretch);
        EXPECT_FALSE(stretch->availableTransitions.empty());
        // The tunnel is recognised by its pointer, which decides the set of tiles asked for.
        for (const SceneObject* tile : TilesInUse(*stretch, stretch == environment.Environments.Tunnel)) {
            ASSERT_TRUE(tile) << stretch->Object().Name();
            ExpectRunnable(*tile);
        }
    }
}

TEST_P(WorldTest, ObstaclesCollideAsInEveryOtherPackAndAreDrawnWhereTheyHurt) {
    constexpr float kTolerance = 0.25f;
    for (QNObstacleType kind : EnumValues<QNObstacleType>()) {
        SCOPED_TRACE(EnumName(kind));
        const SceneObject* original = environment.ObstaclePack()->TemplateOf(kind);
        ASSERT_TRUE(original);
        // Park is the yardstick for all packs; for Park itself the comparison is trivially true.
        EXPECT_EQ(CollidersOf(*original), CollidersOf(*Load(enCellTheme::Park).ObstaclePack()->TemplateOf(kind)));

        const Placed placed(*original);
        Bounds harmful = Bounds::Empty();
        for (const BoxCollider* box : placed->GetAllInChildren<BoxCollider>()) {
            // Only untagged boxes count as harmful here; tagged ones, such as ramps or triggers,
            // are left out of the bounds.
            if (!box->Object().Tag().empty()) continue;
            harmful.Grow(box->WorldBounds().min);
            harmful.Grow(box->WorldBounds().max);
        }
        // Local bounds can stand beside world ones because the copy is at the origin, as long as
        // Model has no offset, turn or scale of its own.
        const Bounds drawn = placed->Find("Model")->Get<Renderer>()->Geometry()->LocalBounds();
        for (int axis = 0; axis < 3; ++axis) {
            // The picture may stop short of the harmful box by less than 0.25 on each side and may
            // reach past it freely. For a box from -1 to 1 the drawing must begin below -0.75 and
            // end above 0.75.
            EXPECT_LT(drawn.min[axis], harmful.min[axis] + kTolerance);
            EXPECT_GT(drawn.max[axis], harmful.max[axis] - kTolerance);
        }
    }
}

TEST_P(WorldTest, ItsEnemyCanBeKnockedOver) {
    const Placed enemy(*environment.ObstaclePack()->TemplateOf(QNObstacleType::ENEMY));
    // The ray runs along the middle lane and needs the placed copy above to be alive.
    const auto hit = Physics::Raycast({0, 0.1f, -5}, Axis::Forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Tag(), "Chav");
    enemy->Get<Animation>()->Play("Hit");
    Wait(0.3f);
    // The clip has to throw the first child above a height of 1 within 0.3 seconds.
    EXPECT_GT(enemy->Children().front()->Position().y, 1);
}

INSTANTIATE_TEST_SUITE_P(Environments, WorldTest, testing::ValuesIn(EnumValues<enCellTheme>()),
                         [](const auto& theme) { return std::string(EnumName(theme.param)); });

using ObstacleShapeTest = EngineTest;

TEST_F(ObstacleShapeTest, TopsInNeighbouringLanesLeaveNoCrackToFallInto) {
    const NurlaRunObstacles& pack = *Scene::LoadTemplate("World/Obstacles/Park")->Get<NurlaRunObstacles>();
    using enum QNObstacleType;
    for (QNObstacleType kind : {AVOID1, AVOID9, JUMP1, RAMP1, RAMP3, RAMP4, BUSLONG8, SCAFFOLD_RAMP, ONELANE1}) {
        const Placed placed(*pack.TemplateOf(kind));
        // The ray falls exactly on the line between two lanes, so the slightest gap between
        // neighbouring boxes lets it through.
        for (float laneLine : {-0.75f, 0.75f}) {
            EXPECT_TRUE(Physics::Raycast({laneLine, 4, 0}, -Axis::Up)) << EnumName(kind);
        }
    }
}

/// The tags that the runner's probes react to, and a kind that carries each. Packs share their colliders, so one
/// pack stands for all; a renamed tag would otherwise leave the runner running straight through.
TEST_F(ObstacleShapeTest, EveryTagThatTheRunnerReadsIsOnItsKind) {
    const NurlaRunObstacles& pack = *Scene::LoadTemplate("World/Obstacles/Park")->Get<NurlaRunObstacles>();
    using enum QNObstacleType;
    const std::vector<std::pair<QNObstacleType, std::vector<std::string>>> kinds{
        {AVOID11, {"Wall"}},
        {SCAFFOLD_BLOCK_FRONT, {"Wall"}},
        {SLIDE3, {"Pipe"}},
        {JUMP8, {"RoadWorks"}},
        {JUMP9, {"Water"}},
        {RAMP1, {"Ramp"}},
        {RAMP4, {"Ramp", "AutoJump"}},
        {SCAFFOLD_RAMP, {"Ramp"}},
        {SCAFFOLD_TRIGGER_START, {"ScaffoldStart"}},
        {SCAFFOLD_TRIGGER_END, {"ScaffoldEnd"}},
        {SPRING_PLATFORM, {"Spring"}},
        {TUNNEL_BLOCKER, {"TunnelBlock", "TunnelBlockBoostStart"}},
        {ENEMY, {"Chav"}},
        {SLIDEY, {"Slide", "SlideStart"}},
        {GRINDSTRAIGHT, {"Grind"}},
    };
    for (const auto& [kind, tags] : kinds) {
        const SceneObject& obstacle = *pack.TemplateOf(kind);
        std::set<std::string> found{obstacle.Tag()};
        // Only the obstacle and its direct children are searched, in keeping with the rule that a
        // collider's parent is the obstacle. Further tags do no harm.
        for (const SceneObject* child : obstacle.Children()) found.insert(child->Tag());
        for (const std::string& tag : tags) EXPECT_TRUE(found.contains(tag)) << EnumName(kind) << " lacks " << tag;
    }
}

using PortalTest = EngineTest;

TEST_F(PortalTest, EachGateTellsTheRunnerWhereItLeads) {
    for (const char* name : {"City_Gate", "Future_Gate", "West_Gate", "Island_Gate", "Arctic_Gate"}) {
        // The gate lasts for one turn of the loop, so the next ray meets the next gate.
        const Placed gate(*Scene::LoadTemplate(fmt::format("Portals/{}", name)));
        const auto hit = Physics::Raycast({0, 0.1f, -5}, Axis::Forward);
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->object->Tag(), "Portal");
        // The collider is a child of the gate, and the name of its parent is what tells the gates
        // apart.
        EXPECT_EQ(hit->object->Parent()->Name(), name);
    }
}

}  // namespace
