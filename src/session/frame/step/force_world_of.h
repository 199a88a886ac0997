// The frame's side of the environment forces: the records they touch gathered from the
// whole session, and the two steps that first ask the bosses and structures about the body.
#pragma once

#include "session/play/forces/environment_forces.h"

struct GameSession;

ForceWorld ForceWorldOf(GameSession& session);

// On foot, just before the body moves: the clocks of the nest and the structures run, the
// boss zones and the colossal structures are asked about the body and their answers act.
void ApplyForcesBeforeMove(GameSession& session);

// On foot, just after the body moved: a holding boss keeps the body at its anchor until
// the hold runs out, the anchor goes or the player dies.
void ApplyBossHold(GameSession& session);
