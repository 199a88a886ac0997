// The hole lurker: it finds up to four holes in the wall round its home once, pokes its head out
// of one, strikes and grabs whoever comes in front of it and moves from hole to hole after its
// target; when its breakout phase comes it bursts out and swims free, lunging and lashing.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/sea/sea_boss_scripts.h"
#include "bosses/sea/sea_boss_steps.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;
using creatures::SeaBossState;

constexpr std::uint8_t kLurk = boss_moves::kLurk;
constexpr std::uint8_t kJaw = boss_moves::kJaw;
constexpr std::uint8_t kBreakout = boss_moves::kBreakout;
constexpr std::uint8_t kTailLash = boss_moves::kTailLash;

constexpr std::uint32_t kMostHoles = 4;
constexpr std::uint32_t kScanDirections = 16;
constexpr float kScanFirstAngle = 0.2f;
constexpr float kScanFirst = 2.0f;
constexpr float kScanStep = 0.5f;
constexpr float kScanLast = 20.0f;
constexpr float kHoleInset = 0.6f;
constexpr float kHoleSpacing = 5.0f;
// Extensions are measured outward from the hole's mouth, so negative values put the head inside
// the wall. This one is deep enough to hide a change of hole.
constexpr float kHiddenDeep = -3.0f;
constexpr float kInside = -1.0f;
constexpr float kResting = 1.6f;
constexpr float kCurrentHoleBonus = 3.0f;
constexpr float kChestRaise = 0.9f;
constexpr float kLongestStepSpeed = 25.0f;
constexpr float kSwitchTimer = 2.0f;
constexpr float kSwitchFar = 6.0f;
constexpr float kBiteReach = 1.8f;
constexpr float kJawReach = 2.0f;
constexpr float kHoldReach = 2.6f;
constexpr float kHoldBiteEvery = 0.5f;
constexpr float kHoldBiteShare = 0.25f;
constexpr float kHeightBand = 3.5f;

// Bundles what the handlers share for one step. It holds references, so writes go straight to the
// boss, and it must not outlive the frame it was built from.
struct Lurker {
    SeaBossFrame& frame;
    Creature& boss;
    SeaBossState& sea;
    Vector3 start;  // the position at the start of the step
};

float HorizontalLength(float x, float z) { return std::sqrt(x * x + z * z); }

bool HoldsWater(const World& world, const Vector3& p)
{
    return IsWaterBlock(world.GetBlock(static_cast<std::int32_t>(std::floor(p.x)),
                                       static_cast<std::int32_t>(std::floor(p.y)),
                                       static_cast<std::int32_t>(std::floor(p.z))));
}

Vector3 HoleDirection(const SeaBossState& sea, std::uint32_t k)
{
    return {std::sin(sea.holeAngles[k]), 0.0f, std::cos(sea.holeAngles[k])};
}

// Undoes the inset applied by ScanHoles. A wall met 8 blocks from the centre stores its hole at
// 7.4, and since the hole's direction points back to the centre, the mouth comes out at 8 again.
Vector3 HoleMouth(const SeaBossState& sea, std::uint32_t k) { return sea.holes[k] - HoleDirection(sea, k) * kHoleInset; }

float Damage(const Lurker& l, const BossAttack& entry) { return entry.damage * l.boss.stats.damage; }

void LogLine(const Lurker& l, const char* format, unsigned value)
{
    if (IsBossProbeOn()) LogPrintf(format, l.frame.species.id.c_str(), value);
}

// Places the whole body from where the head should be: subtracting mouthForward and mouthHeight
// sets the body back and down so that the mouth ends up at the wanted extension and height. The
// creature's and its body's position are written together, and the body's velocity is zeroed so
// that no leftover motion pulls it out of the hole.
void PlaceInHole(Lurker& l, std::uint32_t k, float extension, float yaw, float height)
{
    const Vector3 out{std::sin(yaw), 0.0f, std::cos(yaw)};
    const Vector3 at = HoleMouth(l.sea, k) + out * (extension - l.frame.mouthForward) +
                       Vector3{0.0f, height - l.frame.mouthHeight, 0.0f};
    l.boss.position = at;
    l.boss.body.position = at;
    l.boss.body.velocity = Vector3{};
    l.boss.view.yaw = yaw;
    l.boss.targetYaw = yaw;
}

