// The run, and stretches of track made up on the spot.

#include "Command.h"
#include "Player.h"
#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "run/player/PlayerMovement.h"
#include "track/coins/CoinCircleGenerator.h"
#include "track/environments/KelvoEnvironmentManager.h"
#include "track/level/DWTile.h"
#include "track/level/QNSegmentManager.h"
#include "track/pickups/PortalObject.h"
#include "track/pickups/PowerUpObject.h"
#include "track/stCell.h"

namespace {

// Turns a word of the script into an enumerator; an unknown word is reported as a mistake in the
// script instead of falling back to some default.
template <class Enum>
Enum Member(const std::string& name) {
    const std::optional<Enum> member = ParseEnum<Enum>(name);
    if (!member) throw ScriptError(fmt::format("\"{}\" is not a name that the game knows here", name));
    return *member;
}

// A command calls this before it changes anything, so that without a run it fails and leaves the
// game as it was.
GamePlayer& LiveRunner() {
    if (GameData::GameState != GameState::Playing) throw CommandFailure("no run is under way");
    return *GamePlayer::m_GamePlayer;
}

const Command kRun("run", [](Player& player, const Arguments&) { player.TapButton("Play"); });

const Command kTheme("theme NAME", [](Player& player, const Arguments& args) {
    const auto theme = Member<enCellTheme>(args.Text(0));
    GamePlayer& runner = LiveRunner();
    // A portal is placed seconds before the runner reaches it, and what lies behind it is read meanwhile.
    KelvoEnvironmentManager::Instance().Prepare(theme);
    // Here the journey follows at once, without those seconds, so the preparation has to be
    // brought to its end first.
    KelvoEnvironmentManager::Instance().FinishPreparing();
    runner.TravelTo(theme);
    player.Frame();
});

/// The tiles that `tile` and `put` have described since the last `lay`.
std::vector<std::shared_ptr<DWTile>> describedTiles;
/// The runner's greatest height since the last `lay`.
float peak = 0;

// Only notes the tile down; nothing appears on the track until "lay" takes the whole list, in the
// order of the script.
const Command kTile("tile NAME [TYPE]", [](Player&, const Arguments& args) {
    const enCellType type = args.Count() > 1 ? Member<enCellType>(args.Text(1)) : enCellType::RunA;
    describedTiles.push_back(std::make_shared<DWTile>(DWTile{args.Text(0), type}));
});

const Command kPut("put KIND X Y Z", [](Player&, const Arguments& args) {
    // Things are put on the tile described last, so a "tile" must come before its "put" lines.
    if (describedTiles.empty()) throw ScriptError("there is no tile to put it on");
    DWTile& tile = *describedTiles.back();
    const std::string& kind = args.Text(0);
    const Vec3 place(args.Float(1), args.Float(2), args.Float(3));
    if (kind == "Coin") {
        tile.CoinLocations.push_back(place);
    } else if (kind == "Portal") {
        tile.Portals.push_back({.position = place});
    } else if (const auto powerup = ParseEnum<PowerUpType>(kind)) {
        // Power-up names are tried before obstacle names, so a name known to both would give a
        // power-up. A name known to neither ends in the error that Member throws.
        tile.Powerups.push_back({*powerup, place});
    } else {
        tile.Obstacles.push_back({Member<QNObstacleType>(kind), {place}});
    }
});

// Puts the same segments in all four lists, so that whichever of them is drawn from, the outcome
// is the same. Assigning {} first also drops whatever the other lists held.
void OfferOnly(const SegmentList& segments) {
    SegmentLists& lists = QNSegmentManager::Segments = {};
    lists.InnerCitySegments = lists.OuterCitySegments = lists.ParkSegments = lists.TunnelSegments = segments;
    QNSegmentManager::HasSortedLists = false;
}

const Command kLay("lay [SUBTHEME]", [](Player& player, const Arguments& args) {
    // Called for its check alone. If this or the sub-theme's name throws, the described tiles are
    // still there for another "lay".
    LiveRunner();
    if (args.Count() > 0) GameData::CurrentSubTheme = Member<enCellSubTheme>(args.Text(0));
    csNurlaRun& run = *csNurlaRun::Instance;
    run.timeSincePowerupSpawned = run.portalTransitionTime = run.portalTransitionTimeMax;
    run.eventSpawnTime = 0;  // or an event token might take the place of a coin

    // Long enough not to be drawn twice.
    auto segment = std::make_shared<QNSegment>();
    // Empties the list as it takes it, so the next stretch starts from nothing; a second "lay"
    // straight after would give only the empty tiles.
    segment->Definitions = std::exchange(describedTiles, {});
    // Three empty tiles follow the described ones: two described tiles make a segment of five.
    segment->Definitions.insert(segment->Definitions.end(), 3, DWTile::StraightEmpty);
    OfferOnly({segment});
    // The segment is on offer only during this call. Emptying the lists afterwards keeps the
    // described tiles from being offered again further along.
    run.DestroyAndCreate();
    OfferOnly({});

    // Reset after the rebuilding, so the height reached on the old track does not count. As it
    // starts from 0, a runner who stays below that height leaves it at 0.
    peak = 0;
    player.SetDriver("peak", [] { peak = std::max(peak, GameData::PlayerPosition.y); });
});

/// What the runner is under the effect of.
JsonNode Effects(const GamePlayer& runner) {
    // These names are what scripts look for with "has" and "lacks", so renaming one breaks the
    // scripts that use it. Several can hold at once, and the list keeps this order.
    const std::pair<const char*, bool> effects[]{
        {"Magnet", GameData::MagnetTimeRemaining > 0},
        {"CoinMultiplier", GameData::CoinMultiplier > 1},
        {"ScoreMultiplier", GameData::PickupMultipier > 1},
        {"DoubleJump", GameData::DoubleJumpTimeRemaining > 0},
        {"Shield", runner.ShieldIsOn()},
        {"CoolDown", runner.cooldownActive},
        {"Invincible", GameData::IsInvincible},
        {"TunnelBoost", runner.TunnelBoost},
        {"Stumble", runner.m_Stumble > 0},
        {"Slide", runner.playerMovement && runner.playerMovement->m_PlayerSlide > 0},
        {"Pipe", runner.inPipe},
    };
    JsonNode names = JsonNode::Array();
    for (const auto& [name, holds] : effects) {
        if (holds) names.Add(name);
    }
    return names;
}

/// The kinds of the power-ups and portals on the track.
JsonNode Pickups() {
    JsonNode names = JsonNode::Array();
    // A kind is listed once for each power-up, so two of the same kind appear twice, whereas a
    // cell adds "Portal" once, however many it holds.
    for (const auto& cell : csNurlaRun::Instance->m_cells) {
        for (const auto& powerup : cell->PowerUps) names.Add(EnumName(powerup->type));
        if (!cell->Portals.empty()) names.Add("Portal");
    }
    return names;
}

/// Folds a value into a running hash.
void Mix(std::size_t& hash, std::size_t value) {
    // The shifts carry the earlier hash into each step, so the order of the values counts: the
    // same values mixed in another order give another hash.
    hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
}

/// A frame of a run is steady unless a cell is made or let go, the runner enters another one, something is picked up
/// or the screen changes.
const RunSignature kRunSignature([]() -> std::optional<std::size_t> {
    const GamePlayer* runner = GamePlayer::m_GamePlayer;
    const csNurlaRun* run = csNurlaRun::Instance;
    // Outside a live run there is no signature at all. The tests also guard what follows, since
    // front() and back() need at least one cell.
    if (GameData::GameState != GameState::Playing || !runner || !run || run->m_cells.empty()) return std::nullopt;
    if (runner->currentPlayerState == PlayerState::Dead || !NMenuManager::Manager) return std::nullopt;
    std::size_t hash = 0;
    const auto address = [](const auto* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    // Addresses stand for identity: a cell added or dropped at either end changes one of these two
    // even when the number of cells stays the same.
    Mix(hash, address(run->m_cells.front().get()));
    Mix(hash, address(run->m_cells.back().get()));
    Mix(hash, run->m_cells.size());
    Mix(hash, address(GameData::PlayerCurrentCell.get()));
    Mix(hash, address(NMenuManager::Manager->TopMenu()));
    Mix(hash, NMenuManager::Manager->MenuStack.size());
    Mix(hash, static_cast<std::size_t>(GameData::CoinsCollectedOnRun));
    for (const auto& cell : run->m_cells) {
        // The counts are added up, so a coin that passes from m_Coins to m_FlyingCoins leaves the
        // signature as it was; it changes once the coin is gone from both.
        Mix(hash, cell->m_Coins.size() + cell->m_FlyingCoins.size() + cell->PowerUps.size() + cell->Portals.size());
        // A missing ring counts the same as one that is not active.
        for (const auto& ring : cell->m_CoinCircles) Mix(hash, ring && ring->active);
    }
    return hash;
});

const DumpMember kRunMember("run", [] {
    JsonNode run = JsonNode::Object();
    const GamePlayer* runner = GamePlayer::m_GamePlayer;
    // Without a runner the object has no fields, rather than fields with made-up values.
    if (!runner) return run;
    const Vec3 place = runner->PlayerTransform ? runner->PlayerTransform->Position() : GameData::PlayerPosition;
    const stCell* cell = GameData::PlayerCurrentCell.get();
    // Either step can come up empty, between cells or on a cell without a definition; the tile and
    // segment are then empty texts.
    const DWTile* tile = cell ? cell->TileDefinition.get() : nullptr;
    run.Set("state", EnumName(runner->currentPlayerState)).Set("x", place.x).Set("y", place.y).Set("z", place.z);
    run.Set("speed", GameData::PlayerRunSpeed).Set("progress", GameData::PlayerTimer);
    run.Set("distance", GameData::DistanceThisRun).Set("score", GameData::ScoreThisRun);
    run.Set("coins", GameData::CoinsCollectedOnRun).Set("multiplier", GameData::ScoreMultiplier());
    run.Set("theme", EnumName(GameData::CurrentTheme)).Set("subTheme", EnumName(GameData::CurrentSubTheme));
    run.Set("tile", tile ? tile->Name : "").Set("segment", tile ? tile->Segment : "");
    run.Set("peak", peak).Set("effects", Effects(*runner)).Set("pickups", Pickups());
    return run;
});

}  // namespace
