/*
 * Holds the fixed data behind missions: the mission table, the ranks and the text that describes a
 * mission to the player. Both tables are built at program start, so static initialisers in other
 * source files must not rely on them. The ranks stay constant, while the missions also carry the
 * player's progress and level. CanProgress() feeds DrawMission(), and
 * GenerateDescriptionFromMission() joins a phrase to the current goal.
 */
#include "progression/Mission.h"

#include <fmt/format.h>

#include "platform/text/Numbers.h"

namespace {

using enum MissionType;

// Names for two neighbouring bools of the constructor, which the compiler would let you swap. A
// looping mission can still be drawn at its last level, as a fallback.
constexpr bool kLoops = true;
// DrawMission() stops offering such a mission once it stands at its last level.
constexpr bool kRetires = false;
// ResetOneRunMissions() clears the unfinished progress of these; the others add it up from run to
// run.
constexpr bool kOneRun = true;
constexpr bool kOverTime = false;

/// Four levels, worth one to four stars.
std::vector<Mission::Level> Goals(int first, int second, int third, int fourth) {
    // The stars tie the draw to the player's rank: StarLimit() is 1 for CurrentRank 0 to 4, 2 for
    // 5 to 9 and 3 from 10 on, so DrawMission() prefers a second level only from 5. The fourth
    // level, being the last, is at best a fallback.
    return {{1, first}, {2, second}, {3, third}, {4, fourth}};
}

// Expands the bands into one entry for each rank. The bands must rise and end at RankCount: a rank
// left out would keep StarsInLevel at 0 and be passed with a single star, and one too many would
// be written past the array.
std::array<Mission::Rank, Mission::RankCount> BuildRanks() {
    constexpr int kLastMultiplierRank = 35;
    // Leaving rank 35, index 34 in Ranks, is the last time that AwardStar() raises
    // CurrentMultiplier.
    struct Band {
        int lastRank;  // As the player sees it, from 1.
        int stars;
        int coins;
    };
    // Each band starts after the one before: {2, 3, 200} gives ranks 1 and 2 three stars and 200
    // coins each, and {4, 4, 200} gives ranks 3 and 4 four stars.
    constexpr Band kBands[] = {{2, 3, 200},    {4, 4, 200},    {5, 4, 400},    {8, 5, 400},    {9, 6, 400},
                               {11, 6, 600},   {14, 7, 600},   {17, 8, 800},   {19, 9, 800},   {20, 9, 1000},
                               {23, 10, 1000}, {24, 11, 1000}, {26, 11, 1200}, {29, 12, 1200}, {32, 13, 1400},
                               {34, 14, 1400}, {35, 15, 1500}, {95, 15, 1500}, {96, 20, 1500}, {97, 25, 1500},
                               {98, 30, 1500}, {99, 30, 9999}};

    std::array<Mission::Rank, Mission::RankCount> ranks;
    int rank = 1;
    for (const Band& band : kBands) {
        for (; rank <= band.lastRank; ++rank) {
            const auto reward =
                rank <= kLastMultiplierRank ? Mission::RankRewards::Multiplier : Mission::RankRewards::MysteryBox;
            ranks[rank - 1] = {fmt::format("RANK {}", rank), band.stars, band.coins, reward};
        }
    }
    return ranks;
}

/// The goal goes between the braces.
std::string_view Phrase(MissionType type) {
    // Without a default case, a compiler can warn about a type that has no phrase.
    switch (type) {
        case CollectCoins: return "Collect {} coins";
        case RunDistance: return "Ride {} meters";
        case GainPoints: return "Score {} points";
        case GainPointsWithMultiplier: return "Score {} points with 2X multiplier";
        case Jumps: return "Jump {} times";
        case PlayGame: return "Ride {} times";
        case PickupWithMagnet: return "Collect {} coins with Magnet Powerup";
        case PickupWithCoinMultiplier: return "Collect {} coins with Coin Multiplier Powerup";
        case SecondsInClouds: return "Spend {} seconds Gliding";
        case GrindForSeconds: return "Spend {} seconds Grinding";
        case DistanceWithoutPowerup: return "Ride {} meters without collecting a Powerup";
        case DistanceWithoutCoins: return "Ride {} meters without collecting any Coins";
        case DistanceWithKelvo: return "Ride {} meters on Kelvo";
        case DistanceWithChopper: return "Ride {} meters on Chopper";
        case UseHelmet: return "Use {} Boards(s)";
        case PickupWithGlider: return "Collect {} coins whilst Gliding";
        case HitMegaRamp: return "Jump off {} Mega Ramp(s)";
        case GoThroughTunnel: return "Go over/through {} tunnels";
        case CrossBrokenBridge: return "Cross {} Broken Bridge(s)";
        case PurchaseAndUseSuperBoost: return "Use {} Super Boost(s)";
        case PurchaseAndUseDeathRocket: return "Use {} Bonus Blast(s)";
        case PurchaseAnItem: return "Purchase {} Item(s) from the Shop";
        case VisitPark: return "Visit the Park {} times";
        case GainRank: return "Gain {} Rank(s)";
        case Revive: return "Revive {} Times";
        case DoubleJump: return "Double Jump {} Times";
        case PickUpPowerup: return "Pick Up {} Powerups";
        // Differs from PickupWithGlider only in capitals, but progress is matched by type, so
        // neither counts towards the other.
        case CollectCoinsWithGlider: return "Collect {} Coins Whilst Gliding";
        case Spring: return "Bounce Off {} Spring(s)";
        case ChangeLanes: return "Change Lanes {} Time(s)";
        case Slide: return "Slide (swipe down) {} Time(s)";
        // A phrase without braces just drops the goal, since fmt ignores surplus arguments.
        case RideAsMax: return "Ride As Sophie";
        case RideAsAmy: return "Ride As Emily";
        case RideAsJosh: return "Ride As Camilla";
        case RideAsZuzi: return "Ride As Zuzi";
        case RideAsNinja: return "Ride As Ninja";
        case RideAsZazodu: return "Ride As Zazodu";
        case RideAsDoruriz: return "Ride As Doruriz";
        case RideAsVovir: return "Ride As Vovir";
        case BeatFriendsScore: return "Beat {} Friends Score(s)";
        case ShareOnFacebook: return "Share Score On Facebook";
        case NoMoreMissions: return "More Missions Coming Soon";
    }
    return {};
}

}  // namespace

