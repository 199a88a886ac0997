// How the sea maw looks and sounds near the local player: the bubbles that always rise round
// it, the lash of its neck, the water it drinks and spits, the maelstrom's spray and the bolts
// its crown calls down in pairs.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/sky_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kNeckLash;
using boss_moves::kGulpSpit;
using boss_moves::kMaelstrom;
using boss_moves::kCrownBolts;

// Draws one pass of the boss's sounds and bursts. PresentKarybdis measures an AttackLookFrame,
// plays the constant bubbles from it and then passes it to the one look that matches the running
// attack, or to none. One-off cues wait for a new step or for a moment of the attack clock to fall
// inside this pass, while steady spray is rolled for on each pass at a rate per second. The looks
// hold no state between passes; the surf sound's timer lives in the boss record.
constexpr float kBodyHeight = 25.5f;  // at size 1
constexpr float kBubbleCircle = 7.0f;
constexpr float kSurfSoundSeconds = 3.0f;
constexpr float kLashLandShare = 0.6f;  // of the lash step, when it strikes
constexpr std::uint32_t kMostBolts = 8;

// Runs outside the attack switch, so bubbles and surf go on between attacks and during them.
void AlwaysAround(const AttackLookFrame& look)
{
    if (ChanceThisPass(look, 10.0f)) {
        const float a = Random(look, 0.0f, kTwoPi);
        // Height and circle both grow with size: at scale 2 a bubble starts 0 to 51 up, on a
        // circle of radius 14.
        const float h = Random(look, 0.0f, kBodyHeight * look.scale);
        const float r = kBubbleCircle * look.scale;
        Emit(look, look.position + Vector3{std::sin(a) * r, h, std::cos(a) * r}, kLookUp * 2.0f, 0.1f, 0.3f, 1.2f,
             0.08f, -2.0f, blocks::kCoralPinkPlaced, 1);
    }
    // The timer has to sit in the boss record because the frame is measured anew on every pass.
    if (Fires(look.boss.boss.secondEmitTimer, look.dt, kSurfSoundSeconds))
        Sound(look, look.position + kLookUp * 10.0f, audio::kSoundOceanWaves, 0.6f, 0.7f, 60.0f);
}

void NeckLashLook(const AttackLookFrame& look)
{
    const creatures::Creature& boss = look.boss;
    if (NewStepIs(look, 0)) Sound(look, HeadFrontPoint(boss, look.species), audio::kSoundSpellCharge, 0.9f, 0.7f, 70.0f);
    if (NewStepIs(look, 1)) Sound(look, StrikePoint(boss), audio::kSoundBeastRoar, 1.0f, 0.5f, 90.0f);
    if (look.step != 1 || !StrikePointSet(boss)) return;
    // Step 1 lasts many passes, so the blow is tied to one moment of it. With an attackDuration of
    // 2 seconds it lands at 1.2, and without this test smash and burst would repeat until the step
    // ended.
    if (!InBeatWindow(kLashLandShare * boss.attackDuration, boss.attackElapsed, look.dt)) return;
    const Vector3& strike = StrikePoint(boss);
    Sound(look, strike, audio::kSoundOgreSmash, 1.0f, 0.5f, 80.0f);
    Emit(look, strike, kLookUp * 2.0f, {1.0f, 1.0f, 1.0f}, 3.0f, 1.0f, 0.12f, -1.0f, blocks::kCoralPinkPlaced, 24);
}

void GulpSpitLook(const AttackLookFrame& look)
{
    const creatures::Creature& boss = look.boss;
    const Vector3& mouth = look.mouth;
    if (NewStepIs(look, 0)) Sound(look, mouth, audio::kSoundOceanWaves, 1.0f, 0.5f, 90.0f);
    // Water is drawn in during steps 0 and 1, at 20 drops a second and then 45. The null test must
    // come first, since the angle and radius below are read from the entry.
    if (look.step <= 1 && look.entry != nullptr && ChanceThisPass(look, look.step == 0 ? 20.0f : 45.0f)) {
        // The entry's angle is the full width in degrees, so 90 spreads the drops up to 45 degrees
        // either side of the heading.
        const float a = boss.Yaw() + Random(look, -0.5f, 0.5f) * look.entry->angle * kRadiansPerDegree;
        const float r = Random(look, 3.0f, look.entry->radius);
        const Vector3 q = mouth + Vector3{r * std::sin(a), Random(look, -3.0f, 3.0f), r * std::cos(a)};
        // Speed follows distance: at 1.5 times the gap per second over a life of 0.6 seconds, a
        // drop covers about 0.9 of the way and fades just short of the mouth.
        Emit(look, q, (mouth - q) * 1.5f, 0.1f, 0.2f, 0.6f, 0.1f, 0.0f, blocks::kCoralCyanPlaced, 1);
    }
    if (NewStepIs(look, 3)) {
        Sound(look, mouth, audio::kSoundExplosion, 0.8f, 0.6f, 100.0f);
        Sound(look, mouth, audio::kSoundStepWater, 1.0f, 0.4f, 100.0f);
    }
    if (look.step == 3 && StrikePointSet(boss) && ChanceThisPass(look, 40.0f)) {
        const Vector3 spit = StrikePoint(boss) - mouth;
        // Drops start anywhere between mouth and strike point, so the whole jet shows at once
        // instead of growing out of the mouth.
        Emit(look, mouth + spit * Random(look, 0.0f, 1.0f), spit * 0.8f, 0.3f, 1.0f, 0.5f, 0.14f, 0.0f,
             blocks::kCoralPinkPlaced, 2);
    }
}

