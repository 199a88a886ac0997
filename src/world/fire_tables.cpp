/*
 * Turns short lists of block ids into two 256-entry tables, one for the chance of catching fire
 * and one for the burn class, so that each question about a block is a single lookup. The tables
 * are filled during start-up, and the functions below only read them.
 */
#include "world/fire_tables.h"

#include <array>
#include <initializer_list>

#include "world/simulation_cells.h"

namespace {

struct FlammabilityRow {
    float chance;
    std::initializer_list<BlockId> ids;
};

// Every id not listed never burns (cactus, mushroom stems and charred wood among them).
const FlammabilityRow kFlammabilityRows[] = {
    {0.3f, {17, 32, 35, 42}},
    {0.2f, {9, 10, 44, 45, 46, 84, 85, 86}},
    {0.15f, {7, 14, 16, 20, 21, 37, 39, 88, 89, 120, 123, 134, 136, 167, 168, 178}},
    {0.12f, {119, 222, 233}},
    {0.1f, {40, 47, 52, 53, 214, 223, 239, 244}},
    {0.05f, {6, 12, 13, 15, 36, 38, 87, 122, 133, 135, 166, 177}},
};

// kOther is zero, so ids in neither list below get it by default and burn 6 to 10 s.
enum class BurnClass : std::uint8_t { kOther, kAir, kLight, kTrunk };

struct BurnRange {
    float seconds;
    float spread;
};

// Indexed by BurnClass: seconds + spread * r.
constexpr std::array<BurnRange, 4> kBurnRanges = {{{6.0f, 4.0f}, {6.0f, 3.0f}, {3.0f, 3.0f}, {10.0f, 6.0f}}};

// Some ids here and in the light list, such as 34 and 19, have no flammability row. Their class
// counts only if IsFlowThroughBlock lets a fire take the cell.
constexpr BlockId kTrunkIds[] = {6, 12, 13, 15, 34, 36, 38, 87, 119, 122, 125, 133, 135, 164, 166, 177};
constexpr BlockId kLightFuelIds[] = {7,  9,  10, 14, 16, 17, 19, 20, 21,  27,  28,  32,  35,  37,  39,  42, 44,
                                     45, 46, 60, 61, 84, 85, 86, 88, 89, 120, 123, 134, 136, 167, 168, 178};

struct FireTables {
    std::array<float, 256> flammability{};
    std::array<BurnClass, 256> burnClass{};
};

// Static initialisers in other source files must not ask for these values: they could still find
// the tables zeroed.
FireTables BuildFireTables()
{
    FireTables tables;
    for (const FlammabilityRow& row : kFlammabilityRows)
        for (BlockId id : row.ids) tables.flammability[id] = row.chance;
    for (BlockId id : kTrunkIds) tables.burnClass[id] = BurnClass::kTrunk;
    for (BlockId id : kLightFuelIds) tables.burnClass[id] = BurnClass::kLight;
    tables.burnClass[blocks::kAir] = BurnClass::kAir;
    return tables;
}

// Constant data built once when the program starts; never written afterwards.
const FireTables kFireTables = BuildFireTables();

}  // namespace

float Flammability(BlockId id) { return kFireTables.flammability[id]; }

// The second case is what lets lava light the open cell above it.
bool CanHoldFire(BlockId id) { return Flammability(id) > 0.0f || IsFlowThroughBlock(id); }

float FireBurnSeconds(BlockId replaced, float r)
{
    // Id 12 is a trunk: with r = 0.5 it burns 10 + 6 * 0.5 = 13 s.
    const BurnRange& range = kBurnRanges[static_cast<std::size_t>(kFireTables.burnClass[replaced])];
    return range.seconds + range.spread * r;
}

bool LeavesCharredWood(BlockId replaced)
{
    return IsTreeLogBlock(replaced) && Flammability(replaced) > 0.0f && replaced != blocks::kBamboo;
}
