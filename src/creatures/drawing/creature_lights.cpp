/*
 * Appends glow lights to the caller's list without clearing it. For each awake creature of a known
 * species, CollectCreatureLights adds the boss lights first, then those for freezing, rank and
 * halo; projectiles come last. AddBossLights picks a rule from a table by the species' dungeon
 * number and hands it a BossLightScene, a snapshot of the boss's place, attack step and progress.
 * The rules change nothing in the world and emit through L, mostly pulsing with the pose clock.
 */
#include "creatures/drawing/creature_lights.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"

namespace creatures {

namespace {

constexpr float kStunGlowSize = 1.6f;
constexpr std::uint32_t kStunColour = 0x8FD8FF;
constexpr float kAuraSize = 1.7f;
constexpr std::uint32_t kLegendAuraColour = 0xFFD040;
constexpr std::uint32_t kChampionAuraColour = 0xFF5A3A;
constexpr std::uint8_t kChampionRank = 3;
constexpr std::uint8_t kLegendRank = 4;
constexpr float kHaloPhasePerIndex = 2.399f;
constexpr float kProjectileLightRadius = 1.4f;
constexpr float kProjectileLightIntensity = 0.8f;

// Projectile kinds 4..8 glow in their colour; the others give no light.
constexpr std::array<std::uint32_t, 9> kProjectileColours{0, 0, 0, 0, 0x8AE04A, 0xB060FF, 0x9CC8FF, 0xFF8A30, 0x9AE8FF};

// Rounds towards minus infinity, so the result is never negative: 2.25 gives 0.25 and -0.25 gives
// 0.75.
float Fraction(float v) { return v - std::floor(v); }

bool InRange(std::uint8_t v, std::uint8_t low, std::uint8_t high) { return v >= low && v <= high; }

Vector3 Up(const Vector3& p, float dy) { return {p.x, p.y + dy, p.z}; }

// Everything one creature's boss lights read, and the light appender.
struct BossLightScene {
    const BossPort& port;
    const Creature& c;
    const game::CreatureSpecies& s;
    const Vector3& camera;
    std::vector<GlowLight>& out;
    Vector3 pos;
    float yaw = 0.0f;
    float scale = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    float voxel = 0.0f;
    float t = 0.0f;
    std::uint8_t attack = 0;
    std::uint8_t step = 0;
    float p = 1.0f;  // progress of the attack step
    float health = 1.0f;
    bool roused = false;
    bool attacking = false;

