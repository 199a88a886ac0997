#pragma once

#include <cstdint>
#include <string>

// What the opening learnt of the world's files and what may be written over.
struct WorldOpeningState {
    int worldLoadResult = 0;  // 0 no world.json (a new world, or not read), 1 read, 2 damaged
    bool newerWorld = false;  // a side file came from a newer program: nothing is written
    bool saveFurniture = true;
    bool saveCrops = true;
    bool saveBoats = true;
    bool saveOldVillages = true;  // false while an unreadable aldeas_viejas.bin could not be moved aside
    bool classicSurface = false;
    // Why a world of the session's own folder is not written; empty while it may be. A save
    // of such a world fails with it, so no save is reported that did not happen.
    std::string unsavedReason;
};
