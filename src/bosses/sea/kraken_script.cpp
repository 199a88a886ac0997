// The kraken hovers nine blocks from its target: a spiral of plasma columns boils the water,
// eight tentacles sweep the bottom (players jump them), four elemental origins strike the
// arena's quarters in turn, and its eye drops a tentacle where the target is going to be. It
// rests one to two seconds between attacks and breaks the ring of blocks round it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/geometry/body_points.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_terms.h"
#include "bosses/sea/sea_boss_scripts.h"
#include "bosses/sea/sea_boss_steps.h"
#include "bosses/sea/sea_ring_breaking.h"
#include "bosses/state/boss_players.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;
using creatures::SeaScriptState;

using boss_moves::kForesight;
using boss_moves::kFourOrigins;
using boss_moves::kEightTentacles;
using boss_moves::kPlasmaWater;

// Advances the boss by one frame: RunKrakenScript measures the distances, samples the target's
// velocity, then either hovers and picks an attack or moves the running attack on. The choosing
// functions store a strike point in leapTarget before they start an attack, and the matching Run
// function reads it back many frames later, so it has to stay put in between. Attacks are small
// step machines: step 0 is the windup, the strike comes at its end or in the steps after it, and
// the last step waits out the recovery before EndSeaBossAttack. What must outlive a frame, such as
// open columns and sweep masks, lives in seaScripts.
constexpr std::uint8_t kMarkStunStatus = 57;
constexpr std::uint8_t kOriginStatus = 58;
constexpr std::uint8_t kSweepPushStatus = 59;
constexpr std::uint8_t kBurnStatus = 60;

constexpr float kHoverDistance = 9.0f;
constexpr float kFirstFightWait = 2.5f;
constexpr float kSampleSeconds = 0.25f;
constexpr float kFastestTarget = 30.0f;    // blocks per second; faster is a teleport
// Horizontal cap, in blocks, on how far ahead of the target ChooseForesight may put its mark.
constexpr float kLongestPrediction = 12.0f;
constexpr float kSoundRise = 4.0f;
constexpr float kSweepArc = 2.8f;          // radians per sweep
constexpr float kJumpedHeight = 1.6f;
// Half the width of a struck quarter: a player is inside when within 45 degrees of its centre
// line, either side.
constexpr float kQuarter = kPi / 4.0f;
// Indexed by the origin number 0 to 3 that StrikeQuarter also sends along with kOriginStatus. The
// names themselves reach the log and nothing else.
constexpr char const* kOriginNames[4] = {"el magma", "el hielo", "la tormenta", "el vacío"};

// Readings taken once per frame and shared by the choosing and striking code, so both judge the
// same positions. The distance is horizontal, from the boss's origin to the target; a height
// difference does not count in it.
struct KrakenTerms {
    float dist = 0.0f;
    Vector3 mouth;
    float height = 0.0f;
    Vector3 target;  // the target's chest
};

KrakenTerms Measure(const SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    KrakenTerms t;
    t.dist = std::hypot(frame.target.x - boss.position.x, frame.target.z - boss.position.z);
    t.mouth = AttackOriginPoint(frame.species, boss.position, boss.Yaw(), boss.scale);
    t.height = frame.bodyHeight;
    t.target = SeaChest(frame.target);
    return t;
}

void BreakRing(SeaBossFrame& frame) { BreakSeaBossRing(frame, kKrakenRingHeight * frame.boss.scale, kSoundRise); }

// The target's velocity from a sample every quarter second; a jump beyond 30 blocks a second
// (a teleport) counts as standing.
void SampleTarget(SeaBossFrame& frame)
{
    SeaScriptState& state = frame.boss.boss.seaScripts;
    state.sampleTimer -= frame.dt;
    // Between samples the last velocity stays in force, so ChooseForesight may work with one up to
    // a quarter second old.
    if (state.sampleTimer > 0.0f) return;
    Vector3 velocity = (frame.target - state.previousSample) * (1.0f / kSampleSeconds);
    // Moving 2 blocks between samples gives 8 blocks per second and is kept; 10 blocks gives 40
    // and becomes zero, so a teleport cannot throw the foresight mark far away. The same rule
    // covers a first sample taken against a distant stale position.
    if (velocity.Length() > kFastestTarget) velocity = Vector3{};
    state.targetVelocity = velocity;
    state.previousSample = frame.target;
    state.sampleTimer = kSampleSeconds;
}

const BossAttack& EntryAt(const SeaBossFrame& frame, std::int32_t slot)
{
    return frame.species.boss.attacks[static_cast<std::size_t>(slot)];
}

