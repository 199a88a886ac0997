// What the crosshair rests on for the use key: an open door the view ray crosses, else
// the hit block within reach when it is a chest or a placed piece.
#pragma once

#include <cstdint>
#include <string_view>

#include "session/state/input/hand_aim.h"
#include "world/placed_furniture.h"
#include "world/ray_pick.h"

namespace game {
struct FurnitureCatalog;
struct FurniturePiece;
}  // namespace game

enum class LookKind : std::uint8_t {
    kNone,
    kOpenDoor,
    kChest,
    kPiece,
};

struct LookTarget {
    LookKind kind = LookKind::kNone;
    BlockRayHit hit;  // the view ray's hit (plants stop it); hit.hit false on a miss
    bool inReach = false;  // the hit point lies within the block reach of the eye
    float along = 0.0f;    // from the ray's origin to the open door or the hit point
    const PlacedFurniture* piece = nullptr;       // the door or the hit piece
    const game::FurniturePiece* definition = nullptr;  // its definition; null when unknown
};

LookTarget FindLookTarget(const World& world, const game::FurnitureCatalog* catalog, const HandAim& aim);

// The verb shown after the use key's name; empty for a target with no use.
std::string_view UseVerbOf(const LookTarget& target);
