/*
 * Draws the extra blocks, rings and models that surround a boss while it fights, chosen by the
 * species' dungeon number, the attack id and the attack step. AddBossKindEffects gathers the
 * creature, species, port and output lists into one KindFacts, turns the attack timers into a 0 to
 * 1 progress, and hands it to the function for that dungeon. Those functions append shapes to the
 * lists and leave the creature untouched, so each pass is rebuilt from the timers and the effect
 * clock. Most shapes aimed at leapTarget wait for the leaping flag. BossKindEffectRange is a
 * separate lookup by kind that the drawing path here does not consult.
 */
#include "creatures/drawing/boss_kind_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "creatures/ai/point_patterns.h"
#include "creatures/drawing/boss_kind_facts.h"
#include "creatures/world/boss_port.h"
#include "models/definitions/boss_queries.h"

namespace creatures {

namespace {

// Serves two dungeons: the strands of dungeon 7 need only the attack and step, while everything
// for dungeon 8 sits behind the leap check because it is placed from leapTarget.
void GorgonAndQueen(const KindFacts& f)
{
    if (f.species.dungeon == 7 && (f.a == 66 || f.a == 67) && f.s <= 1) {
        // Attack 66 borrows the count of attack 67, so both show the same number of strands. The
        // clamp keeps at least one and at most five.
        const std::int32_t strands = std::clamp(static_cast<std::int32_t>(CountOf(f, 67, 3)), 1, 5);
        const Vector3 origin = f.port.AttackOrigin(f.boss, f.species);
        const float yaw = f.boss.Yaw();
        const Vector3 side{std::cos(yaw), 0.0f, -std::sin(yaw)};
        const Vector3 ahead{std::sin(yaw), 0.0f, std::cos(yaw)};
        for (std::int32_t k = 0; k < strands; ++k) {
            // Spreads the strand ends evenly over 1.2 times the boss's scale. With three strands
            // at scale 1 the offsets are -0.6, 0 and 0.6. A single strand goes straight ahead,
            // which also avoids dividing by strands - 1 when that is zero.
            const float across = strands == 1 ? 0.0f
                                              : (static_cast<float>(k) / static_cast<float>(strands - 1) - 0.5f) *
                                                    1.2f * f.boss.scale;
            const Vector3 end = origin + ahead * (2.0f + 2.0f * f.p) + side * across;
            const Vector3 d = end - origin;
            const std::int32_t n = ClampedCount(Length(d) / 0.22f, 3, 80);
            for (std::int32_t i = 0; i < n; ++i) {
                // Dividing by n rather than n - 1 stops the chain just short of its end, where the
                // larger tip block is placed after the loop.
                const float t = static_cast<float>(i) / static_cast<float>(n);
                // Adding k shifts the wave of each strand, so neighbouring strands do not ripple
                // in unison.
                const float wave = 0.15f * std::sin(10.0f * t + 8.0f * f.clock + static_cast<float>(k));
                AddEffectBlock(f.lists, origin + d * t + Vector3{0.0f, wave, 0.0f}, 0.17f, i % 2 == 0 ? 82 : 63);
            }
            AddEffectBlock(f.lists, end, 0.3f, k % 2 == 0 ? 82 : 63);
        }
    }
    if (f.species.dungeon != 8 || !f.leaping)
        return;
    if (f.a == 70) {
        // Height factor of the growths: zero until three quarters of step 0, then up to half, full
        // in step 1, and sinking back as later steps run. At progress 0.875 in step 0 it is 0.5 *
        // 0.5 = 0.25.
        const float grow = f.s == 0 ? std::clamp((f.p - 0.75f) * 4.0f, 0.0f, 1.0f) * 0.5f : (f.s == 1 ? 1.0f : 1.0f - f.p);
        // Five growths stand on a circle of radius 1.2 round the target. Each has a stem of three
        // blocks and a thinner, slightly higher side shoot. The factor scales only their heights,
        // not the block sizes.
        for (std::int32_t k = 0; k < 5; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / 5.0f;
            const Vector3 root = f.boss.leapTarget + Vector3{std::cos(a) * 1.2f, 0.0f, std::sin(a) * 1.2f};
            for (std::int32_t i = 0; i < 3; ++i)
                AddEffectBlock(f.lists, root + Vector3{0.0f, (0.3f + 0.4f * static_cast<float>(i)) * grow, 0.0f},
                               0.28f, 124);
            for (std::int32_t i = 0; i < 3; ++i)
                AddEffectBlock(f.lists, root + Vector3{0.2f, (0.5f + 0.4f * static_cast<float>(i)) * grow, 0.2f},
                               0.16f, 124);
        }
    }
    if (f.a == 72 && f.s == 1) {
        const Vector3 from = f.boss.position + Vector3{0.0f, 0.78f * f.species.height * f.boss.scale, 0.0f};
        // The strands start a third of a turn apart, so they wind round one another instead of
        // lying on the same curve.
        for (std::int32_t k = 0; k < 3; ++k)
            AddTwistingStrand(f.lists, from, f.boss.leapTarget + Vector3{0.0f, 1.1f, 0.0f}, 0.12f, 243,
                              kTwoPi * static_cast<float>(k) / 3.0f, f.clock);
    }
}

// The high priest's loose bandages trail behind him, swaying faster as he runs.
void AddTrailingWraps(const KindFacts& f)
{
    // The wraps are left out for steps 0 and 1 of attack 28 and come back from step 2.
    if (f.a == 28 && f.s <= 1)
        return;
    const float yaw = f.boss.Yaw();
    const Vector3 back{-std::sin(yaw), 0.0f, -std::cos(yaw)};
    const Vector3 side{std::cos(yaw), 0.0f, -std::sin(yaw)};
    // Only horizontal speed counts, so rising or falling does not quicken the sway.
    const float speed = std::sqrt(f.boss.velocity.x * f.boss.velocity.x + f.boss.velocity.z * f.boss.velocity.z);
    const float height = f.species.height * f.boss.scale;
    const float halfWidth = 0.35f * f.species.width * f.boss.scale;
    // Four roots: both sides of the body at three quarters of its height, and both sides again at
    // 0.45 of it.
    const Vector3 roots[4] = {
        f.boss.position + side * halfWidth + Vector3{0.0f, 0.75f * height, 0.0f},
        f.boss.position - side * halfWidth + Vector3{0.0f, 0.75f * height, 0.0f},
        f.boss.position + side * halfWidth + Vector3{0.0f, 0.45f * height, 0.0f},
        f.boss.position - side * halfWidth + Vector3{0.0f, 0.45f * height, 0.0f},
    };
    for (std::int32_t k = 0; k < 4; ++k) {
        for (std::int32_t i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) * 0.22f;
            // The sway widens with the distance from the root, so the wrap swings from a nearly
            // fixed end. The fourth block hangs 0.88 behind and 0.4 lower, and swings up to 0.48
            // to either side.
            const float sway = 0.12f * static_cast<float>(i) * std::sin((3.0f + speed) * f.clock + static_cast<float>(k + i));
            AddEffectBlock(f.lists, roots[k] + back * t + side * sway - Vector3{0.0f, 0.1f * static_cast<float>(i), 0.0f},
                           0.16f, 45);
        }
    }
}

// Dungeon 9 is dealt with first, and the early return keeps the rest for dungeon 10.
void PriestAndTriton(const KindFacts& f)
{
    if (f.species.dungeon == 9) {
        AddTrailingWraps(f);
        Vector3 hand;
        Vector3 tip;
        // WrapsPoints stands last in the condition so that it is asked only during the attack, and
        // hand and tip are used only when it reports success.
        if (f.a == 75 && f.s >= 1 && f.port.WrapsPoints(f.boss, f.species, hand, tip))
            AddStrandLine(f.lists, hand, tip, 0.3f, 0.17f, 0.3f, 45, 64, f.clock);
    }
    if (f.species.dungeon == 9 && f.a == 74 && f.s == 1) {
        const Vector3 from = f.port.WeakPoint(f.boss, f.species);
        const Vector3 d = f.boss.boss.attackPoint - from;
        // The minimum of 2 plus one gives at least three blocks, so n - 1 below is never zero and
        // the beam has a block on each end.
        const std::int32_t n = ClampedCount(Length(d) / 0.55f, 2, 60) + 1;
        for (std::int32_t k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n - 1);
            AddEffectBlock(f.lists, from + d * t, 0.32f + 0.1f * std::sin(30.0f * f.clock + static_cast<float>(k)),
                           k % 3 == 2 ? 240 : 241);
        }
    }
    if (f.species.dungeon != 10)
        return;
    if (f.a == 44 && f.s <= 1) {
        const Vector3 at = f.port.AttackOrigin(f.boss, f.species);
        AddEffectBlock(f.lists, at, 0.32f, 106);
        AddEffectBlock(f.lists, at + Vector3{0.0f, 0.3f, 0.0f}, 0.24f, 62);
        AddEffectBlock(f.lists, at + Vector3{0.0f, 0.55f, 0.0f}, 0.16f, 62);
    }
    Vector3 point;
    Vector3 direction;
    // The trident is not tied to an attack here: it is drawn whenever the port can supply its
    // points.
    if (f.port.TridentPoints(f.boss, f.species, point, direction)) {
        const float length = Length(direction);
        // A direction too short to normalise is replaced by straight along z, which avoids
        // dividing by almost zero.
        const Vector3 d = length > 1e-4f ? direction * (1.0f / length) : Vector3{0.0f, 0.0f, 1.0f};
        // The shaft runs backwards from the head, its blocks lying 0.4 to 3.2 behind the point.
        for (std::int32_t k = 0; k < 15; ++k)
            AddEffectBlock(f.lists, point - d * (0.2f * static_cast<float>(k + 2)), 0.2f, 146);
        AddEffectBlock(f.lists, point, 0.42f, 105);
        const Vector3 side{d.z, 0.0f, -d.x};
        // Three prongs 0.22 apart, each with blocks from 0.16 to 0.64 ahead of the point and a tip
        // block at 0.8.
        for (std::int32_t prong = -1; prong <= 1; ++prong) {
            for (std::int32_t i = 0; i < 4; ++i)
                AddEffectBlock(f.lists, point + side * (0.22f * static_cast<float>(prong)) + d * (0.16f * static_cast<float>(i + 1)),
                               0.16f, 146);
            AddEffectBlock(f.lists, point + side * (0.22f * static_cast<float>(prong)) + d * 0.8f, 0.18f, 229);
        }
    }
    if (f.a == 81 && f.s == 1) {
        // The attack's radius is used here as the full width of the wave, not as half of it.
        const float width = RadiusOf(f, 81, 18.0f);
        const float yaw = f.boss.Yaw();
        const Vector3 ahead{std::sin(yaw), 0.0f, std::cos(yaw)};
        const Vector3 side{ahead.z, 0.0f, -ahead.x};
        // The wave front runs from 2 to 18 units ahead of the boss over the step.
        const Vector3 front = f.boss.position + ahead * (2.0f + 16.0f * f.p);
        for (std::int32_t k = 0; k < 19; ++k) {
            // Nineteen columns cover the width with both edges included. At width 18 they stand
            // exactly 1 apart, matching the block size of 1, so the wall has no gaps; a wider wave
            // would show some.
            const Vector3 foot = front + side * ((static_cast<float>(k) / 18.0f - 0.5f) * width);
            AddEffectBlock(f.lists, foot + Vector3{0.0f, 0.5f, 0.0f}, 1.0f, 230);
            AddEffectBlock(f.lists, foot + Vector3{0.0f, 1.5f, 0.0f}, 1.0f, 228);
        }
    }
}

