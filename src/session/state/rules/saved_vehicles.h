#pragma once

#include <string>
#include <vector>

#include "saves/boats_file.h"

// The vehicles a world saved, checked against the vehicle definitions of this session's
// data folder: known ones stand again where they were left; one whose definition went with
// its content pack is kept aside, unchanged, so the world save writes it back and it returns
// when the pack does.

inline constexpr float kWaitingCartSeconds = 0.5f;  // how often the waiting carts look for their rails

struct SavedVehicleLists {
    std::vector<BoatRecord> orphans;  // written back unchanged by the world save
    // Carts wait until their column is loaded; one that then finds no rail is kept aside,
    // written back with the world and tried again next session.
    std::vector<BoatRecord> waitingCarts;
    std::vector<BoatRecord> unrailedCarts;
    float waitingCartTimer = kWaitingCartSeconds;
};
