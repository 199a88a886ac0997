// How the golem of origin looks and sounds near the local player: its heavy steps, its
// awakening, the fists falling (with the later blows of the same attack), the slabs it remakes
// itself from, the colour of each element and the Alpha Stone's pulse.
#include <algorithm>
#include <array>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/step_sound_cues.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kAwaken;
using boss_moves::kOriginFists;
using boss_moves::kRemake;
using boss_moves::kElementShift;
using boss_moves::kAlphaStone;

constexpr float kWalkingSpeed = 0.4f;
constexpr float kFootstepSeconds = 1.1f;
constexpr float kBlowGapSeconds = 0.3f;  // the shortest wait between two blows of the fists
constexpr std::uint32_t kMostBlows = 3;
constexpr float kSlabGapSeconds = 0.1f;
// With the 0.1 s gap, eight slabs land between 0 and 0.7 s into the step.
constexpr std::uint32_t kMostSlabs = 8;

// obsidian, fire ruby, glacial sapphire: elements 1, 2 and 3.
constexpr std::array<BlockId, 3> kElementColours{blocks::kObsidian, blocks::kFireRuby, blocks::kGlacialSapphire};

// The two numbers after the attack are the first and last step a row covers, so the one element
// shift row, 1 to 3, serves all three elements.
constexpr std::array kCues{
    StepSoundCue{kAwaken, 1, 1, audio::kSoundGolemClank, 1.0f, 0.4f, 120.0f},
    StepSoundCue{kAwaken, 3, 3, audio::kSoundOgreRoar, 1.0f, 0.35f, 160.0f},
    StepSoundCue{kOriginFists, 0, 0, audio::kSoundGolemClank, 0.8f, 0.5f, 100.0f},
    StepSoundCue{kOriginFists, 1, 1, audio::kSoundOgreSmash, 1.0f, 0.3f, 160.0f, CueAt::kStrikePoint},
    StepSoundCue{kOriginFists, 1, 1, audio::kSoundExplosion, 0.8f, 0.4f, 140.0f, CueAt::kStrikePoint},
    StepSoundCue{kRemake, 1, 1, audio::kSoundBlockBreak, 1.0f, 0.4f, 120.0f},
    StepSoundCue{kRemake, 2, 2, audio::kSoundSpellCast, 1.0f, 0.4f, 100.0f, CueAt::kWeakPoint},
    StepSoundCue{kElementShift, 1, 3, audio::kSoundSpellCast, 1.0f, 0.5f, 100.0f},
    StepSoundCue{kAlphaStone, 0, 0, audio::kSoundOgreStep, 1.0f, 0.3f, 120.0f, CueAt::kWeakPoint},
    StepSoundCue{kAlphaStone, 1, 1, audio::kSoundExplosion, 0.5f, 0.6f, 100.0f},
};

// The moment t of the step came in this pass.
bool Crossed(const AttackLookFrame& look, float t)
{
    const float elapsed = look.boss.attackElapsed;
    // The window leaves out its start and includes its end, so back-to-back passes do not both
    // claim a moment. With dt 0.05 and 0.32 s elapsed it spans 0.27 to 0.32 and catches 0.3; the
    // next pass starts after 0.32.
    return t <= elapsed && t > elapsed - look.dt;
}

void Footsteps(const AttackLookFrame& look)
{
    if (HorizontalSpeed(look.boss) <= kWalkingSpeed) return;
    // Reached only while walking, so the timer stands still with the golem and goes on from where
    // it was.
    if (!Fires(look.boss.boss.styleMarks.origin.stepSoundTimer, look.dt, kFootstepSeconds)) return;
    const float sc = look.scale;
    Sound(look, look.position, audio::kSoundOgreStep, 1.0f, 0.3f, 80.0f);
    Emit(look, look.position + kLookUp * 0.2f, kLookUp * 2.0f, {3.0f * sc, 0.1f, 3.0f * sc}, 1.0f, 1.4f, 0.14f, 3.0f,
         DustUnder(look, look.position), 16);
    AddShakeSource(look.effects.context.creatures, look.position, 0.5f, 30.0f);
}

void Awakening(const AttackLookFrame& look)
{
    if (!NewStepIs(look, 1)) return;
    const float sc = look.scale;
    Emit(look, look.position + kLookUp, kLookUp * 8.0f, {4.0f * sc, 0.5f, 4.0f * sc}, 3.0f, 1.2f, 0.25f, 6.0f,
         blocks::kAdamantite, 30);
}

