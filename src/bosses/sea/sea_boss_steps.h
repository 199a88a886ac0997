// The operations every swimming boss's script is written with: finding and starting its
// attacks, stepping and ending them, hitting a player, its probe line, swimming and turning,
// the ground under a point and the players by slot.
#pragma once

#include <cstdint>
#include <string_view>

#include "bosses/sea/sea_boss_frame.h"
#include "bosses/state/forced_attack.h"
#include "core/vector_math.h"

namespace game {

inline constexpr std::uint8_t kNoSeaAttackSlot = 255;

// The first slot among those in use whose move is the id and whose phase has come; -1 when
// none, or when that slot cools down unless the forced move is `name`.
std::int32_t FindReadyAttackSlot(const SeaBossFrame& frame, std::uint8_t attackId, std::string_view name);
// The same first slot whatever its cool-down; -1 when none.
std::int32_t FindSeaAttackSlot(const SeaBossFrame& frame, std::uint8_t attackId);
// The forced move's name, empty when none.
std::string_view ForcedSeaAttack();
// Ready and allowed: the slot to start, or -1.
std::int32_t ReadySeaAttack(const SeaBossFrame& frame, std::uint8_t attackId, std::string_view name);

// Starts the attack at step 0 lasting max(duration, 0.05); the back-off timer is kept.
void StartSeaBossAttack(SeaBossFrame& frame, std::int32_t slot, std::uint8_t attackId, float duration);
// The next step, lasting max(duration, 0.05).
void NextBossAttackStep(SeaBossFrame& frame, float duration);
// Jumps to the step (the next NextBossAttackStep goes on from there).
void SetSeaAttackStep(SeaBossFrame& frame, std::uint8_t stepNumber);
// Starts the slot's cool-down and clears the attack.
void EndSeaBossAttack(SeaBossFrame& frame);
// Clears the strike point, then ends the attack.
void EndSeaAttackClearStrike(SeaBossFrame& frame);
// The slot's entry (null for 255 or beyond the entries in use).
const BossAttack* SeaAttackEntry(const SeaBossFrame& frame, std::int32_t slot);

// Queues the walking bosses' hit event on the player at `feet` and logs "pega con".
void SeaBossHitPlayer(SeaBossFrame& frame, const Vector3& feet, const Vector3& source, float damage,
                      std::uint8_t status, float value);
// "SONDA jefe: <species> <word> <attack> (tramo s, fase p, vida l %)" while the probe is on.
void SeaBossLogStep(const SeaBossFrame& frame, std::string_view word);
// The attack names of the swimming bosses' lines ("-" for any other id).
std::string_view SeaAttackName(std::uint8_t attackId);

// Swims toward the point at the top speed (slowing within a quarter of it), each velocity
// component easing in at the responsiveness; never out of the water nor above the ceiling.
void SwimToward(SeaBossFrame& frame, const Vector3& point, float topSpeed, float responsiveness);
// Brakes to a stop at the responsiveness.
void HoldAt(SeaBossFrame& frame, float responsiveness);
// Brakes at 6 and keeps the heading.
void HoldStill(SeaBossFrame& frame);
void TurnTowardTarget(SeaBossFrame& frame, float rate);
void TurnTowardPoint(SeaBossFrame& frame, const Vector3& point, float rate);
// The point at `keep` from the target on the boss's side, turned by `offset` radians (its
// sign flipped for an even id) and raised by `rise` above the target.
Vector3 CirclingPoint(const SeaBossFrame& frame, float keep, float offset, float rise);

// The first solid, non-passable block from floor(point.y) down (47 blocks, never below -446):
// (point.x, its y, point.z); the point itself when none.
Vector3 GroundBelow(const World& world, const Vector3& point);
// Player i's feet (0 the local player, i ≥ 1 remote player i − 1); false when there is none
// (the dedicated server has no local player).
bool PlayerSlot(const SeaBossFrame& frame, std::uint32_t index, Vector3& feet);
// The number of player slots (local one included even where absent).
std::uint32_t PlayerSlotCount(const SeaBossFrame& frame);

}  // namespace game