void MaelstromLook(const AttackLookFrame& look)
{
    const Vector3 above = look.position + kLookUp * 10.0f;
    if (NewStepIs(look, 0)) Sound(look, above, audio::kSoundDragonRoar, 0.8f, 0.5f, 120.0f);
    if (NewStepIs(look, 1)) Sound(look, above, audio::kSoundOceanWaves, 1.0f, 0.4f, 140.0f);
    // The entry is tested before its radius is used as the outer edge of the spray.
    if (look.step != 1 || look.entry == nullptr || !ChanceThisPass(look, 60.0f)) return;
    const float a = Random(look, 0.0f, kTwoPi);
    // Spray starts one block outside the bubble circle, at 8 for scale 1, which keeps it clear of
    // the body.
    const float r = Random(look, kBubbleCircle * look.scale + 1.0f, look.entry->radius);
    const float h = Random(look, 0.0f, kBodyHeight * look.scale);
    const float c = std::cos(a);
    const float s = std::sin(a);
    // The velocity is 6 along the circle and 2 towards the centre. At a = 0 the drop lies on +z
    // and moves by (6, 0, -2), so the spray spirals inwards.
    Emit(look, look.position + Vector3{r * s, h, r * c}, {6.0f * c - 2.0f * s, 0.0f, -6.0f * s - 2.0f * c}, 0.2f, 0.3f,
         0.8f, 0.1f, 0.0f, blocks::kCoralCyanPlaced, 1);
}

void CrownBoltsLook(const AttackLookFrame& look)
{
    const creatures::Creature& boss = look.boss;
    const Vector3 crown = HeadFrontPoint(boss, look.species);
    if (NewStepIs(look, 0)) Sound(look, crown, audio::kSoundSpellCharge, 1.0f, 0.9f, 100.0f);
    if (look.step != 1 || look.entry == nullptr || !StrikePointSet(boss)) return;
    // A count of 0 still gives one bolt, and a count of 12 is cut to 8.
    const std::uint32_t n = std::clamp(look.entry->count, 1u, kMostBolts);
    // k counts pairs and j counts bolts. With n = 5 the pairs are 0 and 1, then 2 and 3, then 4
    // alone, where the j < n test stops the missing partner.
    for (std::uint32_t k = 0; 2 * k < n; ++k) {
        // The first pair falls as the step begins and pair k falls k delays into it: a delay of
        // 0.5 gives 0, 0.5 and 1.0 seconds.
        const bool now = k == 0 ? look.newStep
                                : InBeatWindow(static_cast<float>(k) * look.entry->delay, boss.attackElapsed, look.dt);
        if (!now) continue;
        for (std::uint32_t j = 2 * k; j < 2 * k + 2 && j < n; ++j) {
            // The point is asked for by strike point, boss id and bolt index, not by the look's
            // random numbers, so the bolts are not scattered by chance here.
            const Vector3 p = creatures::ScatterPointMod13(StrikePoint(boss), static_cast<std::uint32_t>(boss.id),
                                                           static_cast<std::int32_t>(j));
            Sound(look, p, audio::kSoundLightningZap, 1.0f, 0.9f, 90.0f);
            Emit(look, p + kLookUp * 0.3f, kLookUp * 4.0f, {0.4f, 0.1f, 0.4f}, 3.0f, 0.5f, 0.12f, 4.0f,
                 blocks::kBubbleCoralPlaced, 14);
        }
        // One thunder for the pair, from the crown, while each bolt has its own zap where it
        // lands.
        Sound(look, crown, audio::kSoundThunder, 0.8f, 1.2f, 120.0f);
    }
}

}  // namespace

void PresentKarybdis(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    if (NoteStylePresence(effects, kSkyEngageReaches).firstEngaged)
        Sound(look, look.position + kLookUp * (look.height * look.scale), audio::kSoundSpellCharge, 1.0f, 0.5f, 70.0f);
    AlwaysAround(look);
    switch (look.attack) {
    case kNeckLash: NeckLashLook(look); break;
    case kGulpSpit: GulpSpitLook(look); break;
    case kMaelstrom: MaelstromLook(look); break;
    case kCrownBolts: CrownBoltsLook(look); break;
    default: break;
    }
}

}  // namespace game
