// How the sky lord looks and sounds near the local player: the wind that always circles it, the
// bow's charge and beam, the gravity well's motes, the tornadoes' dust and the meteors' trails.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/sky_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/hazard_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kCelestialArc;
using boss_moves::kGravityWell;
using boss_moves::kTwinTornadoes;
using boss_moves::kMeteorRain;

// The period given to Fires for the wind sound, in the same seconds as dt.
constexpr float kWindSoundSeconds = 2.2f;
// The radius of the circling motes before the boss's scale: at scale 2 they start 7 blocks out.
constexpr float kWindCircle = 3.5f;
constexpr std::uint32_t kMostMeteors = 8;

// Runs on each pass whatever the attack is. The sound has secondEmitTimer to itself, so attack
// looks that count on emitTimer do not disturb its rhythm.
void AlwaysAround(const AttackLookFrame& look)
{
    creatures::Creature& boss = look.boss;
    if (Fires(boss.boss.secondEmitTimer, look.dt, kWindSoundSeconds))
        Sound(look, look.position + kLookUp * 3.0f, audio::kSoundOceanWaves, 0.7f, 1.7f, 60.0f);
    // The sound has been handled above, so leaving here drops only this pass's motes.
    if (!ChanceThisPass(look, 14.0f)) return;
    const float a = Random(look, 0.0f, kTwoPi);
    const float r = kWindCircle * look.scale;
    // The velocity is the tangent of the circle at the starting point, plus a slight rise. At a =
    // 0 the mote starts on the +z side and flies toward +x; at a quarter turn it starts on the +x
    // side and flies toward -z. Changing the sine and cosine in one vector but not the other would
    // turn the circling into motion in or out.
    Emit(look, look.position + Vector3{std::sin(a) * r, -1.5f, std::cos(a) * r},
         {3.0f * std::cos(a), 1.0f, -3.0f * std::sin(a)}, {0.3f, 0.1f, 0.3f}, 1.0f, 0.8f, 0.12f, 2.0f,
         DustUnder(look, look.position - kLookUp * 2.0f), 2);
}

// Step 0 sounds the charge at the hand. The start of step 1 sounds the shot at the hand and a
// crack at the far end, with one burst there. beamEnd must therefore already hold the beam's end
// when step 1 begins.
void CelestialArcLook(const AttackLookFrame& look)
{
    const Vector3 hand = LeftHandTipPoint(look.boss, look.species);
    if (NewStepIs(look, 0)) Sound(look, hand, audio::kSoundSpellCharge, 1.0f, 1.2f, 80.0f);
    if (!NewStepIs(look, 1)) return;
    const Vector3& end = look.boss.boss.styleMarks.presence.beamEnd;
    Sound(look, hand, audio::kSoundLightningZap, 1.0f, 1.1f, 120.0f);
    Sound(look, end, audio::kSoundThunder, 0.8f, 1.4f, 100.0f);
    Emit(look, end + kLookUp * 0.3f, kLookUp * 3.0f, {0.4f, 0.2f, 0.4f}, 3.0f, 0.6f, 0.1f, 6.0f,
         blocks::kBubbleCoralPlaced, 16);
}

// Step 0 is the warning, with motes rising inside the coming well for as long as it lasts; step 1
// adds one sound at the strike point.
void GravityWellLook(const AttackLookFrame& look)
{
    creatures::Creature& boss = look.boss;
    if (NewStepIs(look, 0)) Sound(look, WeakPointPosition(boss, look.species), audio::kSoundSpellCharge, 1.0f, 0.45f, 80.0f);
    // The entry is tested here because its radius bounds the motes below, and the strike point
    // because they are placed around it.
    if (look.step == 0 && StrikePointSet(boss) && look.entry != nullptr && ChanceThisPass(look, 25.0f)) {
        const float a = Random(look, 0.0f, kTwoPi);
        // The distance is drawn directly, so with an even draw half the motes land within half the
        // radius, which is only a quarter of the area. They thicken toward the centre.
        const float r = Random(look, 0.0f, look.entry->radius);
        Emit(look, StrikePoint(boss) + Vector3{r * std::sin(a), 0.2f, r * std::cos(a)}, kLookUp * 2.5f, 0.05f, 0.3f,
             0.8f, 0.08f, 0.0f, blocks::kLimestoneBricksStairs, 1);
    }
    if (NewStepIs(look, 1)) Sound(look, StrikePoint(boss), audio::kSoundGhostWail, 0.9f, 0.7f, 70.0f);
}

