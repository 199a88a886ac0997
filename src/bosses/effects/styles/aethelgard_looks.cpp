// How the six-winged boss looks and sounds near the local player: its awakening roar and
// light, the motes its wings shed in flight, and each attack's gathering light, thunder,
// supernova flash, wing beats and the ground crumbling outside the safe circle.
#include <algorithm>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kEtherBreath;
using boss_moves::kSupernova;
using boss_moves::kSixWings;
using boss_moves::kDimensionalCollapse;

// The 10 blocks between the reaches keep a player who wavers at the 20 block edge from setting off
// the roar again and again.
constexpr EngageReaches kCelestialReaches{20.0f, 30.0f};
constexpr float kFlyingSpeed = 1.0f;
constexpr std::int32_t kWingBeats = 6;

// Runs in every pass, whatever the attack. The awakening part depends on presence alone, the wing
// motes on speed alone, so both can show in one pass.
void ShowBody(const AttackLookFrame& look, const StylePresence& presence, const Vector3& heart)
{
    const float sc = look.scale;
    if (presence.firstEngaged) {
        Sound(look, look.position, audio::kSoundDragonRoar, 1.0f, 0.45f, 140.0f);
        Emit(look, heart, kLookUp * 2.0f, {2.0f, 1.0f, 2.0f}, 4.0f, 1.2f, 0.12f, 0.0f, blocks::kCoralPinkPlaced, 30);
    }
    // Speed is tested first, so a boss at 1.0 or slower never draws a chance for motes.
    if (HorizontalSpeed(look.boss) <= kFlyingSpeed || !ChanceThisPass(look, 12.0f)) return;
    // Above and behind the body, at a random place across the wingspan. All three offsets grow
    // with the scale: at scale 2 a mote starts 8 up, 10 back and up to 16 to either side.
    const Vector3 wing = look.position + kLookUp * (4.0f * sc) - look.forward * (5.0f * sc) +
                         look.side * (Random(look, -8.0f, 8.0f) * sc);
    Emit(look, wing, {}, 0.2f, 0.3f, 1.6f, 0.12f, 0.0f,
         RandomColour(look, 0.5f, blocks::kCoralPinkPlaced, blocks::kBambooPlaced), 2);
}

// Light gathering into the mouth, then the breath's thunder.
void ShowEtherBreath(const AttackLookFrame& look)
{
    const Vector3& mouth = look.mouth;
    if (NewStepIs(look, 0)) Sound(look, mouth, audio::kSoundSpellCharge, 1.0f, 0.5f, 100.0f);
    if (look.step == 0 && ChanceThisPass(look, 30.0f)) {
        const Vector3 mote = mouth + Vector3{Random(look, -3.0f, 3.0f), Random(look, -2.0f, 3.0f), Random(look, -3.0f, 3.0f)};
        // The velocity is twice the way left to the mouth, so motes from near and far close in at
        // the same pace: one 3 blocks off gets 6, one 1 block off gets 2.
        Emit(look, mote, (mouth - mote) * 2.0f, 0.05f, 0.1f, 0.5f, 0.12f, 0.0f, blocks::kCoralPinkPlaced, 1);
    }
    if (NewStepIs(look, 1)) {
        Sound(look, mouth, audio::kSoundThunder, 0.8f, 1.4f, 120.0f);
        Sound(look, mouth, audio::kSoundSpellCast, 1.0f, 0.4f, 100.0f);
    }
}

// Each step has its own one-time burst: the charge at step 0, the flash and shake from the heart
// at step 1, the three blasts on the ground at step 2.
void ShowSupernova(const AttackLookFrame& look, const Vector3& heart)
{
    if (NewStepIs(look, 0)) {
        Sound(look, heart, audio::kSoundSpellCharge, 1.0f, 0.35f, 140.0f);
        Sound(look, look.position, audio::kSoundBlockBreak, 1.0f, 1.4f, 80.0f);
    }
    if (NewStepIs(look, 1)) {
        Sound(look, heart, audio::kSoundExplosion, 1.0f, 0.4f, 200.0f);
        Sound(look, heart, audio::kSoundThunder, 1.0f, 0.6f, 200.0f);
        Emit(look, heart, {}, {1.0f, 1.0f, 1.0f}, 14.0f, 0.6f, 0.3f, 0.0f, blocks::kCobblestoneSlab, 60);
        AddShakeSource(look.effects.context.creatures, look.position, 1.2f, 60.0f);
    }
    // The blast points are not worked out here. AethelgardHazards stores them as step 0 begins,
    // and only with a strike point set, so this step relies on that earlier pass and on the same
    // condition.
    if (!NewStepIs(look, 2) || !StrikePointSet(look.boss)) return;
    for (const Vector3& blast : look.boss.boss.styleMarks.star.supernovaPoints) {
        Sound(look, blast, audio::kSoundBlockBreak, 0.9f, 1.2f, 60.0f);
        Emit(look, blast + kLookUp * 2.0f, kLookUp * 3.0f, {0.5f, 1.0f, 0.5f}, 3.0f, 1.0f, 0.18f, 10.0f,
             blocks::kAstralQuartz, 16);
    }
}

