/*
 * Finds the crafting stations in a sphere around a point and floods outwards from a broken block
 * to collect its vein. Station cells cost one lookup in a table built at compile time; the vein is
 * a breadth-first search with a set of visited cells. Both read the world without changing it.
 */
#include "session/play/block_queries/station_and_vein_queries.h"

#include <array>
#include <cmath>
#include <unordered_set>

#include "content/item_definition.h"
#include "rules/mining_rules.h"
#include "world/world.h"

namespace {

struct StationBit {
    BlockId block;
    std::uint8_t bit;
};
// Bits start at 1 because 0 in the lookup table means no station, and bit 0 of the mask belongs to
// crafting by hand.
constexpr std::array<StationBit, 13> kStationBits = {{
    {blocks::kWorkbench, 1},
    {blocks::kForge, 2},
    {blocks::kAnvil, 3},
    {blocks::kAlchemyCauldron, 4},
    {blocks::kLoom, 5},
    {blocks::kRunicForge, 6},
    {blocks::kElvenForge, 7},
    {blocks::kTitanAnvil, 8},
    {blocks::kCreationAltar, 9},
    {blocks::kCampfire, 10},
    {blocks::kCookingPot, 11},
    {blocks::kOven, 12},
    {blocks::kBarrel, 13},
}};

constexpr std::array<std::uint8_t, 256> MakeStationTable()
{
    std::array<std::uint8_t, 256> bits{};
    for (const StationBit& station : kStationBits)
        bits[station.block] = station.bit;
    return bits;
}
constexpr std::array<std::uint8_t, 256> kStationOfBlock = MakeStationTable();

std::uint64_t VisitKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Packs 21 bits per axis into one key. Negative coordinates wrap inside their field (-1
    // becomes 0x1FFFFF), so two cells share a key only when they lie a multiple of 2,097,152
    // blocks apart on the axes where they differ.
    constexpr std::uint64_t kMask = 0x1FFFFF;
    return ((static_cast<std::uint64_t>(x) & kMask) << 42) | ((static_cast<std::uint64_t>(y) & kMask) << 21) |
           (static_cast<std::uint64_t>(z) & kMask);
}

}  // namespace

std::uint32_t NearbyStationsMask(const World& world, const Vector3& centre, float radius)
{
    std::uint32_t mask = kHandCraftingBit;
    // The extra cell matters at the edge: with centre.x at 0.0 and a radius of 3.5, block -4 has
    // its centre exactly 3.5 away and still counts, though floor(3.5) is 3.
    const std::int32_t reach = static_cast<std::int32_t>(std::floor(radius)) + 1;
    const std::int32_t cx = static_cast<std::int32_t>(std::floor(centre.x));
    const std::int32_t cy = static_cast<std::int32_t>(std::floor(centre.y));
    const std::int32_t cz = static_cast<std::int32_t>(std::floor(centre.z));
    const float radiusSquared = radius * radius;
    for (std::int32_t x = cx - reach; x <= cx + reach; ++x) {
        for (std::int32_t y = cy - reach; y <= cy + reach; ++y) {
            for (std::int32_t z = cz - reach; z <= cz + reach; ++z) {
                const float dx = static_cast<float>(x) + 0.5f - centre.x;
                const float dy = static_cast<float>(y) + 0.5f - centre.y;
                const float dz = static_cast<float>(z) + 0.5f - centre.z;
                if (dx * dx + dy * dy + dz * dz > radiusSquared)
                    continue;
                const std::uint8_t bit = kStationOfBlock[world.GetBlock(x, y, z)];
                if (bit != 0)
                    mask |= 1u << bit;
            }
        }
    }
    return mask;
}

bool IsVeinOreBlock(BlockId id)
{
    return id == 24 || id == 25 || (id >= 67 && id <= 83) || (id >= 96 && id <= 116) || (id >= 137 && id <= 159);
}

void GatherVein(const World& world, const Vector3i& start, BlockId startId, const game::ItemDefinition* tool,
                const game::MiningRules& rules, std::uint32_t limit, std::vector<Vector3i>& out)
{
    out.clear();
    const bool trunk = IsTreeLogBlock(startId);
    if (limit == 0 || tool == nullptr || tool->chain == 0 || (!IsVeinOreBlock(startId) && !trunk))
        return;
    // The start counts as visited from the outset, so no neighbour can list it.
    std::unordered_set<std::uint64_t> visited{VisitKey(start.x, start.y, start.z)};
    std::vector<Vector3i> frontier{start};
    // The list grows while it is walked, hence an index and a copy of the cell: push_back may move
    // the elements.
    for (std::size_t next = 0; next < frontier.size() && out.size() < limit; ++next) {
        const Vector3i at = frontier[next];
        for (std::int32_t dz = -1; dz <= 1; ++dz) {
            for (std::int32_t dy = -1; dy <= 1; ++dy) {
                for (std::int32_t dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0 && dz == 0) || out.size() >= limit)
                        continue;
                    const Vector3i cell{at.x + dx, at.y + dy, at.z + dz};
                    // Cells are marked before their block is tested, so a rejected one isn't read
                    // again.
                    if (!visited.insert(VisitKey(cell.x, cell.y, cell.z)).second)
                        continue;
                    const BlockId id = world.GetBlock(cell.x, cell.y, cell.z);
                    // Leaves carry the flood on as well, so a trunk can reach more logs of its own
                    // id through them.
                    const bool sameVein = id == startId || (trunk && IsLeavesBlock(id));
                    if (!sameVein || !game::CanMineBlock(tool, id, rules))
                        continue;
                    out.push_back(cell);
                    frontier.push_back(cell);
                }
            }
        }
    }
}
