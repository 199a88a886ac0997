/*
 * Turns the frame of one step into the dragon's own measurements, moves it on the ground or hands
 * it to the shared flight, and tests the players against the shape of each blow. MeasureDragon
 * needs a frame already measured, and its result is passed to the blows that start from the mouth,
 * the facing or the ground. The two flames and the geysers share the boss's hit mask, so they can
 * run on many steps and strike a player once until the mask is cleared. The landing, tail, bite
 * and cauldron blows keep no such record here, so each call strikes again whoever is in reach.
 */
#include "bosses/flying/dragon_flyer_terms.h"

#include <algorithm>
#include <cmath>

#include "bosses/flying/flying_boss_moves.h"
#include "bosses/geometry/body_points.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/player_blows.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kNearInHeight = 6.0f;
// Nearer than this the direction to the target means nothing, and dividing by the distance would
// blow it up.
constexpr float kOverTarget = 0.1f;
constexpr float kWalkResponsiveness = 6.0f;
constexpr float kSettleRate = 12.0f;
// More than kHighestStep, so a rise between 2.5 and 3 blocks is still found and refused as too
// high.
constexpr float kGroundProbe = 3.0f;     // the walk looks for ground this far above its feet
constexpr float kHighestStep = 2.5f;
constexpr float kStill = 0.05f;

constexpr float kSweepHalfWidth = 0.2f;  // radians either side of the flame's heading
constexpr float kFlameAbove = 2.0f;
constexpr float kSweepBelow = 6.0f;
constexpr float kLineBelow = 4.0f;
// Measured to either side of the line, so the burning strip is 6 blocks wide.
constexpr float kLineWidth = 3.0f;
constexpr float kLineShare = 0.8f;
constexpr float kShockHeight = 3.0f;
constexpr float kTailHeight = 4.0f;
constexpr float kTailUnder = 0.5f;
constexpr float kGeyserRadius = 2.4f;
constexpr float kGeyserAbove = 6.0f;
constexpr float kGeyserBelow = 4.0f;
constexpr float kBiteHeight = 4.0f;
constexpr float kCauldronReach = 6.0f;
constexpr float kCauldronDamage = 1.3f;
constexpr float kCauldronThrow = 4.0f;
constexpr float kAuraMargin = 2.0f;
constexpr float kAuraMouthShare = 0.7f;
constexpr float kAuraDamage = 0.6f;
constexpr float kAuraEvery = 1.0f;

constexpr std::uint8_t kStatusNone = 0;
constexpr std::uint8_t kStatusStun = 5;
constexpr std::uint8_t kStatusThrow = 13;

// Leaves height out; the blows test it separately, with limits of their own.
float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

float Damage(const FlyingBossFrame& frame, const BossAttack& entry)
{
    return entry.damage * frame.step.boss.stats.damage;
}

// The hit just queued burns.
void Hit(FlyingBossFrame& frame, const Vector3& player, const Vector3& source, float damage, std::uint8_t status,
         float value, bool fire)
{
    BossHitPlayer(frame.step, player, source, damage, status, value);
    // Marks the last hit in the queue, so nothing may be queued between the call above and this
    // line.
    if (fire) frame.step.creatures.playerHits.back().kind = DamageKind::kFire;
}

// The player's bit is free: it is taken.
bool TakePlayerBit(Creature& boss, std::uint32_t index)
{
    const std::uint32_t bit = BossPlayerBit(index);
    // A set bit means one of the masked blows has already struck this player; nothing here clears
    // it.
    if ((boss.boss.hitMask & bit) != 0) return false;
    boss.boss.hitMask |= bit;
    return true;
}

// Rising is immediate so the feet do not stay inside higher ground, while sinking is eased so a
// ledge does not make the body jump down.
void SettleOn(Creature& boss, float ground, float dt)
{
    boss.position.y = ground > boss.position.y ? ground : ExpApproach(boss.position.y, ground, kSettleRate, dt);
}

float GroundUnder(const FlyingBossFrame& frame, float x, float z)
{
    return FlyerGroundHeight(frame.step.world, x, z, frame.step.boss.position.y + kGroundProbe);
}

}  // namespace

// Reads the target offsets and distance from the frame, so those must be filled in first.
DragonTerms MeasureDragon(const FlyingBossFrame& frame)
{
    const Creature& boss = frame.step.boss;
    DragonTerms terms;
    terms.ground = FlyerGroundHeight(frame.step.world, boss.position.x, boss.position.z, boss.position.y + 0.5f);
    terms.mouth = AttackOriginPoint(frame.step.species, boss.position, boss.Yaw(), boss.scale);
    terms.reach = Horizontal(boss.position, terms.mouth);
    // Yaw 0 looks along +z; the atan2(x, z) bearings of the blows and turns use the same
    // convention.
    terms.facing = Vector3{std::sin(boss.Yaw()), 0.0f, std::cos(boss.Yaw())};
    // The dot product over the distance is the cosine of the angle to the target: 1 ahead, 0 to
    // the side, -1 behind. Facing +z with the target at (3, 4) gives 4 / 5 = 0.8. Over the target
    // the default of 1 stands.
    if (frame.targetDistance > kOverTarget) {
        terms.alignment =
            (terms.facing.x * frame.toTargetX + terms.facing.z * frame.toTargetZ) / frame.targetDistance;
    }
    terms.nearInHeight = std::fabs(frame.target.y - boss.position.y) < kNearInHeight;
    return terms;
}

