// The whirlpool queen rises from the bottom of her pool and keeps near her home: lightning
// from her crown onto runes round the target, a whirlpool that drags players into her coils,
// a water jet, a strike of her neck, and a pause of one to two seconds between attacks. Her
// body breaks the ring of blocks round her in every step.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_terms.h"
#include "bosses/sea/sea_boss_scripts.h"
#include "bosses/sea/sea_boss_steps.h"
#include "bosses/sea/sea_ring_breaking.h"
#include "bosses/state/boss_players.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;
using creatures::SeaScriptState;

using boss_moves::kNeckLash;
using boss_moves::kGulpSpit;
using boss_moves::kMaelstrom;
using boss_moves::kCrownBolts;

// Each of these bytes goes with a hit on a player: the two stuns are passed with the entry's
// `stun`, the water throw with a strength, either `kCoilThrowStrength` or half the entry's `push`.
constexpr std::uint8_t kNeckStunStatus = 40;
constexpr std::uint8_t kWaterThrowStatus = 41;
constexpr std::uint8_t kLightningStunStatus = 42;
constexpr float kCoilThrowStrength = 6.0f;
constexpr float kHomeLeash = 12.0f;          // blocks from home, horizontally
constexpr float kBoltReach = 34.0f;
constexpr float kWideBoltReach = 80.0f;
constexpr float kWideMaelstromReach = 40.0f;
// Measured to either side of the jet's line, so the struck band is 4.4 blocks across.
constexpr float kJetWidth = 2.2f;
// The jet flies this much farther than the `radius` that Choose tests, so a target who backs off
// during the wind-up can still be in its line.
constexpr float kJetBeyondRadius = 8.0f;
constexpr float kStateLinePeriod = 3.0f;

// What every step of hers measures.
struct QueenTerms {
    float height = 0.0f;  // H, her standing height
    // In plan only: a target far above or below her counts as near for the bolts and the
    // maelstrom.
    float dist = 0.0f;
    Vector3 head;         // A
    Vector3 mouth;        // M
    Vector3 target;       // T, the target's chest
};

// Taken once at the start of a step and handed on as const, so the movement, the choice of attack
// and the hits of that step all work from the same points.
QueenTerms Measure(const SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    QueenTerms t;
    t.height = kWhirlpoolRingHeight * boss.scale;
    t.dist = std::hypot(frame.target.x - boss.position.x, frame.target.z - boss.position.z);
    t.head = HeadAxisPoint(boss, frame.species);
    t.mouth = AttackOriginPoint(frame.species, boss.position, boss.Yaw(), boss.scale);
    t.target = SeaChest(frame.target);
    return t;
}

// With `arenaWater` set, Choose starts the bolts at up to 80 blocks instead of 34 and the
// maelstrom at 40 or more.
bool WideSight(const SeaBossFrame& frame) { return frame.boss.arenaWater != 0; }

// Under the target, but never more than twelve blocks from home, her head a block above his
// feet and her crown below the water's ceiling.
void StayNearHome(SeaBossFrame& frame, const QueenTerms& t, float share)
{
    const Creature& boss = frame.boss;
    const Vector3& home = boss.homePoint;
    float x = frame.target.x;
    float z = frame.target.z;
    const float away = std::hypot(x - home.x, z - home.z);
    // Pulls the goal back along the line from home to the target. With the target 30 blocks east,
    // the factor is 12 / 30 = 0.4 and the goal lies 12 blocks east. The test also keeps a target
    // standing exactly at home from causing a division by zero.
    if (away > kHomeLeash) {
        x = home.x + (x - home.x) * (kHomeLeash / away);
        z = home.z + (z - home.z) * (kHomeLeash / away);
    }
    // The lower of two heights wins. At H = 51, a surface at 64 and a head 45 above her position,
    // the ceiling gives 12.7. A target at y 20 asks for 20 + 1 - 45 = -24, which is used; one at y
    // 60 asks for 16 and gets 12.7, so her crown stays under water.
    const float y = std::min(boss.waterSurfaceY - t.height - 0.3f, frame.target.y + 1.0f - (t.head.y - boss.position.y));
    // The floor of 0.8 keeps a slow share from nearly stopping her: a speed of 3 at pace 1 and
    // share 0.2 would give only 0.6.
    SwimToward(frame, Vector3{x, y, z}, std::max(0.8f, frame.species.speed * frame.pace * share), 2.0f);
}