// The mammoth's trunk: a tapering chain from the mouth, sagging while it winds up.
void AddTrunk(const KindFacts& f)
{
    Vector3 mouth;
    Vector3 tip;
    // Without a trunk position from the port nothing is drawn, and the two points are not read.
    if (!f.port.TrunkSweep(f.boss, f.species, mouth, tip))
        return;
    const Vector3 d = tip - mouth;
    // At least three blocks, which keeps the division by n - 1 valid and puts a block on both the
    // mouth and the tip.
    const std::int32_t n = ClampedCount(Length(d) / 0.35f, 2, 40) + 1;
    for (std::int32_t k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        // The half sine is zero at both ends and 0.6 in the middle, so the trunk droops without
        // leaving the mouth or the tip. From step 1 on it is straight.
        const float sag = f.s == 0 ? 0.6f * std::sin(kPi * t) : 0.0f;
        AddEffectBlock(f.lists, mouth + d * t - Vector3{0.0f, sag, 0.0f}, (0.55f - 0.25f * t) * f.boss.scale, 95);
    }
}

// The crow queen's crows: the model of her first part, at the crows' places and, in her
// swarm attack, circling above her and flying at the target.
void AddCrows(const KindFacts& f)
{
    // A variant outside the model sets falls back to set 0. That index is still invalid when there
    // are no sets at all, so the empty check that follows must come before the first access.
    const std::int32_t set = f.boss.variant >= 0 && f.boss.variant < static_cast<std::int32_t>(f.species.modelSets.size())
                                 ? f.boss.variant
                                 : 0;
    if (f.species.modelSets.empty() || f.species.modelSets[set].empty())
        return;
    const std::uint16_t crow = f.species.modelSets[set][0];
    const float scale = f.species.voxelSize * f.boss.scale;
    for (std::int32_t k = 0; k < 4; ++k) {
        Vector3 point;
        float heading = 0.0f;
        // A crow whose point the port does not give is skipped and the others are still drawn.
        // Adding k to the sine keeps them from rocking together.
        if (f.port.CrowPoint(f.boss, f.species, k, point, heading))
            DrawExtraModel(f.lists, f.library, crow, point, heading, 0.3f * std::sin(24.0f * f.clock + static_cast<float>(k)),
                           scale);
    }
    if (f.a != 99)
        return;
    const Vector3 above = f.boss.position + Vector3{0.0f, f.species.height * f.boss.scale + 1.5f, 0.0f};
    // The circling flock appears only in the second half of the wind-up.
    if (f.s == 0 && f.p > 0.5f) {
        for (std::int32_t k = 0; k < 12; ++k) {
            const float a = 2.5f * f.clock + kTwoPi * static_cast<float>(k) / 12.0f;
            // The height follows three times the angle, giving three rises and dips around the
            // circle of radius 2.
            const Vector3 at = above + Vector3{std::cos(a) * 2.0f, 0.3f * std::sin(3.0f * a), std::sin(a) * 2.0f};
            DrawExtraModel(f.lists, f.library, crow, at, a + kPi * 0.5f, 0.0f, scale);
        }
    }
    if (f.s == 1 && f.leaping) {
        const Vector3 d = f.boss.leapTarget - f.boss.leapStart;
        for (std::int32_t k = 0; k < 20; ++k) {
            // Each crow trails the one before it by 0.01 of the path. The factor 1.2 lets the
            // whole flock arrive in time: the first lands at progress 0.83, and at progress 1 the
            // last has 1.2 - 0.19 = 1.01, clamped to 1.
            const float t = std::clamp(f.p * 1.2f - 0.01f * static_cast<float>(k), 0.0f, 1.0f);
            // The sine of the index acts as a fixed scatter, so a crow keeps its sideways place
            // from pass to pass without stored state.
            const float spread = 0.9f * std::sin(2.3f * static_cast<float>(k));
            const Vector3 side{d.z, 0.0f, -d.x};
            // The floor guards the division when start and target lie on the same vertical line.
            // The side vector is then zero too, and the crows fly without sideways spread.
            const float sideLength = std::max(0.01f, std::sqrt(side.x * side.x + side.z * side.z));
            const Vector3 at = f.boss.leapStart + d * t + side * (spread / sideLength) +
                               Vector3{0.0f, 1.0f + 0.4f * std::sin(1.7f * static_cast<float>(k)), 0.0f};
            DrawExtraModel(f.lists, f.library, crow, at, std::atan2(d.x, d.z), 0.0f, scale);
        }
    }
}

