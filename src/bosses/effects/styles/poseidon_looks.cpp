// How the trident colossus looks and sounds near the local player: its heavy steps and the
// water dripping off it, the trident's charge and its thunder, the statue pose, the golden
// rays' advancing tips and the crash that raises its whirlpools.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/beat_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kSolarTrident;
using boss_moves::kStatuePose;
using boss_moves::kGoldenRays;
using boss_moves::kCrushingWhirlpools;

constexpr float kCrownHeightsWithoutHead = 5.0f;  // times the scaled height
constexpr float kMovingSpeed = 0.3f;
// The ray cap and the ray start equal those used for burning the floor. Change them in both
// places, or the tips will no longer match the rays that burn.
constexpr std::uint32_t kMostRays = 7;
constexpr float kRayStart = 3.0f;
constexpr float kPoseThunderSeconds = 0.25f;

// Values measured once per pass and shared by the looks below. It holds the frame by reference, so
// it must not outlive the frame it was built from.
struct ColossusLook {
    const AttackLookFrame& look;
    Vector3 heart;          // the sun on its chest
    float crown = 0.0f;     // the head's height above the feet
    float bodyHeight = 0.0f;
    float speed = 0.0f;
};

Vector3 Up(float amount) { return kLookUp * amount; }

// The head's place is stored in voxels, so it needs both the voxel size and the size scale: 40
// voxels at size 0.1 and scale 2 give a crown 8 blocks up. A species without a head gets five
// scaled heights.
float CrownHeight(const AttackLookFrame& look)
{
    const ModelPart* head = BonePart(look.species, BoneId::kHead);
    if (head == nullptr) return kCrownHeightsWithoutHead * look.height * look.scale;
    return head->at.y * look.species.voxelSize * look.scale;
}

void Footsteps(const ColossusLook& colossus)
{
    const AttackLookFrame& look = colossus.look;
    if (look.attack != 0 || colossus.speed <= kMovingSpeed) return;
    // Faster walking shortens the time between steps within two limits. Speed 2 gives 1.2 seconds,
    // and speed 3 would give 0.8 but is held at 0.9. Speeds below 0.5 count as 0.5, so the wait
    // never exceeds 4.8 seconds.
    const float interval = std::max(0.9f, 2.4f / std::max(0.5f, colossus.speed));
    if (!Fires(look.boss.boss.secondEmitTimer, look.dt, interval)) return;
    Sound(look, look.position, audio::kSoundOgreStep, 1.0f, 0.35f, 90.0f);
    Sound(look, look.position + Up(0.7f * colossus.crown), audio::kSoundGolemClank, 0.5f, 0.3f, 60.0f);
    AddShakeSource(look.effects.context.creatures, look.position, 0.35f, 26.0f);
    Emit(look, look.position + Up(0.2f), Up(1.5f), {2.0f * look.scale, 0.1f, 2.0f * look.scale}, 2.0f, 0.7f, 0.12f,
         8.0f, DustUnder(look, look.position), 10);
}

// Water drips during attacks as well as between them, five times as often while the colossus
// moves.
void DrippingWater(const ColossusLook& colossus)
{
    const AttackLookFrame& look = colossus.look;
    if (!ChanceThisPass(look, colossus.speed > kMovingSpeed ? 10.0f : 2.0f)) return;
    // Half of the range times two gives one full scaled body height to each side, while the drop
    // starts between 0.3 and 0.9 of the crown's height.
    const float across = Random(look, -0.5f, 0.5f) * 2.0f * colossus.bodyHeight;
    const float along = Random(look, -1.0f, 1.0f);
    const float up = Random(look, 0.3f, 0.9f) * colossus.crown;
    const Vector3 q = look.position + look.side * across + look.forward * along + Up(up);
    Emit(look, q, Up(-1.0f), 0.1f, 0.3f, 1.2f, 0.12f, 14.0f,
         RandomColour(look, 0.5f, blocks::kCoralCyan, blocks::kCoralYellowPlaced), 1);
}

void TridentLook(const ColossusLook& colossus)
{
    const AttackLookFrame& look = colossus.look;
    if (NewStepIs(look, 0)) Sound(look, colossus.heart, audio::kSoundSpellCharge, 1.0f, 0.5f, 90.0f);
    // The charge sound above needs no target, but the motes and the lightning are placed on the
    // strike point and must wait until one is set.
    if (!StrikePointSet(look.boss)) return;
    const Vector3& strike = StrikePoint(look.boss);
    if (look.step <= 1 && look.entry != nullptr && ChanceThisPass(look, 20.0f)) {
        const float a = Random(look, 0.0f, kTwoPi);
        // The distance is drawn evenly along the radius, not over the area, so the motes crowd
        // toward the middle of the circle.
        const float r = Random(look, 0.0f, look.entry->radius);
        Emit(look, strike + Vector3{r * std::sin(a), 0.2f, r * std::cos(a)}, Up(2.0f), 0.05f, 0.2f, 0.7f, 0.08f, 0.0f,
             blocks::kStoneSlab, 1);
    }
    if (NewStepIs(look, 2)) LightningImpact(look.effects.context, strike);
}