// Callers set leapTarget first, because it is handed to RaiseStrikePoint here. Setting it
// afterwards would pass on the previous attack's point.
void StartKrakenAttack(SeaBossFrame& frame, std::int32_t slot, std::uint8_t id)
{
    StartRestedAttack(frame, slot, id);
    RaiseStrikePoint(frame.boss, frame.boss.position, frame.boss.leapTarget);
}

void Hover(SeaBossFrame& frame, const KrakenTerms& t)
{
    const Creature& boss = frame.boss;
    const float dx = boss.position.x - frame.target.x;
    const float dz = boss.position.z - frame.target.z;
    // Bearing from the target out to the boss, so it keeps to the side it is already on instead of
    // circling. Within half a block that bearing is unstable, and the boss picks the point behind
    // its own back.
    const float a = std::hypot(dx, dz) < 0.5f ? boss.Yaw() + kPi : std::atan2(dx, dz);
    const float floorY = GroundBelow(frame.world, frame.target).y + 1.0f;
    // The surface limit is applied last and so wins over the floor limit. With the surface at 62,
    // a height of 5, the target at 50 and the floor limit at 46, the cap is 56.7 and the boss
    // hovers at 48; in shallow water the cap decides.
    const float y = std::min(boss.waterSurfaceY - t.height - 0.3f, std::max(frame.target.y - 2.0f, floorY));
    const Vector3 point{frame.target.x + kHoverDistance * std::sin(a), y, frame.target.z + kHoverDistance * std::cos(a)};
    SwimToward(frame, point, std::max(0.8f, 0.6f * frame.pace * frame.species.speed), 1.5f);
    TurnTowardPoint(frame, frame.target, 1.5f);
}

bool ChoosePlasma(SeaBossFrame& frame, const KrakenTerms& t)
{
    Creature& boss = frame.boss;
    const std::int32_t slot = ReadySeaAttack(frame, kPlasmaWater, "plasma_water");
    if (slot < 0 || t.dist > 30.0f) return false;
    const Vector3 centre = GroundBelow(frame.world, boss.position);
    boss.leapTarget = centre;
    StartKrakenAttack(frame, slot, kPlasmaWater);
    SeaScriptState& state = boss.boss.seaScripts;
    // Cleared before the loop sets bits, otherwise columns left open by the previous spiral would
    // still burn.
    state.openColumns = 0;
    // The upper limit of 16 keeps the shift below inside the 32-bit mask. RunPlasmaWater applies
    // the same clamp, and the two must agree for bit i to mean column i in both.
    const std::uint32_t n = std::clamp(EntryAt(frame, slot).count, 1u, 16u);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Vector3 column = creatures::SpiralPoint(centre, boss.Yaw(), static_cast<std::int32_t>(i));
        // Both ends are raised 1.5 blocks so that low bumps in the bottom do not close a column.
        // One behind a wall keeps its bit at zero and its turn passes without harm.
        if (creatures::HasLineOfSight(frame.world, centre + kSeaUp * 1.5f, column + kSeaUp * 1.5f)) {
            state.openColumns |= 1u << i;
        }
    }
    if (DeepProbeOn()) {
        LogPrintf("SONDA jefe: %s: el agua hierve: %u manchas de plasma en espiral (un jugador a %.1f)",
                  ProbeName(frame), n, static_cast<double>(t.dist));
    }
    return true;
}

