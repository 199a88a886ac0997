// The mining rules of "world/mining.json": the pick grade each block needs, the
// drill's grade and a hardness per block, with the tests that decide which blocks
// a held tool breaks alone, across an area or along a chain.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "rules/rule_values.h"
#include "world/block_ids.h"

namespace game {

struct ItemDefinition;

// Grades run from 0 (bare hands) to 6.
inline constexpr std::int32_t kMaxToolGrade = 6;
inline constexpr std::int32_t kDefaultDrillGrade = 2;

struct MiningRules {
    std::array<std::uint8_t, 256> grade{};
    std::int32_t drillGrade = kDefaultDrillGrade;
    std::array<float, 256> hardness{};
};

// Writes the defaults, then reads the file over them; each fault appends one
// line opening with "world/mining.json" and skips only the entry at fault.
void LoadMiningRules(const std::string& path, MiningRules& rules, ProblemList& problems);

// The item's grade when it is a tool (mineInterval above 0), else 0. Null is bare hands.
std::uint8_t ToolGrade(const ItemDefinition* item);
// Whether the item (or bare hands, for null or a non-tool) reaches the block's grade.
bool CanMineBlock(const ItemDefinition* item, BlockId block, const MiningRules& rules);
// "0", "I" ... "VI"; "?" past 6.
std::string_view ToolGradeName(std::int32_t grade);

// The other cells of the size x size square around `centre` that lies across the
// struck face, row by row; empty for a size of 1 or less or a normal that is not
// along exactly one axis.
void AreaMiningCells(const Vector3i& centre, const Vector3i& faceNormal, std::int32_t size,
                     std::vector<Vector3i>& cells);

// Whether the tool may break the block as part of an area or a chain.
bool IsFastMineable(const ItemDefinition* item, BlockId block, const MiningRules& rules);
bool CanAreaMineBlock(const ItemDefinition* item, BlockId block, const MiningRules& rules);
// Whether a chain started on `origin` may go on into the neighbouring `neighbour`:
// ores along the same ore, trunks along the same trunk and into leaves.
bool CanChainMineBlock(const ItemDefinition* item, BlockId origin, BlockId neighbour, const MiningRules& rules);

}  // namespace game
