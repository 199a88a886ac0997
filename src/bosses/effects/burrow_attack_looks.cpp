// How a burrowing boss goes down and comes up: sand where its head breaks the ground, the
// heaving mound over it as it moves below, the eruption building and bursting, and when it
// emerges the sand vortex that draws the player in, then the sand pouring off its body.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/generic_attack_looks.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kBurrow;
using boss_moves::kEmerge;
// Emerging, the vortex opens this far into the first step.
constexpr float kVortexDelaySeconds = 0.5f;

// Both timers live in the boss's own record and are returned by reference, so the countdown
// carries over from one frame to the next and each boss keeps its own rhythm.
float& EmitTimer(const AttackLookFrame& look) { return look.boss.boss.emitTimer; }
float& SecondEmitTimer(const AttackLookFrame& look) { return look.boss.boss.secondEmitTimer; }

// The elapsed attack time goes along with the ring, so its look can change from frame to frame
// while radius and count stay the same.
void HeaveGround(const AttackLookFrame& look, float edge, float radius, std::int32_t count)
{
    SpawnDebrisRing(look.effects.context, look.position, radius, edge, count, look.boss.attackElapsed);
}

// The sound plays once as the step begins, while the dust repeats about every 0.08 seconds. Spread
// and grain size follow the boss's scale.
void BreakingGround(const AttackLookFrame& look, const Vector3& head)
{
    if (look.newStep) Sound(look, head, audio::kSoundStepSand, 1.0f, 0.45f, 50.0f);
    if (!Fires(EmitTimer(look), look.dt, 0.08f)) return;
    const float sc = look.scale;
    Emit(look, head + kLookUp * 0.3f, kLookUp * 4.0f, {sc, 0.2f, sc}, 2.5f, 0.8f, 0.1f * sc, 14.0f,
         DustUnder(look, head), 6);
}

// Moving under the ground.
void TunnelLook(const AttackLookFrame& look)
{
    // Dust and sound use separate timers because their intervals differ, 0.12 against 0.45
    // seconds; on one shared timer they would disturb each other.
    const Vector3& p = look.position;
    HeaveGround(look, 0.55f, 1.6f, 6);
    if (Fires(EmitTimer(look), look.dt, 0.12f)) {
        Emit(look, p + kLookUp * 0.4f, kLookUp * 2.0f, {0.8f, 0.1f, 0.8f}, 1.5f, 0.6f, 0.09f, 12.0f,
             DustUnder(look, p), 4);
    }
    if (Fires(SecondEmitTimer(look), look.dt, 0.45f)) Sound(look, p, audio::kSoundStepSand, 0.8f, 0.4f, 35.0f);
}

// The eruption building under the player.
void BuildingLook(const AttackLookFrame& look)
{
    const float reach = EntryOr(look, &BossAttack::radius, 3.0f);
    const float p = StepShareAtLeast(look, 0.1f);
    // The ring's edge grows with the step, from 0.6 towards 1.2 at the end and 0.9 halfway, which
    // warns the player that the burst is close.
    HeaveGround(look, 0.6f + 0.6f * p, 0.8f * reach, 10);
    for (int k = 0; k < 3; ++k) {
        const float a = Random(look, 0.0f, kTwoPi);
        // An evenly drawn radius, not an evenly drawn area, so the grains crowd towards the centre
        // of the eruption.
        const float r = Random(look, 0.0f, reach);
        const Vector3 q = look.position + Vector3{r * std::cos(a), 0.1f, r * std::sin(a)};
        const float rise = Random(look, 2.0f, 3.5f);
        Emit(look, q, kLookUp * rise, {0.05f, 0.0f, 0.05f}, 0.4f, 0.45f, 0.07f, 18.0f, DustUnder(look, q), 1);
    }
    if (look.newStep) {
        Sound(look, look.position, audio::kSoundDrillLoop, 1.0f, 0.35f, 40.0f);
        Sound(look, look.position, audio::kSoundInsectChitter, 0.8f, 0.45f, 40.0f);
    }
}

void BurstLook(const AttackLookFrame& look)
{
    const bool emerging = look.attack == kEmerge;
    // One strength scales speed, spread and count together: 2 when emerging, 1.2 for the burrow's
    // step 3 and 0.6 for its step 6. That makes 60, 36 or 18 sand grains, and 40, 24 or 12 of the
    // ground's own colour.
    const float k = emerging ? 2.0f : (look.step == 3 ? 1.2f : 0.6f);
    const float sc = look.scale;
    const Vector3& p = look.position;
    Emit(look, p + kLookUp * 0.5f, kLookUp * (8.0f * k), {2.0f * k * sc, 0.4f, 2.0f * k * sc}, 4.0f * k, 1.2f,
         0.14f * sc, 14.0f, blocks::kSand, static_cast<std::int32_t>(30.0f * k));
    Emit(look, p + kLookUp * 0.5f, kLookUp * (6.0f * k), {1.5f * k * sc, 0.3f, 1.5f * k * sc}, 3.0f * k, 1.0f,
         0.12f * sc, 14.0f, DustUnder(look, p), static_cast<std::int32_t>(20.0f * k));
    Sound(look, p, audio::kSoundOgreSmash, 1.0f, emerging ? 0.35f : 0.5f, emerging ? 120.0f : 70.0f);
    // Burrowing's last, weakest burst goes without the chitter; emerging bursts in step 2, so it
    // keeps it.
    if (look.step != 6) Sound(look, p, audio::kSoundInsectChitter, 1.0f, 0.4f, 90.0f);
}