// The flight speed has a floor of 3, but the share is applied after it: half of 3 flies at 1.5.
void DragonFly(FlyingBossFrame& frame, const Vector3& goal, float speedShare, float responsiveness, float clearance)
{
    FlyToward(frame, goal, speedShare * frame.flightSpeed, responsiveness, clearance);
}

// Moves the boss without turning it, so the caller has to set the heading.
void DragonWalkToward(FlyingBossFrame& frame, const Vector3& point, float speed)
{
    Creature& boss = frame.step.boss;
    const float dt = frame.step.dt;
    const float dx = point.x - boss.position.x;
    const float dz = point.z - boss.position.z;
    const float d = std::hypot(dx, dz);
    // A factor on the offset, giving a speed of three times the distance up to the limit. With a
    // limit of 6, a point 1 block away is approached at 3 and one beyond 2 blocks at 6. The kStill
    // test also keeps d = 0 out of the division.
    const float want = d > kStill ? std::min(3.0f * d, speed) / d : 0.0f;
    const float k = 1.0f - std::exp(-kWalkResponsiveness * dt);
    boss.velocity.x += (dx * want - boss.velocity.x) * k;
    boss.velocity.z += (dz * want - boss.velocity.z) * k;
    // Height on the ground comes from SettleOn, so vertical speed left from flight must not
    // remain.
    boss.velocity.y = 0.0f;
    const float nx = boss.position.x + boss.velocity.x * dt;
    const float nz = boss.position.z + boss.velocity.z * dt;
    const float ahead = GroundUnder(frame, nx, nz);
    // Tested before the position changes: with the feet at 70, ground at 72.5 is walked onto and
    // 72.6 stops the boss, which still settles where it stands.
    if (ahead > boss.position.y + kHighestStep) {
        boss.velocity.x = 0.0f;
        boss.velocity.z = 0.0f;
        SettleOn(boss, GroundUnder(frame, boss.position.x, boss.position.z), dt);
        return;
    }
    boss.position.x = nx;
    boss.position.z = nz;
    SettleOn(boss, ahead, dt);
}

void DragonStand(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    boss.velocity = Vector3{};
    SettleOn(boss, GroundUnder(frame, boss.position.x, boss.position.z), frame.step.dt);
}

// Unlike standing, this drops the whole way at once, so blows measured from the feet can follow in
// the same step.
void DragonTouchDown(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    boss.position.y = FlyerGroundHeight(frame.step.world, boss.position.x, boss.position.z, boss.position.y + 0.5f);
    boss.velocity = Vector3{};
}

// Has to run on each step of the attack, since one call burns just the narrow sector the flame
// points at now.
void DragonFlameSweep(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry)
{
    Creature& boss = frame.step.boss;
    const float half = 0.5f * entry.angle * kRadiansPerDegree;
    const float progress = std::clamp(boss.attackElapsed / std::max(0.05f, boss.attackDuration), 0.0f, 1.0f);
    // Swings from half the angle on one side of the yaw to half on the other. With 90 degrees and
    // a quarter of the time gone, the flame is at -45 + 22.5 = -22.5 degrees.
    const float heading = boss.Yaw() - half + 2.0f * half * progress;
    // The ring lies around the mouth's distance: a reach of 4 and a radius of 3 burn from 1 to 8
    // blocks. A reach under 2 makes this negative and leaves no gap near the body.
    const float nearest = 0.5f * terms.reach - 1.0f;
    const float farthest = terms.reach + entry.radius + 1.0f;
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& p = player.point;
        const float d = Horizontal(boss.position, p);
        if (d < nearest || d > farthest) continue;
        // The top follows the boss and the bottom follows the ground, so a flying dragon burns the
        // whole height between.
        if (p.y > boss.position.y + kFlameAbove || p.y < terms.ground - kSweepBelow) continue;
        const float bearing = std::atan2(p.x - boss.position.x, p.z - boss.position.z);
        // The remainder wraps the difference: a bearing of 3.1 and a heading of -3.1 differ by
        // 6.2, which becomes about -0.08 and hits.
        if (std::fabs(std::remainder(bearing - heading, 2.0f * kPi)) > kSweepHalfWidth) continue;
        // Taken after the shape tests, because a player who was missed must keep the bit free for
        // a later step.
        if (!TakePlayerBit(boss, player.index)) continue;
        Hit(frame, p, terms.mouth, Damage(frame, entry), kStatusNone, 0.0f, true);
    }
}

