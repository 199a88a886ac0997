/*
 * Mixes plain geometry with the pacing of a boss's attacks, which lives in its seaScripts state.
 * RestsBetweenAttacks advances the pause clock and says whether to keep waiting; StartRestedAttack
 * then starts the attack the caller chose, zeroes that clock and draws the next pause. A script
 * that starts its attack another way leaves the old clock running.
 */
#include "bosses/sea/deep_sea_terms.h"

#include <algorithm>

#include "bosses/sea/sea_boss_steps.h"
#include "bosses/state/boss_probes.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

constexpr float kShortestPause = 1.0f;
constexpr float kPauseSpread = 1.0f;
constexpr float kNoMissYet = 1e9f;

}  // namespace

Vector3 SeaChest(const Vector3& feet) { return feet + Vector3{0.0f, kSeaChestRise, 0.0f}; }

float SeaEntryDamage(const SeaBossFrame& frame)
{
    return frame.entry != nullptr ? frame.entry->damage * frame.boss.stats.damage : 0.0f;
}

void RaiseStrikePoint(creatures::Creature& boss, const Vector3& origin, const Vector3& point)
{
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    boss.leapStart = origin;
    boss.leapTarget = point;
}

Vector3 NearestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const Vector3 ab = b - a;
    const float lengthSq = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    // A segment shorter than 0.0001 counts as the single point a, which also keeps the division
    // below away from zero.
    if (lengthSq <= 1e-8f) return a;
    const Vector3 ap = p - a;
    // Clamping keeps the point on the segment: with a at 0, b at 10 and p at 13 along it, 1.3
    // becomes 1 and b is returned.
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / lengthSq, 0.0f, 1.0f);
    return a + ab * t;
}

float SegmentDistanceXZ(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const Vector3 flatP{p.x, 0.0f, p.z};
    const Vector3 q = NearestOnSegment(flatP, Vector3{a.x, 0.0f, a.z}, Vector3{b.x, 0.0f, b.z});
    return (flatP - q).Length();
}

bool RestsBetweenAttacks(SeaBossFrame& frame)
{
    creatures::SeaScriptState& state = frame.boss.boss.seaScripts;
    state.pauseClock += frame.dt;
    // Only a length not yet drawn is filled in here; otherwise the one StartRestedAttack drew
    // stands.
    if (state.pauseLength <= 0.0f) state.pauseLength = frame.creatures.RandomRange(1.0f, 2.0f);
    return state.pauseClock < state.pauseLength && ForcedSeaAttack().empty();
}

void StartRestedAttack(SeaBossFrame& frame, std::int32_t slot, std::uint8_t attackId)
{
    const BossAttack* entry = SeaAttackEntry(frame, slot);
    StartSeaBossAttack(frame, slot, attackId, entry != nullptr ? entry->windup : 0.0f);
    creatures::SeaScriptState& state = frame.boss.boss.seaScripts;
    state.pauseClock = 0.0f;
    state.pauseLength = kShortestPause + kPauseSpread * frame.creatures.RandomUnit();
    state.nearest = kNoMissYet;
    frame.boss.boss.hitMask = 0;
}

bool DeepProbeOn() { return IsBossProbeOn(); }

const char* ProbeName(const SeaBossFrame& frame) { return frame.species.id.c_str(); }

}  // namespace game