// Saves hold a mission's place in this table and its name: never reorder or rename.
std::array<Mission, Mission::MissionCount> Mission::OneStarMissions{
    Mission("Default", CollectCoins, kLoops, kOneRun, {{0, 0}}),
    Mission("Mission 1", ChangeLanes, kLoops, kOneRun, Goals(2, 4, 6, 8)),
    Mission("Mission 6", CollectCoins, kLoops, kOneRun, Goals(300, 400, 500, 600)),
    Mission("Mission 27", Jumps, kLoops, kOneRun, Goals(25, 50, 75, 100)),
    Mission("Mission 2", GainPoints, kLoops, kOneRun, Goals(5000, 10000, 20000, 40000)),
    Mission("Mission 3", GrindForSeconds, kRetires, kOneRun, Goals(10, 15, 20, 25)),
    Mission("Mission 4", GrindForSeconds, kLoops, kOverTime, Goals(30, 60, 90, 120)),
    Mission("Mission 5", CollectCoins, kLoops, kOverTime, Goals(500, 1000, 2500, 5000)),
    Mission("Mission 7", UseHelmet, kLoops, kOverTime, Goals(5, 10, 15, 20)),
    Mission("Mission 8", UseHelmet, kLoops, kOneRun, Goals(2, 4, 6, 8)),
    Mission("Mission 11", PickupWithMagnet, kLoops, kOneRun, Goals(100, 200, 300, 400)),
    Mission("Mission 12", PickupWithMagnet, kLoops, kOverTime, Goals(2000, 4000, 6000, 8000)),
    Mission("Mission 14", GainPoints, kLoops, kOneRun, Goals(5000, 10000, 40000, 120000)),
    Mission("Mission 15", GainPoints, kLoops, kOverTime, Goals(25000, 50000, 200000, 500000)),
    Mission("Mission 16", GainPointsWithMultiplier, kLoops, kOverTime, Goals(5000, 10000, 50000, 100000)),
    Mission("Mission 17", GainPointsWithMultiplier, kLoops, kOneRun, Goals(1000, 2000, 10000, 15000)),
    Mission("Mission 18", GoThroughTunnel, kLoops, kOneRun, Goals(2, 4, 6, 8)),
    Mission("Mission 19", GoThroughTunnel, kLoops, kOverTime, Goals(5, 10, 20, 25)),
    Mission("Mission 21", PurchaseAndUseSuperBoost, kLoops, kOverTime, Goals(1, 5, 10, 15)),
    Mission("Mission 22", PurchaseAndUseDeathRocket, kLoops, kOverTime, Goals(1, 5, 10, 15)),
    Mission("Mission 23", PurchaseAnItem, kLoops, kOverTime, Goals(1, 10, 15, 20)),
    Mission("Mission 24", CrossBrokenBridge, kLoops, kOverTime, Goals(2, 5, 10, 15)),
    Mission("Mission 25", CrossBrokenBridge, kLoops, kOneRun, Goals(1, 2, 3, 4)),
    Mission("Mission 26", Jumps, kLoops, kOverTime, Goals(50, 100, 200, 300)),
    Mission("Mission 28", Slide, kLoops, kOverTime, Goals(50, 100, 200, 300)),
    Mission("Mission 29", Slide, kLoops, kOneRun, Goals(25, 50, 750, 100)),
    Mission("Mission 30", HitMegaRamp, kLoops, kOverTime, Goals(1, 3, 5, 10)),
    Mission("Mission 31", PlayGame, kLoops, kOverTime, Goals(5, 10, 15, 20)),
    Mission("Mission 35", Revive, kLoops, kOverTime, Goals(1, 5, 7, 10)),
    Mission("Mission 37", DoubleJump, kLoops, kOneRun, Goals(10, 20, 30, 40)),
    Mission("Mission 38", DoubleJump, kLoops, kOverTime, Goals(25, 50, 100, 200)),
    Mission("Mission 39", PickUpPowerup, kLoops, kOverTime, Goals(10, 25, 50, 100)),
    Mission("Mission 40", PickUpPowerup, kLoops, kOneRun, Goals(5, 10, 20, 30)),
    Mission("Mission 41", CollectCoinsWithGlider, kLoops, kOneRun, Goals(35, 50, 70, 100)),
    Mission("Mission 42", CollectCoinsWithGlider, kLoops, kOverTime, Goals(200, 500, 1000, 2500)),
    Mission("Mission 43", Spring, kLoops, kOneRun, Goals(5, 10, 15, 20)),
    Mission("Mission 44", Spring, kLoops, kOverTime, Goals(20, 40, 60, 80)),
    Mission("Mission 45", ChangeLanes, kLoops, kOneRun, Goals(20, 50, 75, 200)),
    Mission("Mission 46", ChangeLanes, kLoops, kOverTime, Goals(100, 250, 500, 1000)),
};

const std::array<Mission::Rank, Mission::RankCount> Mission::Ranks = BuildRanks();

// Reads the current level, so call it before Settle() moves the mission on, as SetProgress() does.
// Mission 1 starts with "Change Lanes 2 Time(s) in one run."
std::string Mission::GenerateDescriptionFromMission(const Mission& mission) {
    const std::string goal = Numbers::Grouped(mission.Goal());
    // The phrase is chosen at run time, hence fmt::runtime; a malformed one would throw here
    // instead of failing the build.
    return fmt::format(fmt::runtime(Phrase(mission.Type())), goal) + (mission.OneRun() ? " in one run." : ".");
}

// Only slot A takes progress, so DrawMission() passes over the types listed here when it fills
// that slot: their goals could not be reached. Settle() may still draw one for slots B and C.
bool Mission::CanProgress() const {
    switch (m_MissionType) {
        case GoThroughTunnel:
        case CrossBrokenBridge:
        case HitMegaRamp:  // Counted at the top of a glider launch, but no track has such a ramp.
        case PurchaseAndUseSuperBoost:
        case PurchaseAndUseDeathRocket: return false;
        // A new type that nothing in the game reports must be added above, or it can block slot A.
        default: return true;
    }
}
