/*
 * Plays the cues that match the running attack and step, in a step's first pass alone, so a sound
 * isn't repeated while the step lasts.
 */
#include "bosses/effects/styles/step_sound_cues.h"

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"

namespace game {

namespace {

Vector3 CuePoint(const AttackLookFrame& look, CueAt at)
{
    switch (at) {
    case CueAt::kStrikePoint: return StrikePoint(look.boss);
    case CueAt::kWeakPoint: return WeakPointPosition(look.boss, look.species);
    case CueAt::kPosition: break;
    }
    return look.position;
}

}  // namespace

void PlayStepSoundCues(const AttackLookFrame& look, std::span<const StepSoundCue> cues)
{
    if (!look.newStep) return;
    const bool strikeSet = StrikePointSet(look.boss);
    for (const StepSoundCue& cue : cues) {
        if (cue.attack != look.attack || look.step < cue.firstStep || look.step > cue.lastStep) continue;
        // Checked before CuePoint runs, so an unset strike point is never used as the place of a
        // sound.
        if ((cue.needsStrikePoint || cue.at == CueAt::kStrikePoint) && !strikeSet) continue;
        Sound(look, CuePoint(look, cue.at), cue.sound, cue.volume, cue.pitch, cue.range);
    }
}

}  // namespace game
