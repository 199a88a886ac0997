// The operations every winged boss's script is written with: starting and stepping its
// attacks, the forced move of the probe, flying, turning, the ground under a flyer, perch
// spots and marking a lightning bolt's spot.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "bosses/flying/flying_boss_frame.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/forced_attack.h"
#include "core/vector_math.h"
#include "world/block_ids.h"

struct World;

namespace game {

struct BossAttack;

// The winged moves the forced-move probe names and the generic flyer runs.
namespace flyer_moves {
using boss_moves::kSoar;
using boss_moves::kDive;
using boss_moves::kGrab;
using boss_moves::kGale;
using boss_moves::kLightning;
using boss_moves::kTempest;
using boss_moves::kPerch;
}  // namespace flyer_moves

// Starts the attack at step 0 lasting max(duration, 0.05), clears the hit flag and the value
// after it, and logs "empieza".
void StartFlyingBossAttack(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t attackId, float duration);
// The next step, lasting max(duration, 0.05).
void NextBossAttackStep(FlyingBossFrame& frame, float duration);
// The running step's time moves on by the step length; true once it has reached the duration.
bool AdvanceAttackClock(FlyingBossFrame& frame);
// The entry of the slot, or null for a slot beyond the entries in use (255 included).
const BossAttack* FlyingAttackEntry(const FlyingBossFrame& frame, std::int32_t slot);
// The first slot in use whose move is the id and whose phase has come; -1 when none, or when
// that slot cools down unless the forced move is `name`.
std::int32_t FindReadyAttackSlot(const FlyingBossFrame& frame, std::uint8_t attackId, std::string_view name);
// The id of the forced move when it is dive, grab, gale, lightning or perch; 0 otherwise.
std::uint8_t ForcedFlyerAttackId();

// The blocks a winged boss flies through and never perches on.
bool IsFlyThroughBlock(BlockId block);
// One flight step toward the point at most at `maxSpeed`, easing in at the responsiveness,
// never lower than `clearance` over the ground; a rising slope or a wall ahead stops it
// sideways and lifts it straight up.
void FlyToward(FlyingBossFrame& frame, const Vector3& point, float maxSpeed, float responsiveness, float clearance);
void TurnTowardPoint(FlyingBossFrame& frame, const Vector3& point, float rate);
// Turns toward where it flies, while it flies faster than 0.5 blocks/s.
void TurnWithFlight(FlyingBossFrame& frame, float rate);
// The standing height under (x, z) from `fromY` down, never below 64.
float FlyerGroundHeight(const World& world, float x, float z, float fromY);
Vector3 FlyerGroundPoint(const World& world, const Vector3& point);
// The highest of 24 random loaded spots between r/4 and r from the centre whose surface lies
// within [minY, maxY] (at least 65) on a block it can stand on; none when no try fits.
std::optional<Vector3> FindPerchSpot(FlyingBossFrame& frame, const Vector3& centre, float radius, float minY,
                                     float maxY);
// Sets the strike point on the ground under (x, z) from y + 40 down and logs the mark.
void MarkLightningStrike(FlyingBossFrame& frame, float x, float z, float y);

// A clear sky over the target: the line from 1.5 to 14 blocks above its feet is see-through.
bool HasOpenSky(const FlyingBossFrame& frame);
// Starts a soar on the slot lasting 0.67 .. 1.33 × `seconds`, circling to a random side (the
// step byte holds the side, 0 or 1, for the whole soar).
void StartSoar(FlyingBossFrame& frame, std::int32_t slot, float seconds);
// Where a soar flies this step: on the entry's `radius` round the target, `lead` radians ahead
// of the boss in its sense, bobbing between `min` and `max` above the target.
Vector3 SoarPoint(const FlyingBossFrame& frame, const BossAttack& soar, float lead);

}  // namespace game
