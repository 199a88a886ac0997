#pragma once

struct GameSession;
struct PlacedFurniture;

// Opens a closed door or closes an open one; false when refused (a body stands in
// it) or when the world could not change the piece.
bool UseDoor(GameSession& session, const PlacedFurniture& door);
