// What the looks of the harbour and mine styles (van_der_meer, escila, golem_supervisor,
// excavadora) share: the colour of the debris a blow knocks out of a block, how fast the boss
// walks, and the aim line the mine bosses draw ahead of a charge.
#pragma once

#include "bosses/effects/attack_look_frame.h"
#include "core/vector_math.h"
#include "world/block_ids.h"

struct World;

namespace game {

// The block at the floored point; air, water and ids past the colour table give the fallback.
BlockId DebrisColourAt(const World& world, const Vector3& point, BlockId fallback);

// In the first step of the mine cart or the ram, the boss's beam end follows the charge path:
// the last point along the facing, in half-block steps up to the entry's `max`, with room and
// ground, from just ahead of the body. It keeps its last value afterwards.
void UpdateChargeAimLine(const AttackLookFrame& look);

}  // namespace game
