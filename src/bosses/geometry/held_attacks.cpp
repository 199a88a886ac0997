/*
 * Works out, for one moment of an attack, where the piece a boss swings, throws or reels in
 * stands, from the attack id, step, elapsed time, yaw and the species' attack entry. Each public
 * function checks that its attack is running and returns false before it writes its
 * out-parameters, so a caller may read them only after true. Nothing is stored here between calls.
 * The hook and the bandages share the rope helpers, and the blood orbs go to one of two private
 * routines by attack id.
 */
#include "bosses/geometry/held_attacks.h"

#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/target_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kHook;
using boss_moves::kWraps;
using boss_moves::kThrow;
using boss_moves::kTrunk;
using boss_moves::kCrows;
using boss_moves::kBloodOrbs;
using boss_moves::kRedCore;

// Floor for a step's duration wherever it is divided by or counted down, so a zero duration gives
// no division by zero.
constexpr float kShortestStepSeconds = 0.05f;

const Vector3 kUp{0.0f, 1.0f, 0.0f};

// The reach and reel speed of a rope-like attack: the entry's `max` and `speed`, or the
// defaults when the species has no such entry.
struct RopeTuning {
    float reach;
    // A factor on the species' own speed, not blocks per second; ReelDistance multiplies the two.
    float speed;
};

RopeTuning Rope(const CreatureSpecies& species, std::uint8_t attack, float defaultReach)
{
    const BossAttack* entry = FindBossAttack(species.boss, attack);
    return entry != nullptr ? RopeTuning{entry->max, entry->speed} : RopeTuning{defaultReach, 2.5f};
}

// How far ahead the reeled-in tip still is: what is left of the step at the reel speed, and
// never closer than the body's front.
float ReelDistance(const creatures::Creature& c, const CreatureSpecies& species, float speed)
{
    const float length = std::max(c.attackDuration, kShortestStepSeconds);
    // The distance follows from the time left, so the tip arrives just as the step ends. With 1.5
    // s left, speed 2.5 and species speed 1 it is 3.75 blocks plus the body radius and 1.1. The
    // reel never runs slower than 2 blocks per second, however slow the species.
    return std::max(length - c.attackElapsed, 0.0f) * std::max(speed * species.speed, 2.0f) +
           BodyRadius(species, c.scale) + 1.1f;
}

// The perch of crow or orb i: the named leg slot 1..4 on the right.
const ModelPart* PerchPart(const CreatureSpecies& species, std::int32_t i)
{
    // Pieces count from 0 but leg slots from 1, hence the + 1.
    return SlotPart(species, LegExtraSlot(static_cast<std::uint32_t>(i + 1), false));
}

// An entry's count clamped to 1..most, or the default without an entry.
std::int32_t PieceCount(const CreatureSpecies& species, std::uint8_t attack, std::int32_t most)
{
    const BossAttack* entry = FindBossAttack(species.boss, attack);
    if (entry == nullptr) {
        return most;
    }
    // An entry with a count of 0 still gives one piece.
    return std::clamp(static_cast<std::int32_t>(entry->count), 1, most);
}

