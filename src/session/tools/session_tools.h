#pragma once

#include "session/fishing/fishing_state.h"
#include "session/hud/block_display_names.h"
#include "session/tools/eating.h"

// The hand's tool uses in the gameplay section: the use key's edge and the fishing line.
struct SessionTools {
    bool useHeldBefore = false;
    bool fishingSeeded = false;
    FishingState fishing;
    EatingState eating;
    AimedBlockNames blockNames;  // the aimed block's name box, and the tables it reads
};