void Place(Lurker& l) { PlaceInHole(l, l.sea.currentHole, l.sea.headExtension, l.sea.headYaw, l.sea.headHeight); }

// What drawing and synchronisation see of the head's move this step; none across a switch.
void SetStepVelocity(Lurker& l, bool teleported)
{
    if (teleported) {
        l.boss.velocity = Vector3{};
        return;
    }
    // While it is in a hole the position is set directly, so the velocity is derived from the
    // distance covered since the step began. The floor on dt avoids a division by zero, and the
    // cap of 25 shortens the vector but keeps its direction.
    Vector3 v = (l.boss.position - l.start) * (1.0f / std::max(0.001f, l.frame.dt));
    const float length = v.Length();
    if (length > kLongestStepSpeed) v = v * (kLongestStepSpeed / length);
    l.boss.velocity = v;
}

// Returns the index of the hole whose mouth is horizontally nearest to the point, favouring the
// current one by 3 blocks to stop it from hopping between two similar holes. At 8 blocks the
// current hole counts as 5 and beats another at 6. Without holes the current index comes back
// unchanged.
std::uint8_t NearestHole(const Lurker& l, const Vector3& point)
{
    std::uint8_t best = l.sea.currentHole;
    float bestDistance = 0.0f;
    for (std::uint32_t k = 0; k < l.sea.holeCount; ++k) {
        const Vector3 mouth = HoleMouth(l.sea, k);
        float d = HorizontalLength(point.x - mouth.x, point.z - mouth.z);
        if (k == l.sea.currentHole) d -= kCurrentHoleBonus;
        // The first hole is always taken, so the starting distance of zero is never compared
        // against.
        if (k == 0 || d < bestDistance) {
            best = static_cast<std::uint8_t>(k);
            bestDistance = d;
        }
    }
    return best;
}

Vector3 Mouth(const Lurker& l)
{
    return AttackOriginPoint(l.frame.species, l.boss.position, l.boss.Yaw(), l.boss.scale);
}

// Bites the first player found within reach of the mouth and reports whether there was one; it
// never hits two. The mouth is computed from the boss's present position, so in a hole the head
// must be placed before this is called.
bool BiteNearMouth(Lurker& l, float reach, float factor, std::uint8_t status, float value)
{
    const Vector3 mouth = Mouth(l);
    for (const BossPlayer& player : BossPlayers(l.frame.creatures)) {
        if ((player.point + Vector3{0.0f, kChestRaise, 0.0f} - mouth).Length() > reach) continue;
        SeaBossHitPlayer(l.frame, player.point, mouth, factor * l.boss.stats.damage, status, value);
        return true;
    }
    return false;
}

