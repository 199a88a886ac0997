#include "bosses/effects/styles/harbour_looks.h"


#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_section.h"
#include "world/world.h"

namespace game {

namespace {

using boss_moves::kMinecart;
using boss_moves::kRam;
// The path starts where the cart is set down: half the body, the reach and a cart's length out.
constexpr float kChargeStartBeyondReach = 1.1f + 0.8f;
constexpr float kChargePathBlocks = 18.0f;
// Ids from here on have no colour of their own.
constexpr BlockId kFirstUncolouredId = 250;

}  // namespace

BlockId DebrisColourAt(const World& world, const Vector3& point, BlockId fallback)
{
    const BlockId id = world.GetBlock(creatures::FloorToInt(point.x), creatures::FloorToInt(point.y),
                                      creatures::FloorToInt(point.z));
    if (id == blocks::kAir || IsWaterBlock(id) || id >= kFirstUncolouredId) return fallback;
    return id;
}


void UpdateChargeAimLine(const AttackLookFrame& look)
{
    if ((look.attack != kMinecart && look.attack != kRam) || look.step != 0) return;
    const float ahead = 0.5f * look.width * look.scale + kChargeStartBeyondReach;
    const Vector3 start = look.position + look.forward * ahead;
    look.boss.boss.styleMarks.presence.beamEnd = creatures::TraceForwardOnGround(
        look.effects.context.world, start, look.forward, EntryOr(look, &BossAttack::max, kChargePathBlocks));
}

}  // namespace game
