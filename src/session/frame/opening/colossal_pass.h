// The colossal passes of opening a world: a world saved before the current colossal
// definitions keeps, for each definition newer than it, no structure in the regions its
// players saw or changed; one saved before the clean-up after carving keeps its structures
// with something seen or changed as they were. Each pass runs once, recorded by its marker
// in aldeas_viejas.bin and by the world's level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "colossal/legacy_keys.h"

struct SessionWorld;

// The colossal level of a world: 22 when it knew no definition, plus one per definition.
inline constexpr std::int32_t kColossalLevelBase = 22;

// Whether definition `index` (registry order) came after a world of colossal level `level`.
constexpr bool IsColossalDefinitionNewer(std::int32_t index, std::int32_t level)
{
    return kColossalLevelBase + index >= level;
}

// What players saw of a world besides its changes: the explored map columns and squares of
// half-side 512 round the saved player, the bed, the menhirs and the map markers.
std::vector<KeyRectangle> SeenRectanglesOf(const SessionWorld& world);

// Runs after the map loads and before any column is made. A new world records the current
// level and that it was made with the clean-up.
void RunColossalPasses(SessionWorld& world, std::vector<std::string>& problems);
