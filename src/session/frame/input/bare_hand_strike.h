// The empty hand's blow on the player or creature under the crosshair, with the player's
// conditional damage factor; the frame calls it before mining. Reaches the creatures through the hit rules and
// the other players through the network.
#pragma once

#include "session/play/hand/hand_world.h"

struct GameSession;

// The bare hand on a player or a creature: the ray's player within 6 blocks of the eye with
// no block or creature before him takes the hit as a player-versus-player hit; otherwise the
// ray's creature within 3 blocks of the eye, not behind a block other than a small plant, is
// struck with the player's damage through the hit rules. True when either was in reach,
// struck or not (the hand still recovering); no block is mined in that frame.
bool StrikeAimedTarget(GameSession& session, const HandAim& aim);
