// The use of a door: it touches the piece in the world and tells the peers.
#pragma once

struct PlacedFurniture;
struct UseWorld;

// Opens a closed door or closes an open one; false when refused (a body stands in
// it) or when the world could not change the piece.
bool UseDoor(UseWorld& world, const PlacedFurniture& door);
