// What blocks around the player offer: the crafting stations within reach, and the
// blocks a vein-mining tool takes along with the one it breaks.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "world/block_ids.h"

namespace game {
struct ItemDefinition;
struct MiningRules;
}  // namespace game
struct World;

inline constexpr float kCraftingStationRadius = 3.5f;
inline constexpr std::uint32_t kHandCraftingBit = 1u;

// Bit 0 (crafting by hand) and the bit of every station block whose centre lies within
// the radius: 1 workbench, 2 forge, 3 anvil, 4 alchemy cauldron, 5 loom, 6 runic forge,
// 7 elven forge, 8 titan anvil, 9 creation altar, 10 campfire, 11 cooking pot, 12 oven, 13 barrel.
std::uint32_t NearbyStationsMask(const World& world, const Vector3& centre, float radius);

// The ore and mineral blocks a vein follows.
bool IsVeinOreBlock(BlockId id);

// Empties `out`, then gathers up to `limit` blocks connected to the start (26
// neighbours) that the tool can mine: the same id, or leaves as well for a trunk.
// Nothing for a limit of 0, a tool without a vein count or a start that is neither
// ore nor trunk. The start block is never listed.
void GatherVein(const World& world, const Vector3i& start, BlockId startId, const game::ItemDefinition* tool,
                const game::MiningRules& rules, std::uint32_t limit, std::vector<Vector3i>& out);
