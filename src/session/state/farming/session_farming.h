// The held item's work with the use key (hoe, seeds, flint, furniture), the food
// effect's end and the periodic crop growth.
#pragma once

#include <cstdint>

#include "world/block_ids.h"
#include "world/placed_furniture.h"

namespace game {
struct FurniturePiece;
}

// The live preview of the held furniture item.
struct FurniturePreview {
    const game::FurniturePiece* heldFurniture = nullptr;  // looked up every frame
    std::uint8_t furnitureRotation = 0;  // 0..3, added to the facing
    bool placementValid = false;
    PlacedFurniture placementPiece;
    std::uint8_t placementKind = 0;  // the definition's use kind
};

struct SessionFarming {
    FurniturePreview preview;
    float foodEffectSeconds = 0.0f;  // left of the last food's stat effect
    std::uint16_t foodEffectItem = 0xFFFF;
    float cropTickTimer = 0.0f;  // seconds to the next growth pass
    // The session's draw state (DrawSessionRandom) until the session record keeps one.
    std::uint32_t sessionRandom = 0;
};

// The small land plants: air's companions that a planting, a tilling or a placed piece
// replaces (flowers, tall grass, pebbles, mushrooms, dry grass, dead bush).
inline bool IsLandPlant(BlockId id) { return id != blocks::kAir && IsAirOrLandPlant(id); }