// Shared by dungeons 11 to 14. Each part tests the dungeon itself, so their order does not affect
// which parts are drawn.
void SerpentAndForge(const KindFacts& f)
{
    if (f.species.dungeon == 12) {
        AddTrunk(f);
        if (f.a == 88 && f.s <= 1) {
            const Vector3 front = f.port.FrontStrikePoint(f.boss, f.species);
            // Six blocks climb 0.3 at a time, each turned by two radians from the last, which
            // gives a loosely twisted column at the strike point.
            for (std::int32_t k = 0; k < 6; ++k)
                AddEffectBlock(f.lists, front + Vector3{0.3f * std::sin(2.0f * static_cast<float>(k)), 0.3f * static_cast<float>(k),
                                                        0.3f * std::cos(2.0f * static_cast<float>(k))},
                               0.4f, 95);
        }
    }
    if (f.species.dungeon == 14)
        AddCrows(f);
    if (f.species.dungeon == 11 && f.a == 85 && (f.s == 1 || f.s == 2) && f.leaping) {
        // The ring closes in during step 1 and holds its true size in step 2. With a radius of 2.5
        // it shrinks from 4.0 to 2.5.
        const float r = (f.s == 1 ? 1.6f - 0.6f * f.p : 1.0f) * RadiusOf(f, 85, 2.5f);
        AddInstanceRing(f.lists.markers, f.boss.leapTarget, r, 48, 0.3f * MarkerPulse(f.clock, 16.0f));
    }
    // The hammer's ring follows where the smith's blow will come down, as his effects keep it.
    if (f.species.dungeon == 13 && f.a == 91 && f.s <= 1)
        AddInstanceRing(f.lists.markers, f.boss.boss.styleMarks.forge.hammerPoint, RadiusOf(f, 91, 6.0f), 72,
                        0.32f * MarkerPulse(f.boss.attackElapsed, 14.0f));
    if (f.species.dungeon == 14 && f.a == 98 && f.leaping) {
        // Late in the wind-up a short pointer shows the aim: small blocks at 8, 16 and 24 percent
        // of the way and a larger one at 32. The strands of step 1 then cover the whole distance.
        if (f.s == 0 && f.p > 0.6f) {
            const Vector3 from = f.boss.position + Vector3{0.0f, 0.7f * f.species.height * f.boss.scale, 0.0f};
            const Vector3 d = f.boss.leapTarget - from;
            for (std::int32_t i = 1; i <= 3; ++i)
                AddEffectBlock(f.lists, from + d * (0.08f * static_cast<float>(i)), 0.11f, 228);
            AddEffectBlock(f.lists, from + d * 0.32f, 0.15f, 113);
        }
        if (f.s == 1) {
            const Vector3 from = f.boss.position + Vector3{0.0f, 0.7f * f.species.height * f.boss.scale, 0.0f};
            for (std::int32_t k = 0; k < 3; ++k)
                AddTwistingStrand(f.lists, from, f.boss.leapTarget, 0.12f, 243, kTwoPi * static_cast<float>(k) / 3.0f,
                                  f.clock);
        }
    }
}

void DrakeAndLeviathan(const KindFacts& f)
{
    if (f.species.dungeon == 16 && f.a == 104 && f.s == 1) {
        const float full = RadiusOf(f, 104, 24.0f);
        for (std::int32_t k = 0; k < 2; ++k) {
            // The second ring follows the first at 0.12 of the full radius. With radius 24 and
            // progress 0.5 the rings stand at 12 and 9.12.
            const float r = full * std::clamp(f.p - 0.12f * static_cast<float>(k), 0.0f, 1.0f);
            // Rings this small would pile their blocks onto the boss's centre, so they wait until
            // they have grown.
            if (r < 0.5f)
                continue;
            const std::int32_t n = ClampedCount(2.0f * r, 12, 48);
            AddBlockRing(f.lists, f.boss.position, r, n, 0.22f, k == 0 ? 247 : 228, 0, 0, 1.0f);
        }
    }
    // Every leap in dungeon 16 except that of attack 107 is marked with the radius looked up for
    // attack 4, whichever attack is running.
    if (f.species.dungeon == 16 && f.leaping && f.a != 107)
        AddMarkerRing(f.lists, f.boss.leapTarget, RadiusOf(f, 4, 3.0f), MarkerPulse(f.clock, 14.0f));
    if (f.species.dungeon == 15 && f.a == 101 && f.s <= 1 && f.leaping)
        AddInstanceRing(f.lists.markers, f.boss.leapTarget, RadiusOf(f, 101, 6.0f), 72,
                        0.32f * MarkerPulse(f.clock, 14.0f));
}