void DragonFlameLine(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry)
{
    Creature& boss = frame.step.boss;
    const Vector3 from{boss.position.x, terms.ground, boss.position.z};
    // The line stops short of the mouth, but the width also counts past its ends: a reach of 5
    // ends it at 4 and burns up to 7 blocks ahead.
    const Vector3 to = from + terms.facing * (kLineShare * terms.reach);
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& p = player.point;
        if (creatures::DistanceToSegmentXZ(p, from, to) > kLineWidth) continue;
        if (p.y > boss.position.y + kFlameAbove || p.y < terms.ground - kLineBelow) continue;
        if (!TakePlayerBit(boss, player.index)) continue;
        Hit(frame, p, terms.mouth, Damage(frame, entry), kStatusNone, 0.0f, true);
    }
}

void DragonLandingShock(FlyingBossFrame& frame, const BossAttack& entry)
{
    const Creature& boss = frame.step.boss;
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& p = player.point;
        // The entry's radius counts from the edge of the body, so a larger boss shakes a wider
        // circle.
        if (Horizontal(boss.position, p) > frame.bodyRadius + entry.radius) continue;
        if (std::fabs(p.y - boss.position.y) > kShockHeight) continue;
        Hit(frame, p, boss.position, Damage(frame, entry), kStatusThrow, entry.height, true);
    }
}

void DragonTailSweep(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry)
{
    const Creature& boss = frame.step.boss;
    // Comparing cosines avoids an angle per player: 120 degrees gives 0.5, so straight behind (1)
    // is hit and directly beside (0) is not.
    const float least = std::cos(0.5f * entry.angle * kRadiansPerDegree);
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& p = player.point;
        const float d = Horizontal(boss.position, p);
        if (d > frame.bodyRadius + entry.radius || std::fabs(p.y - boss.position.y) > kTailHeight) continue;
        // A player this close to the centre has no clear direction and is hit whatever the angle.
        if (d > kTailUnder) {
            const float ahead = terms.facing.x * (p.x - boss.position.x) + terms.facing.z * (p.z - boss.position.z);
            const float back = -ahead / d;
            if (back < least) continue;
        }
        Hit(frame, p, boss.position + Vector3{0.0f, 1.0f, 0.0f}, Damage(frame, entry), kStatusStun, entry.stun, false);
    }
}

void DragonGeyserTest(FlyingBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.step.boss;
    // A count of 0 still raises one geyser, and anything above 12 is cut to 12.
    const auto n = static_cast<std::int32_t>(std::clamp<std::uint32_t>(entry.count, 1u, 12u));
    for (std::int32_t i = 0; i < n; ++i) {
        const Vector3 geyser = creatures::RingPoint(boss.position, boss.Yaw(), entry.radius, i, n);
        for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
            const Vector3& p = player.point;
            if (Horizontal(geyser, p) > kGeyserRadius) continue;
            if (p.y - boss.position.y > kGeyserAbove || boss.position.y - p.y > kGeyserBelow) continue;
            // The bit is shared by the whole ring, so a player standing in two overlapping geysers
            // is hit by the first alone.
            if (!TakePlayerBit(boss, player.index)) continue;
            Hit(frame, p, geyser, Damage(frame, entry), kStatusThrow, entry.height, true);
        }
    }
}

void DragonBite(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry)
{
    const Creature& boss = frame.step.boss;
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& p = player.point;
        // The circle is centred on the mouth, but height is compared with the boss's feet.
        if (Horizontal(terms.mouth, p) > entry.radius || std::fabs(p.y - boss.position.y) > kBiteHeight) continue;
        Hit(frame, p, terms.mouth, Damage(frame, entry), kStatusNone, 0.0f, false);
    }
}

void DragonCauldronImpact(FlyingBossFrame& frame)
{
    const Creature& boss = frame.step.boss;
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& p = player.point;
        if (Horizontal(boss.position, p) > frame.bodyRadius + kCauldronReach) continue;
        if (std::fabs(p.y - boss.position.y) > kShockHeight) continue;
        // Takes no attack entry: a boss damage of 10 deals 13.
        Hit(frame, p, boss.position, kCauldronDamage * boss.stats.damage, kStatusThrow, kCauldronThrow, true);
    }
}

void DragonBurningAura(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& cauldron)
{
    Creature& boss = frame.step.boss;
    // This field serves as the countdown to the next burn, so any other write to it while the aura
    // runs shifts the timing.
    float& wait = boss.boss.flying.nearestMiss;
    wait -= frame.step.dt;
    if (wait > 0.0f) return;
    // Restarts in full whether or not anyone is near, dropping the overshoot: steps of 0.3 seconds
    // burn every 1.2 seconds.
    wait = kAuraEvery;
    // A body radius of 3 and a reach of 5 give 2 + max(3, 3.5) = 5.5 blocks.
    const float reach = kAuraMargin + std::max(frame.bodyRadius, kAuraMouthShare * terms.reach);
    const Vector3 source = boss.position + Vector3{0.0f, 0.5f * frame.bodyHeight, 0.0f};
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& p = player.point;
        if (Horizontal(boss.position, p) > reach || std::fabs(p.y - boss.position.y) > frame.bodyHeight) continue;
        Hit(frame, p, source, kAuraDamage * Damage(frame, cauldron), kStatusNone, 0.0f, true);
    }
}

}  // namespace game
