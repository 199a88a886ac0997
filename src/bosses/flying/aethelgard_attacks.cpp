// Three of the six-winged boss's attacks: the ether breath sweeping across the player's spot,
// the supernova that only the shadow of a crystal or a wall escapes, and the dimensional
// collapse of the ground outside its safe circle.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/flying/aethelgard_steps.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/geometry/body_points.h"
#include "bosses/scripts/script_frame.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

// Each attack here is a small state machine stepped once per tick: the script has already chosen
// it and set its origin, strike point and beam line, and the step number picks wind-up, strike or
// recovery. The boss is moved to its holding place first, then players are tested, then the step
// may advance. Damage goes through one blow call per struck player, while the hit mask and the
// nearest-miss field carry state between ticks. That field has two uses, a distance for the breath
// and a countdown for the collapse, so each attack sets it at the end of its own wind-up.
constexpr std::uint8_t kBreathStatus = 53;
constexpr std::uint8_t kSupernovaStatus = 54;
constexpr std::uint8_t kCollapseStatus = 56;

// Floor for step lengths taken from the species data: an entry of 0.1 s, or of none at all, still
// gives a step of 0.3 s.
constexpr float kLeastStep = 0.3f;
constexpr float kBreathWidth = 1.5f;
constexpr float kFlareSeconds = 0.5f;
constexpr float kCrystalShadeWidth = 1.25f;
constexpr float kCrystalFootSlack = 0.2f;
constexpr float kCrystalHeight = 4.5f;
constexpr float kCollapseRepeat = 1.2f;
constexpr float kCollapseBand = 6.0f;
constexpr float kCollapseHover = 8.0f;

// Serves both to lift a player's point to chest height for sight tests and to raise the origin of
// the collapse's blow.
const Vector3 kUp{0.0f, 1.0f, 0.0f};

float LeastStep(float seconds) { return std::max(kLeastStep, seconds); }
// The collapse spends its time in two equal steps, so each gets half: 4 s gives 2 + 2. The clamp
// keeps the total between 1 s and 12 s, whatever the entry says.
float CollapseStepSeconds(const BossAttack& entry) { return std::clamp(0.5f * entry.seconds, 0.5f, 6.0f); }

// The pointer borrows the species' own string, so use it at once in a log call and don't keep it.
const char* IdOf(const CelestialStep& call) { return call.frame.step.species.id.c_str(); }

// Moves the breath's front along the beam line and strikes whoever stands near the piece covered
// in this tick. Testing the piece and not just the front's point means a fast sweep can't jump
// over a player between two ticks.
void SweepBreath(CelestialStep& call, const BossAttack& entry)
{
    const BossStep& step = call.frame.step;
    creatures::Creature& boss = step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    // With a duration of 2 s, 1.0 s elapsed and a tick of 0.05 s, the fractions are 0.475 and 0.5,
    // so on a 10-block line this tick covers blocks 4.75 to 5. The clamps keep the first and last
    // ticks on the line.
    const float f0 = std::clamp((boss.attackElapsed - step.dt) / boss.attackDuration, 0.0f, 1.0f);
    const float f1 = std::clamp(boss.attackElapsed / boss.attackDuration, 0.0f, 1.0f);
    const Vector3 line = flying.beamEnd - flying.beamStart;
    const Vector3 a = flying.beamStart + line * f0;
    const Vector3 b = flying.beamStart + line * f1;
    const Vector3 mouth = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3& p = player.point;
        // Measured against the whole line and before the hit test, so that it also counts players
        // who are never struck; only the log line for a breath that hit nobody reads it.
        flying.nearestMiss =
            std::min(flying.nearestMiss, creatures::DistanceToSegmentXZ(p, flying.beamStart, flying.beamEnd));
        const std::uint32_t bit = BossPlayerBit(player.index);
        // The cheap tests come first and the sight trace last. Height is compared with the front's
        // own end of the piece, since the line can slope: from 1.5 below it to 3 above. A wall
        // between mouth and chest spares the player for this tick only, as his bit stays clear.
        if ((boss.boss.hitMask & bit) != 0 || creatures::DistanceToSegmentXZ(p, a, b) > kBreathWidth ||
            p.y < b.y - 1.5f || p.y > b.y + 3.0f || !creatures::HasLineOfSight(step.world, mouth, p + kUp)) {
            continue;
        }
        // Marked before the blow, so the following ticks, whose pieces still lie within reach of
        // him, don't strike him again.
        boss.boss.hitMask |= bit;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s: el aliento de éter barre a un jugador", IdOf(call));
        BossHitPlayer(step, p, b + Vector3{0.0f, 0.5f, 0.0f}, EntryDamage(step, entry), kBreathStatus, entry.push);
    }
}

