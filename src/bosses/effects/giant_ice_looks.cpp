// The giant's two icy moves: waking from its shell of ice (the shell cracks, falls away block
// by block and bursts, then the roar) and the lanes of ice spikes running out from it, each
// spike rising in turn and sinking away at the end.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/sound_types.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/generic_attack_looks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kAwaken;
using boss_moves::kSpikes;
constexpr std::uint8_t kHrimfaxiStyle = 12;

// Also the divisor behind the 16.0f that times the blocks' fall in IceShell; change both together.
constexpr std::int32_t kShellBlocks = 16;
// The spikes: the first this far out, then one every spacing, rising outward at this speed.
constexpr float kFirstSpike = 2.5f;
constexpr float kSpikeSpacing = 1.5f;
constexpr float kSpikeSpeed = 12.0f;
constexpr float kSpikeGrowSeconds = 0.12f;
constexpr float kSpikeHeight = 2.2f;
// Radians to either side of the lane's middle, about 4 degrees, or some 1.1 blocks at 16 blocks
// out.
constexpr float kLaneConeAngle = 0.07f;

// A reference into the creature's own record, so the countdown carries over from one pass to the
// next although look is const.
float& EmitTimer(const AttackLookFrame& look) { return look.boss.boss.emitTimer; }

// --- awaken --------------------------------------------------------------------------------

void IceShell(const AttackLookFrame& look, float q)
{
    // The pieces are pushed again on each pass. Nothing about a block is stored: its place, size
    // and kind follow from its index k, so it stays put between passes.
    std::vector<creatures::DebrisBlock>& pieces = look.effects.context.creatures.bossEffects.debris;
    const float sc = look.scale;
    const float elapsed = look.boss.attackElapsed;
    // A full list cuts the shell short instead of going over the shared limit.
    for (std::int32_t k = 0; k < kShellBlocks && pieces.size() < creatures::kMaxDebrisBlocksStacked; ++k) {
        // Highest here means the index, not the height. In step 1 block 15 goes once q passes
        // about 0.05, block 8 at about 0.38 and block 0 at about 0.77, so the shell is gone before
        // the step ends.
        const auto fk = static_cast<float>(k);
        // The shell falls away block by block as the step runs, the highest first.
        if (look.step == 1 && 1.3f * q > 1.0f - fk / 16.0f) continue;
        // The golden angle in radians, about 137.5 degrees, spreads the blocks round the body
        // without lining them up.
        const float b = 2.39996f * fk;
        const float r = 0.42f * look.width * sc + static_cast<float>(k % 3) * 0.15f;
        // The edge is 1, 1.25 or 1.5 times the scale, which counts as at least 0.6 here.
        const float edge = (static_cast<float>((7 * k) % 3) * 0.25f + 1.0f) * std::max(0.6f, sc);
        // The index shifts the phase, so the cracking blocks tremble out of time with each other.
        const float wobble = look.step == 1 ? 0.08f * std::sin(41.0f * elapsed + fk) : 0.0f;
        const float up = static_cast<float>(k % 4) * 0.36f * look.height * sc + 0.2f;
        const Vector3 centre = look.position + Vector3{r * std::cos(b) + wobble, up, r * std::sin(b)};
        creatures::DebrisBlock piece;
        // Centred in x and z only; centre.y is the underside of the block.
        piece.corner = {centre.x - edge / 2.0f, centre.y, centre.z - edge / 2.0f};
        piece.size = edge;
        piece.block = k % 2 == 1 ? blocks::kBlueIce : blocks::kFossilIce;
        pieces.push_back(piece);
    }
}

