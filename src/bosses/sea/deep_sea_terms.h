// The small terms the sea king's, the leviathan's, the whirlpool queen's and the kraken's
// scripts are written in: a player's chest, an entry's blow, the strike point, the nearest
// point of a segment, the pause the queen and the kraken take between attacks, and the probe.
#pragma once

#include <cstdint>

#include "bosses/sea/sea_boss_frame.h"
#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

inline constexpr float kSeaChestRise = 0.9f;
inline const Vector3 kSeaUp{0.0f, 1.0f, 0.0f};

// A player's chest from his feet.
Vector3 SeaChest(const Vector3& feet);
// The running entry's `damage` × the boss's damage; 0 without an entry.
float SeaEntryDamage(const SeaBossFrame& frame);
// The strike point is up, fresh, from the origin to the point.
void RaiseStrikePoint(creatures::Creature& boss, const Vector3& origin, const Vector3& point);
// The point of the segment a–b nearest to p.
Vector3 NearestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
// Horizontal distance from p to the segment a–b.
float SegmentDistanceXZ(const Vector3& p, const Vector3& a, const Vector3& b);

// The rest between two attacks: the pause clock grows; a pause not above 0 is drawn anew in
// [1, 2]; true while the boss must still wait (never with a forced move).
bool RestsBetweenAttacks(SeaBossFrame& frame);
// Starts the attack with the slot's wind-up and a fresh pause of 1 to 2 s after it; the hit
// mask and the nearest miss are reset.
void StartRestedAttack(SeaBossFrame& frame, std::int32_t slot, std::uint8_t attackId);

// The probe lines of these scripts are on.
bool DeepProbeOn();
// The species' name for the probe lines.
const char* ProbeName(const SeaBossFrame& frame);

}  // namespace game
