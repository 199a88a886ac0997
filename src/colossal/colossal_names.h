// Where inside a colossal structure a point stands: the room name, the four sections as slot
// ranges and their names, and the blocks of the raiz mound; dispatched on the shape.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// The dunas floors, floor 1 first, heights relative to the dune's reference; the room names
// and the slow-fall zones read the same table.
struct DunasFloor {
    float height;
    const char* name;
};
inline constexpr std::array<DunasFloor, 4> kDunasFloors = {{{14.0f, "Piso 1 · Las Galerías de Muda"},
                                                           {-12.0f, "Piso 2 · El Cementerio de Caparazones"},
                                                           {-38.0f, "Piso 3 · La Veta de Vidrio"},
                                                           {-64.0f, "Piso 4 · La Puesta"}}};

// The 32-block slot (0..23) of structure height h.
std::int32_t SectionSlotOfHeight(float h);
// The four sections' (low, high) structure heights as their slot pairs.
using SectionHeightBounds = std::array<std::array<float, 2>, 4>;
void SectionSlotsOfHeights(const SectionHeightBounds& bounds, ColossalSectionSlotPairs& out);

// The static name of the room holding the point (world x, y, z); "" without a shape record.
const char* ColossalRoomName(const DungeonPlan& plan, float x, float y, float z);
// The four sections as slot pairs; all zero without a shape record.
void ColossalSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
// The name of section 0..3; "" above 3.
const char* ColossalSectionName(const DungeonPlan& plan, std::uint32_t index);
// Appends the world positions of the raiz mound; nothing for other shapes.
void RaizMoundBlocks(const DungeonPlan& plan, std::vector<Vector3i>& out);