void Carillon(const KindFacts& f)
{
    const Vector3 weak = f.port.WeakPoint(f.boss, f.species);
    // This ring is wider than the one for attack 6, so the two stay apart if both are drawn around
    // the weak point.
    if (f.port.BellCounterWindow(f.boss, f.species))
        AddBlockRing(f.lists, weak, 0.9f, 16, 0.16f, 248, 0, 0, 1.0f);
    if (f.a == 6)
        AddBlockRing(f.lists, weak, 0.7f, 16, 0.14f, 247, 0, 0, 1.0f);
    if ((f.a == 108 || f.a == 110) && f.s == 1) {
        // The toll's rings of sound spread ahead of the bell, stopping short of the arena's wall.
        const float yaw = f.boss.Yaw();
        // Attacks 108 and 110 share this drawing, so the radius is looked up under the id that is
        // running.
        const float reach = RadiusOf(f, f.a, 8.0f);
        for (std::int32_t k = 0; k < 3; ++k) {
            // The three rings are a third of a cycle apart, and each starts again near the bell
            // after reaching the end. With reach 8 and progress 0.5 they stand at 5, 7.67 and
            // 2.33.
            const float r = reach * std::fmod(f.p + static_cast<float>(k) / 3.0f, 1.0f) + 1.0f;
            for (std::int32_t i = 0; i < 13; ++i) {
                // Thirteen points fan over 2.1 radians centred on the facing, about 60 degrees to
                // either side.
                const float a = yaw + (static_cast<float>(i) / 12.0f - 0.5f) * 2.1f;
                // The distance is limited for each direction separately, so one part of an arc can
                // be held back while the rest goes on.
                const float d = f.port.ClampToClearance(f.boss, a, r);
                const Vector3 at = f.boss.position + Vector3{std::sin(a) * d, 0.6f, std::cos(a) * d};
                AddEffectBlock(f.lists, at, 0.34f, i % 2 == 0 ? 240 : 248);
                AddEffectBlock(f.lists, at + Vector3{0.0f, 0.35f, 0.0f}, 0.2f, 241);
            }
        }
    }
    if (f.a == 109 && f.s == 1 && f.leaping) {
        // The amethyst crystals along the line to the strike point, each a small fan.
        const std::int32_t n = std::clamp(static_cast<std::int32_t>(CountOf(f, 109, 5)), 1, 12);
        const Vector3 ahead = Facing(f);
        const Vector3 side{ahead.z, 0.0f, -ahead.x};
        for (std::int32_t i = 0; i < n; ++i) {
            Vector3 point;
            // The first crystal without a point ends the row; later ones are not tried.
            if (!f.port.PointOnLineToTarget(f.boss, f.species, i, n, point))
                break;
            AddEffectBlock(f.lists, point + Vector3{0.0f, 0.5f, 0.0f}, 0.6f, 247);
            // Stepping by two from -1 visits just the left and right side, leaving the middle to
            // the large crystal.
            for (std::int32_t e = -1; e <= 1; e += 2)
                AddEffectBlock(f.lists, point + side * (0.35f * static_cast<float>(e)) + Vector3{0.0f, 0.3f, 0.0f}, 0.35f, 138);
        }
    }
}

// The orbs do not depend on the leap and are shown whenever the port places them. The target
// circle of attack 113 and the sacrifice spiral have their own conditions.
void BloodQueen(const KindFacts& f)
{
    const std::int32_t count = static_cast<std::int32_t>(f.species.modelSets.size());
    const std::int32_t hv = f.species.heartVariant;
    // Picks the model set in the second group, which starts at heartVariant, since the orb uses
    // that set's first model. With heartVariant 3 and six sets, variant 1 gives set 4, and variant
    // 4 counts as base 0 and gives set 3. If there is no such group the creature's own variant is
    // used.
    const std::int32_t base = f.boss.variant < hv ? f.boss.variant : 0;
    const std::int32_t set = hv > 0 && base + hv < count ? base + hv : f.boss.variant;
    // A set that is out of range or empty yields kNoModelId. The orb model is then left out, but
    // the tether of attack 115 is still drawn.
    const std::uint16_t orbModel =
        set >= 0 && set < count && !f.species.modelSets[set].empty() ? f.species.modelSets[set][0] : game::kNoModelId;
    const Vector3 weak = f.port.WeakPoint(f.boss, f.species);
    for (std::int32_t i = 0; i < 3; ++i) {
        Vector3 orb;
        if (!f.port.BloodOrbPoint(f.boss, f.species, i, orb))
            continue;
        if (orbModel != game::kNoModelId)
            DrawExtraModel(f.lists, f.library, orbModel, orb, 3.0f * f.clock + static_cast<float>(i), 0.0f,
                           f.species.voxelSize * f.boss.scale);
        if (f.a != 115)
            continue;
        const Vector3 d = orb - weak;
        const std::int32_t n = ClampedCount(Length(d) / 0.35f, 3, 40);
        for (std::int32_t k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n);
            // A thicker stretch, a fifth of the tether long, moves along it. As the clock rises
            // the match falls at ever smaller t, so the pulse runs from the orb towards the weak
            // point.
            AddEffectBlock(f.lists, weak + d * t, std::fmod(1.5f * f.clock + t, 1.0f) < 0.2f ? 0.18f : 0.1f, 243);
        }
    }
    if (f.a == 113 && f.leaping) {
        const float r = RadiusOf(f, 113, 5.0f);
        const Vector3& target = f.boss.leapTarget;
        AddBlockRing(f.lists, target, r, ClampedCount(9.0f * r, 16, 64), 0.28f, 147, 243, 3, f.s >= 1 ? 1.0f : f.p);
        // Six spokes, each with a larger block at a quarter of the radius and smaller ones at a
        // half, three quarters and the full radius.
        for (std::int32_t k = 0; k < 6; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / 6.0f;
            const Vector3 dir{std::cos(a), 0.0f, std::sin(a)};
            AddEffectBlock(f.lists, target + dir * (r * 0.25f) + Vector3{0.0f, 0.1f, 0.0f}, 0.22f, 243);
            for (std::int32_t i = 1; i <= 3; ++i)
                AddEffectBlock(f.lists, target + dir * (r * 0.25f * static_cast<float>(i + 1)) + Vector3{0.0f, 0.1f, 0.0f},
                               0.15f, 243);
        }
        if (f.s == 1) {
            // The spikes shoot up within 0.12 of the step's start and sink during its last 0.25.
            // With 0.125 left the second factor is 0.5, so they stand at half height.
            const float rise = std::clamp(f.boss.attackElapsed / 0.12f, 0.0f, 1.0f) *
                               std::clamp(4.0f * (f.boss.attackDuration - f.boss.attackElapsed), 0.0f, 1.0f);
            for (std::int32_t k = 0; k < 18; ++k) {
                const float a = kTwoPi * static_cast<float>(k) / 18.0f;
                const Vector3 foot = target + Vector3{std::cos(a) * r * 0.7f, 0.0f, std::sin(a) * r * 0.7f};
                for (std::int32_t i = 0; i < 3; ++i) {
                    const float h = (0.3f + 0.6f * static_cast<float>(i)) * rise;
                    // Blocks still almost at ground level are held back. The lowest one, at 0.3 *
                    // rise, appears once rise passes one sixth.
                    if (h > 0.05f)
                        AddEffectBlock(f.lists, foot + Vector3{0.0f, h, 0.0f}, 0.5f - 0.1f * static_cast<float>(i),
                                       i == 2 ? 243 : 147);
                }
            }
        }
    }
    if (SacrificeShown(f.boss.boss)) {
        for (std::int32_t k = 0; k < 16; ++k) {
            const float t = static_cast<float>(k) / 16.0f;
            // The blocks climb from the feet to the full height while going round twice, and the
            // clock turns the whole spiral.
            const float a = 4.0f * f.clock + t * kTwoPi * 2.0f;
            const float h = t * f.species.height * f.boss.scale;
            const float r = 0.6f * f.species.width * f.boss.scale + 0.3f;
            AddEffectBlock(f.lists, f.boss.position + Vector3{std::cos(a) * r, h, std::sin(a) * r}, 0.18f,
                           k % 2 == 0 ? 243 : 244);
        }
        // The raised hand that holds the sacrifice's blood.
        const Vector3 hand = f.port.SecondPartPoint(f.boss, f.species);
        for (std::int32_t k = 0; k < 6; ++k) {
            const float a = 5.0f * f.clock + kTwoPi * static_cast<float>(k) / 6.0f;
            AddEffectBlock(f.lists, hand + Vector3{std::cos(a) * 0.35f, 0.0f, std::sin(a) * 0.35f}, 0.2f, 240);
        }
    }
}

