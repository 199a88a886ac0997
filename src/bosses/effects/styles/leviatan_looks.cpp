// How leviatan looks and sounds near the local player: bubbles from its mouth, the sonar pulse
// climbing its body, the shards it sheds one after another, the bite from the abyss and the
// swallow that draws debris into its mouth.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/long_body.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"

namespace game {

namespace {

using boss_moves::kSonar;
using boss_moves::kAbyssBite;
using boss_moves::kShards;
using boss_moves::kSwallow;

constexpr float kSwallowRadius = 16.0f;
constexpr std::uint32_t kShardCount = 10;
// Upper bound of the clamp in ShardsLook, so a larger count in the attack entry still shows 12
// shards at most.
constexpr std::uint32_t kMostShards = 12;
// A pulse stops at six points from near the tail (0.08 of the spine) to 0.8 of it.
constexpr std::int32_t kPulseStops = 6;
constexpr float kSpineFirst = 0.08f;
constexpr float kSpineSpan = 0.72f;

// The emit timer keeps the index of the last pulse stop or shard shown this step.
bool NextIndex(creatures::Creature& boss, std::int32_t index)
{
    // The timer holds small whole numbers here, which a float stores exactly, so comparing for
    // equality is sound. An index that a long pass jumps over is not shown later: going from 1 to
    // 3 shows 3 alone.
    if (static_cast<float>(index) == boss.boss.emitTimer) return false;
    boss.boss.emitTimer = static_cast<float>(index);
    return true;
}

// Takes a share from 0 to 1 of the stretch used for looks, not of the whole body: share 0.5 lands
// at 0.08 + 0.36 = 0.44 of the spine.
Vector3 SpinePoint(const AttackLookFrame& look, float share, float lift)
{
    return BodyPointAt(look.boss, look.species, kSpineFirst + kSpineSpan * share, lift);
}

// Once per step for the sonar, twice for the shards.
void PulseLook(const AttackLookFrame& look, float pulses)
{
    // The fraction left after whole pulses restarts the climb. With two pulses, progress 0.75
    // gives 1.5, then share 0.5, stop 3, and a spine point at 0.08 + 0.72 * 0.6 = 0.512.
    const float share = std::fmod(pulses * StepProgress(look.boss), 1.0f);
    const std::int32_t k = std::min(kPulseStops - 1, static_cast<std::int32_t>(std::floor(6.0f * share)));
    if (!NextIndex(look.boss, k)) return;
    const Vector3 at = SpinePoint(look, static_cast<float>(k) / 5.0f, 3.0f * look.scale);
    // The value rises with the stop, from 1.2 at stop 0 to 2.1 at stop 5, so the climb can be
    // heard as well as seen.
    Sound(look, at, audio::kSoundStepMetal, 0.8f, 1.2f + 0.18f * static_cast<float>(k), 70.0f);
    Emit(look, at, kLookUp, 0.3f, 0.8f, 0.5f, 0.1f, 0.0f, blocks::kLimestoneBricksStairs, 4);
}

void SonarLook(const AttackLookFrame& look)
{
    if (look.step == 0) PulseLook(look, 1.0f);
    if (NewStepIs(look, 1))
        Sound(look, look.position + kLookUp * (look.height * look.scale), audio::kSoundSpellCharge, 1.0f, 0.4f, 120.0f);
}

// The pulse of step 0 and the shards of step 1 share the emit timer. The reset in PresentLeviatan
// at the step change keeps the last pulse stop from hiding a shard with the same index.
void ShardsLook(const AttackLookFrame& look)
{
    if (look.step == 0) PulseLook(look, 2.0f);
    if (look.step != 1) return;
    // The lower bound of 1 keeps n - 1 from going negative and gives at least one shard when the
    // entry says zero.
    const auto n = static_cast<std::int32_t>(std::clamp(EntryCountOr(look, kShardCount), 1u, kMostShards));
    // The step is cut into n equal parts, one per shard: with n = 10, progress 0.37 gives shard 3.
    // The min keeps progress 1.0 on the last shard.
    const std::int32_t k = std::min(n - 1, static_cast<std::int32_t>(std::floor(static_cast<float>(n) * StepProgress(look.boss))));
    if (!NextIndex(look.boss, k)) return;
    // Spreads the shards evenly from one end to the other. A lone shard goes to the middle, which
    // also avoids dividing zero by zero.
    const float share = n < 2 ? 0.5f : static_cast<float>(k) / static_cast<float>(n - 1);
    const Vector3 at = SpinePoint(look, share, 3.0f * look.scale);
    Sound(look, at, audio::kSoundStepMetal, 0.7f, 2.0f, 60.0f);
    Emit(look, at, kLookUp * 2.0f, 0.2f, 1.5f, 0.4f, 0.08f, 0.0f, blocks::kLimestoneBricksStairs, 6);
}

void AbyssBiteLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) {
        Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, 0.3f, 120.0f);
        Sound(look, look.mouth, audio::kSoundBeastRoar, 0.6f, 0.3f, 100.0f);
    }
    if (look.step == 1 && ChanceThisPass(look, 40.0f)) {
        // Draws from the full 0 to 1 range of the body, not the shorter stretch SpinePoint uses.
        const Vector3 at = BodyPointAt(look.boss, look.species, Random(look, 0.0f, 1.0f), look.scale);
        Emit(look, at, kLookUp, 0.6f, 0.5f, 1.2f, 0.14f, -0.8f, blocks::kCoralPinkPlaced, 2);
    }
    if (NewStepIs(look, 2)) {
        Sound(look, look.mouth, audio::kSoundDogBark, 1.0f, 0.25f, 90.0f);
        Sound(look, look.mouth, audio::kSoundHitFlesh, 1.0f, 0.5f, 60.0f);
    }
}