// Casts 16 horizontal rays, 22.5 degrees apart, from mouth height above the home point and samples
// each every half block from 2 to 20 blocks. The first solid block ends a ray, whether or not it
// yields a hole. It also resets the head's state, and RunHoleLurkerScript calls it before anything
// else reads the holes.
void ScanHoles(Lurker& l)
{
    const World& world = l.frame.world;
    SeaBossState& sea = l.sea;
    const Vector3 centre = l.boss.homePoint + Vector3{0.0f, l.frame.mouthHeight, 0.0f};
    sea.holeCount = 0;
    for (std::uint32_t i = 0; i < kScanDirections && sea.holeCount < kMostHoles; ++i) {
        const float a = kScanFirstAngle + static_cast<float>(i) * kPi / 8.0f;
        const Vector3 d{std::sin(a), 0.0f, std::cos(a)};
        for (float s = kScanFirst; s <= kScanLast; s += kScanStep) {
            const Vector3 p = centre + d * s;
            const BlockId id = world.GetBlock(static_cast<std::int32_t>(std::floor(p.x)),
                                              static_cast<std::int32_t>(std::floor(p.y)),
                                              static_cast<std::int32_t>(std::floor(p.z)));
            // Meeting air means the ray has left the water, so no wall behind it is considered.
            if (id == blocks::kAir) break;
            if (IsWaterBlock(id) || IsPassableBlock(id)) continue;
            const Vector3 hole = centre + d * (s - kHoleInset);
            // The hole must have water at its own height and one block above and below, so that
            // the head has room to come out.
            const bool wet = HoldsWater(world, hole) && HoldsWater(world, hole + Vector3{0.0f, -1.0f, 0.0f}) &&
                             HoldsWater(world, hole + Vector3{0.0f, 1.0f, 0.0f});
            bool apart = true;
            for (std::uint32_t k = 0; k < sea.holeCount; ++k) {
                // Neighbouring rays often meet the same stretch of wall; holes no more than 5
                // blocks apart horizontally would be practically the same one.
                if (HorizontalLength(hole.x - sea.holes[k].x, hole.z - sea.holes[k].z) <= kHoleSpacing) apart = false;
            }
            if (wet && apart) {
                sea.holes[sea.holeCount] = hole;
                // The ray's direction is reversed, so the stored angle faces out of the wall, back
                // toward the centre.
                sea.holeAngles[sea.holeCount] = std::atan2(-d.x, -d.z);
                ++sea.holeCount;
            }
            break;
        }
    }
    sea.holesScanned = 1;
    sea.currentHole = 0;
    sea.nextHole = 0;
    sea.headExtension = kInside;
    sea.headYaw = sea.holeCount > 0 ? sea.holeAngles[0] : l.boss.Yaw();
    sea.headHeight = 0.0f;
    // With no hole found it counts as free from the start, so it swims and never runs the hole
    // steps.
    sea.free = sea.holeCount == 0 ? 1 : 0;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s busca agujeros en la pared: %u%s", l.frame.species.id.c_str(),
                  static_cast<unsigned>(sea.holeCount), sea.holeCount == 0 ? " (ninguno: nada suelta)" : "");
    }
}

// Enters the lurk at its hole change, steps 4 and 5, skipping the strike. The step is set to 3
// first because NextBossAttackStep moves on by one. The caller must have set nextHole already. No
// slot is used, so these steps have to manage without an entry.
void StartHoleSwitch(Lurker& l)
{
    StartSeaBossAttack(l.frame, kNoSeaAttackSlot, kLurk, 0.5f);
    SetSeaAttackStep(l.frame, 3);
    NextBossAttackStep(l.frame, 0.9f);
    LogLine(l, "SONDA jefe: %s se cambia al agujero %u", l.sea.nextHole);
}

// Starts the attack with the entry's wind-up, cut to the longest one allowed, and returns false if
// the slot has no entry.
bool StartWith(Lurker& l, std::int32_t slot, std::uint8_t id, float longest)
{
    const BossAttack* entry = SeaAttackEntry(l.frame, slot);
    if (entry == nullptr) return false;
    StartSeaBossAttack(l.frame, slot, id, std::min(longest, entry->windup));
    return true;
}

// Chooses between lashing at a target behind, lunging at one ahead and circling. Returns false
// without moving the boss when there is no fight.
bool FreeIdle(Lurker& l)
{
    SeaBossFrame& frame = l.frame;
    if (!frame.fighting) return false;
    const float vx = frame.target.x - l.boss.position.x;
    const float vz = frame.target.z - l.boss.position.z;
    const float b = HorizontalLength(vx, vz);
    // Cosine between its facing and the target; a target almost directly above or below counts as
    // straight ahead, which also avoids dividing by zero.
    const float c = b > 0.1f ? (frame.facing.x * vx + frame.facing.z * vz) / b : 1.0f;
    const float dy = frame.target.y - l.boss.position.y;
    const std::int32_t tail = ReadySeaAttack(frame, kTailLash, "tail_lash");
    if (tail >= 0) {
        const BossAttack& entry = *SeaAttackEntry(frame, tail);
        // The entry's angle is the full width of the rear cone in degrees, so dividing by 360
        // halves it while converting. An angle of 120 gives a cosine limit of -0.5, meaning within
        // 60 degrees of straight behind.
        const bool behind = c < -std::cos(entry.angle * kPi / 360.0f) && b <= entry.radius && std::fabs(dy) < kHeightBand;
        if ((behind || ForcedSeaAttack() == "tail_lash") && StartWith(l, tail, kTailLash, entry.windup)) return true;
    }
    const std::int32_t lurk = ReadySeaAttack(frame, kLurk, "lurk");
    if (lurk >= 0) {
        const bool ahead = b <= 7.0f && c > 0.3f && std::fabs(dy) < kHeightBand;
        if ((ahead || ForcedSeaAttack() == "lurk") && StartWith(l, lurk, kLurk, 0.6f)) return true;
    }
    SwimToward(frame, CirclingPoint(frame, 5.5f, 0.8f, 0.4f), std::max(2.0f, frame.pace * frame.species.speed), 3.0f);
    return true;
}