// Steps 0 and 1 show the shell, whole and then cracking, step 2 bursts it and step 3 roars.
// Species of other styles leave before anything is drawn or heard.
void AwakenLook(const AttackLookFrame& look)
{
    const std::uint8_t style = look.species.dungeon;
    if (style != 0 && style != kHrimfaxiStyle) return;
    const float sc = look.scale;
    const float h = look.height * sc;
    const Vector3& p = look.position;
    const float q = StepShareAtLeast(look, 0.1f);
    if (look.step <= 1) IceShell(look, q);
    if (look.step == 0 && RunsOut(EmitTimer(look), look.dt)) {
        // Frost mist.
        EmitTimer(look) = Random(look, 0.4f, 0.9f);
        const float up = Random(look, 0.5f, 1.4f);
        const float aside = Random(look, -1.5f, 1.5f);
        Emit(look, p + kLookUp * (up * h) + look.side * (aside * sc), kLookUp * -0.3f, {0.6f, 0.3f, 0.6f}, 0.2f, 1.6f,
             0.07f * sc, 0.4f, blocks::kSnow, 3);
    }
    // The mist of step 0 uses the same timer and leaves a random wait in it, so the first pass of
    // this step clears it.
    if (look.step == 1) {
        // Cracking.
        if (look.newStep) EmitTimer(look) = 0.0f;
        if (Fires(EmitTimer(look), look.dt, 0.28f)) {
            Sound(look, p, audio::kSoundBlockBreak, 0.9f, Random(look, 0.45f, 0.65f), 60.0f);
            const float up = Random(look, 0.3f, 1.3f);
            const float aside = Random(look, -0.5f, 0.5f);
            Emit(look, p + kLookUp * (up * h) + look.side * (aside * look.width * sc), kLookUp * 1.5f, 0.3f, 2.0f, 0.7f,
                 0.1f * sc, 12.0f, blocks::kBlueIce, 6);
        }
    }
    if (NewStepIs(look, 2)) {
        // The shell bursts.
        Sound(look, p, audio::kSoundBlockBreak, 1.0f, 0.4f, 90.0f);
        const Vector3 chest = p + kLookUp * (0.8f * h);
        const Vector3 spread{0.5f * look.width * sc, 0.6f * h, 0.5f * look.width * sc};
        Emit(look, chest, kLookUp * 2.0f, spread, 3.0f, 1.2f, 0.22f * sc, 14.0f, blocks::kBlueIce, 40);
        Emit(look, chest, kLookUp * 1.5f, spread, 2.5f, 1.2f, 0.18f * sc, 14.0f, blocks::kFossilIce, 20);
        Emit(look, p + kLookUp * 0.3f, kLookUp * 1.5f, {2.0f * sc, 0.2f, 2.0f * sc}, 1.5f, 1.0f, 0.1f * sc, 8.0f,
             blocks::kSnow, 24);
    }
    if (NewStepIs(look, 3)) {
        Sound(look, look.mouth, audio::kSoundDragonRoar, 1.0f, 0.38f, 140.0f);
        Sound(look, p, audio::kSoundOgreRoar, 1.0f, 0.45f, 120.0f);
        // Twenty puffs 18 degrees apart. The sine of the doubled angle bends the ring, lifting it
        // at 45 and 225 degrees and dipping it at 135 and 315.
        for (std::int32_t i = 0; i < 20; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 10.0f;
            const Vector3 d{std::cos(a), 0.3f * std::sin(2.0f * a), std::sin(a)};
            Emit(look, look.mouth, d * 3.5f + look.forward * 1.5f, 0.05f, 0.2f, 1.0f, 0.1f * sc, 0.0f, kCloudBlock, 1);
        }
        AddShakeSource(look.effects.context.creatures, p, 1.0f, 30.0f);
    }
}

// --- spikes --------------------------------------------------------------------------------

