// One vehicle of the data folder's vehicles/ files: boats, carts, the balloon and the
// road carriage. Read once per session; instances refer to a definition by index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"

namespace data {
struct JsonValue;
}
class IRenderDevice;
struct ModelLibrary;
struct VehicleSystem;
struct VoxelModel;

// Drive kinds of a boat.
inline constexpr std::uint8_t kDriveOars = 0;
inline constexpr std::uint8_t kDrivePaddle = 1;
inline constexpr std::uint8_t kDriveSail = 2;
inline constexpr std::uint8_t kDriveSteam = 3;

inline constexpr std::uint16_t kNoVehicleModel = 0xFFFF;
inline constexpr int kCargoHeapLevels = 4;
inline constexpr char kMinecartBoxModel[] = "vehicles/minecart_box";

// One model of a vehicle. Some names have meanings for the physics and the drawing
// ("hull", "box", "gondola", "body", "oar_l", "oar_r", "paddle", "paddle_wheel",
// "propeller", "drill", "rudder", names beginning with "wheel" or "sail").
struct VehiclePart {
    std::string name;
    std::uint16_t model = kNoVehicleModel;
    Vector3 pivot;  // voxels: the point the part's animation turns about
    Vector3 at;     // voxels: where the pivot sits in the vehicle
    char spin = 0;  // one character, 0 when absent
};

struct VehicleDefinition {
    std::string id;
    std::string name;
    bool isCart = false;
    bool isAirship = false;
    bool isCarriage = false;  // none of the three: a boat
    std::string teamAnimal;
    std::string teamDriver;
    std::string teamGuard;
    float teamScale = 1.0f;
    std::vector<Vector3> teamAt;  // at most 2 draught animals
    Vector3 driverSeat;
    Vector3 guardSeat;
    float wheelHalfLength = 1.2f;
    float wheelHalfWidth = 1.1f;
    float wheelRadius = 0.7f;
    bool hasCargo = false;
    bool hasDrill = false;
    float voxelSize = 0.1f;  // blocks per model voxel
    std::vector<VehiclePart> parts;
    std::vector<Vector3> seats;  // blocks, vehicle space
    std::vector<bool> seatStands;
    std::vector<Vector3> petSeats;
    float waterline = 0.25f;
    float halfWidth = 0.7f;
    float halfLength = 1.6f;
    float height = 0.8f;
    std::uint8_t drive = kDriveOars;
    float speed = 12.0f;
    float reverse = 4.0f;
    float turn = 1.8f;
    float accel = 2.0f;

    bool IsBoat() const { return !isCart && !isAirship && !isCarriage; }
};

// Reads every vehicles/*.json of the data folder into the set's definitions (in file
// order), builds the mine-cart box and the four cargo heaps, and uploads new models when a
// device is given. Problems of malformed files and models go to `problems`.
void LoadVehicles(VehicleSystem& vehicles, const std::string& dataFolder, ModelLibrary& library,
                  IRenderDevice* device, std::vector<std::string>& problems);

// Reads one definition file's text; false (with a problem line when the file is malformed)
// when it gives no definition. `label` is "vehicles/" and the file name.
bool ReadVehicleDefinition(const std::string& label, const std::string& text, ModelLibrary& library,
                           VehicleDefinition& out, std::vector<std::string>& problems);

// An array of at least three elements gives its first three (a non-number counts as 0);
// anything else, or none, gives the fallback.
Vector3 ReadVec3OrDefault(const data::JsonValue* value, const Vector3& fallback);

// A heap of goods 12 x 15 x 18 voxels whose height follows `fill` (0.25 to 1).
VoxelModel BuildCargoHeapModel(float fill);