bool BloodOrbsPoint(const creatures::Creature& c, const CreatureSpecies& species, std::int32_t i, Vector3& point)
{
    // The strike point must be checked here, because SpreadPointAroundTarget reads it without
    // asking whether it is set.
    if (c.attackStep != 1 || !StrikePointSet(c)) {
        return false;
    }
    const std::int32_t n = PieceCount(species, kBloodOrbs, 3);
    // Orbs leave 0.3 s apart and each is out for 0.9 s, so orb 2 flies from 0.6 s to 1.5 s and
    // several are in the air at once. A negative g means this orb has not left yet.
    const float g = c.attackElapsed - 0.3f * static_cast<float>(i);
    if (i >= n || g < 0.0f || g >= 0.9f) {
        return false;
    }
    const float clock = c.pose.clock;
    Vector3 start;
    const ModelPart* perch = PerchPart(species, i);
    if (perch != nullptr) {
        // The orb circles its perch with the body's slow orbit and bobs on its own beat.
        const float o = std::fmod(0.9f * clock, kTwoPi);
        const Vector3& off = perch->offset;
        Vector3 voxel{off.x * std::cos(o) + off.z * std::sin(o),
                      off.y + 1.5f * std::sin(2.1f * static_cast<float>(i + 1) + 1.7f * clock),
                      off.z * std::cos(o) - off.x * std::sin(o)};
        const ModelPart* body = BonePart(species, BoneId::kBody);
        if (body != nullptr) {
            // The perch offset is relative to the body part, so it is turned first and the body's
            // own place added afterwards; the other way round the orbit would circle the model's
            // origin.
            voxel = voxel + body->at;
        }
        start = BossModelPoint(c, species, voxel);
    } else {
        start = c.position + kUp * (0.8f * BodyHeight(species, c.scale));
    }
    const Vector3 goal = SpreadPointAroundTarget(c, i, n) + kUp;
    // k runs from 0 to 1 in the first 0.45 s and back to 0 in the next: g = 0.225 and g = 0.675
    // both give 0.5. The sine lift is zero at both ends, so the orb meets its start and its goal
    // exactly and rides 1.5 blocks higher halfway.
    const float k = g < 0.45f ? g / 0.45f : 2.0f - g / 0.45f;
    point = start + (goal - start) * k + kUp * (1.5f * std::sin(kPi * k));
    return true;
}

bool RedCorePoint(const creatures::Creature& c, const CreatureSpecies& species, std::int32_t i, Vector3& point)
{
    const std::int32_t step = c.attackStep;
    // One orb fewer circles in each step: three in step 1, two in step 2, one in step 3. The range
    // check also keeps the divisor 4 - step at 1 or more.
    if (step < 1 || step > 3 || i >= 4 - step) {
        return false;
    }
    const BossAttack* entry = FindBossAttack(species.boss, kRedCore);
    const float radius = (entry != nullptr ? entry->radius : 3.2f) * c.scale;
    const float e = c.attackElapsed;
    // The orbs left share the circle evenly, 120 degrees apart for three and 180 for two, and turn
    // together at 2.4 radians per second.
    const float angle = 2.4f * e + c.Yaw() + static_cast<float>(i) * kTwoPi / static_cast<float>(4 - step);
    point = {c.position.x + radius * std::sin(angle),
             c.position.y + 0.55f * BodyHeight(species, c.scale) + 0.3f * std::sin(3.0f * e + static_cast<float>(i)),
             c.position.z + radius * std::cos(angle)};
    return true;
}

}  // namespace

// The steps run whirl, throw, reel in, hold close, and any later step draws an empty rope back.
// The hand is worked out first since most steps measure the tip from it.
bool HookPoints(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& hand, Vector3& tip)
{
    if (creature.attackId != kHook) {
        return false;
    }
    const RopeTuning rope = Rope(species, kHook, 14.0f);
    const Vector3 f = FacingDirection(creature.Yaw());
    const Vector3 s = SideDirection(creature.Yaw());
    const float r = BodyRadius(species, creature.scale);
    const float e = creature.attackElapsed;
    hand = creature.position - s * (r + 0.25f) + f * 0.3f + kUp * (0.6f * BodyHeight(species, creature.scale));
    switch (creature.attackStep) {
    case 0: {  // the rope whirls overhead
        const float a = 14.0f * e;
        tip = hand + (s * std::sin(a) + f * std::cos(a)) * 0.9f + kUp * 1.1f;
        break;
    }
    // The hook flies at 20 blocks per second and stops at the reach: the default 14 blocks take
    // 0.7 s.
    case 1: tip = hand + f * std::min(20.0f * e, rope.reach); break;
    // Measured from the boss's centre and not from the hand, because ReelDistance already includes
    // the body radius.
    case 2: tip = creature.position + f * ReelDistance(creature, species, rope.speed) + kUp * 0.9f; break;
    case 3: tip = hand + f * 0.6f - kUp * 0.4f; break;
    default:
        // The rope shortens evenly from its full reach to nothing: halfway through the step it is
        // half as long.
        tip = hand + f * (std::max(1.0f - e / std::max(creature.attackDuration, kShortestStepSeconds), 0.0f) *
                          rope.reach);
        break;
    }
    return true;
}

