/*
 * Searches the blocks around a companion for the closest usable tree block and the closest usable
 * stone block and writes both results into the companion. One pass over the box of blocks serves
 * both searches, each with its own Nearest record that keeps the lowest squared distance so far. A
 * candidate has to be in its kind's height range, closer than the current best, of the right block
 * kind and not walled in. Nothing carries over between calls, so each scan replaces the previous
 * result, also when it finds nothing.
 */
#include "creatures/companion/companion_scan.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "creatures/companion/companion.h"
#include "world/world.h"

namespace creatures {
namespace {

constexpr std::int32_t kScanSideways = 18;
constexpr std::int32_t kScanUpDown = 4;
// Heights are relative to the block that holds the feet: trees count from that block to two above,
// stones also one below. The rows looked at are therefore -1 to 2, although the loop runs from -4
// to 4.
constexpr std::int32_t kTreeLowest = 0;
constexpr std::int32_t kTreeHighest = 2;
constexpr std::int32_t kStoneLowest = -1;
constexpr std::int32_t kStoneHighest = 2;

constexpr std::array<BlockId, 16> kTreeBlocks = {
    blocks::kWood,       blocks::kBirchWood,    blocks::kBirchMark,     blocks::kPineWood,
    blocks::kCactus,     blocks::kAcaciaWood,   blocks::kJungleWood,    blocks::kMapleWood,
    blocks::kBamboo,     blocks::kMangroveWood, blocks::kMushroomStem,  blocks::kDarkWood,
    blocks::kPalmWood,   blocks::kCharredWood,  blocks::kPrimordialWood, blocks::kCelestialWood,
};
constexpr std::array<BlockId, 3> kStoneBlocks = {blocks::kStone, blocks::kDarkStone, blocks::kCobblestone};

template <std::size_t N>
bool IsOneOf(const std::array<BlockId, N>& list, BlockId block)
{
    for (BlockId id : list) {
        if (id == block)
            return true;
    }
    return false;
}

bool Solid(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return !IsPassableBlock(world.GetBlock(x, y, z));
}

// A tree block is walled in when above, z + 1, x + 1 and x - 1 are all solid; a stone block
// when above, z + 1 and x + 1 are.
bool TreeWalledIn(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return Solid(world, x, y + 1, z) && Solid(world, x, y, z + 1) && Solid(world, x + 1, y, z) &&
           Solid(world, x - 1, y, z);
}
bool StoneWalledIn(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return Solid(world, x, y + 1, z) && Solid(world, x, y, z + 1) && Solid(world, x + 1, y, z);
}

// The best candidate of one kind. The score starts at the largest integer so that the first offer
// wins; the point has a meaning only while found is true.
struct Nearest {
    bool found = false;
    std::int32_t score = std::numeric_limits<std::int32_t>::max();
    Vector3 point;

    // A tie keeps the block found first.
    void Offer(std::int32_t candidateScore, std::int32_t x, std::int32_t y, std::int32_t z)
    {
        if (candidateScore >= score)
            return;
        found = true;
        score = candidateScore;
        point = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f};
    }
};

}  // namespace

bool IsCompanionTreeBlock(BlockId block) { return IsOneOf(kTreeBlocks, block); }
bool IsCompanionStoneBlock(BlockId block) { return IsOneOf(kStoneBlocks, block); }

void ScanAroundCompanion(Companion& companion, const World& world)
{
    // Floor, not a plain cast, because a cast rounds towards zero: x = -0.3 lies in block -1, but
    // would be cast to 0.
    const std::int32_t bx = static_cast<std::int32_t>(std::floor(companion.position.x));
    const std::int32_t by = static_cast<std::int32_t>(std::floor(companion.position.y));
    const std::int32_t bz = static_cast<std::int32_t>(std::floor(companion.position.z));
    Nearest tree;
    Nearest stone;
    for (std::int32_t dy = -kScanUpDown; dy <= kScanUpDown; ++dy) {
        const bool treeRow = dy >= kTreeLowest && dy <= kTreeHighest;
        const bool stoneRow = dy >= kStoneLowest && dy <= kStoneHighest;
        if (!treeRow && !stoneRow)
            continue;  // neither kind counts at this height
        const std::int32_t y = by + dy;
        for (std::int32_t dz = -kScanSideways; dz <= kScanSideways; ++dz) {
            const std::int32_t z = bz + dz;
            for (std::int32_t dx = -kScanSideways; dx <= kScanSideways; ++dx) {
                const std::int32_t x = bx + dx;
                const BlockId block = world.GetBlock(x, y, z);
                // Squared distance in whole blocks, which orders candidates as the true distance
                // would without a root. The largest possible here is 18 * 18 + 18 * 18 + 2 * 2 =
                // 652.
                const std::int32_t score = dx * dx + dy * dy + dz * dz;
                // The cheap tests come first, so the neighbours are read only for a block that
                // would become the new best. With equal scores the lower y wins, then the lower z,
                // then the lower x, as that is the loop order.
                if (treeRow && score < tree.score && IsCompanionTreeBlock(block) && !TreeWalledIn(world, x, y, z))
                    tree.Offer(score, x, y, z);
                else if (stoneRow && score < stone.score && IsCompanionStoneBlock(block) &&
                         !StoneWalledIn(world, x, y, z))
                    stone.Offer(score, x, y, z);
            }
        }
    }
    companion.treeFound = tree.found;
    companion.treePoint = tree.point;
    companion.stoneFound = stone.found;
    companion.stonePoint = stone.point;
}

}  // namespace creatures
