// The saved carts of a world come back once their column is loaded: each is put on its rail,
// or, with no rail there, kept aside so the world save writes it back for the next session.
#pragma once

struct SavedVehicleLists;
struct VehicleSystem;
struct World;

// Every 0.5 s while carts wait.
void PlaceWaitingCarts(VehicleSystem& vehicles, SavedVehicleLists& lists, const World& world, float frameSeconds);