// The flare from the heart: players beyond its reach (or half of it up or down) are neither
// lit nor shaded; a wall or one of the three crystals in the way shades; the rest are struck.
void FlareSupernova(CelestialStep& call, const BossAttack& entry)
{
    const BossStep& step = call.frame.step;
    creatures::Creature& boss = step.boss;
    const Vector3 heart = WeakPointPosition(boss, step.species);
    const Vector3 strike = boss.leapTarget;
    // The boss's column at the strike point's height, which makes the arm from here to the first
    // crystal horizontal. The other two crystals are derived from the same arm, so all three must
    // be worked out from the same pair of points.
    const Vector3 middle{boss.position.x, strike.y, boss.position.z};
    const std::array<Vector3, 3> crystals{strike, creatures::SideStepPoint(step.world, middle, strike, 1),
                                          creatures::SideStepPoint(step.world, middle, strike, 2)};
    std::uint32_t lit = 0;
    std::uint32_t shaded = 0;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3& p = player.point;
        // Height is measured from the first crystal's foot, not from the heart: with a radius of
        // 20, a player 11 blocks above that foot is out of reach even right beside the boss.
        if (FlatDistance(p, boss.position) > entry.radius || std::fabs(p.y - strike.y) > 0.5f * entry.radius) continue;
        const Vector3 chest = p + kUp;
        // The wall test runs first, and the crystals are only tried when the heart sees the chest.
        // One crystal in the way is enough.
        const bool shadow = !creatures::HasLineOfSight(step.world, heart, chest) ||
                            std::any_of(crystals.begin(), crystals.end(),
                                        [&](const Vector3& k) { return CrystalShades(heart, chest, k); });
        if (shadow) {
            ++shaded;
            continue;
        }
        ++lit;
        BossHitPlayer(step, p, heart, EntryDamage(step, entry), kSupernovaStatus, 0.0f);
    }
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: ¡supernova! %u jugadores en la luz y %u a la sombra (de un cristal o de una pared)",
                  IdOf(call), lit, shaded);
    }
}

void DropOuterGround(CelestialStep& call, const BossAttack& entry)
{
    const BossStep& step = call.frame.step;
    creatures::Creature& boss = step.boss;
    // The nearest-miss field is the countdown to the next pulse here. It is a reference, so the
    // new value lasts until the next tick.
    float& repeat = boss.boss.flying.nearestMiss;
    repeat -= step.dt;
    if (repeat > 0.0f) return;
    // Restarted before the players are tested, so a pulse that finds nobody outside the circle
    // still costs the full 1.2 s.
    repeat = kCollapseRepeat;
    const Vector3 centre = boss.leapTarget;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = FlatDistance(player.point, centre);
        // The half block of slack favours a player on the rim: with a radius of 8 he is spared up
        // to 8.5. Past the entry's maximum range, or more than 6 blocks above or below the centre,
        // the ground doesn't drop either.
        if (d <= entry.radius + 0.5f || d > entry.max || std::fabs(player.point.y - centre.y) > kCollapseBand) continue;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el suelo de fuera se va bajo un jugador (a %.1f bloques; el círculo seguro, "
                      "%.0f): cae y sale despedido hacia él",
                      IdOf(call), static_cast<double>(d), static_cast<double>(entry.radius));
        }
        // The push grows with the distance: at radius 8, a player 12 blocks out gets 12 - 4 = 8.
        BossHitPlayer(step, player.point, centre + kUp, EntryDamage(step, entry), kCollapseStatus,
                      d - entry.radius * 0.5f);
    }
}

}  // namespace

