// What the bell, blood caster, trident and dwarf king styles share: their reaches of
// engagement, the moment test their timed notes and shots use, and the joined client's own
// measure of the fan its rays and waves run along.
#pragma once

#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/style_presence.h"

namespace game {

// Engaged with the local player within 14 blocks; heard awakening again beyond 24.
inline constexpr EngageReaches kBeatStyleReaches{14.0f, 24.0f};

// Fixes the rest point on the ground the first time, then notes the engagement.
StylePresence NoteBeatStylePresence(const CreatureEffects& effects);

// True in the one pass whose attack clock crosses the moment (seconds into the step).
bool MomentCrossed(const AttackLookFrame& look, float moment);

// A joined client runs no boss script, so on the first pass of the golden rays' or seismic
// waves' step 1 it measures the fan's free distances itself, as the host's script did.
void RefreshFanClearanceOnClient(const CreatureEffects& effects);

}  // namespace game