void FistsFall(const AttackLookFrame& look)
{
    // Without a strike point there is nowhere to put the dust, so the whole show, later blows
    // included, is skipped.
    if (look.step != 1 || !StrikePointSet(look.boss)) return;
    const Vector3& point = StrikePoint(look.boss);
    if (look.newStep) {
        Emit(look, point + kLookUp * 0.5f, kLookUp * 6.0f, {4.0f, 0.4f, 4.0f}, 4.0f, 1.2f, 0.2f, 10.0f,
             DustUnder(look, point + kLookUp), 40);
        AddShakeSource(look.effects.context.creatures, point, 2.0f, 50.0f);
    }
    if (look.entry == nullptr) return;
    // A count of 0 is treated as 1 and a count of 5 as 3, which keeps the loop below short.
    const std::uint32_t blows = std::clamp(look.entry->count, 1u, kMostBlows);
    const float gap = std::max(kBlowGapSeconds, look.entry->delay);
    // Starts at 1 because the first blow is the burst above, with its sounds in kCues. A count of
    // 3 and a delay of 0.5 give blows at 0.5 and 1.0 s, heard only if step 1 lasts that long.
    for (std::uint32_t k = 1; k < blows; ++k) {
        if (Crossed(look, static_cast<float>(k) * gap))
            Sound(look, point, audio::kSoundOgreSmash, 0.6f, 0.45f, 90.0f);
    }
}

void Remake(const AttackLookFrame& look)
{
    // Not limited to the step's first pass: the shake source is added anew on every pass, which
    // keeps the ground trembling through step 0.
    if (look.step == 0) AddShakeSource(look.effects.context.creatures, look.position, 0.6f, 30.0f);
    if (look.step != 1 || look.entry == nullptr || !StrikePointSet(look.boss)) return;
    const std::uint32_t slabs = std::clamp(look.entry->count, 1u, kMostSlabs);
    const auto id = static_cast<std::uint32_t>(look.boss.id);
    for (std::uint32_t i = 0; i < slabs; ++i) {
        // Slab i is due i * 0.1 s into the step. A long pass can cross several moments, so the
        // loop goes on after a hit instead of stopping.
        if (!Crossed(look, static_cast<float>(i) * kSlabGapSeconds)) continue;
        // The place comes from the strike point, the boss's id, the radius and the slab's index,
        // with no random draw of this code's own.
        const Vector3 slab =
            creatures::ScatterPointOctant(StrikePoint(look.boss), id, look.entry->radius, static_cast<std::int32_t>(i));
        Emit(look, slab + kLookUp * 0.5f, kLookUp * 8.0f, {1.0f, 0.3f, 1.0f}, 2.0f, 1.0f, 0.2f, 10.0f,
             DustUnder(look, slab + kLookUp), 12);
    }
}

void ElementGlow(const AttackLookFrame& look)
{
    // The range check guards the array below: step 0 would wrap to a huge index, and a step above
    // 3 would read past the last colour.
    if (!look.newStep || look.step < 1 || look.step > kElementColours.size()) return;
    const float sc = look.scale;
    Emit(look, look.position + kLookUp * (20.0f * sc), Vector3{}, {5.0f * sc, 12.0f * sc, 5.0f * sc}, 2.0f, 1.0f, 0.3f,
         0.0f, kElementColours[look.step - 1u], 40);
}

void AlphaStonePulse(const AttackLookFrame& look)
{
    // A single burst at the weak point; the deeper sounds of steps 0 and 1 come from kCues.
    if (!NewStepIs(look, 1)) return;
    Emit(look, WeakPointPosition(look.boss, look.species), Vector3{}, {1.0f, 1.0f, 1.0f}, 6.0f, 0.6f, 0.2f, 0.0f,
         blocks::kStoneSlab, 20);
}

}  // namespace

void PresentGolemOrigen(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    // Outside the switch, so a golem that walks during an attack still raises dust and shakes the
    // ground.
    Footsteps(look);
    // Sounds tied to a step come from the table, while the functions below add the particles, the
    // shakes and the blows timed inside a step.
    PlayStepSoundCues(look, kCues);
    switch (look.attack) {
    case kAwaken: Awakening(look); break;
    case kOriginFists: FistsFall(look); break;
    case kRemake: Remake(look); break;
    case kElementShift: ElementGlow(look); break;
    case kAlphaStone: AlphaStonePulse(look); break;
    default: break;
    }
}

}  // namespace game
