// The item keys (rotate, drop), then the use key's chain, once per frame in the before section: talking to villagers,
// getting up, another player's stall, setting a vehicle down, using what the crosshair
// rests on, then the held item's links (hoe, seeds, flint, furniture). The first link
// that acts takes the press; block placing runs later and only when none did. Around
// it: the look-at verb, the furniture preview, sleeping, the food effect and crops.
#pragma once

#include <cstdint>

#include "session/frame/use/seats_and_beds.h"
#include "session/play/use/use_world.h"

struct GameSession;

struct UseChainInput {
    GetUpInput getUp;
    bool rotatePressed = false;  // the rotate binding was pressed this frame
    bool dropPressed = false;    // the drop_item binding was pressed this frame
    std::int64_t now = 0;        // the wall clock in whole seconds
};

// The use rooms' view of the whole session, for one frame.
UseWorld UseWorldOf(GameSession& session);

// The frame's chain with the keys read from the window (the use press is the hand's).
void RunUseChain(GameSession& session);
void RunUseChainWithInput(GameSession& session, const UseChainInput& input);