void TideKing(const KindFacts& f)
{
    // The warning covers steps 0 and 1 of attack 116, but for attack 117 only the first 0.25 of
    // step 2. The burst below starts at that same moment, so the two are never drawn together.
    const bool warn = f.leaping && ((f.a == 116 && f.s <= 1) || (f.a == 117 && f.s == 2 && f.boss.attackElapsed < 0.25f));
    const float r = RadiusOf(f, f.a, 5.0f);
    if (warn) {
        const float size = 0.22f * (0.7f + 0.3f * std::sin(12.0f * f.clock));
        const std::int32_t n = ClampedCount(7.0f * r, 24, 80);
        for (std::int32_t i = 0; i < n; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
            AddEffectBlock(f.lists, f.boss.leapTarget + Vector3{std::cos(a) * r, 0.1f, std::sin(a) * r}, size,
                           i % 2 == 0 ? 241 : 248);
        }
        AddBlockCircle(f.lists, f.boss.leapTarget, 0.8f, 0.3f, 0.2f, 240, 240, 8, f.clock * 6.0f);
    }
    // Attack 117 spends the start of step 2 on its warning, so its burst is delayed; attack 116
    // bursts as soon as the step begins.
    const float burstStart = f.a == 117 ? 0.25f : 0.0f;
    if (f.leaping && (f.a == 116 || f.a == 117) && f.s == 2 && f.boss.attackElapsed >= burstStart) {
        const float age = f.boss.attackElapsed - burstStart;
        // The splash blocks shrink to nothing over 0.6. At age 0.3 they are at half size, 0.175.
        const float shrink = 1.0f - std::clamp(age / 0.6f, 0.0f, 1.0f);
        if (shrink > 0.0f) {
            for (std::int32_t k = 0; k < 40; ++k) {
                const float a = kTwoPi * static_cast<float>(k) / 40.0f;
                // Heights come from the index, so the splash looks uneven but keeps its shape from
                // pass to pass.
                const float rise = 0.2f + 1.5f * std::fabs(std::sin(1.7f * static_cast<float>(k)));
                AddEffectBlock(f.lists, f.boss.leapTarget + Vector3{std::cos(a) * r * 0.4f, rise, std::sin(a) * r * 0.4f},
                               0.35f * shrink, k % 3 == 2 ? 240 : 241);
            }
        }
        // The ring reaches the full radius after 0.35 and stays there until the step ends, outside
        // the shrink check because it outlasts neither rule of the splash.
        const float widen = r * std::clamp(age / 0.35f, 0.0f, 1.0f);
        AddBlockRing(f.lists, f.boss.leapTarget, widen, ClampedCount(6.0f * widen, 12, 72), 0.26f, 241, 154, 2, 1.0f);
    }
    if (f.a == 117 && f.s == 1) {
        // The ring breathes between 1.3 and 1.9 times the boss's scale.
        const float radius = (1.6f + 0.3f * std::sin(8.0f * f.clock)) * f.boss.scale;
        AddBlockRing(f.lists, f.port.WeakPoint(f.boss, f.species), radius, 20, 0.25f, 241, 0, 0, 1.0f);
    }
}

void DwarfKing(const KindFacts& f)
{
    if (f.a == 121 && f.s == 2) {
        // The debris starts at 40 percent of the radius and reaches all of it at the end of the
        // step.
        const float r = (0.6f * f.p + 0.4f) * RadiusOf(f, 121, 3.0f);
        for (std::int32_t k = 0; k < 12; ++k) {
            // Twelve steps of this angle go past a full turn, and every second block sits at 0.55
            // of the radius, so the blocks look scattered rather than set in a ring.
            const float a = 0.7236f * static_cast<float>(k);
            const float radius = k % 2 == 0 ? r : 0.55f * r;
            AddEffectBlock(f.lists, f.boss.position + Vector3{std::cos(a) * radius, 0.2f, std::sin(a) * radius}, 0.3f,
                           k % 3 == 2 ? 244 : 4);
        }
    }
    if (f.a == 122 && f.s <= 1 && f.leaping) {
        const std::int32_t n = std::clamp(static_cast<std::int32_t>(CountOf(f, 122, 4)), 1, 12);
        const game::BossAttack* entry = game::FindBossAttack(f.species.boss, 122);
        // The delay has a floor so that the marks still appear one after another; without an
        // attack entry 1.2 is used.
        const float delay = std::max(0.05f, entry != nullptr ? entry->delay : 1.2f);
        // Step 1 adds 10 to the time so that the marks revealed during step 0 remain. With four
        // marks and a delay of 1.2 the last is due at 3.6, well before that.
        const float since = f.s == 0 ? f.boss.attackElapsed : f.boss.attackElapsed + 10.0f;
        for (std::int32_t i = 0; i < n; ++i) {
            const Vector3 point = LineFormationPoint(f.boss.position, f.boss.leapTarget, i, n);
            const float turn = delay * static_cast<float>(i);
            // Marks whose turn has not come are skipped. With a delay of 1.2 and 2.0 elapsed,
            // marks 0 and 1 are shown and mark 2, due at 2.4, is not.
            if (since < turn)
                continue;
            AddEffectBlock(f.lists, point + Vector3{0.0f, 0.15f, 0.0f}, 0.3f, 243);
            // A mark pulses for its first 0.7, the same time its shard is in the air, and is
            // steady afterwards.
            const float pulse = since - turn < 0.7f ? MarkerPulse(f.clock, 12.0f) : 1.0f;
            AddBlockRing(f.lists, point, 0.4f + 0.8f * f.p, 10, 0.18f * pulse, 243, 0, 0, 1.0f);
            const float u = (since - turn) / 0.7f;
            if (u < 1.0f) {
                // Its shard lands on the point it marks, arcing from the king.
                AddEffectBlock(f.lists, point + Vector3{0.0f, 0.175f, 0.0f}, 0.35f, 107);
                const Vector3 from = f.boss.position + Vector3{0.0f, f.species.height * f.boss.scale, 0.0f};
                // The shard moves in a straight line from the top of the king to its mark, with a
                // half sine added that lifts it by 2.5 midway and by nothing at either end.
                AddEffectBlock(f.lists, from + (point - from) * u + Vector3{0.0f, 2.5f * std::sin(kPi * u), 0.0f}, 0.2f, 244);
            }
        }
    }
    // The entry itself is passed on to the ray calculation, so without it no waves can be drawn.
    const game::BossAttack* waves = game::FindBossAttack(f.species.boss, 123);
    if (f.a == 123 && f.s == 1 && f.leaping && waves != nullptr) {
        // The seismic waves run out along the fan's rays, the rocks rising toward each ray's end.
        const std::int32_t rays = std::clamp(static_cast<std::int32_t>(waves->count), 1, 7);
        for (std::int32_t i = 0; i < rays; ++i) {
            Vector3 end;
            Vector3 direction;
            // A ray the port does not give is skipped and the remaining rays are still drawn.
            if (!f.port.AttackFanRay(f.boss, *waves, i, f.p, 4.0f, end, direction))
                continue;
            const float length = std::hypot(end.x - f.boss.position.x, end.z - f.boss.position.z);
            // Rocks begin 4 units out and follow every 0.9, so a ray 13 long gets about 11. The
            // one added keeps a rock at the start even on the shortest ray.
            const std::int32_t n = ClampedCount((length - 4.0f) / 0.9f, 0, 64) + 1;
            for (std::int32_t k = 0; k < n; ++k) {
                const float along = 4.0f + 0.9f * static_cast<float>(k);
                // Rocks farther out rise higher. The last reaches 0.85, which lifts its point by
                // 0.425, half its size; nearer ones sit lower in the ground.
                const float rise = (0.3f + 0.7f * static_cast<float>(k + 1) / static_cast<float>(n)) * 0.85f;
                AddEffectBlock(f.lists, f.boss.position + direction * along + Vector3{0.0f, rise - 0.425f, 0.0f}, 0.85f,
                               k % 2 == 0 ? 3 : 4);
            }
        }
    }
}