// The goal is taken anew from her present position, two blocks lower, so it stays below her for as
// long as this is called.
void Sink(SeaBossFrame& frame)
{
    const Vector3& p = frame.boss.position;
    SwimToward(frame, Vector3{p.x, p.y - 2.0f, p.z}, 1.0f, 1.0f);
}

// True once every three seconds of the probe's clock.
bool StateLineDue(SeaBossFrame& frame)
{
    // The clock runs only in steps that ask for it, and the idle and the fighting lines share it.
    // Time spent inside an attack therefore does not count towards the three seconds.
    if (!DeepProbeOn()) return false;
    float& clock = frame.boss.boss.seaScripts.stateLineClock;
    clock += frame.dt;
    if (clock < kStateLinePeriod) return false;
    clock = 0.0f;
    return true;
}

void LogStateLine(const SeaBossFrame& frame, const QueenTerms& t, const char* situation)
{
    const Creature& boss = frame.boss;
    // A sight line for the log alone, from 0.8 of her height. Choose looks from the mouth or the
    // head, so this answer can differ from the one that decides an attack.
    const bool sees = creatures::HasLineOfSight(frame.world, boss.position + kSeaUp * (0.8f * t.height),
                                                frame.target + kSeaUp * 1.2f);
    const bool inWater = creatures::IsWaterCell(frame.world.GetBlock(creatures::FloorToInt(boss.position.x),
                                                                      creatures::FloorToInt(boss.position.y + 1.0f),
                                                                      creatures::FloorToInt(boss.position.z)));
    LogPrintf("SONDA jefe: %s %s: el jugador a %.1f en planta y %.1f en alto; lo ve: %s; en agua: %s (su techo, a %.0f)%s; %s",
              ProbeName(frame), situation, static_cast<double>(t.dist),
              static_cast<double>(frame.target.y - boss.position.y), sees ? "sí" : "no", inWater ? "sí" : "no",
              static_cast<double>(boss.waterSurfaceY - 64.0f),
              WideSight(frame) ? "; salió en la pared (ve a 96 y 72)" : " (ve a 28 y 48)",
              frame.fighting ? "enfadada" : "sin enfadar");
}

// Null for a negative slot. The callers in Choose use the result at once, so each must have
// checked its slot first.
const BossAttack* EntryOf(const SeaBossFrame& frame, std::int32_t slot)
{
    return slot >= 0 ? &frame.species.boss.attacks[static_cast<std::size_t>(slot)] : nullptr;
}

// The order is the priority: bolts, maelstrom, jet, neck. The first attack that is ready and
// passes its own tests starts and ends the choice, so a later one gets its turn only while those
// before it are not ready or do not reach.
void Choose(SeaBossFrame& frame, const QueenTerms& t)
{
    Creature& boss = frame.boss;
    const bool wide = WideSight(frame);
    const std::int32_t bolts = ReadySeaAttack(frame, kCrownBolts, "crown_bolts");
    if (bolts >= 0 && t.dist <= (wide ? kWideBoltReach : kBoltReach)) {
        StartRestedAttack(frame, bolts, kCrownBolts);
        // The centre is taken once, when the attack starts. RunCrownBolts aims at `leapTarget` and
        // does not follow the target, so a player who walks off leaves the runes behind.
        const Vector3 centre = GroundBelow(frame.world, frame.target);
        RaiseStrikePoint(boss, boss.position, centre);
        if (DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s: las runas se encienden: %u marcas en la arena alrededor de (%.0f, %.0f, %.0f)",
                      ProbeName(frame), std::clamp(EntryOf(frame, bolts)->count, 1u, 8u),
                      static_cast<double>(centre.x), static_cast<double>(centre.y), static_cast<double>(centre.z));
        }
        return;
    }
    const std::int32_t maelstrom = ReadySeaAttack(frame, kMaelstrom, "maelstrom");
    // Stays 0 while the maelstrom is not ready, and the probe's line below then shows a reach of
    // 0.
    float maelstromReach = 0.0f;
    if (maelstrom >= 0) {
        const float radius = EntryOf(frame, maelstrom)->radius;
        // The wide reach can only lengthen the entry's own: a radius of 30 becomes 40, while one
        // of 50 stays 50.
        maelstromReach = wide ? std::max(kWideMaelstromReach, radius) : radius;
        if (t.dist <= maelstromReach) {
            StartRestedAttack(frame, maelstrom, kMaelstrom);
            return;
        }
    }
    const std::int32_t gulp = ReadySeaAttack(frame, kGulpSpit, "gulp_spit");
    if (gulp >= 0) {
        const Vector3 toTarget = t.target - t.mouth;
        const float length = toTarget.Length();
        // For a level unit `facing` this is a cone of about 72 degrees to each side. `length`
        // includes height, so steep targets fail too: 3 blocks ahead and 10 below gives 3 against
        // 0.3 × 10.44 = 3.13.
        const bool ahead = frame.facing.x * toTarget.x + frame.facing.z * toTarget.z > 0.3f * length;
        const bool holds = length <= EntryOf(frame, gulp)->radius && ahead &&
                           creatures::HasLineOfSight(frame.world, t.mouth, t.target);
        // Forcing the attack by name skips reach, facing and sight, but it still needs the ready
        // slot tested above.
        if (holds || ForcedSeaAttack() == "gulp_spit") {
            StartRestedAttack(frame, gulp, kGulpSpit);
            return;
        }
    }
    const std::int32_t neck = ReadySeaAttack(frame, kNeckLash, "neck_lash");
    if (neck >= 0) {
        // Measured in space from the head to the chest, unlike `dist`, because the neck strikes
        // from up there.
        const bool reaches = (t.target - t.head).Length() <= EntryOf(frame, neck)->max &&
                             creatures::HasLineOfSight(frame.world, t.head, t.target);
        if (reaches || ForcedSeaAttack() == "neck_lash") {
            StartRestedAttack(frame, neck, kNeckLash);
            // Seeds the aim, so that RunNeckLash has a point to strike even if a long step carries
            // it past the tracking part of the wind-up at once.
            boss.boss.attackAim = t.target;
            return;
        }
    }
    if (StateLineDue(frame)) {
        LogPrintf("SONDA jefe: %s pelea pero no empieza nada: relámpagos hasta %.0f, torbellino hasta %.0f",
                  ProbeName(frame), static_cast<double>(wide ? kWideBoltReach : kBoltReach),
                  static_cast<double>(maelstromReach));
        LogStateLine(frame, t, "pelea sin golpe listo");
    }
}

