#pragma once

#include <string>
#include <vector>

#include "saves/boats_file.h"

// The vehicles a world saved, checked against the vehicle definitions of this session's
// data folder: known ones stand again where they were left; one whose definition went with
// its content pack is kept aside, unchanged, so the world save writes it back and it returns
// when the pack does.

struct VehicleSystem;
struct World;

struct SavedVehicleLists {
    std::vector<BoatRecord> orphans;  // written back unchanged by the world save
};

SavedVehicleLists RestoreSavedVehicles(VehicleSystem& vehicles, const std::vector<BoatRecord>& saved,
                                       const World* world, std::vector<std::string>& problems);
