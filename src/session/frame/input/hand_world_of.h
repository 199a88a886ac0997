// The frame's side of the hand's rules: the records a dig, a placing or a harvest may read
// and change, gathered from the whole session for one use.
#pragma once

#include "session/play/hand/hand_world.h"

struct GameSession;

// The hand's world of this session: its blocks, rules, drops and messages.
HandWorld WorldOfHand(GameSession& session);