void Zephyros(const KindFacts& f)
{
    if (f.species.dungeon != 21)
        return;
    if (f.a == 124 && f.s <= 1 && f.leaping) {
        const Vector3 hand = f.port.ThirdPartPoint(f.boss, f.species);
        if (f.s == 0) {
            // Blocks circle the hand and close in from 2.8 to 0.3 while they grow, so the charge
            // appears to be drawn together.
            const float radius = 2.5f * (1.0f - f.p) + 0.3f;
            for (std::int32_t k = 0; k < 10; ++k) {
                const float a = 5.0f * f.clock + kTwoPi * static_cast<float>(k) / 10.0f;
                AddEffectBlock(f.lists, hand + Vector3{std::cos(a) * radius, 0.3f * std::sin(3.0f * a), std::sin(a) * radius},
                               0.14f + 0.12f * f.p, 232);
            }
            AddEffectBlock(f.lists, hand, 0.2f + 0.5f * f.p, 228);
            if (f.p >= 0.6f) {
                const Vector3 d = f.boss.leapTarget - hand;
                // Taking only odd twelfths leaves gaps, which makes this a dashed aiming line of
                // six blocks, unlike the solid bolt of the next step.
                for (std::int32_t i = 1; i < 12; i += 2)
                    AddEffectBlock(f.lists, hand + d * (static_cast<float>(i) / 12.0f), 0.12f, 228);
            }
        } else {
            const Vector3 d = f.boss.leapTarget - hand;
            const std::int32_t n = ClampedCount(Length(d) / 0.9f, 2, 64) + 1;
            // The bolt thins out but not below a fifth of its size, reached after 0.32, so it
            // stays visible until the step ends.
            const float fade = std::clamp(1.0f - f.boss.attackElapsed / 0.4f, 0.2f, 1.0f);
            for (std::int32_t k = 0; k < n; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(n - 1);
                AddEffectBlock(f.lists, hand + d * t,
                               (0.5f + 0.15f * std::sin(40.0f * f.clock + static_cast<float>(k))) * fade,
                               k % 3 == 2 ? 232 : 228);
            }
        }
    }
    // Step 0 marks the area with a ring and an inner circle; step 1 replaces both with one circle
    // that spins three times as fast.
    if (f.a == 125 && f.leaping) {
        const float r = RadiusOf(f, 125, 6.0f);
        if (f.s == 0) {
            AddBlockRing(f.lists, f.boss.leapTarget, r, ClampedCount(8.0f * r, 16, 48), 0.26f, 247, 238, 2, f.p);
            AddBlockCircle(f.lists, f.boss.leapTarget, r * 0.5f, 0.4f,
                           0.2f + 0.15f * (0.5f + 0.5f * std::sin(9.0f * f.clock)), 247, 247, 6, f.clock * 4.0f);
        } else if (f.s == 1) {
            AddBlockCircle(f.lists, f.boss.leapTarget, 0.7f * r, 0.6f, 0.22f, 247, 247, 16, f.clock * 12.0f);
        }
    }
    for (const Whirlwind& wind : f.effects.whirlwinds) {
        // The list can hold whirlwinds of other bosses, so each is matched by its source. No
        // attack is tested, which keeps a whirlwind visible after the boss has moved on, until its
        // time runs out.
        if (wind.sourceId != f.boss.id || wind.remaining <= 0.0f)
            continue;
        for (std::int32_t k = 0; k < 8; ++k) {
            const float kf = static_cast<float>(k);
            // Higher layers turn more slowly, from 7 at the bottom to 4.2 at the top, which twists
            // the column. Its radius widens from 0.6 to 3.05 over eight layers.
            const float turn = (7.0f - 0.4f * kf) * f.clock;
            for (std::int32_t i = 0; i < 4; ++i) {
                const float a = turn + kPi * 0.5f * static_cast<float>(i);
                const float r = 0.6f + 0.35f * kf;
                AddEffectBlock(f.lists, wind.centre + Vector3{std::cos(a) * r, 0.4f + 1.6f * kf, std::sin(a) * r},
                               0.35f + 0.05f * kf, k % 2 == 0 ? 18 : 228);
            }
        }
    }
    for (const FallingHazard& hazard : f.effects.hazards) {
        // A hazard is drawn only from 0.45 before the end of its flight. With a flight time of 2
        // it appears at 1.55.
        if (hazard.sourceId != f.boss.id || hazard.elapsed < hazard.flightTime - 0.45f)
            continue;
        const Vector3 point = f.port.MovingHazardPoint(hazard);
        AddEffectBlock(f.lists, point + Vector3{0.0f, 0.55f, 0.0f}, 1.1f, 242);
        AddEffectBlock(f.lists, point + Vector3{0.0f, 1.4f, 0.0f}, 0.7f, 241);
    }
}