void SwallowLook(const AttackLookFrame& look)
{
    if (look.newStep && look.step <= 1)
        Sound(look, look.mouth, audio::kSoundOceanWaves, 1.0f, look.step == 0 ? 0.5f : 0.35f, 120.0f);
    // Debris sucked into the mouth.
    if (look.step == 1 && ChanceThisPass(look, 30.0f)) {
        const float a = Random(look, 0.0f, 2.0f * kPi);
        // The outer limit comes from the same entry field, with the same fallback of 16, as the
        // pull zone in LeviatanHazards, so the debris starts inside the zone that pulls.
        const float r = Random(look, 3.0f, EntryOr(look, &BossAttack::radius, kSwallowRadius));
        const Vector3 at = look.mouth + Vector3{r * std::sin(a), Random(look, -3.0f, 1.0f), r * std::cos(a)};
        // The velocity is 0.8 times the way to the mouth, so bits from farther out move faster:
        // one starting 10 blocks away sets off at 8.
        Emit(look, at, (look.mouth - at) * 0.8f, 0.2f, 0.3f, 1.2f, 0.12f, 0.0f,
             RandomColour(look, 0.5f, blocks::kSand, blocks::kCoralPinkPlaced), 1);
    }
    if (NewStepIs(look, 2)) Sound(look, look.mouth, audio::kSoundOgreSmash, 0.8f, 0.4f, 80.0f);
}

}  // namespace

void PresentLeviatan(const CreatureEffects& effects)
{
    // Must come before the attack looks. No stop or shard has index -1, so index 0 counts as new
    // in every step, even when the previous step ended on it.
    if (effects.newStep) effects.creature.boss.emitTimer = -1.0f;
    const AttackLookFrame look = MeasureAttackLook(effects);
    if (ChanceThisPass(look, 3.0f))
        Emit(look, look.mouth + kLookUp * 0.5f, kLookUp * 1.5f, {0.5f, 0.3f, 0.5f}, 0.3f, 1.5f, 0.12f, -1.0f,
             blocks::kCoralPinkPlaced, 2);
    switch (look.attack) {
    case kSonar: SonarLook(look); break;
    case kAbyssBite: AbyssBiteLook(look); break;
    case kShards: ShardsLook(look); break;
    case kSwallow: SwallowLook(look); break;
    default: break;
    }
}

}  // namespace game
