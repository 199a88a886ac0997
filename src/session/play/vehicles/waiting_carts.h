// The saved carts of a world come back once their column is loaded: each is put on its rail,
// or, with no rail there, kept aside so the world save writes it back for the next session.
#pragma once

#include "session/play/rules/world_height_containers.h"

struct SavedVehicleLists;
struct VehicleNetwork;
struct World;

// Every 0.5 s while carts wait; a placed cart gets its load back.
void PlaceWaitingCarts(const VehicleNetwork& network, game::ItemContainers& containers, SavedVehicleLists& lists,
                       const World& world, float frameSeconds);