// Lying in wait the behemoth walls itself in magma; its grasp rings its weak point and then
// chains a player within reach to the nearer of its arms; its antimatter board marks the
// checker cells round the strike point, the colour about to open in its own blocks.
void Behemoth(const KindFacts& f)
{
    const float yaw = f.boss.Yaw();
    const Vector3 ahead{std::sin(yaw), 0.0f, std::cos(yaw)};
    const Vector3 side{std::cos(yaw), 0.0f, -std::sin(yaw)};
    if (f.a == 0 && f.boss.boss.roused == 0) {
        const Vector3 foot = f.boss.position + ahead * (0.5f * f.species.width * f.boss.scale + 1.5f);
        // Fourteen blocks form two rows of seven: the remainder gives the column from -3 to 3 and
        // the division gives the row. Block 9 is column -1 in the upper row. The spacing equals
        // the block size, so the wall is closed.
        for (std::int32_t k = 0; k < 14; ++k)
            AddEffectBlock(f.lists, foot + side * (1.1f * static_cast<float>(k % 7 - 3)) +
                                        Vector3{0.0f, 0.55f + 1.1f * static_cast<float>(k / 7), 0.0f},
                           1.1f, 132);
    }
    if (f.a == 146 && f.s <= 2 && f.leaping) {
        const game::BossAttack* entry = game::FindBossAttack(f.species.boss, 146);
        const float radius = entry != nullptr ? entry->radius : 10.0f;
        // The cell size is kept from 2 to 8, which rules out a division by zero below and stops a
        // tiny value from producing a huge grid.
        const float cell = std::clamp(entry != nullptr ? entry->pool : 3.0f, 2.0f, 8.0f);
        // Rounded up so that the square of cells covers the whole circle. Radius 10 with cells of
        // 3 gives 4, so 9 by 9 cells are tested.
        const auto reach = static_cast<std::int32_t>(std::ceil(radius / cell));
        const Vector3& centre = f.boss.leapTarget;
        for (std::int32_t cz = -reach; cz <= reach; ++cz) {
            for (std::int32_t cx = -reach; cx <= reach; ++cx) {
                const Vector3 at = centre + Vector3{static_cast<float>(cx) * cell, 0.1f, static_cast<float>(cz) * cell};
                // A cell belongs to the board when its centre lies within the radius, so edge
                // cells may stick out past the circle.
                if (std::hypot(at.x - centre.x, at.z - centre.z) > radius)
                    continue;
                // The lowest bits give the checker colour and work for negative cells too: cell
                // (-3, 2) gives 1 xor 0 = 1. The centre cell is colour 0.
                const std::int32_t colour = (cx & 1) ^ (cz & 1);
                // Step 1 opens colour 0 and step 2 colour 1, while step 0 shows the whole board in
                // small blocks. An opening cell fills 0.8 of its width.
                const bool opens = (f.s == 1 && colour == 0) || (f.s == 2 && colour == 1);
                const std::uint8_t block = colour == 0 ? (opens ? 239 : 247) : (opens ? 228 : 238);
                AddEffectBlock(f.lists, at, opens ? 0.8f * cell : 0.3f, block);
            }
        }
    }
    if (f.a != 145 || f.s > 1)
        return;
    const Vector3 weak = f.port.WeakPoint(f.boss, f.species);
    AddBlockRing(f.lists, weak, 1.2f, 12, 0.3f, 239, 228, 4, 1.0f);
    // The ring belongs to steps 0 and 1, but the tether to the player only to step 1.
    if (f.s != 1)
        return;
    AddPartTether(f.lists, f.boss.position, f.player, f.port.SecondPartPoint(f.boss, f.species),
                  f.port.ThirdPartPoint(f.boss, f.species), RadiusOf(f, 145, 8.0f), side, f.clock);
}

void Aethelgard(const KindFacts& f)
{
    if (!f.leaping)
        return;
    // This marker sits at the stored attack point, not at the leap target, and shows in any step
    // of the attack.
    if (f.a == 149)
        AddEffectBlock(f.lists, f.boss.boss.attackPoint + Vector3{0.0f, 0.4f, 0.0f}, 0.5f * MarkerPulse(f.clock, 10.0f),
                       228);
    if (f.a == 150 && f.s <= 2) {
        const Vector3 weak = f.port.WeakPoint(f.boss, f.species);
        AddEffectBlock(f.lists, weak, 0.9f, 226);
        // Four pillars a quarter turn apart, each reaching from 1 below the weak point to 1 above
        // it.
        for (std::int32_t c = 0; c < 4; ++c) {
            const float a = kPi * 0.5f * static_cast<float>(c);
            for (std::int32_t i = 0; i < 5; ++i)
                AddEffectBlock(f.lists, weak + Vector3{std::cos(a) * 1.4f, -1.0f + 0.5f * static_cast<float>(i), std::sin(a) * 1.4f},
                               0.4f, i % 2 == 0 ? 226 : 173);
        }
        if (f.s == 0)
            AddEffectBlock(f.lists, weak, 0.6f + 2.4f * f.p, 228);
        if (f.s == 1) {
            AddBlockCircle(f.lists, weak, 2.0f, 0.0f, 0.3f, 240, 228, 24, f.clock);
            // The negated clock turns the outer circle against the inner one.
            AddBlockCircle(f.lists, weak, 3.0f, 0.0f, 0.3f, 240, 228, 32, -f.clock);
        }
    }
    if (f.a == 151 && f.s == 1) {
        const Vector3 from = f.port.WeakPoint(f.boss, f.species);
        const Vector3 d = f.boss.leapTarget - from;
        // Both ends are included, giving 17 blocks, and the half sine lifts the path by 3 at its
        // middle.
        for (std::int32_t i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16.0f;
            AddEffectBlock(f.lists, from + d * t + Vector3{0.0f, 3.0f * std::sin(kPi * t), 0.0f}, 0.45f,
                           i % 2 == 0 ? 228 : 233);
        }
    }
    if (f.a == 152 && f.s <= 2) {
        const float r = RadiusOf(f, 152, 8.0f);
        // During step 0 the circle blinks, shown for the first half of each 0.5 of the clock; from
        // step 1 it is steady.
        if (f.s != 0 || std::fmod(f.clock, 0.5f) < 0.25f)
            AddBlockCircle(f.lists, f.boss.leapTarget, r, 0.2f, 0.35f, 228, 233, 64, f.clock);
        if (f.s >= 1) {
            // A wall two blocks high on the circle. At radius 8 the blocks are about 0.79 apart
            // and 0.9 wide, so they overlap into a closed wall.
            for (std::int32_t k = 0; k < 64; ++k) {
                const float a = kTwoPi * static_cast<float>(k) / 64.0f;
                const Vector3 foot = f.boss.leapTarget + Vector3{std::cos(a) * r, 0.45f, std::sin(a) * r};
                AddEffectBlock(f.lists, foot, 0.9f, k % 3 == 2 ? 150 : 239);
                AddEffectBlock(f.lists, foot + Vector3{0.0f, 0.9f, 0.0f}, 0.9f, k % 3 == 2 ? 150 : 239);
            }
        }
    }
}

// Demiurge's divine fury: the four waves in a cross from where it landed, one element each,
// out to the front as far as the arena lets them.
void AddFuryArms(const KindFacts& f)
{
    constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 4> kArmBlocks{
        {{132, 242}, {228, 230}, {232, 233}, {236, 235}}};
    const float radius = std::max(2.0f, RadiusOf(f, 164, 12.0f));
    const float front = radius * f.p;
    for (std::int32_t arm = 0; arm < 4; ++arm) {
        // The cross is turned by the angle stored on the boss, so it need not line up with the
        // current facing.
        const float angle = f.boss.boss.attackAngle + kPi * 0.5f * static_cast<float>(arm);
        const Vector3 along{std::sin(angle), 0.0f, std::cos(angle)};
        // The arm ends at the wave front or at the clearance in its direction, whichever is
        // nearer. With radius 12, progress 0.5 and a clearance of 4.5, the front is at 6 but
        // blocks are placed only at 1 to 4.
        const float reach = std::min(front, f.port.ClampToClearance(f.boss, angle, radius));
        for (std::int32_t i = 1; static_cast<float>(i) <= reach; ++i)
            AddEffectBlock(f.lists, f.boss.leapTarget + along * static_cast<float>(i) + Vector3{0.0f, 0.3f, 0.0f}, 0.55f,
                           i % 2 == 0 ? kArmBlocks[arm].second : kArmBlocks[arm].first);
    }
}