// Follows the same step order as HookPoints, but the hand is centred in front of the body instead
// of at its side.
bool WrapsPoints(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& hand, Vector3& tip)
{
    if (creature.attackId != kWraps) {
        return false;
    }
    const RopeTuning rope = Rope(species, kWraps, 16.0f);
    const Vector3 f = FacingDirection(creature.Yaw());
    const float e = creature.attackElapsed;
    hand = creature.position + f * (BodyRadius(species, creature.scale) + 0.4f) +
           kUp * (0.55f * BodyHeight(species, creature.scale));
    switch (creature.attackStep) {
    case 0: tip = hand + f * (0.4f + 0.25f * std::sin(18.0f * e)); break;
    case 1: tip = hand + f * std::min(18.0f * e, rope.reach); break;
    case 2: tip = creature.position + f * ReelDistance(creature, species, rope.speed) + kUp * 0.9f; break;
    case 3: tip = hand + f * 0.6f; break;
    default: {
        const float left = std::max(1.0f - e / std::max(creature.attackDuration, kShortestStepSeconds), 0.0f);
        // The return starts at about half the reach, 8.3 blocks for a reach of 16, and ends 0.6
        // blocks from the hand, where step 3 also holds the tip.
        tip = hand + f * (0.6f + 0.5f * (rope.reach - 0.6f) * left);
        break;
    }
    }
    return true;
}

bool TridentPoints(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& point,
                   Vector3& direction)
{
    if (creature.attackId != kThrow || !StrikePointSet(creature) || creature.attackStep < 1 ||
        creature.attackStep > 2) {
        return false;
    }
    // The grip is read afresh on each call, so the returning trident ends in the hand even if the
    // boss has moved or turned since the throw.
    const Vector3 grip = TridentGripPoint(creature, species);
    const Vector3& strike = StrikePoint(creature);
    const Vector3 d = strike - grip;
    const float length = d.Length();
    // With the grip almost on the strike point there is no usable direction, and dividing by the
    // length would blow up, so the facing is used.
    direction = length > 0.05f ? d * (1.0f / length) : FacingDirection(creature.Yaw());
    const float p = StepProgress(creature);
    if (creature.attackStep == 1) {
        point = grip + d * p;
        return true;
    }
    // While the trident flies back it keeps pointing the way it was thrown, as the effects
    // pass saved it in the boss (the hand moves while it comes back).
    const creatures::TideStyleMarks& thrown = creature.boss.styleMarks.tide;
    if (thrown.throwing != 0) direction = thrown.throwDirection;
    // Stuck at the strike point, then pulled back to the hand, faster and faster.
    const float q = std::clamp((p - 0.4f) / 0.6f, 0.0f, 1.0f);
    // The trident stays stuck for the first 40% of the step. At p = 0.7, q is 0.5 and it has come
    // a quarter of the way back; at p = 1 it is at the grip.
    point = strike - d * (q * q);
    return true;
}

