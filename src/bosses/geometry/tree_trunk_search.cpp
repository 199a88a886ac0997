/*
 * Scans the blocks round a boss's feet for trunk blocks and picks the one closest to straight
 * ahead. A lookup table built at compile time answers whether a block is a trunk, and the cosine
 * between the facing and the direction to the block ranks the finds.
 */
#include "bosses/geometry/tree_trunk_search.h"

#include <array>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

// The blocks a boss takes for a tree trunk: every wood, and the cactus, bamboo and giant
// mushroom stems that stand like one.
constexpr std::array<BlockId, 16> kTrunkBlocks{
    blocks::kWood,          blocks::kBirchWood,     blocks::kBirchMark,  blocks::kPineWood,
    blocks::kCactus,        blocks::kAcaciaWood,    blocks::kJungleWood, blocks::kMapleWood,
    blocks::kBamboo,        blocks::kMangroveWood,  blocks::kMushroomStem, blocks::kDarkWood,
    blocks::kPalmWood,      blocks::kCharredWood,   blocks::kPrimordialWood, blocks::kCelestialWood,
};

constexpr std::array<bool, 256> MakeTrunkTable()
{
    std::array<bool, 256> table{};
    for (const BlockId id : kTrunkBlocks) {
        // The block id is the index, so an id used with this table has to stay below 256.
        table[id] = true;
    }
    return table;
}

constexpr std::array<bool, 256> kIsTrunk = MakeTrunkTable();

// A trunk behind the boss (cosine -0.5 or less) is never taken.
constexpr float kLowestScore = -0.5f;
// Counted on top of the feet row, so four rows are searched.
constexpr std::int32_t kRowsAboveFeet = 3;

}  // namespace

bool FindTreeTrunkAhead(const creatures::Creature& boss, const CreatureSpecies& species, const World& world,
                        Vector3i& trunk)
{
    const Vector3& p = boss.position;
    const float reach = BodyRadius(species, boss.scale) + 1.0f;
    const Vector3 facing = FacingDirection(boss.Yaw());
    // The search covers a square of whole blocks: at x = 10.3 with a reach of 2 it runs from 8 to
    // 12.
    const auto lowX = static_cast<std::int32_t>(std::floor(p.x - reach));
    const auto highX = static_cast<std::int32_t>(std::floor(p.x + reach));
    const auto lowZ = static_cast<std::int32_t>(std::floor(p.z - reach));
    const auto highZ = static_cast<std::int32_t>(std::floor(p.z + reach));
    const auto feet = static_cast<std::int32_t>(std::floor(p.y));
    bool found = false;
    float best = 0.0f;
    for (std::int32_t x = lowX; x <= highX; ++x) {
        for (std::int32_t z = lowZ; z <= highZ; ++z) {
            const float dx = static_cast<float>(x) + 0.5f - p.x;
            const float dz = static_cast<float>(z) + 0.5f - p.z;
            const float length = std::sqrt(dx * dx + dz * dz);
            // A column the boss stands in has no direction and counts as straight ahead.
            const float score = length <= 0.01f ? 1.0f : (facing.x * dx + facing.z * dz) / length;
            for (std::int32_t y = feet; y <= feet + kRowsAboveFeet; ++y) {
                if (!kIsTrunk[world.GetBlock(x, y, z)]) {
                    continue;
                }
                // The first trunk is taken whatever its score, since a negative cosine would not
                // beat the starting 0. The strict comparison then keeps the lowest block of a
                // column, as its rows share one score.
                if (!found || score > best) {
                    found = true;
                    best = score;
                    trunk = {x, y, z};
                }
            }
        }
    }
    // The trunk argument may have been written even when this returns false, so callers must go by
    // the result.
    return found && best > kLowestScore;
}

}  // namespace game