    // Can be const although it appends, because the list is held by reference.
    void L(const Vector3& at, std::uint32_t colour, float radius, float intensity) const
    {
        out.push_back({at.x, at.y, at.z, colour, radius, intensity});
    }
    // Both ends count, so In(69, 0, 0) means the first step of attack 69 alone.
    bool In(std::uint8_t a, std::uint8_t low, std::uint8_t high) const { return attack == a && InRange(step, low, high); }
    bool Active() const { return roused || attacking; }
    // The species offers the attack kind at the boss's current phase.
    bool Available(std::uint8_t kind) const
    {
        // Counts the phases whose threshold lies above the current health fraction. With
        // thresholds 0.7 and 0.4 and health 0.5 the count is 1, so an attack with from 1 is
        // available and one with from 2 is not. A health exactly on a threshold has not entered
        // that phase.
        const game::BossAttack* found = game::FindBossAttack(s.boss, kind);
        if (found == nullptr) return false;
        std::int32_t phases = 0;
        for (const game::BossPhase& phase : s.boss.phases) {
            if (phase.below > health) ++phases;
        }
        return phases >= found->from;
    }
    Vector3 Origin() const { return port.AttackOrigin(c, s); }
    Vector3 Weak() const { return port.WeakPoint(c, s); }
};

using BossLightRule = void (*)(const BossLightScene&);

// Two sines of unrelated speed make an uneven flicker between 0.275 and 0.55, just above the head
// height and a tenth of the width forward.
void Griknash(const BossLightScene& b)
{
    const float q = b.scale * b.width * 0.1f;
    b.L({b.pos.x + std::sin(b.yaw) * q, b.pos.y + b.scale * b.height * 1.02f, b.pos.z + std::cos(b.yaw) * q}, 0xFFB23A,
        1.6f * b.scale, (0.1f * std::sin(31.0f * b.t + 1.3f) + 0.15f * std::sin(13.0f * b.t) + 0.75f) * 0.55f);
}

void VanDerMeer(const BossLightScene& b)
{
    // No light during step 1 of attack 53.
    if (b.In(53, 1, 1)) return;
    const float q = 0.15f * b.scale;
    b.L({b.pos.x + std::sin(b.yaw) * q, b.pos.y + b.scale * b.height * 0.88f, b.pos.z + std::cos(b.yaw) * q}, 0x6AFFB0,
        1.1f * b.scale, 0.35f + 0.1f * std::sin(3.0f * b.t));
}

void Escila(const BossLightScene& b)
{
    if (!b.port.NeckHarpoonOpen(b.c, b.s)) return;
    b.L(Up(b.pos, 1.7f * b.scale), 0xFFE680, 1.8f * b.scale, 0.5f + 0.3f * std::sin(10.0f * b.t));
}

void GolemSupervisor(const BossLightScene& b)
{
    const Vector3 d = b.camera - b.pos;
    // Chasing, attacking or a camera closer than 12 blocks switches the colour of both lamps;
    // their size and intensity stay the same.
    const bool bright = b.c.chaseTimer > 0.0f || b.attacking || d.Length() < 12.0f;
    const std::uint32_t colour = bright ? 0xFF4632 : 0xFFF2A0;
    b.L(b.Origin(), colour, 0.9f * b.scale, 0.8f);
    // A wide second light near the strike point, raised 0.4, in the same colour as the first.
    b.L(Up(b.port.FrontStrikePoint(b.c, b.s), 0.4f), colour, 3.2f * b.scale, 0.55f);
    if (b.attack == 61 && b.step != 0) b.L(b.Weak(), 0xBEFFF5, 1.6f * b.scale, 0.6f + 0.3f * std::sin(9.0f * b.t));
}

void Excavadora(const BossLightScene& b)
{
    if (!b.roused) return;
    const float sy = std::sin(b.yaw);
    const float cy = std::cos(b.yaw);
    // One light to each side, 4.5 ahead: at yaw 0 and scale 1 they stand at x -1 and x +1, z +4.5.
    // The sideways direction is (cos, -sin), at right angles to the facing (sin, cos).
    for (const float d : {-1.0f, 1.0f}) {
        b.L({b.pos.x + 4.5f * b.scale * sy + d * b.scale * cy, b.pos.y + 0.3f,
             b.pos.z + 4.5f * b.scale * cy - d * b.scale * sy},
            0xFFD08A, 2.4f * b.scale, 0.5f);
    }
    if (b.attack == 61 && b.step != 0) b.L(b.Weak(), 0xFF7A2A, 2.0f * b.scale, 0.6f + 0.3f * std::sin(11.0f * b.t));
}

void Gorgona(const BossLightScene& b)
{
    if (b.In(66, 0, 1) || b.In(68, 0, 1)) {
        // The radius doubles in step 1 of attack 66; the other steps that reach this line use 2.
        b.L(b.Origin(), 0xE6A2FF, (b.In(66, 1, 1) ? 4.0f : 2.0f) * b.scale, 0.6f + 0.3f * std::sin(12.0f * b.t));
    }
    b.L(Up(b.Origin(), -1.6f * b.scale), 0xF2EEF6, 0.8f * b.scale, 0.3f + 0.1f * std::sin(2.0f * b.t));
}

void Morkath(const BossLightScene& b)
{
    // Step 1 of attack 71 puts out all of this boss's lights, including the ring light at the end.
    if (b.In(71, 1, 1)) return;
    const bool strong = b.attack == 69 || b.attack == 72 || b.In(70, 1, 1) || b.In(71, 2, 2);
    const std::uint32_t colour = b.c.variant == 2 ? 0x6AFF8A : (b.c.variant == 1 ? 0xD86AFF : 0x8AE8FF);
    b.L(b.Origin(), colour, (strong ? 1.2f : 0.6f) * b.scale, strong ? 0.7f : 0.35f);
    // Grows with the progress of the step, from radius 0.6 and intensity 0.5 to radius 2 and
    // intensity 0.8 at scale 1.
    if (b.In(69, 0, 0)) b.L(b.port.MouthPoint(b.c, b.s), 0x7CFF5A, (0.6f + 1.4f * b.p) * b.scale, 0.5f + 0.3f * b.p);
    if (b.Available(71)) {
        // Cannot be null here, since Available has just found the same entry. The light reaches
        // twice the attack's own radius.
        const game::BossAttack* ring = game::FindBossAttack(b.s.boss, 71);
        b.L(Up(b.pos, b.height * b.scale * 0.5f), 0xE8D84A, 2.0f * ring->radius, 0.25f + 0.05f * std::sin(2.5f * b.t));
    }
}

void AkhenSun(const BossLightScene& b)
{
    // The weak point is dark for steps 0 and 1 of attack 28 and counts as hot from step 2 on.
    if (!b.In(28, 0, 1)) {
        const bool hot = b.In(73, 0, 0) || b.In(74, 0, 1) || (b.attack == 28 && b.step >= 2);
        b.L(b.Weak(), 0xFFD86A, (hot ? 3.0f : 1.4f) * b.scale, hot ? 0.75f + 0.2f * std::sin(14.0f * b.t) : 0.35f);
    }
    if (b.In(74, 1, 1)) {
        const Vector3 weak = b.Weak();
        const Vector3 beam = b.c.boss.attackPoint;
        // Four lights at 0.2, 0.4, 0.6 and 0.8 of the way from the weak point to the attack point.
        // Both ends are left out, as they have lights of their own. Beam radii do not follow the
        // boss's scale.
        for (std::int32_t k = 1; k <= 4; ++k) {
            b.L(weak + (beam - weak) * (0.2f * static_cast<float>(k)), 0xFFF2B0, 2.2f, 0.45f);
        }
        b.L(Up(beam, 0.4f), 0xFFB23A, 3.5f, 0.8f);
    }
}

void ReyTriton(const BossLightScene& b)
{
    // A length of 11.5 voxels in world units: voxel size 0.1 at scale 2 gives 2.3.
    const float m = b.voxel * b.scale * 11.5f;
    Vector3 point;
    Vector3 direction;
    // When the port reports a point and direction for the trident, the light goes there and the
    // one at the grip is skipped, so the trident is lit once.
    if (b.port.TridentPoints(b.c, b.s, point, direction)) {
        b.L(point + direction * m, 0x8AF2FF, 1.4f, 0.7f);
        return;
    }
    const bool strong = b.step == 0 && b.attack >= 78 && b.attack <= 81;
    const bool forward = b.In(78, 1, 3) || b.In(79, 0, 0);
    // The grip light lies along the facing during the forward steps and straight above the grip
    // otherwise.
    const Vector3 u = forward ? Vector3{std::sin(b.yaw), 0.0f, std::cos(b.yaw)} : Vector3{0.0f, 1.0f, 0.0f};
    b.L(b.port.TridentGrip(b.c, b.s) + u * m, 0x8AF2FF, (strong ? 2.2f : 0.9f) * b.scale, strong ? 0.8f : 0.35f);
}

void Kukulcan(const BossLightScene& b)
{
    // Outside these steps the boss gives no light.
    if (b.In(82, 1, 2) || b.In(84, 1, 2) || b.In(83, 2, 3) || b.In(85, 1, 2)) {
        b.L(Up(b.Origin(), 0.5f * b.scale), 0xFFE23A, 2.0f * b.scale, 0.6f + 0.2f * std::sin(12.0f * b.t));
    }
}

void Hrimfaxi(const BossLightScene& b)
{
    // Needs health low enough for attack 89, and goes out during the whole of attack 28 and the
    // first step of 89.
    if (b.attack != 28 && b.Available(89) && !b.In(89, 0, 0)) {
        b.L(Up(b.Origin(), 0.3f * b.scale), 0xDCF5FF, 2.4f * b.scale, 0.3f);
    }
}

void Vulcanus(const BossLightScene& b)
{
    // Dark until roused or attacking, which also covers the anvil light below.
    if (!b.Active()) return;
    const bool hot = b.In(91, 0, 2) || b.attack == 95 || b.In(92, 2, 2);
    b.L(b.Weak(), hot ? 0xFFE6A0 : 0xFF7A2A, (hot ? 4.0f : 2.2f) * b.scale,
        hot ? 0.8f + 0.15f * std::sin(12.0f * b.t) : 0.4f + 0.1f * std::sin(3.0f * b.t));
    if (b.In(92, 2, 2) && b.c.boss.anvilState == 1) {
        // The absolute sine peaks twice per unit of attackElapsed, at 0.25 and 0.75, moving the
        // intensity between 0.5 and 0.8.
        b.L(Up(b.c.boss.anvilPoint, 2.5f), 0xFFB23A, 3.0f,
            0.5f + 0.3f * std::fabs(std::sin(kTwoPi * b.c.attackElapsed)));
    }
}

void Morrigan(const BossLightScene& b)
{
    if (b.In(99, 1, 1)) return;
    const bool strong = b.attack == 99 || (b.attack >= 96 && b.attack <= 98);
    b.L(b.Origin(), 0xC88AFF, (strong ? 1.2f : 0.5f) * b.scale, strong ? 0.75f : 0.3f);
    if (b.In(98, 1, 1)) {
        // Half the body width plus 0.4, used as a sideways offset so the light stays outside the
        // body. Width 1 at scale 1 puts it 0.9 to the side and 0.4 ahead.
        const float k = b.scale * b.width * 0.5f + 0.4f;
        const float sy = std::sin(b.yaw);
        const float cy = std::cos(b.yaw);
        b.L({b.pos.x + k * cy + 0.4f * sy, b.pos.y + b.scale * b.height * 0.85f, b.pos.z - k * sy + 0.4f * cy},
            0xFF2A3A, 1.6f, 0.6f + 0.2f * std::sin(9.0f * b.t));
    }
}

void Vorgrath(const BossLightScene& b)
{
    if (b.In(28, 0, 0)) return;
    const bool hot = b.attack == 103 || b.In(101, 3, 3);
    const float blink = BlinkFactor(b.t);
    // When not hot, the blink drives radius and intensity together, so the light swells as it
    // brightens. The hot look ignores the blink and pulses with a sine.
    b.L(b.Weak(), hot ? 0xFFB0B8 : 0xFF2A3A, (hot ? 3.2f : blink + 1.4f) * b.scale,
        hot ? 0.75f + 0.2f * std::sin(9.0f * b.t) : 0.2f + 0.45f * blink);
    Vector3 eye;
    // The port reports whether the point exists; eye is used on success alone.
    if (b.port.AttackPartPoint(b.c, b.s, {0.0f, 3.5f, 8.5f}, eye)) b.L(eye, 0x6AFFD8, 0.7f * b.scale, 0.45f);
}

void Leviatan(const BossLightScene& b)
{
    // How far along the body the lights have run; -1 means none. Attack 106 makes the run twice
    // within step 0: progress 0.25 and 0.75 both give 0.5.
    float a = -1.0f;
    if (b.attack == 104) a = b.step == 0 ? b.p : 1.0f;
    if (b.attack == 106) a = b.step == 0 ? Fraction(2.0f * b.p) : 1.0f;
    if (a >= 0.0f) {
        for (std::int32_t k = 0; k <= 5; ++k) {
            const float f = static_cast<float>(k) / 5.0f;
            // Lights start one after another: at 0.5 those at 0, 0.2 and 0.4 burn and the one at
            // 0.6 ends the loop. The 0.01 absorbs rounding.
            if (f > a + 0.01f) break;
            // The six lights spread over the body from share 0.08 to 0.8, each a little out of
            // phase with the last.
            b.L(b.port.BodyPoint(b.c, b.s, 0.08f + 0.72f * f, 3.0f * b.scale), 0xC8A2FF, 3.0f * b.scale,
                0.55f + 0.2f * std::sin(14.0f * b.t + static_cast<float>(k)));
        }
    }
    b.L(b.port.BodyPoint(b.c, b.s, 0.55f, b.scale), 0xF2602A, 4.0f * b.scale, 0.12f + 0.1f * std::sin(1.2f * b.t));
    if (b.In(107, 0, 1)) b.L(b.Origin(), 0xF2E6FF, 3.0f * b.scale, 0.5f);
}

void Carillon(const BossLightScene& b)
{
    const bool counter = b.port.BellCounterWindow(b.c, b.s);
    const float clock = std::max(b.c.boss.clock, 0.0f);
    const float e = Fraction(clock);
    // A stroke at each whole number of the clock that fades out over the first quarter: a fraction
    // of 0.125 gives 0.5, and 0.25 or more gives 0. A boss that is not active has no strokes.
    const float m = b.Active() && 1.0f - 4.0f * e > 0.0f ? 1.0f - 4.0f * e : 0.0f;
    Vector3 bell;
    if (b.port.AttackPartPoint(b.c, b.s, {0.0f, 9.0f, 0.0f}, bell)) {
        b.L(bell, 0xFFC46A, (1.4f + 1.2f * m) * b.scale, counter ? 0.85f : 0.2f + 0.55f * m);
    }
    // The counter window takes precedence over the look of attack 6.
    if (counter) {
        b.L(b.Weak(), 0xFFE68C, 3.2f * b.scale, 0.7f + 0.25f * std::sin(30.0f * b.t));
    } else if (b.attack == 6) {
        b.L(b.Weak(), 0xC88AFF, 2.4f * b.scale, 0.45f + 0.3f * std::sin(7.3f * b.t));
    }
    // Capped at 6 lights. With no crystals the loop body never runs, so the modulo inside cannot
    // divide by zero.
    const std::int32_t n = std::min<std::int32_t>(b.c.boss.crystalCount, 6);
    for (std::int32_t k = 0; k < n; ++k) {
        // During step 1 of attack 110 the lit column moves on with each whole clock count: clock
        // 7.3 with 4 columns lights column 3. The counter window lights them all.
        const bool lit = counter || (b.In(110, 1, 1) && k == static_cast<std::int32_t>(std::floor(clock)) % n);
        b.L(b.c.boss.crystalColumns[static_cast<std::size_t>(k)], 0x80F0FF, lit ? 4.5f : 2.0f, lit ? 0.85f : 0.15f);
    }
}

void Kharra(const BossLightScene& b)
{
    // Attack 6 does not count as busy, though it still makes the boss active.
    const bool busy = b.attacking && b.attack != 6;
    const bool alert = SacrificeShown(b.c.boss);
    const bool red = b.In(115, 1, 3);
    // The first match wins, from the strongest look to the weakest: steps 1 to 3 of attack 115,
    // then busy or sacrifice shown, then active, then idle.
    b.L(b.port.SecondPartPoint(b.c, b.s), 0xFF2A3A, (red ? 4.5f : 1.6f) * b.scale,
        red ? 0.9f : (busy || alert ? 0.7f : (b.Active() ? 0.35f : 0.18f)));
    for (std::int32_t k = 0; k < 3; ++k) {
        Vector3 orb;
        // Orbs that the port has no point for are left out.
        if (b.port.BloodOrbPoint(b.c, b.s, k, orb)) b.L(orb, 0xFF4A5A, 1.2f * b.scale, 0.5f);
    }
}

void Poseidon(const BossLightScene& b)
{
    const bool busy = b.attacking && b.attack != 6;
    const bool flood = b.attack == 118;
    // The order of the cases matters: attack 118 and step 1 of attack 117 are also busy, so
    // testing busy first would hide their own values.
    const float intensity = flood                ? 0.95f
                            : b.In(117, 1, 1)    ? 0.6f + 0.4f * std::sin(10.0f * b.t)
                            : busy               ? 0.6f
                            : b.Active()         ? 0.35f
                                                 : 0.08f;
    b.L(b.Weak(), 0xFFF2A0, (flood ? 7.0f : 4.0f) * b.scale, intensity);
}

void ReyEnano(const BossLightScene& b)
{
    if (b.Active()) b.L(b.Weak(), 0x9AF0FF, 2.5f * b.scale, 0.45f + 0.1f * std::sin(17.0f * b.t));
}

void Zephyros(const BossLightScene& b)
{
    const bool well = b.In(125, 0, 1);
    const float w = 0.5f + 0.5f * std::sin((well ? 9.0f : 2.5f) * b.t);
    b.L(b.Weak(), 0x8A6AFF, (well ? 4.0f : 2.2f) * b.scale,
        b.Active() ? (well ? 0.55f + 0.4f * w : 0.25f + 0.15f * w) : 0.08f);
    if (b.In(124, 0, 1)) {
        // The light builds up over step 0 and holds its full size in step 1: radius from 1 to 4,
        // intensity from 0.3 to 0.9.
        const float a = b.step == 1 ? 1.0f : b.p;
        b.L(b.port.ThirdPartPoint(b.c, b.s), 0xF2FAFF, (1.0f + 3.0f * a) * b.scale, 0.3f + 0.6f * a);
    }
}

void Ouroboros(const BossLightScene& b)
{
    if (b.In(129, 0, 1)) b.L(b.Origin(), 0xC8FF78, 3.5f * b.scale, 0.5f + 0.3f * std::sin(8.0f * b.t));
}

void Karybdis(const BossLightScene& b)
{
    // Shown in attacks alone, with attack 134 excepted. Attack 135 has a stronger head light, and
    // the rest share the plain one.
    if (!b.attacking || b.attack == 134) return;
    const Vector3 head = b.port.HeadFrontPoint(b.c, b.s);
    if (b.attack != 135) {
        b.L(head, 0xF2E6A8, 2.5f * b.scale, 0.5f);
        return;
    }
    b.L(head, 0xF2E6A8, 5.0f * b.scale, 0.8f);
    if (b.step != 0) return;
    // Lights climb the body, a new one per quarter of progress. At 0.6 the first three burn, at
    // heights of about 3.2, 9.6 and 15.9 for scale 1.
    for (std::int32_t k = 0; k <= 3 && 0.25f * static_cast<float>(k) <= b.p; ++k) {
        b.L(Up(b.pos, (static_cast<float>(k) + 0.5f) * 0.25f * 25.5f * b.scale), 0xF6F26A, 4.0f * b.scale, 0.45f);
    }
}

void Thorkael(const BossLightScene& b)
{
    if (b.In(136, 0, 1) || b.In(138, 0, 2)) {
        b.L(Up(b.pos, 12.0f * b.scale), 0xE6F0FF, 3.0f * b.scale, 0.5f + 0.3f * std::sin(20.0f * b.t));
    }
    // The target point is lit only while a leap is under way in step 0 of attack 137.
    if (b.In(137, 0, 0) && b.c.leapState != 0) {
        b.L(Up(b.c.leapTarget, 0.5f), 0xF2FAFF, 2.0f, 0.6f + 0.3f * std::sin(30.0f * b.t));
    }
}

void Ankhor(const BossLightScene& b)
{
    const float e = Fraction(std::max(b.c.boss.clock, 0.0f));
    // Two pulses per clock unit: one falling from 1 to 0 over the first 0.12, and a flat one of
    // 0.6 from 0.28 to 0.38. A fraction of 0.06 gives beat 0.5, so an active boss at scale 1 gets
    // radius 3.25 and intensity 0.55.
    const float beat = (e >= 0.28f && e < 0.38f ? 0.6f : 0.0f) + (e < 0.12f ? 1.0f - e / 0.12f : 0.0f);
    b.L(b.Weak(), 0xFF7A2A, (2.5f + 1.5f * beat) * b.scale, b.Active() ? 0.3f + 0.5f * beat : 0.06f);
    b.L(Up(b.pos, 0.5f), 0xFF5A1A, 6.0f * b.scale, b.Active() ? 0.35f : 0.15f);
}

void Behemoth(const BossLightScene& b)
{
    // The second colour needs an active boss as well as the flag, so at rest the boss shows the
    // ordinary one.
    const bool voidLook = b.c.boss.kind26 != 0 && b.Active();
    b.L(b.Weak(), voidLook ? 0xB66AFF : 0xFF7A2A, (b.attack == 145 ? 4.0f : 2.2f) * b.scale,
        b.Active() ? (voidLook ? 0.55f : 0.35f) : 0.05f);
}

void Aethelgard(const BossLightScene& b)
{
    // In step 0 of attack 150 the radius grows with progress from 2 to 8, then drops back to 2.
    b.L(b.Weak(), 0xC8F2FF, (b.In(150, 0, 0) ? 2.0f + 6.0f * b.p : 2.0f) * b.scale, b.Active() ? 0.5f : 0.15f);
}

void Kraken(const BossLightScene& b)
{
    if (b.Active()) b.L(b.Origin(), b.attack == 156 ? 0xFFFAE6 : 0xFFE68A, 3.0f * b.scale, 0.45f);
}

void GolemOrigen(const BossLightScene& b)
{
    // Stays on once health has opened attack 160; before that it appears in step 2 of attack 158
    // alone.
    if (b.Available(160) || b.In(158, 2, 2)) {
        b.L(b.Weak(), 0xFFE68A, 6.0f * b.scale, 0.55f + 0.25f * std::sin(6.0f * b.t));
    }
}

void Demiurgo(const BossLightScene& b)
{
    const bool strong = b.In(163, 0, 6) || b.In(164, 0, 2);
    b.L(b.Weak(), 0xFFE68A, (strong ? 4.0f : 2.0f) * b.scale, strong ? 0.75f : (b.Active() ? 0.3f : 0.05f));
}

// By boss animation kind 0..30; torvald (1) and the kinds without a rule give no light.
constexpr std::array<BossLightRule, 31> kBossLights{
    nullptr,    nullptr,   Griknash, VanDerMeer, Escila,   GolemSupervisor, Excavadora, Gorgona,
    Morkath,    AkhenSun,  ReyTriton, Kukulcan,  Hrimfaxi, Vulcanus,        Morrigan,   Vorgrath,
    Leviatan,   Carillon,  Kharra,   Poseidon,   ReyEnano, Zephyros,        Ouroboros,  Karybdis,
    Thorkael,   Ankhor,    Behemoth, Aethelgard, Kraken,   GolemOrigen,     Demiurgo,
};

void AddBossLights(const BossPort& port, const Creature& creature, const game::CreatureSpecies& species,
                   const Vector3& camera, std::vector<GlowLight>& lights)
{
    // The dungeon number is the index into the table, so the order of its entries must match the
    // species data. Numbers past the end and empty entries give no light.
    if (species.dungeon >= kBossLights.size() || kBossLights[species.dungeon] == nullptr) return;
    BossLightScene scene{port, creature, species, camera, lights};
    scene.pos = creature.position;
    scene.yaw = creature.Yaw();
    scene.scale = creature.scale;
    scene.width = species.width;
    scene.height = species.height;
    scene.voxel = species.voxelSize;
    scene.t = creature.pose.clock;
    scene.attack = creature.attackId;
    scene.step = creature.attackStep;
    // Steps of 0.05 or shorter count as complete, which also keeps a zero duration out of the
    // division.
    scene.p = creature.attackDuration > 0.05f ? std::clamp(creature.attackElapsed / creature.attackDuration, 0.0f, 1.0f)
                                              : 1.0f;
    // A creature without a maximum health counts as full, so Available sees no phase with a
    // threshold of 1 or lower as entered.
    scene.health = creature.stats.maxHealth > 0.0f ? creature.stats.health / creature.stats.maxHealth : 1.0f;
    scene.roused = creature.boss.roused != 0;
    scene.attacking = creature.attackId != 0;
    kBossLights[species.dungeon](scene);
}

}  // namespace

void CollectCreatureLights(const CreatureWorld& world, const SpeciesList& speciesList, const Vector3& camera,
                           std::vector<GlowLight>& lights)
{
    for (std::size_t i = 0; i < world.creatures.size(); ++i) {
        const Creature& c = world.creatures[i];
        const game::CreatureSpecies* found = game::GetCreatureSpecies(speciesList, c.speciesIndex);
        if (found == nullptr || c.awake == 0) continue;
        const game::CreatureSpecies& s = *found;
        const Vector3& at = c.position;
        const float t = c.pose.clock;
        // The position in the list offsets the aura and halo pulses, so neighbours do not throb
        // together. A creature that moves to another position jumps in phase.
        const float index = static_cast<float>(i);

        // Removed creatures lose their boss lights here, while the lights below depend on awake
        // alone.
        if (c.removed == 0 && world.bossPort != nullptr) AddBossLights(*world.bossPort, c, s, camera, lights);

        // A running stun timer suppresses this light. Intensity follows the time left: 1 gives
        // 0.55, and from 2.25 upwards it stays at 0.8.
        if (c.stats.frozenTimer > 0.0f && c.stats.stunTimer <= 0.0f) {
            lights.push_back({at.x, at.y + s.height * 0.5f, at.z, kStunColour, std::max(s.width, s.height) * kStunGlowSize,
                              std::clamp(0.35f + 0.2f * c.stats.frozenTimer, 0.35f, 0.8f)});
        }
        if (c.stats.rank == kChampionRank || c.stats.rank == kLegendRank) {
            const float a = 0.5f + 0.5f * std::sin(2.4f * t + index);
            lights.push_back({at.x, at.y + s.height * 0.55f * c.scale, at.z,
                              c.stats.rank == kLegendRank ? kLegendAuraColour : kChampionAuraColour,
                              std::max(s.width, s.height) * c.scale * kAuraSize, 0.25f + 0.2f * a});
        }
        if (s.haloSize > 0.0f && (at - camera).Length() <= s.drawDistance) {
            // haloPulse counts cycles per clock unit. Squaring the pulse below keeps the halo dim
            // for longer between peaks: a pulse of 0.5 gives 0.4375, not 0.625.
            const float pulse = 0.5f + 0.5f * std::sin(kHaloPhasePerIndex * index + s.haloPulse * t * kTwoPi);
            lights.push_back({at.x, at.y + s.voxelSize * 1.5f, at.z, s.haloColour, s.haloSize,
                              0.25f + 0.75f * pulse * pulse});
        }
    }
    for (const CreatureProjectile& shot : world.projectiles) {
        // The size check also keeps the lookup inside the table, so a kind of 9 or more gives no
        // light until a colour is added for it.
        if (shot.kind < 4 || shot.kind >= kProjectileColours.size()) continue;
        lights.push_back({shot.position.x, shot.position.y, shot.position.z, kProjectileColours[shot.kind],
                          kProjectileLightRadius, kProjectileLightIntensity});
    }
}

}  // namespace creatures
