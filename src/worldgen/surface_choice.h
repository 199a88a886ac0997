#pragma once

#include "world/block_ids.h"

// The top and filler block of one block column and its special surface treatments.
struct SurfaceChoice {
    BlockId topBlock = 0;
    BlockId fillerBlock = 0;
    bool voidColumn = false;
    bool canyonBands = false;
    bool volcanicCrust = false;
    bool glacierCrust = false;
    bool stormRock = false;
    bool voidRock = false;
    bool biomeCore = false;
    float canyonPhase = 0.0f;
};