// Step 0 is the charge, step 1 drops the bolts two by two, and the step after it is the recovery.
// She drifts after the target only during the charge.
void RunCrownBolts(SeaBossFrame& frame, const QueenTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    // The lower bound matters below: with a count of 0 there would be no pairs, and `pairs - 1`
    // would wrap round to a huge unsigned number.
    const std::uint32_t n = std::clamp(entry.count, 1u, 8u);
    // Rounded up: five bolts make three pairs, the last with a single bolt, which the `i < n` test
    // in the loop takes care of.
    const std::uint32_t pairs = (n + 1) / 2;
    boss.attackAnimating = 1;
    const Vector3 centre = boss.leapTarget;
    if (boss.attackStep == 0) {
        StayNearHome(frame, t, 0.2f);
        TurnTowardPoint(frame, centre, 1.5f);
        if (frame.stepEnds) {
            // Must be cleared before step 1, or the pairs counted in an earlier use would be taken
            // as already fallen.
            boss.boss.sea.counter = 0;
            // Long enough for the last pair plus half a second. Six bolts with a delay of 0.4 make
            // three pairs, falling at 0, 0.4 and 0.8 s of a step of 1.3 s.
            NextBossAttackStep(frame, static_cast<float>(pairs - 1) * entry.delay + 0.5f);
        }
        return;
    }
    HoldStill(frame);
    if (boss.attackStep == 1) {
        const Vector3 crown = HeadFrontPoint(boss, frame.species);
        std::uint8_t& fallen = boss.boss.sea.counter;
        // A loop and not a single test, so that a long simulation step which passes several due
        // times drops all of those pairs.
        while (fallen < pairs && boss.attackElapsed >= static_cast<float>(fallen) * entry.delay) {
            for (std::uint32_t i = 2u * fallen; i < 2u * fallen + 2u && i < n; ++i) {
                const Vector3 land = creatures::ScatterPointMod13(centre, static_cast<std::uint32_t>(boss.id),
                                                                  static_cast<std::int32_t>(i));
                bool hit = false;
                float nearest = 1e9f;
                for (const BossPlayer& player : BossPlayers(frame.creatures)) {
                    const Vector3 chest = SeaChest(player.point);
                    // The bolt strikes along its whole line from crown to rune, seen in plan, so a
                    // player standing between the two can be hit as well as one on the rune.
                    // Height is left to the sight test from the crown. No mask is kept: each bolt
                    // is tested by itself, and a player can be hit by more than one.
                    const float off = SegmentDistanceXZ(chest, crown, land);
                    nearest = std::min(nearest, off);
                    if (off > entry.radius || !creatures::HasLineOfSight(frame.world, crown, chest)) continue;
                    SeaBossHitPlayer(frame, player.point, land + kSeaUp * 0.5f, SeaEntryDamage(frame),
                                     kLightningStunStatus, entry.stun);
                    hit = true;
                }
                if (!DeepProbeOn()) continue;
                if (hit) {
                    LogPrintf("SONDA jefe: %s: el relámpago %u/%u alcanza a un jugador", ProbeName(frame), i + 1, n);
                } else {
                    LogPrintf("SONDA jefe: %s: el relámpago %u/%u cae sin pillar a nadie (el pecho más cerca, a %.1f "
                              "bloques de su línea; pega a %.1f)",
                              ProbeName(frame), i + 1, n, static_cast<double>(nearest),
                              static_cast<double>(entry.radius));
                }
            }
            ++fallen;
        }
        if (frame.stepEnds) NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        return;
    }
    boss.attackAnimating = 0;
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

// Step 0 winds up, step 1 strikes whoever comes within the coils, and the last step recovers. She
// follows the target slowly through all three, where her other attacks hold her still once they
// strike. `pull` is used here only for the probe's line.
void RunMaelstrom(SeaBossFrame& frame, const QueenTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    StayNearHome(frame, t, 0.2f);
    TurnTowardPoint(frame, frame.target, 1.0f);
    boss.attackAnimating = 0;
    if (boss.attackStep == 0) {
        if (!frame.stepEnds) return;
        // One bit for each player already struck. Clearing it here lets a new maelstrom strike the
        // players caught by the last one.
        boss.boss.hitMask = 0;
        state.nearest = 1e9f;
        if (DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s aprieta el torbellino %.0f s: arrastra %.1f bloques/s a %.0f bloques (un jugador a %.1f)",
                      ProbeName(frame), static_cast<double>(entry.seconds), static_cast<double>(entry.pull),
                      static_cast<double>(entry.radius), static_cast<double>(t.dist));
        }
        // An entry of 8 s is cut to 6.3 s, and one of 0 still lasts half a second.
        NextBossAttackStep(frame, std::clamp(entry.seconds, 0.5f, 6.3f));
        return;
    }
    if (boss.attackStep == 1) {
        // The coils grow with her size: at scale 2 they strike within 15.5 blocks of her axis.
        const float coils = 7.0f * boss.scale + 1.5f;
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            const std::uint32_t bit = BossPlayerBit(player.index);
            if ((boss.boss.hitMask & bit) != 0) continue;
            const float b = std::hypot(player.point.x - boss.position.x, player.point.z - boss.position.z);
            state.nearest = std::min(state.nearest, b);
            // Besides the distance in plan, the player must be between two blocks below her
            // position and her full height, so nobody passing well under or over her is caught.
            if (b > coils || player.point.y < boss.position.y - 2.0f || player.point.y > boss.position.y + t.height) {
                continue;
            }
            // Set with the hit, so later steps pass this player over. Without it the damage would
            // repeat in every simulation step spent within the coils.
            boss.boss.hitMask |= bit;
            if (DeepProbeOn()) {
                LogPrintf("SONDA jefe: %s: el torbellino lleva a un jugador a sus espiras (a %.1f bloques de su eje)",
                          ProbeName(frame), static_cast<double>(b));
            }
            // The source of the hit is put on her axis but at the player's own height, not down at
            // her feet.
            SeaBossHitPlayer(frame, player.point, Vector3{boss.position.x, player.point.y + 0.9f, boss.position.z},
                             SeaEntryDamage(frame), kWaterThrowStatus, kCoilThrowStrength);
        }
        if (!frame.stepEnds) return;
        if (boss.boss.hitMask == 0 && DeepProbeOn()) {
            LogPrintf("SONDA jefe: %s: nadie llega a sus espiras (el jugador más cerca, a %.1f bloques de su eje; golpean a %.1f)",
                      ProbeName(frame), static_cast<double>(state.nearest), static_cast<double>(coils));
        }
        NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        return;
    }
    if (frame.stepEnds) EndSeaBossAttack(frame);
}

