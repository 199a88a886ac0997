// Where a boss faces and stands: turning, settling and placing its body, the ground under a
// point, the distance its attacks come from, and whether it sees its target.
#pragma once

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"
#include "world/block_ids.h"

namespace game {

// The blocks the boss's scans take for empty: air, water, leaves, small plants, ladders,
// rails, crops, spikes, flares, placed corals and lichens, fire.
bool IsBossWalkThroughBlock(BlockId id);

// size scale × species width × 0.5 + 1.1 blocks.
float BossBodyReach(const BossStep& step);
// The boss's position raised by size scale × species height × 0.6.
Vector3 BossChestPoint(const BossStep& step);

// Aims at the point (when it lies more than 0.1 block away horizontally) and turns the yaw
// toward it at the rate per second; the new yaw.
float TurnBossToward(const BossStep& step, const Vector3& point, float rate);
// (sin yaw, 0, cos yaw).
Vector3 BossFacing(const BossStep& step);
// One body step without input: the boss stands and falls where it is.
void SettleBossBody(const BossStep& step);
// Puts the boss and its body at the point, at rest.
void PlaceBoss(const BossStep& step, const Vector3& point);

// The height of the ground at (x, z) from floor(y) + 4 down to floor(y) - 8: the top of the
// first block that is not walk-through. False for an unloaded column, a buried point (the top
// cell solid) or no ground in reach; `height` is then left as it was.
bool FindGroundBelow(const BossStep& step, float x, float y, float z, float& height);

// Horizontal distance from the boss to the point its attacks come from.
float AttackPointDistance(const BossStep& step);
// Near enough to touch, or a clear line from its chest or its head height to the target.
bool BossSeesTarget(const BossStep& step, const Vector3& target);
// Every half-block sample strictly between the points lies in a walk-through block or glass.
bool ClearLineBetween(const BossStep& step, const Vector3& a, const Vector3& b);

}  // namespace game