bool ChooseForesight(SeaBossFrame& frame, const KrakenTerms& t)
{
    Creature& boss = frame.boss;
    const std::int32_t slot = ReadySeaAttack(frame, kForesight, "foresight");
    if (slot < 0) return false;
    const BossAttack& entry = EntryAt(frame, slot);
    const bool sees = (t.target - t.mouth).Length() <= entry.max &&
                      creatures::HasLineOfSight(frame.world, t.mouth, t.target);
    // Being out of range or out of sight rules the attack out, except when it is the forced one.
    if (!sees && ForcedSeaAttack() != "foresight") return false;
    const SeaScriptState& state = boss.boss.seaScripts;
    // Leads the target by the windup, since the tentacle lands when the windup ends: at 5 blocks
    // per second and 1.2 seconds the mark goes 6 blocks ahead.
    Vector3 offset = state.targetVelocity * entry.windup;
    const float flat = std::hypot(offset.x, offset.z);
    // Scales the whole vector, height included, so the direction holds: 16 blocks flat with 4 of
    // rise becomes 12 with 3.
    if (flat > kLongestPrediction) offset = offset * (kLongestPrediction / flat);
    const Vector3 ahead = frame.target + offset;
    // The prediction is passed through a walking trace from the target, and the trace's x and z
    // are used for the mark in place of the raw predicted ones.
    const Vector3 walk = creatures::TraceWalkXZ(frame.world, frame.target, ahead);
    const float ground = GroundBelow(frame.world, Vector3{walk.x, frame.target.y + 1.0f, walk.z}).y;
    // The higher of predicted height and ground, so a target predicted to sink does not put the
    // mark below the bottom.
    const Vector3 mark{walk.x, std::max(ahead.y, ground), walk.z};
    boss.leapTarget = mark;
    StartKrakenAttack(frame, slot, kForesight);
    if (DeepProbeOn()) {
        LogPrintf("SONDA jefe: %s: el ojo marca dónde vas a estar: a %.1f bloques de ti (vas a %.1f bloques/s): el "
                  "tentáculo cae en %.1f s",
                  ProbeName(frame), static_cast<double>(std::hypot(mark.x - frame.target.x, mark.z - frame.target.z)),
                  static_cast<double>(std::hypot(state.targetVelocity.x, state.targetVelocity.z)),
                  static_cast<double>(entry.windup));
    }
    return true;
}

// Tries the attacks in a fixed order: plasma, tentacles, origins, foresight. The first that is
// ready and in range wins; when none is, nothing starts and the boss keeps hovering until the next
// frame that gets here.
void Choose(SeaBossFrame& frame, const KrakenTerms& t)
{
    Creature& boss = frame.boss;
    if (ChoosePlasma(frame, t)) return;
    const std::int32_t tentacles = ReadySeaAttack(frame, kEightTentacles, "eight_tentacles");
    if (tentacles >= 0 &&
        (t.dist <= EntryAt(frame, tentacles).radius + 2.0f || ForcedSeaAttack() == "eight_tentacles")) {
        // The ground under the boss, which Sweep later uses as the base of its height window.
        boss.leapTarget = GroundBelow(frame.world, boss.position);
        StartKrakenAttack(frame, tentacles, kEightTentacles);
        return;
    }
    const std::int32_t origins = ReadySeaAttack(frame, kFourOrigins, "four_origins");
    if (origins >= 0 && (t.dist <= EntryAt(frame, origins).radius + 4.0f || ForcedSeaAttack() == "four_origins")) {
        // Four blocks ahead, so that the bearing from the boss to this point gives StrikeQuarter
        // its first quarter, the one in front.
        boss.leapTarget = GroundBelow(frame.world, boss.position + frame.facing * 4.0f);
        StartKrakenAttack(frame, origins, kFourOrigins);
        // Scanned once, at the start; the four strikes read this ring through OriginReach, so they
        // go by the walls as they stood then.
        ScanClearanceRing(boss, frame.world, EntryAt(frame, origins).radius);
        return;
    }
    ChooseForesight(frame, t);
}

// The whole strike falls on the last frame of step 0; step 1 merely waits. The mark was fixed when
// the attack was chosen, so a player who changes course during the windup gets away.
void RunForesight(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const Vector3 mark = boss.leapTarget;
    if (boss.attackStep == 0) {
        TurnTowardPoint(frame, mark, 2.0f);
        if (!frame.stepEnds) return;
        const float ground = GroundBelow(frame.world, mark).y;
        const Vector3 tip = mark + kSeaUp * 3.0f;
        bool hit = false;
        const char* missed = "";
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            const float b = std::hypot(player.point.x - mark.x, player.point.z - mark.z);
            state.nearest = std::min(state.nearest, b);
            if (b > entry.radius) continue;
            // The window runs from one block under the ground at the mark to three above the mark.
            // With ground and mark both at 40, feet from 39 to 43 can be hit.
            if (player.point.y < ground - 1.0f || player.point.y > mark.y + 3.0f) {
                missed = " (a otra altura)";
            } else if (creatures::HasLineOfSight(frame.world, tip, SeaChest(player.point))) {
                SeaBossHitPlayer(frame, player.point, tip, SeaEntryDamage(frame), kMarkStunStatus, entry.stun);
                hit = true;
            } else {
                missed = " (una pared en medio)";
            }
        }
        if (DeepProbeOn()) {
            if (hit) {
                LogPrintf("SONDA jefe: %s: el tentáculo cae en la marca y alcanza a un jugador", ProbeName(frame));
            } else {
                LogPrintf("SONDA jefe: %s: el tentáculo cae en la marca y falla (el jugador más cerca, a %.1f bloques de "
                          "ella; pega a %.1f)%s: se queda clavado %.1f s",
                          ProbeName(frame), static_cast<double>(state.nearest), static_cast<double>(entry.radius),
                          missed, static_cast<double>(entry.seconds));
            }
        }
        // A hit leads to the normal recovery, while a miss leaves the boss stuck for the entry's
        // seconds, held between 0.5 and 6, which is the players' opening.
        NextBossAttackStep(frame, hit ? std::max(0.3f, entry.recover) : std::clamp(entry.seconds, 0.5f, 6.0f));
        return;
    }
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