bool JetPasses(BlockId id)
{
    return id == blocks::kAir || creatures::IsWaterCell(id) || IsPassableBlock(id) || IsLeavesBlock(id);
}

// The jet runs from the mouth until the first block that stops water; whoever is within 2.2
// blocks of it, at any height, is thrown.
void SpitJet(SeaBossFrame& frame, const QueenTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    // A unit vector locked by RunGulpSpit at the end of its step 1. The walk below relies on that
    // length of 1 for `e` to count blocks.
    const Vector3 way = boss.boss.attackAim;
    const float longest = entry.radius + kJetBeyondRadius;
    // If the very first sample is blocked, the jet has no length, yet players within 2.2 blocks of
    // the mouth are still struck.
    Vector3 end = t.mouth;
    // Samples every half block; a radius of 20 gives 28 blocks and 56 samples. The small tolerance
    // keeps the last one when the sum is rounded slightly low.
    for (float e = 0.5f; e <= longest + 1e-4f; e += 0.5f) {
        const Vector3 p = t.mouth + way * e;
        if (!JetPasses(frame.world.GetBlock(creatures::FloorToInt(p.x), creatures::FloorToInt(p.y),
                                            creatures::FloorToInt(p.z)))) {
            break;
        }
        // Holds the last open sample, so the jet stops up to half a block short of what blocks it.
        end = p;
    }
    boss.leapTarget = end;
    bool hit = false;
    float nearest = 1e9f;
    for (const BossPlayer& player : BossPlayers(frame.creatures)) {
        // Cover counts only where it stops the jet's own line; unlike the bolts, no sight test is
        // made for each player.
        const float off = SegmentDistanceXZ(SeaChest(player.point), t.mouth, end);
        nearest = std::min(nearest, off);
        if (off > kJetWidth) continue;
        SeaBossHitPlayer(frame, player.point, t.mouth, SeaEntryDamage(frame), kWaterThrowStatus, 0.5f * entry.push);
        hit = true;
    }
    if (!DeepProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s escupe el chorro sobre un jugador", ProbeName(frame));
    } else {
        LogPrintf("SONDA jefe: %s: el chorro no pilla a nadie (el pecho más cerca, a %.1f bloques del chorro; pega a 2,2)",
                  ProbeName(frame), static_cast<double>(nearest));
    }
}