void SpikeLane(const AttackLookFrame& look, const Vector3& d, float reach, float fade)
{
    const float elapsed = look.boss.attackElapsed;
    std::int32_t j = 0;
    // The 0.01 keeps a last spike that falls right on the reach despite rounding: a reach of 16
    // gives ten spikes, from 2.5 to 16.
    for (float r = kFirstSpike; r <= reach + 0.01f; r += kSpikeSpacing, ++j) {
        // Seconds since this spike began to rise. The one 8.5 blocks out starts 0.5 s into the
        // step and is full grown at 0.62 s.
        const float t = elapsed - (r - kFirstSpike) / kSpikeSpeed;
        // Spikes farther out start later still, so the rest of the lane can be skipped.
        if (t < 0.0f) return;
        const Vector3 x = look.position + d * r;
        std::int32_t ground = 0;
        if (!effects::FindGroundBelow(look.effects.context.world, static_cast<std::int32_t>(std::floor(x.x)),
                                      static_cast<std::int32_t>(std::floor(look.position.y)) - 1,
                                      static_cast<std::int32_t>(std::floor(x.z)), ground)) {
            // No ground was found here, so this spike is left out, but the lane goes on beyond the
            // gap and j still counts the place.
            continue;
        }
        const Vector3 spike{x.x, static_cast<float>(ground) + 1.0f, x.z};
        // Half grown at 0.06 s, a spike is 1.1 blocks high; fade then lowers the whole lane
        // together.
        StackDebris(look.effects.context, spike, std::clamp(t / kSpikeGrowSeconds, 0.0f, 1.0f) * kSpikeHeight * fade);
        // An age below dt is true only on the pass in which the spike appears, so the burst needs
        // no stored flag.
        if (t >= look.dt) continue;
        // The spike came up in this pass.
        Emit(look, spike + kLookUp * 0.3f, kLookUp * 4.0f, {0.3f, 0.1f, 0.3f}, 2.0f, 0.6f, 0.1f, 12.0f,
             blocks::kBlueIce, 6);
        // Only every third place in the lane sounds, starting with the first.
        if (j % 3 == 0) Sound(look, spike, audio::kSoundBlockBreak, 0.8f, 0.9f, 45.0f);
    }
}

void SpikesLook(const AttackLookFrame& look)
{
    // The count falls back to 3 when the attack's entry gives none, and stays within 1 to 5.
    const auto lanes = static_cast<std::int32_t>(std::clamp<std::uint32_t>(EntryCountOr(look, 3), 1u, 5u));
    const float reach = EntryOr(look, &BossAttack::radius, 16.0f);
    const float yaw = look.boss.Yaw();
    const Vector3& p = look.position;
    if (NewStepIs(look, 0)) {
        Sound(look, p, audio::kSoundOgreSmash, 1.0f, 0.45f, 80.0f);
        // A narrow frozen lane that lasts until the spikes have passed.
        const float seconds = std::max(0.0f, reach - kFirstSpike) / kSpikeSpeed + look.boss.attackDuration + 1.5f;
        for (std::int32_t i = 0; i < lanes; ++i) {
            // The frozen lanes, the crack and the spikes take their directions from the same
            // FanAngle call, so they lie over each other as long as the yaw holds.
            BuildFrostRing(look.effects.context.creatures, look.effects.context.world, p, creatures::FanAngle(yaw, i, lanes),
                           reach, std::cos(kLaneConeAngle), 2.0f, seconds);
        }
        AddShakeSource(look.effects.context.creatures, p, 0.8f, 20.0f);
    }
    if (look.step == 0) {
        // The crack running out.
        const float g = std::max(0.0f, reach - kFirstSpike) * StepShareAtLeast(look, 0.1f) + kFirstSpike;
        // The crack's front moves with the step's share: for a reach of 16 it is 9.25 blocks out
        // at half the step and arrives at 16 as the step ends.
        for (std::int32_t i = 0; i < lanes; ++i) {
            const Vector3 d = FacingDirection(creatures::FanAngle(yaw, i, lanes));
            Emit(look, p + d * g + kLookUp * 0.2f, kLookUp * 1.2f + d * 2.0f, {0.3f, 0.05f, 0.3f}, 0.5f, 0.5f, 0.08f,
                 3.0f, i % 2 == 0 ? blocks::kCoralPinkPlaced : blocks::kSnow, 2);
        }
    }
    if (look.step == 1) {
        // Stays at 1 until the last half second, then falls to 0; with 0.25 s left the spikes
        // stand at half height.
        const float fade = std::clamp(2.0f * (look.boss.attackDuration - look.boss.attackElapsed), 0.0f, 1.0f);
        for (std::int32_t i = 0; i < lanes; ++i) {
            SpikeLane(look, FacingDirection(creatures::FanAngle(yaw, i, lanes)), reach, fade);
        }
    }
}

}  // namespace

// Runs beside PresentGiantAttack for the same range of ids, so ids other than these two must pass
// through without effect.
void PresentGiantIceAttack(const AttackLookFrame& look)
{
    if (look.attack == kAwaken) AwakenLook(look);
    if (look.attack == kSpikes) SpikesLook(look);
}

}  // namespace game