// The reach of the origin in a player's direction: the clearance ring's free distance when it
// is shorter than the radius.
float OriginReach(const Creature& boss, float bearing, float radius)
{
    float degrees = bearing * (180.0f / kPi);
    degrees = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so a bearing of -90 degrees has to be lifted to 270 before it can serve
    // as an index.
    if (degrees < 0.0f) degrees += 360.0f;
    // Rounds to the nearest of 24 sectors of 15 degrees: 270 gives sector 18. A bearing of 355
    // rounds to 24, and the remainder brings it back to sector 0.
    const auto sector = static_cast<std::size_t>(static_cast<std::int32_t>(std::lround(degrees / 15.0f)) % 24);
    // The ring holds quarter blocks, so a stored 20 means 5 blocks. A stored zero leaves the full
    // radius in force below.
    const float free = 0.25f * static_cast<float>(boss.boss.clearanceRing[sector]);
    return free > 0.0f && free < radius ? free : radius;
}

// Hits the players inside one quarter of the circle round the boss. Angle, reach, height and line
// of sight must all pass, and several players can be hit by the same strike.
void StrikeQuarter(SeaBossFrame& frame, const KrakenTerms& t, const BossAttack& entry, std::uint32_t origin)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const Vector3 strike = boss.leapTarget;
    // Turns the first quarter's bearing by 90 degrees per origin, so origins 0 to 3 cover the full
    // circle with no gap.
    const float centre = static_cast<float>(origin) * (kPi / 2.0f) +
                         std::atan2(strike.x - boss.position.x, strike.z - boss.position.z);
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        const float dx = player.point.x - boss.position.x;
        const float dz = player.point.z - boss.position.z;
        const float b = std::hypot(dx, dz);
        const float bearing = std::atan2(dx, dz);
        const float e = std::fabs(WrapAngle(bearing - centre));
        // Roughly the arc length to the quarter's edge: a player 75 degrees off the centre line
        // and 6 blocks away is 30 degrees outside, about 3.1 blocks. Inside the angle it is zero.
        state.nearest = std::min(state.nearest, std::max(e - kQuarter, 0.0f) * std::max(b, 1.0f));
        if (e > kQuarter || b > OriginReach(boss, bearing, entry.radius) + 0.5f) continue;
        if (player.point.y < strike.y - 2.0f || player.point.y > boss.position.y + t.height + 3.0f) continue;
        if (!creatures::HasLineOfSight(frame.world, boss.position + kSeaUp * (0.5f * t.height),
                                       SeaChest(player.point))) {
            continue;
        }
        SeaBossHitPlayer(frame, player.point, boss.position + kSeaUp * (0.4f * t.height), SeaEntryDamage(frame),
                         kOriginStatus, static_cast<float>(origin));
        hit = true;
    }
    if (!DeepProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: %s golpea su cuarto y alcanza a un jugador", ProbeName(frame), kOriginNames[origin]);
    } else {
        LogPrintf("SONDA jefe: %s: %s golpea su cuarto sin nadie dentro (el jugador más cerca, a %.1f bloques de su borde)",
                  ProbeName(frame), kOriginNames[origin], static_cast<double>(state.nearest));
    }
}

void RunFourOrigins(SeaBossFrame& frame, const KrakenTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    const float between = std::max(0.5f, entry.delay);
    if (!frame.stepEnds) return;
    const std::uint8_t step = boss.attackStep;
    if (step == 0) {
        NextBossAttackStep(frame, between);
    } else if (step <= 4) {
        StrikeQuarter(frame, t, entry, step - 1u);
        NextBossAttackStep(frame, step < 4 ? between : std::max(0.3f, entry.recover));
    } else {
        EndSeaBossAttack(frame);
    }
}