// Steps 0 and 1 follow the target, and the end of step 1 locks the direction. The jet leaves at
// the end of step 2, step 3 holds the spitting pose, and the last step recovers.
void RunGulpSpit(SeaBossFrame& frame, const QueenTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    // The direction is locked when step 1 ends, but SpitJet measures the mouth anew. Holding still
    // from step 2 on keeps the jet on the line that was announced.
    if (boss.attackStep <= 1) {
        StayNearHome(frame, t, 0.2f);
    } else {
        HoldStill(frame);
    }
    switch (boss.attackStep) {
    case 0:
        boss.attackAnimating = 0;
        TurnTowardPoint(frame, frame.target, 1.5f);
        if (frame.stepEnds) NextBossAttackStep(frame, std::clamp(entry.seconds, 0.5f, 6.0f));
        return;
    case 1: {
        TurnTowardPoint(frame, frame.target, 0.6f);
        if (!frame.stepEnds) return;
        Vector3 way = t.target - t.mouth;
        const float length = way.Length();
        // A chest almost at the mouth gives no usable direction and would divide by nearly zero,
        // so her facing is used instead.
        way = length > 0.1f ? way * (1.0f / length) : frame.facing;
        boss.boss.attackAim = way;
        // Announces the full length without looking for walls; SpitJet replaces `leapTarget` with
        // the real end.
        RaiseStrikePoint(boss, boss.position, t.mouth + way * (entry.radius + kJetBeyondRadius));
        // The time a player has to leave the locked line before the jet comes.
        NextBossAttackStep(frame, 0.45f);
        return;
    }
    case 2:
        boss.attackAnimating = 1;
        if (!frame.stepEnds) return;
        SpitJet(frame, t, entry);
        NextBossAttackStep(frame, 0.6f);
        return;
    case 3:
        boss.attackAnimating = 1;
        if (frame.stepEnds) NextBossAttackStep(frame, std::max(0.3f, entry.recover));
        return;
    default:
        boss.attackAnimating = 0;
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
}

// Step 0 is the wind-up, step 1 the lash with its single strike, and from step 2 on she recovers.
void RunNeckLash(SeaBossFrame& frame, const QueenTerms& t, const BossAttack& entry)
{
    Creature& boss = frame.boss;
    SeaScriptState& state = boss.boss.seaScripts;
    // A reference into the boss's state, because the aim fixed in step 0 must last into step 1.
    Vector3& aim = boss.boss.attackAim;
    if (boss.attackStep >= 2) {
        HoldStill(frame);
        boss.attackAnimating = 0;
        if (frame.stepEnds) EndSeaBossAttack(frame);
        return;
    }
    if (boss.attackStep == 0) {
        StayNearHome(frame, t, 0.3f);
        // The aim follows the target for the first 55 % of the wind-up and then stays put: in one
        // of 1 s, the last 0.45 s are left for stepping aside.
        if (boss.attackElapsed < 0.55f * boss.attackDuration) {
            TurnTowardPoint(frame, frame.target, 3.0f);
            aim = t.target;
        }
        if (frame.stepEnds) {
            const Vector3 reach = aim - t.head;
            const float length = reach.Length();
            // Both may have moved since Choose measured the reach, so the aim is cut back to the
            // neck's length: with a `max` of 10 and a distance of 12.5 the factor is 0.8.
            if (length > entry.max) aim = t.head + reach * (entry.max / length);
            boss.boss.sea.strikeDone = 0;
            state.nearest = 1e9f;
            NextBossAttackStep(frame, 0.3f);
        }
        RaiseStrikePoint(boss, boss.position, aim);
        return;
    }
    HoldStill(frame);
    RaiseStrikePoint(boss, boss.position, aim);
    // Lands 0.18 s into the step of 0.3 s. The flag makes it a single strike, though the time test
    // stays true for the rest of the step.
    if (boss.boss.sea.strikeDone == 0 && boss.attackElapsed >= 0.6f * boss.attackDuration) {
        boss.boss.sea.strikeDone = 1;
        bool hit = false;
        for (const BossPlayer& player : BossPlayers(frame.creatures)) {
            const float off = SegmentDistanceXZ(SeaChest(player.point), t.head, aim);
            state.nearest = std::min(state.nearest, off);
            if (off > entry.radius) continue;
            SeaBossHitPlayer(frame, player.point, t.head, SeaEntryDamage(frame), kNeckStunStatus, entry.stun);
            hit = true;
        }
        if (DeepProbeOn()) {
            if (hit) {
                LogPrintf("SONDA jefe: %s: la cabeza embiste a un jugador", ProbeName(frame));
            } else {
                LogPrintf("SONDA jefe: %s: la embestida de cuello no llega (el pecho más cerca, a %.1f bloques de la "
                          "línea del cuello; pega a %.1f)",
                          ProbeName(frame), static_cast<double>(state.nearest), static_cast<double>(entry.radius));
            }
        }
    }
    // Comes after the strike, so that a simulation step long enough to pass both moments still
    // strikes before moving on.
    if (frame.stepEnds) NextBossAttackStep(frame, std::max(0.3f, entry.recover));
}

}  // namespace

