#pragma once

#include <cstdint>

// What the World passes on of the settlements and dungeons that the generator above it
// plans; the definitions themselves belong to the structures layer.
struct StructureDefinition;
struct DungeonPlan;

// One prefab building placed in the world by a city, a village or a structure cell.
// Plans hold these; the stamper writes them into columns.

inline constexpr std::uint8_t kNoStyle = 255;

struct StructurePlacement {
    const StructureDefinition* definition = nullptr;
    std::int32_t x0 = 0;     // lowest x of the footprint
    std::int32_t z0 = 0;     // lowest z of the footprint
    std::int32_t width = 0;  // extent along x: size x, or size z for an odd rotation
    std::int32_t depth = 0;  // extent along z
    std::int32_t y = 0;      // world height of the definition's floor row
    std::uint8_t rotation = 0;  // quarter turns of the model
    std::uint64_t key = 0;      // the owner's key with the building's number
    std::uint8_t style = kNoStyle;  // furniture style (race) of a village building
};