// Projects the crystal onto the horizontal line from heart to chest, then compares the sight
// line's height at that spot with the crystal. Heart (0, 10, 0), chest (10, 1, 0) and crystal (7,
// 0, 1) give t = 0.7, a gap of 1 and a height of 3.7, so it shades; at x = 5 the line passes at
// 5.5, over its top.
bool CrystalShades(const Vector3& heart, const Vector3& chest, const Vector3& crystal)
{
    const float ux = chest.x - heart.x;
    const float uz = chest.z - heart.z;
    const float length = ux * ux + uz * uz;
    // This is the squared length. A player straight under the heart has no horizontal line to
    // project on, so no crystal shades him, and the division below never meets zero.
    if (length < 0.0001f) return false;
    const float t = ((crystal.x - heart.x) * ux + (crystal.z - heart.z) * uz) / length;
    if (t <= 0.0f || t >= 1.0f) return false;
    const float gap = std::hypot(crystal.x - (heart.x + t * ux), crystal.z - (heart.z + t * uz));
    const float rayY = heart.y + t * (chest.y - heart.y);
    return gap <= kCrystalShadeWidth && rayY >= crystal.y - kCrystalFootSlack && rayY <= crystal.y + kCrystalHeight;
}

void RunEtherBreath(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    WingedHold(call, boss.boss.flying.originPoint);
    // Read once before the switch, because the sweep has to run on the step's last tick too;
    // otherwise the end of the line would go unswept.
    const bool ends = FlyerStepEnds(boss);
    switch (boss.attackStep) {
    case 0:
        if (!ends) return;
        boss.boss.hitMask = 0;
        // A huge start value, so the first player measured replaces it.
        boss.boss.flying.nearestMiss = 1e9f;
        NextBossAttackStep(frame, LeastStep(entry.seconds));
        return;
    case 1:
        SweepBreath(call, entry);
        if (!ends) return;
        if (IsBossProbeOn() && boss.boss.hitMask == 0) {
            LogPrintf("SONDA jefe: %s: el aliento no pilla a nadie (el jugador más cerca, a %.1f bloques de su línea; "
                      "pega a %.1f, con su boca a la vista)",
                      IdOf(call), static_cast<double>(boss.boss.flying.nearestMiss), static_cast<double>(kBreathWidth));
        }
        NextBossAttackStep(frame, LeastStep(entry.recover));
        return;
    default:
        if (ends) EndBossAttack(frame.step);
        return;
    }
}

void RunSupernova(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    WingedHold(call, boss.boss.flying.originPoint);
    if (!FlyerStepEnds(boss)) return;
    switch (boss.attackStep) {
    case 0:
        // The flare is a single test on the tick the wind-up ends, so it needs no hit mask; the
        // half second after it strikes nobody.
        FlareSupernova(call, entry);
        NextBossAttackStep(frame, kFlareSeconds);
        return;
    case 1: NextBossAttackStep(frame, LeastStep(entry.recover)); return;
    default: EndBossAttack(frame.step); return;
    }
}

void RunDimensionalCollapse(CelestialStep& call, const BossAttack& entry)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    WingedHold(call, boss.leapTarget + Vector3{0.0f, kCollapseHover, 0.0f});
    const std::uint8_t stepNumber = boss.attackStep;
    // Both middle steps drop the ground, and the pulse runs before the end check so that their
    // last ticks count.
    if (stepNumber == 1 || stepNumber == 2) DropOuterGround(call, entry);
    if (!FlyerStepEnds(boss)) return;
    switch (stepNumber) {
    case 0:
        // Zero makes the first pulse fall on the first tick of step 1. It isn't reset for step 2,
        // so the 1.2 s rhythm carries on across the two.
        boss.boss.flying.nearestMiss = 0.0f;
        NextBossAttackStep(frame, CollapseStepSeconds(entry));
        return;
    case 1: NextBossAttackStep(frame, CollapseStepSeconds(entry)); return;
    case 2: NextBossAttackStep(frame, LeastStep(entry.recover)); return;
    default: EndBossAttack(frame.step); return;
    }
}

}  // namespace game
