// How riders fit into each vehicle (cabin, seat poses, slow-down by weight), from
// world/vehicle_fit.json. The vehicles themselves are defined elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

struct VehicleFit {
    bool enclosed = false;
    float cabinWidth = 0.0f;
    float cabinHeight = 0.0f;
    // One per entry of "poses": 0 for "stand" or an entry that is not a text, 1 for any other pose.
    std::vector<std::uint8_t> seatPoses;
    float slowPerSize = 0.0f;
};

// Keyed by vehicle id; a later entry with the same id replaces the earlier one.
using VehicleFitMap = std::unordered_map<std::string, VehicleFit>;

// Reads world/vehicle_fit.json under `dataFolder` into `fits`, which it empties first;
// nothing when the folder is empty or the file cannot be read. No value is range-tested.
void LoadVehicleFit(const std::string& dataFolder, VehicleFitMap& fits, std::vector<std::string>& problems);

}  // namespace game
