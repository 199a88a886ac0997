// A vehicle item in the hand set down with the use key: a minecart on the aimed rail, a boat
// on the water surface the view points at. Touches the vehicles, the shared boats' table, the
// selected slot and the messages.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/play/use/vehicle_boarding.h"
#include "session/state/input/hand_aim.h"

namespace game {
struct ItemDefinition;
}

inline constexpr float kBoatPlaceReach = 6.5f;    // blocks from the eye to the water spot
inline constexpr float kBoatMarchStep = 0.2f;     // blocks between the points tried along the view
inline constexpr int kBoatWaterClimb = 8;         // cells of water climbed to find the surface
inline constexpr float kBoatSurfaceSink = 0.16f;  // the spot lies this far below the surface cell's top

struct SettingDownWorld {
    VehicleSystem& vehicles;
    OtherPlayersState& others;
    LanSession& lan;          // where a new vehicle's state goes; no role: nobody
    std::uint8_t tag = 0;     // the session's network tag, in the new vehicle's id
    const World& world;
    game::Inventory& inventory;
    bool freeCrafting = false;  // creative mode keeps the item
    HudMessageList& messages;
};

// Where a boat would float on the water the view points at; found false when the march
// meets land first or finds no water with open air above it.
struct BoatSpot {
    bool found = false;
    Vector3 position;
};
BoatSpot FindBoatSpot(const World& world, const HandAim& aim);

// The held vehicle item with the use key; true when it took the press (every vehicle item
// does, refused or not). `heading` is the camera's yaw.
bool SetVehicleDown(SettingDownWorld& world, const game::ItemDefinition& held, const HandAim& aim, float heading,
                    const BoardingKeys& keys);
