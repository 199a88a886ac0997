// The live preview of a held furniture item and its placement with the use key.
#pragma once

#include <cstdint>

#include "session/play/hand/hand_world.h"

struct FurniturePreview;
struct GameSession;
struct PhysicsBody;
struct World;

namespace game {
struct FurniturePiece;
}

// The piece the held item would make at the aimed cell, facing the player turned by
// the preview's rotation, and whether it fits: inside the height range, clear of the
// body, on cells without collision that no other piece, ladder, rail, spikes, crop or
// flare holds.
void UpdateFurniturePreview(FurniturePreview& preview, const World& world, const HandAim& aim,
                            std::uint16_t heldItem, const PhysicsBody& body);

// The use key with the held furniture item: places the previewed piece when it fits,
// else the hint "No cabe ahí".
void PlaceHeldFurniture(GameSession& session);

// While a travel menhir is held, its placing opens the naming: the keys pressed after the
// place key in the same batch of events wait for the next frame, where the naming holds them
// (their letters are its name's), instead of acting before the piece is placed.
void HoldBackKeysTypedAfterPlacingAMenhir(GameSession& session);
