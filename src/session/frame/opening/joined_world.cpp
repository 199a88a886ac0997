/*
 * Decodes the host's snapshot and moves its parts into the new world. Everything is first read
 * into a separate ReceivedWorld, so a snapshot that fails adds a problem and leaves the world as
 * it was. Furniture passes through the side files' store before its pieces are placed in the
 * World.
 */
#include "session/frame/opening/joined_world.h"

#include <utility>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "saves/world_snapshot.h"
#include "session/frame/opening/old_villages_file.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

namespace {

// The host's pieces stand in the World, as a world's own furniture.json does; its chests
// stay with the side files.
void PlaceHostPieces(FurnitureStore& store, World& world)
{
    for (const auto& [origin, piece] : store.pieces.pieces) {
        PlacedFurniture placed = piece;
        // A piece counts as open if its origin is in the store's open list; otherwise it keeps its
        // own value.
        placed.open = store.pieces.openPieces.count(origin) != 0 ? 1 : piece.open;
        world.marks.pieceStore.Place(placed);
    }
    // Emptied only after the loop has copied each piece, so that the World alone holds them.
    store.pieces = PieceStore{};
}

}  // namespace

void ApplyHostWorld(const SideFileBooks& books, std::span<const std::uint8_t> snapshot, SessionWorld& world,
                    std::vector<std::string>& problems)
{
    FurnitureFootprint footprint;
    if (books.furniture != nullptr) {
        const game::FurnitureCatalog* catalog = books.furniture;
        footprint = [catalog](std::uint16_t item, PlacedFurniture& piece) {
            return game::CopyFurnitureFootprint(*catalog, item, piece);
        };
    }
    const game::CropBook* farming = books.farming;
    // Without a crop book, every name gives -1.
    const CropIndexLookup cropIndexOf = [farming](std::string_view id) -> std::int32_t {
        return farming != nullptr ? game::CropIndexOf(*farming, id) : -1;
    };
    ReceivedWorld received;
    std::string error;
    if (!ApplyWorldSnapshot(snapshot, books.items, footprint, cropIndexOf, received, problems, error)) {
        problems.push_back("Red: " + error + "; se entra sin lo construido");
        return;
    }
    World& blocks = *world.world;
    blocks.blocks.editLists = std::move(received.editLists);
    world.sideFiles.furniture = std::move(received.furnitureStore);
    PlaceHostPieces(world.sideFiles.furniture, blocks);
    blocks.marks.cropRecords = std::move(received.cropMap);
    world.oldCellKeys = std::move(received.oldWorldKeys);
    // The colossal passes look keys up by binary search, which needs a sorted list.
    SortUniqueKeys(world.oldCellKeys);
    std::vector<std::uint64_t> installed = world.oldCellKeys;
    blocks.SetLegacyKeys(installed);
    // Starting from zero makes the host's hour an absolute time. The host's days are added, not
    // assigned, to keep any day that Advance has counted.
    world.clock.hour = 0.0f;
    world.clock.day = 0;
    world.clock.Advance(received.clockHour);
    world.clock.day += received.clockDay;
}
