#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "world/block_edit_types.h"
#include "world/column_source.h"
#include "world/column_streaming.h"
#include "world/placed_furniture.h"

// What the world keeps about single blocks besides their ids: the placed furniture
// pieces and crop records, the boxes blasts break nothing in, and the seams to the
// session's container store and item names. What block changes took away travels with
// the edits (`BlockEditList`).
struct WorldMarks {
    PieceStore pieceStore;
    CropRecords cropRecords;

    std::uint8_t suppressPieceHandling = 0;  // set while a piece rewrites its own cells
    // Furniture items bodies walk through; the session fills it from the furniture definitions.
    std::vector<std::uint16_t> passableFurnitureItems;
    std::vector<BlockBox> protectedBoxes;    // blasts break nothing here but cracked walls

    ContainerTaker takeContainer;  // the session's container store; none when empty
    // Furniture name to item id, 0xFFFF for an unknown name; pieces are placed only with one.
    std::function<std::uint16_t(std::string_view name)> furnitureLookup;
};

// Registers the furniture pieces the generator placed in a newly generated column (cx, cz)
// whose cells hold furniture, marked as generated, and marks the pieces already standing where
// it places them; nothing without a generator or a furniture lookup.
void PlaceColumnFurniture(WorldMarks& marks, ColumnSource* generator, std::int32_t cx, std::int32_t cz,
                          const ColumnSections& sections);
// Marks the loaded pieces that stand where the generator places them as generated: a furniture
// file from before the mark has none, and a player's changes are told from its own.
void MarkGeneratedPieces(WorldMarks& marks, ColumnSource* generator);
