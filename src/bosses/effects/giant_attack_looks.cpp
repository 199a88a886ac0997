// How a giant's heavy moves look and sound: snow shaken off the raised arm, the smash's icy
// blast and the fist pulled out of the ice, the sweep of the arm, the stomp's ring of snow,
// the ice boulder held over the head and the heavy breathing of exhaustion.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/generic_attack_looks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/pose_measures.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kSmash;
using boss_moves::kSweep;
using boss_moves::kStomp;
using boss_moves::kBoulder;
using boss_moves::kExhaust;

// The smash's blast comes this far into its strike step.
constexpr float kSmashBlastSeconds = 0.1f;

float& EmitTimer(const AttackLookFrame& look) { return look.boss.boss.emitTimer; }

void SmashLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const Vector3& p = look.position;
    if (NewStepIs(look, 0)) {
        Sound(look, p, audio::kSoundGolemClank, 1.0f, 0.4f, 70.0f);
        Sound(look, p, audio::kSoundOgreRoar, 0.8f, 0.5f, 60.0f);
    }
    if (look.step == 0 && Fires(EmitTimer(look), look.dt, 0.12f)) {
        // Snow shaken off the raised arm.
        const float up = Random(look, 1.2f, 2.2f);
        Emit(look, p + kLookUp * (up * look.height * sc) + look.side * (0.5f * look.width * sc) - look.forward * 0.5f,
             kLookUp * -0.5f, {0.5f, 0.3f, 0.5f}, 0.3f, 1.2f, 0.07f * sc, 4.0f, blocks::kSnow, 2);
    }
    const Vector3 ground = SmashGroundPoint(look.species, p, look.boss.Yaw(), sc);
    const float elapsed = look.boss.attackElapsed;
    if (look.step == 1 && elapsed >= kSmashBlastSeconds && elapsed - look.dt < kSmashBlastSeconds) {
        FrostImpact(look.effects.context, ground, kLookUp, 1.0f);
    }
    if (look.step == 2) {
        if (look.newStep) EmitTimer(look) = 0.0f;
        if (Fires(EmitTimer(look), look.dt, 0.55f)) {
            Sound(look, ground, audio::kSoundGolemClank, 0.8f, 0.35f, 50.0f);
            Emit(look, ground + kLookUp * 0.4f, kLookUp * 1.6f, {0.5f, 0.1f, 0.5f}, 1.5f, 0.6f, 0.09f * sc, 12.0f,
                 blocks::kBlueIce, 5);
        }
    }
    if (NewStepIs(look, 3)) {
        // The fist pulled out of the ice.
        Sound(look, ground, audio::kSoundBlockBreak, 1.0f, 0.5f, 60.0f);
        Emit(look, ground + kLookUp * 0.5f, kLookUp * 3.5f, {0.6f, 0.2f, 0.6f}, 2.0f, 0.8f, 0.12f * sc, 12.0f,
             blocks::kBlueIce, 14);
        Emit(look, ground + kLookUp * 0.3f, kLookUp * 2.0f, {0.8f, 0.2f, 0.8f}, 1.5f, 0.9f, 0.09f * sc, 8.0f,
             blocks::kSnow, 10);
    }
}

void SweepLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundGolemClank, 0.9f, 0.5f, 60.0f);
    if (look.step != 1) return;
    // The arm sweeps from one side to the other in 0.35 s.
    const float reach = EntryOr(look, &BossAttack::radius, 7.0f);
    const float half = EntryOr(look, &BossAttack::angle, 150.0f) * 0.5f * kRadiansPerDegree;
    const float q = std::clamp(look.boss.attackElapsed / 0.35f, 0.0f, 1.0f);
    const Vector3 d = FacingDirection(look.boss.Yaw() + half - 2.0f * half * q);
    for (int k = 0; k < 3; ++k) {
        const float out = Random(look, 0.4f * reach, reach);
        const float up = Random(look, 0.3f, 1.5f);
        Emit(look, look.position + d * out + kLookUp * up, d * 3.0f + kLookUp * 1.5f, 0.3f, 1.2f, 0.7f,
             0.09f * look.scale, 4.0f, k == 0 ? blocks::kCoralPinkPlaced : blocks::kSnow, 2);
    }
    if (look.newStep) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.3f, 70.0f);
}

void StompLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundOgreRoar, 0.8f, 0.55f, 50.0f);
    if (!NewStepIs(look, 1)) return;
    // The foot comes down: a small blast and a ring of snow and ice.
    const float reach = EntryOr(look, &BossAttack::radius, 4.0f);
    const Vector3 foot = look.position + look.side * (0.3f * look.width * look.scale) + look.forward * 0.6f;
    FrostImpact(look.effects.context, foot, kLookUp, 0.6f);
    for (std::int32_t i = 0; i < 32; ++i) {
        const Vector3 d = RingDirection(i, 32);
        Emit(look, foot + d + kLookUp * 0.3f, d * (2.0f * reach) + kLookUp * 1.2f, {0.15f, 0.1f, 0.15f}, 0.4f, 0.6f,
             0.1f * look.scale, 3.0f, i % 2 == 0 ? blocks::kSnow : blocks::kBlueIce, 2);
    }
}

void BoulderLook(const AttackLookFrame& look)
{
    if (look.step != 0) return;
    // The ice boulder held over the head; the thrown one is a falling ice block.
    const float q = StepShareAtLeast(look, 0.1f);
    const Vector3 held = BoulderLiftPoint(look.species, look.position, look.boss.Yaw(), look.scale, q);
    const float edge = std::max(0.6f, look.scale) * 1.6f;
    std::vector<creatures::DebrisBlock>& pieces = look.effects.context.creatures.bossEffects.debris;
    if (pieces.size() < creatures::kMaxDebrisBlocksStacked) {
        creatures::DebrisBlock boulder;
        boulder.corner = held - Vector3{edge / 2.0f, edge / 2.0f, edge / 2.0f};
        boulder.size = edge;
        boulder.block = blocks::kBlueIce;
        pieces.push_back(boulder);
    }
    if (look.newStep) Sound(look, held, audio::kSoundBlockBreak, 1.0f, 0.4f, 60.0f);
    if (q < 0.4f && Fires(EmitTimer(look), look.dt, 0.1f)) {
        Emit(look, held, kLookUp * 2.5f, {0.5f, 0.2f, 0.5f}, 1.5f, 0.6f, 0.1f * look.scale, 12.0f, blocks::kBlueIce,
             3);
    }
}

void ExhaustLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundOgreSmash, 0.8f, 0.4f, 60.0f);
    if (NewStepIs(look, 1)) {
        // The giant sinks to the ground.
        Emit(look, look.position + kLookUp * 0.3f, kLookUp * 1.5f, {1.5f * sc, 0.1f, 1.5f * sc}, 1.2f, 0.8f,
             0.09f * sc, 8.0f, blocks::kSnow, 18);
    }
    if (look.step == 1 && Fires(EmitTimer(look), look.dt, 0.75f)) {
        // Heavy breathing.
        const float voxel = look.species.voxelSize * sc;
        const Vector3 breath = look.mouth - kLookUp * (7.0f * voxel) + look.forward * (2.0f * voxel);
        Emit(look, breath, look.forward * 1.2f - kLookUp * 0.3f, 0.1f * sc, 0.3f, 1.4f, 0.1f * sc, 0.1f, kCloudBlock, 6);
        Sound(look, breath, audio::kSoundOgreRoar, 0.5f, 0.3f, 30.0f);
    }
}

}  // namespace

void PresentGiantAttack(const AttackLookFrame& look)
{
    switch (look.attack) {
    case kSmash: SmashLook(look); break;
    case kSweep: SweepLook(look); break;
    case kStomp: StompLook(look); break;
    case kBoulder: BoulderLook(look); break;
    case kExhaust: ExhaustLook(look); break;
    default: break;
    }
}

}  // namespace game