// Gives only the two sounds. The dust comes from TornadoDust, which follows the zones and not the
// attack's steps.
void TwinTornadoesLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0))
        Sound(look, look.position + kLookUp * (18.0f * look.scale), audio::kSoundSpellCast, 1.0f, 0.6f, 90.0f);
    if (NewStepIs(look, 1)) Sound(look, StrikePoint(look.boss), audio::kSoundOceanWaves, 1.0f, 1.3f, 110.0f);
}

void MeteorRainLook(const AttackLookFrame& look)
{
    creatures::Creature& boss = look.boss;
    if (NewStepIs(look, 0))
        Sound(look, look.position + kLookUp * (20.0f * look.scale), audio::kSoundSpellCast, 1.0f, 0.4f, 100.0f);
    if (look.step != 1 || look.entry == nullptr || !StrikePointSet(boss)) return;
    // The count is held between 1 and 8: an entry with 0 still sounds one meteor, and one with 20
    // sounds eight.
    const std::uint32_t count = std::clamp(look.entry->count, 1u, kMostMeteors);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The first meteor sounds as the step begins and meteor i around i * delay: with a delay
        // of 0.5 the third one (i = 2) is due when attackElapsed reaches 1.0.
        const bool now = i == 0 ? look.newStep
                                : InBeatWindow(static_cast<float>(i) * look.entry->delay, boss.attackElapsed, look.dt);
        if (!now) continue;
        // The point comes from the strike point, the boss's id and the meteor's index, with no
        // draw from Random, so the sound does not wander by chance from pass to pass.
        const Vector3 at = creatures::ScatterPointGolden(StrikePoint(boss), static_cast<std::uint32_t>(boss.id),
                                                         static_cast<std::int32_t>(i));
        Sound(look, at + kLookUp * 12.0f, audio::kSoundSpellCast, 0.9f, 0.3f, 80.0f);
    }
}

// Goes by the zones in the world's list, so a tornado keeps its dust for as long as its zone is
// listed, even when the boss has another attack. The owner test keeps this boss from raising dust
// for another one's tornadoes.
void TornadoDust(const AttackLookFrame& look)
{
    for (const creatures::TornadoZone& zone : look.effects.context.creatures.bossEffects.tornadoZones) {
        if (zone.kind != creatures::TornadoKind::kTwinTornado || zone.ownerId != look.boss.id) continue;
        if (!ChanceThisPass(look, 30.0f)) continue;
        const float a = Random(look, 0.0f, kTwoPi);
        Emit(look, zone.centre + Vector3{1.5f * std::sin(a), 0.3f, 1.5f * std::cos(a)},
             {5.0f * std::cos(a), 4.0f, -5.0f * std::sin(a)}, 0.3f, 1.0f, 0.7f, 0.12f, 1.0f,
             DustUnder(look, zone.centre + kLookUp * 0.5f), 2);
    }
}

// A drop counts only while no special kind is marked on it and it has not landed, so a trail ends
// at the landing.
bool IsFallingDrop(const creatures::FallingHazard& hazard)
{
    return hazard.lit == 0 && hazard.cannonball == 0 && hazard.ice == 0 && hazard.spark == 0 && hazard.landed == 0;
}

void MeteorTrails(const AttackLookFrame& look)
{
    for (const creatures::FallingHazard& hazard : look.effects.context.creatures.bossEffects.hazards) {
        if (hazard.sourceId != look.boss.id || !IsFallingDrop(hazard)) continue;
        // The chance is drawn for each hazard, so several meteors shed their trails independently.
        if (!ChanceThisPass(look, 30.0f)) continue;
        const BlockId colour = RandomColour(look, 0.5f, blocks::kLimestoneBricksSlab, blocks::kStoneSlab);
        Emit(look, MovingHazardPoint(hazard) + kLookUp * 0.8f, kLookUp * 2.0f, 0.3f, 1.0f, 0.5f, 0.15f, 0.0f, colour,
             2);
    }
}

}  // namespace

void PresentZephyros(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    if (NoteStylePresence(effects, kSkyEngageReaches).firstEngaged)
        Sound(look, look.position + kLookUp * (look.height * look.scale), audio::kSoundSpellCharge, 1.0f, 0.5f, 70.0f);
    AlwaysAround(look);
    switch (look.attack) {
    case kCelestialArc: CelestialArcLook(look); break;
    case kGravityWell: GravityWellLook(look); break;
    case kTwinTornadoes: TwinTornadoesLook(look); break;
    case kMeteorRain: MeteorRainLook(look); break;
    default: break;
    }
    // These two run after the switch for any attack, because they look at zones and hazards and
    // not at the current step.
    TornadoDust(look);
    MeteorTrails(look);
}

}  // namespace game