void AddVortex(const AttackLookFrame& look, float radius, float pull)
{
    std::vector<creatures::PullZone>& zones = look.effects.context.creatures.bossEffects.vortexZones;
    // When the list is full this boss adds no pull, though VortexLook still draws its sand. Each
    // call appends a new zone instead of updating an earlier one.
    if (zones.size() >= creatures::kMaxVortexZones) return;
    creatures::PullZone vortex;
    vortex.centre = look.position;
    vortex.radius = radius;
    vortex.pull = pull;
    zones.push_back(vortex);
}

// Sand swirling inward round the emerging boss, and the pull that goes with it.
void VortexLook(const AttackLookFrame& look)
{
    // The same reach bounds the pull and the swirling grains, so the sand shows the player where
    // he is being dragged.
    const float reach = EntryOr(look, &BossAttack::radius, 14.0f);
    AddVortex(look, reach, EntryOr(look, &BossAttack::pull, 4.0f));
    for (std::int32_t k = 0; k < 6; ++k) {
        const float a = Random(look, 0.0f, kTwoPi);
        const float r = Random(look, 1.0f, reach);
        const Vector3 q = look.position + Vector3{std::cos(a), 0.0f, std::sin(a)} * r + kLookUp * 0.3f;
        // The grains go round at 5 and inward at 2.5, so they spiral in instead of falling
        // straight to the centre. At angle 0, inward is -x and the tangent is +z.
        const Vector3 inward{-std::cos(a), 0.0f, -std::sin(a)};
        const Vector3 tangent{-std::sin(a), 0.0f, std::cos(a)};
        // Odd grains are sand and even ones take the colour of the ground beneath them, three of
        // each per call.
        const BlockId colour = k % 2 == 1 ? blocks::kSand : DustUnder(look, q);
        Emit(look, q, inward * 2.5f + tangent * 5.0f + kLookUp * 0.6f, 0.1f, 0.3f, 0.8f, 0.1f, 1.0f, colour, 1);
    }
    HeaveGround(look, 0.35f, 2.5f, 8);
    if (Fires(SecondEmitTimer(look), look.dt, 0.6f)) {
        Sound(look, look.position, audio::kSoundDrillLoop, 0.9f, 0.3f, 60.0f);
    }
}

// Sand pouring off the risen body.
void PouringLook(const AttackLookFrame& look)
{
    if (!Fires(EmitTimer(look), look.dt, 0.25f)) return;
    const float sc = look.scale;
    // Grains start at a random height along the body and up to one block to either side, so the
    // sand seems to run off all of it.
    const float up = Random(look, 2.0f, 3.5f * look.height * sc);
    const float aside = Random(look, -1.0f, 1.0f);
    Emit(look, look.position + kLookUp * up + look.side * aside, kLookUp * -1.0f, 0.3f, 0.6f, 1.0f, 0.1f * sc, 12.0f,
         blocks::kSand, 3);
}

}  // namespace

// Both attacks share this entry but number their steps differently. Burrowing breaks ground in 0
// and 4, tunnels in 1 and 5, builds in 2 and bursts in 3 and 6. Emerging breaks ground in 0,
// swirls in 1, bursts in 2 and pours in 3.
void PresentBurrowAttack(const AttackLookFrame& look)
{
    const bool burrow = look.attack == kBurrow;
    if (!burrow && look.attack != kEmerge) return;
    const std::uint8_t st = look.step;
    if (st == 0 || (burrow && st == 4)) BreakingGround(look, look.position + look.forward * (0.45f * look.mouthReach));
    if (burrow && (st == 1 || st == 5)) TunnelLook(look);
    if (burrow && st == 2) BuildingLook(look);
    // BurstLook has no timer of its own, so the new step test is what keeps it to one burst per
    // step.
    if (look.newStep && ((burrow && (st == 3 || st == 6)) || (!burrow && st == 2))) BurstLook(look);
    // The vortex overlaps the breaking ground late in step 0, then has step 1 to itself.
    if (!burrow && (st == 1 || (st == 0 && look.boss.attackElapsed > kVortexDelaySeconds))) VortexLook(look);
    if (!burrow && st == 3) PouringLook(look);
}

}  // namespace game