// Measures, breaks the ring, then either idles and chooses an attack or runs the current step of
// the one in progress. `fighting` is read only between attacks, so an attack already begun runs to
// its end even if the fight stops.
bool RunWhirlpoolQueenScript(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    const QueenTerms t = Measure(frame);
    // Before every branch, so the ring breaks while she sleeps, swims or attacks. The height
    // passed is already scaled, as the breaker expects.
    BreakSeaBossRing(frame, t.height, 0.3f * t.height);
    if (boss.attackId == 0) {
        boss.attackAnimating = 0;
        if (!frame.fighting) {
            Sink(frame);
            if (StateLineDue(frame)) LogStateLine(frame, t, "duerme (no pelea)");
            return true;
        }
        StayNearHome(frame, t, 0.5f);
        TurnTowardPoint(frame, frame.target, 1.2f);
        if (!RestsBetweenAttacks(frame)) Choose(frame, t);
        return true;
    }
    // The handlers below take the entry by reference, so an attack without one has to end here.
    if (frame.entry == nullptr) {
        EndSeaBossAttack(frame);
        return true;
    }
    switch (boss.attackId) {
    case kCrownBolts: RunCrownBolts(frame, t, *frame.entry); break;
    case kMaelstrom: RunMaelstrom(frame, t, *frame.entry); break;
    case kGulpSpit: RunGulpSpit(frame, t, *frame.entry); break;
    case kNeckLash: RunNeckLash(frame, t, *frame.entry); break;
    // An attack id that is not one of her four would otherwise never end and would keep her from
    // choosing again.
    default: EndSeaBossAttack(frame); break;
    }
    return true;
}

}  // namespace game