// Eases the head back to its rest position and places it, even outside a fight. In a fight it then
// tries the jaw, the lurk and finally a change of hole, in that order.
void HoleIdle(Lurker& l)
{
    SeaBossFrame& frame = l.frame;
    SeaBossState& sea = l.sea;
    const std::uint8_t k = sea.currentHole;
    sea.headExtension = ExpApproach(sea.headExtension, kResting, 3.0f, frame.dt);
    sea.headYaw = ExpApproachAngle(sea.headYaw, sea.holeAngles[k], 3.0f, frame.dt);
    sea.headHeight = ExpApproach(sea.headHeight, 0.0f, 2.0f, frame.dt);
    Place(l);
    SetStepVelocity(l, false);
    if (!frame.fighting) return;
    const Vector3 mouth = HoleMouth(sea, k);
    const Vector3 d = HoleDirection(sea, k);
    const float vx = frame.target.x - mouth.x;
    const float vz = frame.target.z - mouth.z;
    const float b = HorizontalLength(vx, vz);
    const float c = b > 0.1f ? (d.x * vx + d.z * vz) / b : 1.0f;
    const float q = frame.target.y + kChestRaise - sea.holes[k].y;
    // Where the head rests, 1.6 out from the mouth; the jaw is judged from here and the lurk from
    // the mouth itself.
    const Vector3 out = mouth + d * kResting;
    const float toOut = std::sqrt((frame.target.x - out.x) * (frame.target.x - out.x) +
                                  (frame.target.z - out.z) * (frame.target.z - out.z) + q * q);
    const std::int32_t jaw = ReadySeaAttack(frame, kJaw, "jaw");
    if (jaw >= 0 && ((toOut <= kHoldReach && c > 0.3f) || ForcedSeaAttack() == "jaw")) {
        // Cleared before the grab because Jaw reads this mask to learn whether its bite caught
        // someone.
        l.boss.boss.hitMask = 0;
        if (StartWith(l, jaw, kJaw, SeaAttackEntry(frame, jaw)->windup)) return;
    }
    const std::int32_t lurk = ReadySeaAttack(frame, kLurk, "lurk");
    if (lurk >= 0) {
        const BossAttack& entry = *SeaAttackEntry(frame, lurk);
        const bool inBand = b >= entry.min && b <= entry.max && c > 0.25f && std::fabs(q) < 4.0f;
        if ((inBand || ForcedSeaAttack() == "lurk") && StartWith(l, lurk, kLurk, entry.windup)) return;
    }
    sea.repeatTimer -= frame.dt;
    if (sea.holeCount >= 2 && FindSeaAttackSlot(frame, kLurk) >= 0 && sea.repeatTimer <= 0.0f && b > kSwitchFar) {
        // Restarted even when the nearest hole turns out to be the current one, so the holes are
        // compared at most every 2 s while the target stays far away.
        sea.repeatTimer = kSwitchTimer;
        const std::uint8_t nearest = NearestHole(l, frame.target);
        if (nearest != k) {
            sea.nextHole = nearest;
            StartHoleSwitch(l);
        }
    }
}

