// How the void architect looks and sounds near the local player: the dust its robe drags while
// it walks, the Genesis sword's blade of light, the blueprint's walls and the sword falling in
// them, the void weave's swings and the four waves of its divine fury.
#include <array>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/step_sound_cues.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kAwaken;
using boss_moves::kGenesisSword;
using boss_moves::kBlueprint;
using boss_moves::kVoidWeave;
using boss_moves::kDivineFury;

constexpr float kWalkingSpeed = 0.5f;
constexpr float kRobeDustPerSecond = 10.0f;
constexpr std::int32_t kBladeBursts = 12;
// The fury's four waves, a quarter turn apart from the facing, one colour each.
constexpr std::array<BlockId, 4> kFuryColours{blocks::kLimestoneBricksSlab, blocks::kCoralPinkPlaced,
                                              blocks::kBubbleCoralPlaced, blocks::kSpireCrystalCyanPlaced};

constexpr std::array kCues{
    StepSoundCue{kAwaken, 1, 1, audio::kSoundSpellCharge, 1.0f, 0.4f, 120.0f},
    StepSoundCue{kAwaken, 3, 3, audio::kSoundMeleeSwing, 1.0f, 0.5f, 80.0f},
    StepSoundCue{kGenesisSword, 0, 0, audio::kSoundSpellCharge, 0.9f, 0.7f, 90.0f},
    StepSoundCue{kGenesisSword, 1, 1, audio::kSoundMeleeSwing, 1.0f, 0.4f, 100.0f, CueAt::kPosition, true},
    StepSoundCue{kGenesisSword, 1, 1, audio::kSoundSpellCast, 1.0f, 0.6f, 100.0f, CueAt::kStrikePoint},
    StepSoundCue{kBlueprint, 0, 0, audio::kSoundSpellCharge, 0.9f, 1.1f, 90.0f},
    StepSoundCue{kBlueprint, 1, 1, audio::kSoundGhostWail, 1.0f, 0.4f, 100.0f, CueAt::kStrikePoint},
    StepSoundCue{kBlueprint, 2, 2, audio::kSoundThunder, 1.0f, 1.0f, 120.0f, CueAt::kStrikePoint},
    StepSoundCue{kVoidWeave, 0, 0, audio::kSoundGhostWail, 1.0f, 0.5f, 120.0f},
    StepSoundCue{kVoidWeave, 2, 7, audio::kSoundMeleeSwing, 0.8f, 0.8f, 80.0f},
    StepSoundCue{kDivineFury, 0, 0, audio::kSoundSpellCharge, 1.0f, 0.5f, 120.0f},
    StepSoundCue{kDivineFury, 1, 1, audio::kSoundMeleeSwing, 1.0f, 0.4f, 100.0f},
    StepSoundCue{kDivineFury, 2, 2, audio::kSoundExplosion, 1.0f, 0.5f, 140.0f},
    StepSoundCue{kDivineFury, 2, 2, audio::kSoundThunder, 0.8f, 0.8f, 140.0f},
};

// The hem of the robe, to its side and a little ahead, drags a thread of dust.
void RobeDust(const AttackLookFrame& look)
{
    if (HorizontalSpeed(look.boss) <= kWalkingSpeed || !ChanceThisPass(look, kRobeDustPerSecond)) return;
    const float sc = look.scale;
    const Vector3 hem = look.position + look.side * (7.5f * sc) + look.forward * (2.0f * sc) + kLookUp * 0.2f;
    Emit(look, hem, kLookUp * 0.5f, {0.1f, 0.05f, 0.1f}, 0.3f, 0.8f, 0.1f, 0.0f, blocks::kStoneSlab, 1);
}

// Light along the blade, from the architect to where the sword struck.
void GenesisBlade(const AttackLookFrame& look)
{
    if (!NewStepIs(look, 1) || !StrikePointSet(look.boss)) return;
    const Vector3 blade = StrikePoint(look.boss) - look.position;
    for (std::int32_t k = 0; k < kBladeBursts; ++k) {
        const float along = static_cast<float>(k) / static_cast<float>(kBladeBursts - 1);
        Emit(look, look.position + blade * along + kLookUp, kLookUp * 2.0f, {0.2f, 0.6f, 0.2f}, 1.0f, 0.6f, 0.12f,
             0.0f, blocks::kStoneSlab, 2);
    }
}

void BlueprintSword(const AttackLookFrame& look)
{
    if (!NewStepIs(look, 2) || !StrikePointSet(look.boss)) return;
    Emit(look, StrikePoint(look.boss) + kLookUp * 0.5f, kLookUp * 4.0f, {1.0f, 0.2f, 1.0f}, 3.0f, 0.6f, 0.14f, 4.0f,
         blocks::kCobblestoneSlab, 24);
}

void FuryWaves(const AttackLookFrame& look)
{
    if (!NewStepIs(look, 2)) return;
    const float yaw = look.boss.Yaw();
    for (std::size_t k = 0; k < kFuryColours.size(); ++k) {
        const Vector3 way = creatures::QuarterTurnDirection(yaw, static_cast<std::int32_t>(k));
        Emit(look, look.position + way * 2.0f + kLookUp * 0.5f, way * 6.0f + kLookUp * 2.0f, 0.3f, 1.0f, 0.6f, 0.14f,
             4.0f, kFuryColours[k], 12);
    }
    AddShakeSource(look.effects.context.creatures, look.position, 1.2f, 40.0f);
}

}  // namespace

void PresentDemiurgo(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    RobeDust(look);
    PlayStepSoundCues(look, kCues);
    switch (look.attack) {
    case kGenesisSword: GenesisBlade(look); break;
    case kBlueprint: BlueprintSword(look); break;
    case kDivineFury: FuryWaves(look); break;
    default: break;
    }
}

}  // namespace game