bool TrunkSweep(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& mouth, Vector3& tip)
{
    if (creature.attackId != kTrunk) {
        return false;
    }
    const BossAttack* entry = FindBossAttack(species.boss, kTrunk);
    // For this attack the entry's radius is the forward reach and its height is the lift.
    const float reach = entry != nullptr ? entry->radius : 3.5f;
    const float lift = entry != nullptr ? entry->height : 5.0f;
    const Vector3 f = FacingDirection(creature.Yaw());
    mouth = AttackOriginPoint(species, creature.position, creature.Yaw(), creature.scale);
    const float m = HorizontalDistance(creature.position, mouth);
    const float p = StepShare(creature);
    // Smoothstep: 0, 0.5 and 1 map to themselves, and the speed is zero at both ends, so the trunk
    // does not jerk when one step hands over to the next.
    const float eased = 3.0f * p * p - 2.0f * p * p * p;
    // These two points are the joints between the steps: step 0 ends at reachPoint where step 1
    // starts, and step 1 ends at raised, which steps 2 and 3 start from. Change one and both
    // neighbours move with it. Adding m counts the reach from the mouth, not from the boss's
    // centre.
    const Vector3 reachPoint = creature.position + f * (reach + m) + kUp;
    const Vector3 raised = creature.position + f * (m + 0.8f) + kUp * std::max(lift, 2.0f);
    switch (creature.attackStep) {
    case 0: tip = mouth + (reachPoint - mouth) * eased; break;
    case 1: tip = reachPoint + (raised - reachPoint) * eased; break;
    case 2:  // the held player is shaken from side to side
        tip = raised + SideDirection(creature.Yaw()) * (0.35f * std::sin(14.0f * creature.attackElapsed));
        break;
    case 3: {  // the fling
        // Without a strike point the fling still needs a goal, so it goes 6 blocks forward.
        const Vector3 goal = StrikePointSet(creature) ? StrikePoint(creature) + kUp * 2.0f : raised + f * 6.0f;
        // The arc term is zero at both ends and adds 2.5 blocks at p = 0.5.
        tip = raised + (goal - raised) * p + kUp * (10.0f * p * (1.0f - p));
        break;
    }
    // Any later step starts with the trunk 30% of the way out and draws it into the mouth.
    default: tip = mouth + (reachPoint - mouth) * (0.3f * (1.0f - eased)); break;
    }
    return true;
}

bool CrowPoint(const creatures::Creature& creature, const CreatureSpecies& species, std::int32_t crow,
               Vector3& point, float& heading)
{
    if (creature.attackId != kCrows || creature.attackStep != 1 || !StrikePointSet(creature) || crow < 0 ||
        crow > 3) {
        return false;
    }
    // Crows leave 0.35 s apart, and each spends 0.35 s flying out, 0.25 s over the target and 0.35
    // s flying back. Crow 3 leaves at 1.05 s and is home at 2.0 s.
    const float g = creature.attackElapsed - 0.35f * static_cast<float>(crow);
    if (crow >= PieceCount(species, kCrows, 4) || g < 0.0f || g >= 0.95f) {
        return false;
    }
    const ModelPart* perchPart = PerchPart(species, crow);
    // Without a perch part the crow starts from the top of the body; the height is divided by the
    // voxel size because BossModelPoint is given voxels here.
    const Vector3 perchVoxel = perchPart != nullptr
                                   ? perchPart->at
                                   : Vector3{0.0f, species.height / std::max(species.voxelSize, 0.01f), 0.0f};
    const Vector3 perch = BossModelPoint(creature, species, perchVoxel);
    const float spin = 1.7f * static_cast<float>(crow);
    // Each crow gets its own spot 0.3 blocks off the strike point, so they do not sit inside one
    // another.
    const Vector3 goal = StrikePoint(creature) + Vector3{0.3f * std::sin(spin), 1.5f, 0.3f * std::cos(spin)};
    if (g >= 0.35f && g < 0.6f) {
        point = goal + kUp * (0.15f * std::sin(40.0f * g));
        // Over the target the crow keeps its outbound heading and turns round only when the return
        // leg swaps from and to.
        heading = std::atan2(goal.x - perch.x, goal.z - perch.z);
        return true;
    }
    const bool out = g < 0.35f;
    const Vector3& from = out ? perch : goal;
    const Vector3& to = out ? goal : perch;
    const float k = std::clamp(out ? g / 0.35f : (g - 0.6f) / 0.35f, 0.0f, 1.0f);
    point = from + (to - from) * k + kUp * (6.0f * k * (1.0f - k));
    heading = std::atan2(to.x - from.x, to.z - from.z);
    return true;
}

bool BloodOrbPoint(const creatures::Creature& creature, const CreatureSpecies& species, std::int32_t orb,
                   Vector3& point)
{
    // The orb index is bounded here for both routines, which do not test for a negative one
    // themselves.
    if (!HasBossStyle(species, "kharra") || creature.removed != 0 || orb < 0 || orb > 2) {
        return false;
    }
    switch (creature.attackId) {
    case kBloodOrbs: return BloodOrbsPoint(creature, species, orb, point);
    case kRedCore: return RedCorePoint(creature, species, orb, point);
    default: return false;
    }
}

}  // namespace game