void ShowSixWings(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundDragonRoar, 0.9f, 0.6f, 120.0f);
    if (look.step != 1 || look.entry == nullptr) return;
    // Beat k is due k gaps into the step: a delay of 0.4 gives 0, 0.4, 0.8, 1.2, 1.6 and 2.0. The
    // floor of 0.3 keeps the beats apart when the entry's delay is zero or very short.
    const float gap = std::max(0.3f, look.entry->delay);
    const Vector3& strike = StrikePoint(look.boss);
    for (std::int32_t k = 0; k < kWingBeats; ++k) {
        // All six moments are tested in each pass, so no count of beats already played has to be
        // kept in the boss's record.
        if (!MomentMetThisPass(look.boss, static_cast<float>(k) * gap, look.dt)) continue;
        Sound(look, look.position, audio::kSoundOgreSmash, 0.7f, 0.8f, 90.0f);
        Emit(look, strike + kLookUp * 0.3f, kLookUp * 2.0f, {1.5f, 0.2f, 1.5f}, 3.0f, 0.7f, 0.12f, 4.0f,
             blocks::kCoralPinkPlaced, 14);
    }
}

// The ground crumbling into the rift beyond the safe circle.
void ShowDimensionalCollapse(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) {
        Sound(look, look.position + kLookUp * 20.0f, audio::kSoundThunder, 1.0f, 0.3f, 200.0f);
        Sound(look, look.position, audio::kSoundGhostWail, 1.0f, 0.3f, 160.0f);
    }
    if (look.step < 1 || look.step > 2 || !StrikePointSet(look.boss)) return;
    const Vector3& strike = StrikePoint(look.boss);
    // Comes before the entry test because the shake needs only the strike point, while the crumbs
    // below need the entry's radius and max.
    if (NewStepIs(look, 1)) AddShakeSource(look.effects.context.creatures, strike, 1.0f, 60.0f);
    if (look.entry == nullptr || !ChanceThisPass(look, 40.0f)) return;
    const float safe = look.entry->radius;
    const float a = Random(look, 0.0f, 2.0f * kPi);
    // Starts one block outside the safe circle so that no crumb suggests danger within it. The
    // inner max keeps the range at least a block wide: radius 10 with max 8 gives 11 to 12, not a
    // reversed range.
    const float r = Random(look, safe + 1.0f, std::max(safe + 2.0f, look.entry->max));
    const Vector3 crumb = strike + HeadingOffset(r, a, 0.2f);
    Emit(look, crumb, kLookUp * 6.0f, {0.3f, 0.1f, 0.3f}, 1.0f, 2.0f, 0.3f, -2.0f, DustUnder(look, crumb + kLookUp), 2);
}

}  // namespace

// NoteStylePresence changes the awakening mark, so it has to run once per pass: a second call
// would find the mark set and report no first engagement, and the roar would be lost. The heart is
// measured once here because both the body and the supernova use it.
void PresentAethelgard(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    const StylePresence presence = NoteStylePresence(effects, kCelestialReaches);
    const Vector3 heart = WeakPointPosition(look.boss, look.species);
    ShowBody(look, presence, heart);
    switch (look.attack) {
    case kEtherBreath: ShowEtherBreath(look); break;
    case kSupernova: ShowSupernova(look, heart); break;
    case kSixWings: ShowSixWings(look); break;
    case kDimensionalCollapse: ShowDimensionalCollapse(look); break;
    default: break;
    }
}

}  // namespace game