void StatuePoseLook(const ColossusLook& colossus)
{
    const AttackLookFrame& look = colossus.look;
    const Vector3 chest = look.position + Up(0.6f * colossus.crown);
    if (NewStepIs(look, 0)) Sound(look, chest, audio::kSoundGolemClank, 1.0f, 0.3f, 90.0f);
    if (look.step == 1 && ChanceThisPass(look, 8.0f)) {
        Emit(look, colossus.heart + look.forward * look.scale, look.forward, 0.4f, 0.4f, 0.6f, 0.1f, 0.0f,
             blocks::kStoneSlab, 1);
    }
    // Step 2 has two separate moments: the burst of pieces on its first pass and the lightning
    // 0.25 seconds in.
    if (look.step != 2) return;
    if (look.newStep) {
        Sound(look, chest, audio::kSoundBlockBreak, 1.0f, 0.4f, 90.0f);
        const Vector3 spread{3.0f * look.scale, 0.4f * colossus.crown, 3.0f * look.scale};
        Emit(look, look.position + Up(0.5f * colossus.crown), Up(3.0f), spread, 4.0f, 1.2f, 0.18f, 12.0f,
             blocks::kCoralCyan, 40);
    }
    // This test must stay outside the block for the step's first pass, since the moment is
    // normally crossed on a later pass. Without a strike point the pose ends with no lightning.
    if (MomentCrossed(look, kPoseThunderSeconds) && StrikePointSet(look.boss)) {
        LightningImpact(look.effects.context, StrikePoint(look.boss));
    }
}

void GoldenRaysLook(const ColossusLook& colossus)
{
    const AttackLookFrame& look = colossus.look;
    if (NewStepIs(look, 0)) Sound(look, colossus.heart, audio::kSoundSpellCharge, 1.0f, 0.8f, 100.0f);
    if (look.step != 1) return;
    if (look.newStep) Sound(look, colossus.heart, audio::kSoundLightningZap, 1.0f, 0.6f, 120.0f);
    if (look.entry == nullptr || !StrikePointSet(look.boss)) return;
    const auto n = static_cast<std::int32_t>(std::clamp(look.entry->count, 1u, kMostRays));
    const float progress = StepProgress(look.boss);
    // The tips glide with the step's progress, while the burning floor is laid in whole 2.5-block
    // pieces, so a tip can be ahead of the last burnt piece. Each ray makes its own chance roll,
    // so a wider fan throws more sparks in total.
    for (std::int32_t k = 0; k < n; ++k) {
        Vector3 tip;
        Vector3 direction;
        if (!AttackFanRay(look.boss, *look.entry, k, progress, kRayStart, tip, direction)) continue;
        if (!ChanceThisPass(look, 25.0f)) continue;
        Emit(look, tip + Up(0.3f), Up(3.0f), {0.3f, 0.1f, 0.3f}, 1.5f, 0.5f, 0.08f, 6.0f, blocks::kStoneSlab, 2);
    }
}

// One burst on the first pass of step 1, the same step in which the gameplay code creates the
// pools.
void WhirlpoolsLook(const ColossusLook& colossus)
{
    const AttackLookFrame& look = colossus.look;
    if (!NewStepIs(look, 1)) return;
    Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.3f, 120.0f);
    Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, 0.6f, 120.0f);
    Emit(look, look.position + Up(0.5f), Up(5.0f), {3.0f * look.scale, 0.2f, 3.0f * look.scale}, 4.0f, 1.0f, 0.15f,
         10.0f, blocks::kCoralYellowPlaced, 30);
    AddShakeSource(look.effects.context.creatures, look.position, 1.2f, 40.0f);
}

}  // namespace

void PresentPoseidon(const CreatureEffects& effects)
{
    NoteBeatStylePresence(effects);
    const AttackLookFrame look = MeasureAttackLook(effects);
    // The values must follow the order of the fields. Crown, body height and speed are all floats,
    // so swapping two of them would still compile and misplace the effects.
    const ColossusLook colossus{look, WeakPointPosition(look.boss, look.species), CrownHeight(look),
                                look.height * look.scale, HorizontalSpeed(look.boss)};
    // Footsteps check for themselves that no attack is running, so both calls can stand ahead of
    // the switch.
    Footsteps(colossus);
    DrippingWater(colossus);
    switch (look.attack) {
    case kSolarTrident: TridentLook(colossus); break;
    case kStatuePose: StatuePoseLook(colossus); break;
    case kGoldenRays: GoldenRaysLook(colossus); break;
    case kCrushingWhirlpools: WhirlpoolsLook(colossus); break;
    default: break;
    }
}

}  // namespace game
