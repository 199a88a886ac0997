/*
 * Finds the soil under the crosshair, then tests each cell of a flat square around it on its own
 * and turns the fitting ones into farmland through the shared block edit. Cells that don't fit are
 * skipped without a hint.
 */
#include "session/play/farming/hoe_tilling.h"

#include <algorithm>

#include "content/farming.h"
#include "content/item_definition.h"
#include "session/play/farming/farming_world.h"
#include "session/state/farming/session_farming.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

bool IsTillable(const game::FarmingRules& rules, BlockId block)
{
    return std::find(rules.tillable.begin(), rules.tillable.end(), block) != rules.tillable.end();
}

}  // namespace

void TillWithHoe(FarmingWorld& farm, const game::ItemDefinition& hoe, const BlockRayHit& hit)
{
    World& world = farm.world;
    const game::FarmingRules& rules = FarmingRulesOf(farm.crops);
    Vector3i centre = hit.cell;
    // An aimed plant stands on the soil, so the centre drops one block.
    if (IsLandPlant(hit.block)) --centre.y;
    if (!IsTillable(rules, world.GetBlock(centre.x, centre.y, centre.z))) {
        PushFarmingHint(farm, "La azada ara tierra y hierba");
        return;
    }
    // Integer division: till 1 gives half 0 and one cell, till 3 gives half 1 and nine cells.
    const std::int32_t half = hoe.till / 2;
    bool tilled = false;
    for (std::int32_t i = -half; i <= half; ++i) {
        for (std::int32_t j = -half; j <= half; ++j) {
            const Vector3i cell{centre.x + i, centre.y, centre.z + j};
            const BlockId above = world.GetBlock(cell.x, cell.y + 1, cell.z);
            if (!IsTillable(rules, world.GetBlock(cell.x, cell.y, cell.z)) || !IsAirOrLandPlant(above)) continue;
            if (above != blocks::kAir) SetBlockAndSend(world, {cell.x, cell.y + 1, cell.z}, blocks::kAir);
            SetBlockAndSend(world, cell, blocks::kFarmland);
            tilled = true;
        }
    }
    // Reached with tillable soil at the centre, so one hint covers the whole square.
    if (!tilled) PushFarmingHint(farm, "Para arar hace falta aire encima");
}
