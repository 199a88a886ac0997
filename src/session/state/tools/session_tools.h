#pragma once

#include "session/state/fishing/fishing_state.h"
#include "session/state/hud/block_display_names.h"
#include "session/state/tools/eating.h"

// The hand's tool uses in the gameplay section: the use key's edge and the fishing line.
struct SessionTools {
    bool useHeldBefore = false;
    bool fishingSeeded = false;
    FishingState fishing;
    EatingState eating;
    AimedBlockNames blockNames;  // the aimed block's name box, and the tables it reads
};