// The golem's Alpha Stone: outside its ring step, boxes along the 24 clearance directions at
// the ring's reach, gathering out from the body while the stone pulses.
void AddAlphaStone(const KindFacts& f)
{
    // In step 0 the ring grows with progress; in the other steps that reach this function it stays
    // at full radius.
    const float radius = RadiusOf(f, 160, 12.0f) * (f.s == 0 ? f.p : 1.0f);
    for (std::int32_t k = 0; k < 24; ++k) {
        const float angle = kTwoPi * static_cast<float>(k) / 24.0f;
        const Vector3 along{std::sin(angle), 0.0f, std::cos(angle)};
        AddEffectBlock(f.lists, f.boss.position + along * f.port.ClampToClearance(f.boss, angle, radius) +
                                    Vector3{0.0f, 0.25f, 0.0f},
                       0.5f, k % 2 == 0 ? 241 : 96);
    }
}

void OriginAndDemiurge(const KindFacts& f)
{
    // Handled before the leap check because the ring is centred on the body and needs no target.
    if (f.species.dungeon == 29 && f.a == 160 && f.s != 1)
        AddAlphaStone(f);
    if (!f.leaping)
        return;
    const Vector3 weak = f.port.WeakPoint(f.boss, f.species);
    if (f.species.dungeon == 29 && f.a == 158) {
        if (f.s == 0)
            AddBlockCircle(f.lists, weak, 2.5f, 0.0f, 0.4f, 130, 245, 24, f.clock);
        if (f.s == 1) {
            // Six blocks on a circle of radius 2 have centres 2 apart, and at size 2.6 they
            // overlap into a solid shell.
            for (std::int32_t k = 0; k < 6; ++k) {
                const float a = kTwoPi * static_cast<float>(k) / 6.0f;
                AddEffectBlock(f.lists, weak + Vector3{std::cos(a) * 2.0f, 0.0f, std::sin(a) * 2.0f}, 2.6f,
                               k % 2 == 0 ? 3 : 137);
            }
        }
        if (f.s == 2)
            AddEffectBlock(f.lists, weak + Vector3{0.0f, 1.0f, 0.0f}, std::max(1.6f, 1.6f + f.p), 159);
    } else if (f.species.dungeon == 29 && f.a != 160) {
        if (f.s == 0)
            AddBlockCircle(f.lists, f.boss.leapTarget, 3.0f, 0.1f, 0.3f, 96, 241, 32, f.clock);
        if (f.s == 1)
            AddBlockRing(f.lists, f.boss.leapTarget, 2.0f, 12, 0.6f, 130, 246, 2, 1.0f);
    }
    if (f.species.dungeon == 30 && f.a == 164 && f.s == 2)
        AddFuryArms(f);
    // Attacks 162 and 164 have their own drawing and are kept out of this general one.
    if (f.species.dungeon == 30 && f.a != 162 && f.a != 164) {
        if (f.s == 1)
            AddBlockLine(f.lists, f.boss.position + Vector3{0.0f, 0.2f, 0.0f}, f.boss.leapTarget + Vector3{0.0f, 0.2f, 0.0f},
                         f.p, 0.3f, 240, 241);
        // A brief ring at the weak point, shown only for the first 0.3 of each step from step 2
        // on.
        if (f.s >= 2 && f.p < 0.3f)
            AddBlockRing(f.lists, weak, 0.5f, 5, 0.2f, 243, 0, 0, 1.0f);
    }
    if (f.species.dungeon == 30 && f.a == 162) {
        AddBlockLine(f.lists, f.boss.position + Vector3{0.0f, 0.2f, 0.0f}, f.boss.leapTarget + Vector3{0.0f, 0.2f, 0.0f},
                     f.p, 0.35f, 241, 96);
        for (std::int32_t i = 0; i < 3; ++i)
            AddEffectBlock(f.lists, f.boss.leapTarget + Vector3{0.0f, 0.25f + 0.5f * static_cast<float>(i), 0.0f},
                           i == 2 ? 0.9f : 0.5f, i == 2 ? 241 : 240);
    }
}

}  // namespace

// Gives the effect distance for a boss kind. Kinds 7 and 8 get the largest float, which is
// practically no limit, and a kind outside 7 to 30 gets 0.
float BossKindEffectRange(game::BossAnimation kind)
{
    if (kind == 7 || kind == 8)
        return std::numeric_limits<float>::max();
    if (kind >= 9 && kind <= 14)
        return 80.0f;
    if (kind >= 15 && kind <= 17)
        return 96.0f;
    if (kind >= 18 && kind <= 30)
        return 128.0f;
    return 0.0f;
}

// Entry point for one boss and one pass. The attack fields of KindFacts must be filled before any
// effect function runs, since each of them reads the step, progress and leap flag from there.
void AddBossKindEffects(EffectBlockLists& lists, const Creature& boss, const game::CreatureSpecies& species,
                        const BossEffectLists& effects, const BossPort& port, const ModelLibrary& library,
                        const Vector3& player, float effectClock, float cameraDistance)
{
    KindFacts f{lists, boss, species, port, library, effects, player, effectClock};
    f.cameraDistance = cameraDistance;
    f.a = boss.attackId;
    f.s = boss.attackStep;
    // Progress through the current step, held at 1 when the timer overruns. Elapsed 0.6 of 1.5
    // gives 0.4. Durations of 0.05 or less, zero included, count as finished, which avoids the
    // division.
    f.p = boss.attackDuration > 0.05f ? std::clamp(boss.attackElapsed / boss.attackDuration, 0.0f, 1.0f) : 1.0f;
    // A boss's raised strike point (its start and target are the leap's) counts as its leap.
    f.leaping = boss.leapState != 0 || boss.attackAnimating != 0;
    // Runs for every species, before and regardless of the choice by dungeon.
    RestingPlaceEffects(f);
    // Functions shared by several dungeons test the dungeon again inside. Those with a single
    // case, such as Carillon or TideKing, test only attack ids and rely on this switch to be
    // called for the right species.
    switch (species.dungeon) {
    case 7:
    case 8: GorgonAndQueen(f); break;
    case 9:
    case 10: PriestAndTriton(f); break;
    case 11:
    case 12:
    case 13:
    case 14: SerpentAndForge(f); break;
    case 15:
    case 16: DrakeAndLeviathan(f); break;
    case 17: Carillon(f); break;
    case 18: BloodQueen(f); break;
    case 19: TideKing(f); break;
    case 20: DwarfKing(f); break;
    case 21: Zephyros(f); break;
    case 22: OuroborosEffects(f); break;
    case 23: WhirlpoolQueenEffects(f); break;
    case 24: StormKnightEffects(f); break;
    case 25: AnkhorEffects(f); break;
    case 26: Behemoth(f); break;
    case 27: Aethelgard(f); break;
    case 28: KrakenEffects(f); break;
    case 29:
    case 30: OriginAndDemiurge(f); break;
    default: break;
    }
}

}  // namespace creatures