// The tentacle line's heading at a moment of the sweeps: each sweep crosses 2.8 rad, the even
// ones one way and the odd ones back.
float SweepHeading(float yaw, float x, float perSweep, std::uint32_t sweeps)
{
    // Past the last sweep the index stays on it and the fraction is clamped to 1, so the line
    // rests at its end position.
    const auto j = std::min(static_cast<std::uint32_t>(std::floor(std::max(x, 0.0f) / perSweep)), sweeps - 1);
    const float w = kSweepArc * std::clamp((x - static_cast<float>(j) * perSweep) / perSweep, 0.0f, 1.0f);
    // With one second per sweep the line starts at yaw - 1.4, reaches yaw + 1.4 at one second and
    // is back at yaw at 1.5. Consecutive sweeps meet at the same heading, so the line does not
    // jump between them.
    return (j % 2 == 0) ? yaw + (w - 0.5f * kSweepArc) : yaw + (0.5f * kSweepArc - w);
}

// Compares the line's heading in the previous frame with the present one and hits the players it
// passed over. Testing the crossing instead of closeness means a fast sweep cannot skip someone
// between two frames.
void Sweep(SeaBossFrame& frame, const BossAttack& entry, float perSweep, std::uint32_t sweeps)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const float t = boss.attackElapsed;
    const auto j = std::min(static_cast<std::uint32_t>(std::floor(t / perSweep)), sweeps - 1);
    const float before = SweepHeading(boss.Yaw(), t - frame.dt, perSweep, sweeps);
    const float now = SweepHeading(boss.Yaw(), t, perSweep, sweeps);
    // One mask per sweep, so a player can be hit again by the next sweep but not twice by the same
    // one.
    std::uint32_t& mask = state.sweepMasks[j];
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        const std::uint32_t bit = BossPlayerBit(player.index);
        if ((mask & bit) != 0) continue;
        const float dx = player.point.x - boss.position.x;
        const float dz = player.point.z - boss.position.z;
        const float b = std::hypot(dx, dz);
        if (b > entry.radius + 1.0f || b < 1.0f) continue;
        const float g = std::atan2(dx, dz);
        const float u1 = WrapAngle(before - g);
        const float u2 = WrapAngle(now - g);
        // The line crossed the player if his offset changed sign, as from -0.05 to 0.06. Directly
        // behind the boss the wrapped angle flips from about 3.1 to -3.1 with no crossing, and the
        // limit of 1 radian throws that out.
        if (std::fabs(u2 - u1) > 1.0f || (u1 > 0.0f && u2 > 0.0f) || (u1 < 0.0f && u2 < 0.0f)) continue;
        // Height over the ground under the player himself, so jumping from a ledge is measured
        // from the ledge. The probe starts half a block up to stay clear of the floor he stands
        // on.
        const float m = player.point.y - GroundBelow(frame.world, player.point + kSeaUp * 0.5f).y;
        state.nearest = std::min(state.nearest, m);
        if (m > kJumpedHeight) {
            if (DeepProbeOn()) {
                LogPrintf("SONDA jefe: %s: los ocho tentáculos pasan por debajo de un jugador (a %.1f del fondo: lo saltó)",
                          ProbeName(frame), static_cast<double>(m));
            }
            // No bit is set for a jump, so it protects from this crossing and not from later ones.
            continue;
        }
        if (player.point.y < boss.leapTarget.y - 2.0f || player.point.y > boss.leapTarget.y + 4.0f) continue;
        mask |= bit;
        if (DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s: los ocho tentáculos barren a un jugador (a %.1f bloques)", ProbeName(frame),
                      static_cast<double>(b));
        }
        SeaBossHitPlayer(frame, player.point, boss.position + kSeaUp, SeaEntryDamage(frame), kSweepPushStatus,
                         entry.push);
    }
}

void RunEightTentacles(SeaBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const float perSweep = std::max(0.3f, entry.seconds);
    // The upper limit of 3 matches the three masks read at the end of the sweeps.
    const std::uint32_t sweeps = std::clamp(entry.count, 1u, 3u);
    if (boss.attackStep == 0) {
        if (!frame.stepEnds) return;
        // Has to happen before the first sweep, or players hit in an earlier attack would be
        // skipped.
        state.sweepMasks = {};
        state.nearest = 1e9f;
        NextBossAttackStep(frame, static_cast<float>(sweeps) * perSweep);
        return;
    }
    if (boss.attackStep == 1) {
        Sweep(frame, entry, perSweep, sweeps);
        if (!frame.stepEnds) return;
        const bool nobody = state.sweepMasks[0] == 0 && state.sweepMasks[1] == 0 && state.sweepMasks[2] == 0;
        if (nobody && DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s: el barrido no pilla a nadie (fuera de su alcance, %.0f bloques, o saltando)",
                      ProbeName(frame), static_cast<double>(entry.radius));
        }
        NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        return;
    }
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

