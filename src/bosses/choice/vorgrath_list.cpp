// The bone drake's (vorgrath) list, and its back-off: a target that stands inside its reach is
// met by the drake stepping back while it faces it, so its bite can come round again.
#include <algorithm>
#include <cmath>

#include "bosses/choice/kind_lists.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_body.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

using boss_moves::kBoneBite;
using boss_moves::kBrokenFlight;
using boss_moves::kBoneWalls;
using boss_moves::kCausticAsh;

// Cosine of about 72 degrees to either side, wider than the 60 degrees that the back-off asks for.
constexpr float kBiteFacingCosine = 0.3f;
constexpr float kBiteAheadBlocks = 1.5f;
constexpr float kBackOffTurnRate = 1.6f;
constexpr float kBackOffFacingCosine = 0.5f;
constexpr float kBackOffSpeedShare = 0.6f;
constexpr float kBlockedSeconds = 1.0f;

// Without a head part this falls back to the body's position, which starts the bite's line at the
// body and makes the head's lead in BackOff zero.
Vector3 HeadPoint(const BossStep& step)
{
    const creatures::Creature& boss = step.boss;
    const ModelPart* head = step.species.FindPart(BoneId::kHead);
    if (head == nullptr) return boss.position;
    return creatures::ModelPointToWorld(step.species, boss.position, boss.Yaw(), boss.scale, head->at);
}

// Reaches to four fifths of the ash radius past the attack point: origin 3 and radius 5 give 7
// blocks.
bool TryCausticAsh(ListTerms& t, float origin)
{
    const std::int32_t e = PhaseMove(t, kCausticAsh, "caustic_ash");
    if (e < 0 || !t.m.ground || t.m.dist > origin + 0.8f * EntryOf(t.step, e).radius || std::fabs(t.m.dy) >= 5.0f ||
        !ChestSeesTarget(t.step, t.m))
        return false;
    StartOnEntry(t.step, e, kCausticAsh);
    return true;
}

bool TryBoneWalls(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBoneWalls, "bone_walls");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // The target must stand clear of the body and the entry radius: half a width of 1.5 and a
    // radius of 2 ask for 4 blocks. Being forced lifts only this least distance, not entry.max.
    const bool far = t.m.dist >= HalfBodyWidth(t.step) + entry.radius + 0.5f || IsForced(t, "bone_walls");
    if (!far || t.m.dist > entry.max || std::fabs(t.m.dy) >= 3.0f || !ChestSeesTarget(t.step, t.m)) return false;
    StartOnEntry(t.step, e, kBoneWalls);
    return true;
}

// A drake held up against something for a second takes off whatever the distance.
bool TryBrokenFlight(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBrokenFlight, "broken_flight");
    if (e < 0 || !t.m.ground) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // attackValue is read as the time spent held up, the same value that BackOff tests and clears.
    // At one second BackOff stops walking and this test stops asking for entry.min.
    const bool far = t.m.dist >= entry.min || IsForced(t, "broken_flight") ||
                     t.step.boss.boss.attackValue >= kBlockedSeconds;
    if (!far || t.m.dist > entry.max || std::fabs(t.m.dy) >= 4.0f || !ChestSeesTarget(t.step, t.m)) return false;
    StartOnEntry(t.step, e, kBrokenFlight);
    return true;
}

// Tried even in the air: the target near the line from the head to just past the mouth.
bool TryBoneBite(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kBoneBite, "bone_bite");
    if (e < 0 || t.m.facing <= kBiteFacingCosine || std::fabs(t.m.dy) >= BodyTall(t.step) + 1.0f) return false;
    const creatures::Creature& boss = t.step.boss;
    const Vector3 bite = AttackOriginPoint(t.step.species, boss.position, boss.Yaw(), boss.scale) +
                         BossFacing(t.step) * kBiteAheadBlocks;
    // This distance ignores height, which is why the height difference is tested separately above.
    if (creatures::DistanceToSegmentXZ(t.m.target, HeadPoint(t.step), bite) > EntryOf(t.step, e).radius + 1.0f)
        return false;
    StartOnEntry(t.step, e, kBoneBite);
    return true;
}

// Returns true whenever it has taken charge of the body, even if the drake only turns or stands. A
// target at or beyond the attack point, or a drake off the ground, clears the held-up time and
// gives false.
bool BackOff(ListTerms& t, float origin)
{
    creatures::Creature& boss = t.step.boss;
    if (origin <= t.m.dist || !t.m.ground) {
        boss.boss.attackValue = 0.0f;
        return false;
    }
    TurnBossToward(t.step, t.m.target, kBackOffTurnRate);
    const Vector3 facing = BossFacing(t.step);
    const Vector3 head = HeadPoint(t.step);
    // How far the head lies ahead of the body along the facing, to compare with the target's own
    // distance ahead. With the head 3 blocks ahead the limit is 4: a target at distance 4 and
    // facing 0.9 is 3.6 ahead, so the drake backs off.
    const float headAhead = (head.x - boss.position.x) * facing.x + (head.z - boss.position.z) * facing.z;
    if (t.m.facing > kBackOffFacingCosine && t.m.facing * t.m.dist < headAhead + 1.0f &&
        boss.boss.attackValue < kBlockedSeconds) {
        // The floor keeps a heavily slowed drake moving: speed 4 with a factor of 0.1 gives 0.24,
        // raised to 0.5.
        const float pace = t.step.species.speed * kBackOffSpeedShare * boss.stats.speedFactor;
        WalkBossBody(t.step, std::max(0.5f, pace), -1.0f);
        return true;
    }
    // Time spent turning round must not count as being held up. A drake that faces its target
    // keeps the value, so TryBrokenFlight can still find it at the next run.
    if (t.m.facing <= kBackOffFacingCosine) boss.boss.attackValue = 0.0f;
    StandBossStill(t.step);
    return true;
}

}  // namespace

// The attack point's distance is measured once and shared by the ash and the back-off. BackOff
// comes last because it would otherwise take the turn from a move that was ready.
bool RunVorgrathList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    const float origin = AttackPointDistance(t.step);
    return TryCausticAsh(t, origin) || TryBoneWalls(t) || TryBrokenFlight(t) || TryBoneBite(t) || BackOff(t, origin);
}

}  // namespace game
