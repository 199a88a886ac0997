// furniture.json of a world folder: the placed pieces, the contents of their
// containers, the looted positions, and the dormant entries whose item belongs to
// content that is not loaded: kept aside, written back on every save, and put back
// at the first load after their content returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/item_stack.h"
#include "core/hash.h"
#include "core/json_value.h"
#include "world/container_slots.h"
#include "saves/world_file_support.h"
#include "world/placed_furniture.h"

namespace game {
struct ItemRegistry;
}

inline constexpr const char* kFurnitureFileName = "furniture.json";
inline constexpr unsigned kFurnitureFormatVersion = 2;
// The source of the host's furniture in messages when a snapshot is applied.
inline constexpr const char* kHostFurnitureSource = "muebles del anfitrión";

// The world's placed furniture with the containers and looted positions, all by BlockPosKey.
struct FurnitureStore {
    PieceStore pieces;
    ContainerMap<game::ItemStack> containers;
    std::unordered_set<BlockPosKey, Fnv1aKeyHash> looted;
};

// Places a piece over its cells; false and no change when the origin or a cell is taken.
bool AddPlacedFurniture(FurnitureStore& store, const PlacedFurniture& piece);

// A piece or a container stack of content that is not loaded, as it was read.
struct DormantEntry {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    data::JsonValue entry;
    bool isFurniture = false;
};

// Writes the footprint (width, depth, height) of the piece an item makes and says
// whether the item is a furniture piece; the session binds CopyFurnitureFootprint to
// its catalog. Without one every piece stays dormant.
using FurnitureFootprint = std::function<bool(std::uint16_t item, PlacedFurniture& piece)>;

// Loads the world folder's furniture.json into `store` (0 no file, 1 loaded, 2 failed
// with the line in `error`, store untouched). A file that cannot be read or parsed is
// set aside under its ".damaged-" name with a line in `problems`; a newer one stays.
std::uint8_t LoadFurnitureFile(const std::string& worldFolder, const game::ItemRegistry& registry,
                               const FurnitureFootprint& footprint, FurnitureStore& store,
                               std::vector<std::string>& problems, std::string& error,
                               std::vector<DormantEntry>* dormant);

// Reads a furniture text; `source` begins the error line. 1 loaded, 2 failed.
// A joining player applies the world snapshot's furniture with it.
std::uint8_t LoadFurnitureJson(const std::string& text, const std::string& source,
                               const game::ItemRegistry& registry, const FurnitureFootprint& footprint,
                               FurnitureStore& store, std::vector<std::string>& problems, std::string& error,
                               std::vector<DormantEntry>* dormant);

// Writes furniture.json; nothing (true) for a world without furniture and without a file.
bool SaveFurnitureFile(const std::string& worldFolder, const FurnitureStore& store,
                       const game::ItemRegistry& registry, std::string& error,
                       const std::vector<DormantEntry>* dormant);

// The whole file's text.
// The world snapshot sent to a joining player packs its furniture with it.
std::string SaveFurnitureJson(const FurnitureStore& store, const game::ItemRegistry& registry,
                              const std::vector<DormantEntry>* dormant);

// The same with the pieces of another store: the World's, which holds them while a session
// runs; the containers and looted positions still come from `store`.
bool SaveFurnitureFile(const std::string& worldFolder, const PieceStore& pieces, const FurnitureStore& store,
                       const game::ItemRegistry& registry, std::string& error,
                       const std::vector<DormantEntry>* dormant);
std::string SaveFurnitureJson(const PieceStore& pieces, const FurnitureStore& store,
                              const game::ItemRegistry& registry, const std::vector<DormantEntry>* dormant);