// Erupts the columns one after another during step 1. No mask is kept, so a player who stands
// where two columns overlap is burned by both.
void RunPlasmaWater(SeaBossFrame& frame, const KrakenTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    const std::uint32_t n = std::clamp(entry.count, 1u, 16u);
    const float interval = std::max(0.2f, entry.seconds);
    const float first = std::max(0.3f, entry.delay);
    if (boss.attackStep == 0) {
        if (frame.stepEnds) {
            // Lasts until the final column plus 0.4 seconds: with 8 columns, an interval of 0.5
            // and a first delay of 1, the last erupts at 4.5 and the step ends at 4.9.
            NextBossAttackStep(frame, static_cast<float>(n - 1) * interval + first + 0.4f);
        }
        return;
    }
    if (boss.attackStep == 1) {
        const float now = boss.attackElapsed;
        for (std::uint32_t c = 0; c < n; ++c) {
            const float at = first + static_cast<float>(c) * interval;
            // A column fires in the one frame whose time span, from just after now - dt up to now,
            // contains its moment. That replaces a fired flag for each column.
            if (at > now || at <= now - frame.dt || (boss.boss.seaScripts.openColumns & (1u << c)) == 0) continue;
            // Positions are worked out again from leapTarget and the yaw, not stored. Turning the
            // boss during this attack would part the columns from the ones tested for sight in
            // ChoosePlasma.
            const Vector3 column = creatures::SpiralPoint(boss.leapTarget, boss.Yaw(), static_cast<std::int32_t>(c));
            for (const BossPlayer& player : BossPlayers(frame.creatures)) {
                const float b = std::hypot(player.point.x - column.x, player.point.z - column.z);
                if (b > entry.radius || player.point.y < column.y - 1.0f ||
                    player.point.y > boss.position.y + t.height + 4.0f) {
                    continue;
                }
                if (DeepProbeOn()) {
                    LogPrintf("SONDA jefe: %s: la columna de plasma %u hierve bajo un jugador", ProbeName(frame), c + 1);
                }
                SeaBossHitPlayer(frame, player.point, column + kSeaUp * 0.5f, SeaEntryDamage(frame), kBurnStatus,
                                 entry.burn);
            }
        }
        if (frame.stepEnds) NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        return;
    }
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

}  // namespace

bool RunKrakenScript(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    const KrakenTerms t = Measure(frame);
    // Runs before the early returns, so the velocity also stays current while the boss idles or
    // attacks.
    SampleTarget(frame);
    // With no fight the boss sinks by chasing a point two blocks below itself. An attack already
    // under way skips this branch and plays to its end.
    if (!frame.fighting && boss.attackId == 0) {
        boss.attackAnimating = 0;
        const Vector3& p = boss.position;
        SwimToward(frame, Vector3{p.x, p.y - 2.0f, p.z}, 1.0f, 1.0f);
        BreakRing(frame);
        return true;
    }
    if (state.fightOpened == 0) {
        state.fightOpened = 1;
        state.pauseClock = 0.0f;
        // Sets the opening pause before the first RestsBetweenAttacks check.
        state.pauseLength = kFirstFightWait;
        if (DeepProbeOn()) LogPrintf("SONDA jefe: %s despierta: abre su único ojo y te mira", ProbeName(frame));
    }
    if (boss.attackId == 0) {
        boss.attackAnimating = 0;
        Hover(frame, t);
        BreakRing(frame);
        if (!RestsBetweenAttacks(frame)) Choose(frame, t);
        return true;
    }
    BreakRing(frame);
    HoldStill(frame);
    // The Run functions take the entry by reference, so a missing one must end the attack before
    // the switch dereferences it.
    if (frame.entry == nullptr) {
        EndSeaBossAttack(frame);
        return true;
    }
    switch (boss.attackId) {
    case kForesight: RunForesight(frame, *frame.entry); break;
    case kFourOrigins: RunFourOrigins(frame, t, *frame.entry); break;
    case kEightTentacles: RunEightTentacles(frame, *frame.entry); break;
    case kPlasmaWater: RunPlasmaWater(frame, t, *frame.entry); break;
    default: EndSeaBossAttack(frame); break;
    }
    return true;
}

}  // namespace game