// In a fight the breakout comes before any other attack while it is still in a hole. Once free it
// can only idle as a swimmer, since the hole steps would snap it back to the wall.
bool Idle(Lurker& l)
{
    SeaBossFrame& frame = l.frame;
    if (l.sea.free == 0 && frame.fighting) {
        const std::int32_t breakout = FindSeaAttackSlot(frame, kBreakout);
        if (breakout >= 0 && ForcedAttackAllows("breakout")) {
            StartSeaBossAttack(frame, breakout, kBreakout, SeaAttackEntry(frame, breakout)->windup);
            PlayBossSound(frame.step, 54, 1.0f, 0.5f, 70.0f);
            return true;
        }
    }
    if (l.sea.free != 0) return FreeIdle(l);
    HoleIdle(l);
    return true;
}

void FreeLurk(Lurker& l, const BossAttack& entry)
{
    SeaBossFrame& frame = l.frame;
    switch (l.boss.attackStep) {
    case 0:
        HoldAt(frame, 6.0f);
        TurnTowardTarget(frame, 8.0f);
        if (frame.stepEnds) {
            l.sea.strikeDone = 0;
            // The aim is fixed here, at the end of the wind-up. The lunge swims to this point even
            // if the target moves, although the body goes on turning toward him.
            l.boss.boss.attackAim = frame.target + Vector3{0.0f, 0.4f, 0.0f};
            NextBossAttackStep(frame, 0.4f);
        }
        return;
    case 1:
        SwimToward(frame, l.boss.boss.attackAim, std::max(4.0f, 3.0f * frame.pace * frame.species.speed), 14.0f);
        TurnTowardTarget(frame, 10.0f);
        // Tried on every step of the lunge until someone is bitten, and then no more, so one lunge
        // hurts one player at most.
        if (l.sea.strikeDone == 0 && BiteNearMouth(l, kBiteReach, entry.damage, 0, 0.0f)) l.sea.strikeDone = 1;
        if (frame.stepEnds) NextBossAttackStep(frame, 0.5f);
        return;
    default:
        SwimToward(frame, l.boss.position + frame.facing * 2.0f, 0.6f * frame.species.speed, 3.0f);
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
}

// Steps 0 to 3 draw back, strike, stay out and recover; steps 4 and 5 change holes. The entry may
// be null only from step 4 on, because the strike in step 1 reads it.
void HoleLurk(Lurker& l, const BossAttack* entry)
{
    SeaBossFrame& frame = l.frame;
    SeaBossState& sea = l.sea;
    const float angle = sea.holeAngles[sea.currentHole];
    const float dt = frame.dt;
    bool teleported = false;
    switch (l.boss.attackStep) {
    case 0: {
        sea.headExtension = ExpApproach(sea.headExtension, 0.6f, 3.0f, dt);
        sea.headYaw = ExpApproachAngle(sea.headYaw, angle, 4.0f, dt);
        Place(l);
        if (frame.stepEnds) {
            const Vector3 mouth = HoleMouth(sea, sea.currentHole);
            const float toTarget = std::atan2(frame.target.x - mouth.x, frame.target.z - mouth.z);
            // The strike may turn at most 0.6 radians from the hole's direction, so the neck does
            // not bend into the wall. Wrapping first matters near the seam: a target at -3.1 and a
            // hole at 3.1 differ by about 0.08, not by 6.2.
            sea.headYaw = angle + std::clamp(WrapAngle(toTarget - angle), -0.6f, 0.6f);
            sea.headHeight = std::clamp(frame.target.y + kChestRaise - sea.holes[sea.currentHole].y, -1.5f, 1.5f);
            sea.strikeDone = 0;
            NextBossAttackStep(frame, 0.22f);
        }
        break;
    }
    case 1: {
        const float f = std::clamp(l.boss.attackElapsed / l.boss.attackDuration, 0.0f, 1.0f);
        // Shoots out fast and slows toward full reach, starting from the 0.6 that step 0
        // approached. With a radius of 4.6, half the time already gives 0.75 of the way, an
        // extension of 3.6.
        sea.headExtension = (1.0f - (1.0f - f) * (1.0f - f)) * (entry->radius - 0.6f) + 0.6f;
        PlaceInHole(l, sea.currentHole, sea.headExtension, sea.headYaw, f * sea.headHeight);
        if (f >= 0.7f && sea.strikeDone == 0) {
            // Marked before the bite and whatever its result: unlike the free lunge, this strike
            // gets a single chance, at 70 percent of its time.
            sea.strikeDone = 1;
            BiteNearMouth(l, kBiteReach, entry->damage, 0, 0.0f);
        }
        if (frame.stepEnds) NextBossAttackStep(frame, 0.55f);
        break;
    }
    case 2:
        Place(l);
        if (frame.stepEnds) NextBossAttackStep(frame, 0.5f);
        break;
    case 3:
        sea.headExtension = ExpApproach(sea.headExtension, kResting, 6.0f, dt);
        sea.headYaw = ExpApproachAngle(sea.headYaw, angle, 5.0f, dt);
        sea.headHeight = ExpApproach(sea.headHeight, 0.0f, 5.0f, dt);
        Place(l);
        if (frame.stepEnds) {
            const std::uint8_t nearest = NearestHole(l, frame.target);
            // With a single hole, or when the current one is still the best, the attack ends here;
            // otherwise it goes on to the hole change.
            if (sea.holeCount < 2 || nearest == sea.currentHole) {
                EndSeaBossAttack(frame);
            } else {
                sea.nextHole = nearest;
                NextBossAttackStep(frame, 0.9f);
                LogLine(l, "SONDA jefe: %s se cambia al agujero %u", nearest);
            }
        }
        break;
    case 4:
        sea.headExtension = ExpApproach(sea.headExtension, kHiddenDeep, 12.0f, dt);
        // The swap waits for half the step, 0.45 s of 0.9, so the head has time to withdraw first.
        // The two index tests make it happen only once and only to a hole that exists.
        if (l.boss.attackElapsed >= 0.5f * l.boss.attackDuration && sea.nextHole != sea.currentHole &&
            sea.nextHole < sea.holeCount) {
            sea.currentHole = sea.nextHole;
            sea.headExtension = kHiddenDeep;
            // Tells SetStepVelocity to report no motion, since the jump between holes would
            // otherwise look like a dash at full speed.
            teleported = true;
        }
        sea.headYaw = sea.holeAngles[sea.currentHole];
        sea.headHeight = 0.0f;
        Place(l);
        if (frame.stepEnds) NextBossAttackStep(frame, 0.5f);
        break;
    default:
        sea.headExtension = ExpApproach(sea.headExtension, kResting, 9.0f, dt);
        sea.headYaw = angle;
        Place(l);
        if (frame.stepEnds) EndSeaBossAttack(frame);
        break;
    }
    SetStepVelocity(l, teleported);
}

// Step 1 bites once and step 2 holds, but only if somebody was caught; a miss goes straight to the
// recovery. The hold ends when its time is up or when the boss has lost enough health since it
// began.
void Jaw(Lurker& l, const BossAttack& entry)
{
    SeaBossFrame& frame = l.frame;
    SeaBossState& sea = l.sea;
    const float dt = frame.dt;
    switch (l.boss.attackStep) {
    case 0:
        sea.headExtension = ExpApproach(sea.headExtension, 2.1f, 3.0f, dt);
        Place(l);
        if (frame.stepEnds) {
            sea.strikeDone = 0;
            NextBossAttackStep(frame, 0.2f);
        }
        break;
    case 1:
        sea.headExtension = ExpApproach(sea.headExtension, 2.8f, 10.0f, dt);
        Place(l);
        if (l.boss.attackElapsed >= 0.1f && sea.strikeDone == 0) {
            sea.strikeDone = 1;
            if (BiteNearMouth(l, kJawReach, entry.damage, 17, entry.seconds + 0.3f)) l.boss.boss.hitMask = 1;
        }
        if (frame.stepEnds) {
            if (l.boss.boss.hitMask == 0) {
                // Jumps over the hold: the step is set to 2 and the advance then lands on the
                // recovery.
                SetSeaAttackStep(frame, 2);
                NextBossAttackStep(frame, 0.5f);
            } else {
                // Read after the catch, so only damage dealt during the hold counts toward letting
                // go.
                sea.referenceLife = l.boss.stats.health;
                sea.repeatTimer = kHoldBiteEvery;
                NextBossAttackStep(frame, entry.seconds);
                PlayBossSound(frame.step, 41, 1.0f, 0.5f, 50.0f);
            }
        }
        break;
    case 2: {
        sea.headExtension = ExpApproach(sea.headExtension, 1.9f, 0.5f, dt);
        Place(l);
        sea.repeatTimer -= dt;
        if (sea.repeatTimer <= 0.0f) {
            // The beat restarts from the full half second, so any overshoot of a step is dropped.
            sea.repeatTimer = kHoldBiteEvery;
            const Vector3 mouth = Mouth(l);
            // The repeated bites hurt everyone within 2.6 of the mouth, not only the player who
            // was caught, each for a quarter of the entry's damage.
            for (const BossPlayer& player : BossPlayers(frame.creatures)) {
                if ((player.point + Vector3{0.0f, kChestRaise, 0.0f} - mouth).Length() > kHoldReach) continue;
                SeaBossHitPlayer(frame, player.point, mouth, kHoldBiteShare * Damage(l, entry), 0, 0.0f);
            }
        }
        const float maxHealth = l.boss.stats.maxHealth;
        // With 1000 maximum health and an escape of 0.1, losing 100 during the hold makes it let
        // go. A maximum of zero is ruled out, as it would release at once.
        const bool broken = maxHealth > 0.0f && sea.referenceLife - l.boss.stats.health >= maxHealth * entry.escape;
        if (broken && IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s suelta a quien sujetaba (le han pegado)", frame.species.id.c_str());
        }
        if (broken || frame.stepEnds) {
            l.boss.boss.hitMask = 0;
            NextBossAttackStep(frame, 0.6f);
        }
        break;
    }
    default:
        sea.headExtension = ExpApproach(sea.headExtension, kResting, 3.0f, dt);
        Place(l);
        if (frame.stepEnds) EndSeaBossAttack(frame);
        break;
    }
    SetStepVelocity(l, false);
}

// Draws the head in, drives the body out through the mouth and then swims ahead. The free flag
// changes only at the end of step 1, so until then the body is still placed from the hole.
void Breakout(Lurker& l)
{
    SeaBossFrame& frame = l.frame;
    SeaBossState& sea = l.sea;
    const float dt = frame.dt;
    // If it is already free there is nothing to burst from: setting step 1 and advancing goes
    // straight to the swimming step.
    if (sea.free != 0 && l.boss.attackStep < 2) {
        SetSeaAttackStep(frame, 1);
        NextBossAttackStep(frame, 0.6f);
    }
    const float angle = sea.holeAngles[sea.currentHole];
    switch (l.boss.attackStep) {
    case 0:
        sea.headExtension = ExpApproach(sea.headExtension, kInside, 3.0f, dt);
        sea.headYaw = ExpApproachAngle(sea.headYaw, angle, 4.0f, dt);
        sea.headHeight = ExpApproach(sea.headHeight, 0.0f, 4.0f, dt);
        Place(l);
        SetStepVelocity(l, false);
        if (frame.stepEnds) NextBossAttackStep(frame, 0.6f);
        return;
    case 1: {
        const float share = std::clamp(l.boss.attackElapsed / l.boss.attackDuration, 0.0f, 1.0f);
        // Runs from -1, where step 0 left the head, to mouthForward + 2.5. As PlaceInHole
        // subtracts mouthForward, the body's own position finishes 2.5 blocks outside the mouth.
        sea.headExtension = (frame.mouthForward + 3.5f) * share - 1.0f;
        sea.headYaw = angle;
        Place(l);
        SetStepVelocity(l, false);
        if (frame.stepEnds) {
            sea.free = 1;
            // Comes after SetStepVelocity, which would overwrite this outward push of 6.
            l.boss.velocity = HoleDirection(sea, sea.currentHole) * 6.0f;
            NextBossAttackStep(frame, 0.6f);
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s revienta el casco y nada suelta", frame.species.id.c_str());
        }
        return;
    }
    default: {
        const Vector3 facing{std::sin(l.boss.Yaw()), 0.0f, std::cos(l.boss.Yaw())};
        SwimToward(frame, l.boss.position + facing * 3.0f, std::max(2.0f, frame.pace * frame.species.speed), 4.0f);
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
    }
}

// Sweeps once behind the body, 0.12 s into step 1. It holds its place and does not turn toward the
// target, so players can get out of the rear cone during the wind-up.
void TailLash(Lurker& l, const BossAttack& entry)
{
    SeaBossFrame& frame = l.frame;
    HoldAt(frame, 6.0f);
    switch (l.boss.attackStep) {
    case 0:
        if (frame.stepEnds) {
            l.sea.strikeDone = 0;
            NextBossAttackStep(frame, 0.3f);
        }
        return;
    case 1:
        if (l.boss.attackElapsed >= 0.12f && l.sea.strikeDone == 0) {
            l.sea.strikeDone = 1;
            const Vector3 facing{std::sin(l.boss.Yaw()), 0.0f, std::cos(l.boss.Yaw())};
            const Vector3 source = l.boss.position - facing * (entry.radius * 0.5f) + Vector3{0.0f, 0.8f, 0.0f};
            // The same rear limit as in FreeIdle, here tested for every player: a cosine above it
            // means he is too far to the side or in front.
            const float rearCosine = -std::cos(entry.angle * kPi / 360.0f);
            for (const BossPlayer& player : BossPlayers(frame.creatures)) {
                const float dx = player.point.x - l.boss.position.x;
                const float dz = player.point.z - l.boss.position.z;
                const float b = HorizontalLength(dx, dz);
                // The lower bound leaves out players almost on top of the boss, whose direction
                // means little, and keeps the division below away from zero.
                if (b < 0.5f || b > entry.radius) continue;
                if (std::fabs(player.point.y - l.boss.position.y) > kHeightBand) continue;
                if ((facing.x * dx + facing.z * dz) / b > rearCosine) continue;
                SeaBossHitPlayer(frame, player.point, source, Damage(l, entry), 11, 0.0f);
            }
        }
        if (frame.stepEnds) NextBossAttackStep(frame, 0.6f);
        return;
    default:
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
}

void Stunned(Lurker& l)
{
    if (l.sea.free != 0) {
        HoldAt(l.frame, 5.0f);
    } else {
        // In a hole the body stays where it was last placed, so clearing the velocity is enough to
        // keep it still.
        l.boss.velocity = Vector3{};
    }
    if (l.frame.stepEnds) EndSeaBossAttack(l.frame);
}

}  // namespace

// Scans for holes on the first run and then hands the step to the handler of the running attack.
// An attack that does not suit the present state, such as the jaw once free or one without its
// entry, is ended. Only idling can return false, when it is free and there is no fight.
bool RunHoleLurkerScript(SeaBossFrame& frame)
{
    // The position is copied here, before any handler moves the boss, because SetStepVelocity
    // measures the step's movement from it.
    Lurker l{frame, frame.boss, frame.boss.boss.sea, frame.boss.position};
    if (l.sea.holesScanned == 0) ScanHoles(l);
    const bool free = l.sea.free != 0;
    const BossAttack* entry = frame.entry;
    switch (frame.boss.attackId) {
    case 0: return Idle(l);
    case boss_moves::kStunned: Stunned(l); break;
    case kLurk:
        if (free && entry != nullptr) {
            // The same attack id has two forms: a lunge through open water when free, a strike
            // from the hole otherwise.
            FreeLurk(l, *entry);
        } else if (!free && (entry != nullptr || frame.boss.attackStep > 3)) {
            HoleLurk(l, entry);
        } else {
            EndSeaBossAttack(frame);
        }
        break;
    case kJaw:
        if (entry != nullptr && !free) {
            Jaw(l, *entry);
        } else {
            EndSeaBossAttack(frame);
        }
        break;
    case kBreakout:
        if (entry != nullptr) {
            Breakout(l);
        } else {
            EndSeaBossAttack(frame);
        }
        break;
    case kTailLash:
        if (entry != nullptr) {
            TailLash(l, *entry);
        } else {
            EndSeaBossAttack(frame);
        }
        break;
    default: EndSeaBossAttack(frame); break;
    }
    return true;
}

}  // namespace game
