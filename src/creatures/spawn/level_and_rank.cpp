/*
 * Gives a creature its level, rank, stats and body size for the place and hour it is in.
 * RollLevelAndRank reads the zone level at the creature's position, so the creature must be placed
 * before the call. The level feeds the rank roll, and both then feed the stats and the size. It
 * overwrites stats, scale and body size, so any size of the caller's own has to be set afterwards.
 */
#include "creatures/spawn/level_and_rank.h"

#include <algorithm>
#include <array>

#include "creatures/ai/creature_kinds.h"
#include "creatures/world/creature_world.h"
#include "world/danger_bands.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr std::array<float, 5> kRankSizeFactor{1.0f, 1.0f, 1.15f, 1.22f, 1.3f};
constexpr float kLevelGrowth = 0.3f;
constexpr float kLevelSpan = 499.0f;
constexpr float kMaxSpawnScale = 1.5f;
constexpr float kNightFrom = 20.0f;
constexpr float kNightUntil = 6.0f;

}  // namespace

std::int32_t ClampCreatureLevel(std::int32_t level)
{
    return std::clamp(level, kMinCreatureLevel, kMaxCreatureLevel);
}

float RankSizeFactor(std::uint32_t rank)
{
    return rank < kRankSizeFactor.size() ? kRankSizeFactor[rank] : kRankSizeFactor[0];
}

// Zone 30 and base 5 give 34. Only the upper end is limited here.
std::int32_t ZoneCreatureLevel(std::int32_t zoneLevel, std::int32_t baseLevel)
{
    const std::int32_t level = baseLevel <= 1 ? zoneLevel : zoneLevel + baseLevel - 1;
    return std::min(level, kMaxCreatureLevel);
}

float LevelAndRankScale(std::int32_t level, std::uint32_t rank)
{
    const float growth = static_cast<float>(level - 1) * kLevelGrowth / kLevelSpan + 1.0f;
    // Level 500 at rank 4 would be 1.3 × 1.3 = 1.69 and is held at 1.5.
    return std::min(kMaxSpawnScale, growth * RankSizeFactor(rank));
}

void CreatureWorld::RollLevelAndRank(Creature& creature, const game::CreatureSpecies& speciesRecord,
                                     const World& world)
{
    // The night runs over midnight, hence "or" and not "and".
    const bool night = hour < kNightUntil || hour >= kNightFrom;
    const std::int32_t level =
        ZoneCreatureLevel(world.ZoneLevelAtPosition(creature.position, night), speciesRecord.stats.level);
    // Villagers keep rank 0 and draw no random number.
    std::uint8_t rank = 0;
    if (speciesRecord.factionRole != game::FactionRole::kVillager) {
        rank = static_cast<std::uint8_t>(
            DangerRankRoll(world.DangerBands(), level, RandomUnit(), Challenge().rareRanks));
    }
    creature.stats =
        game::ScaledCreatureStats(speciesRecord.stats, level, rank, Rules(), speciesRecord.boss.present, Challenge());
    creature.scale = LevelAndRankScale(level, rank);
    creature.body.width = speciesRecord.width * creature.scale;
    creature.body.height = speciesRecord.height * creature.scale;
    LogDifficultyProbe(difficultyProbe, speciesRecord, creature.stats, Challenge());
}

}  // namespace creatures
