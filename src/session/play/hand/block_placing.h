// Placing the held item's block into the cell before the aimed face, or into the
// cell of a small plant the look hits.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/state/input/hand_state.h"
#include "session/play/hand/hand_world.h"

struct PhysicsBody;

namespace game {
struct Inventory;
}

// What a block or a piece set down gives: a small burst of its colour and the place sound.
inline constexpr int kPlaceParticles = 4;
inline constexpr float kPlaceSoundVolume = 0.85f;

enum class PlacingResult : std::uint8_t {
    kNone,     // no press, nothing to place, a miss, too far, in the player, empty slot
    kRefused,  // refused with a hint
    kPlaced,
};

// The cell a forge's second half takes for a player at `player`.
Vector3i ForgeSecondCell(const Vector3i& first, const Vector3& player);

// Whether the cell [x, x+1) x [y, y+1) x [z, z+1) meets the body's box.
bool CellOverlapsBody(const Vector3i& cell, const PhysicsBody& body);

// One press of the place binding with `item` (the held definition; null for none).
PlacingResult PlaceHeldBlock(HandWorld& world, SessionHand& hand, const HandAim& aim,
                             const game::ItemDefinition* item, const PhysicsBody& body, game::Inventory& inventory);
