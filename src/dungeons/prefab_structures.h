#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldgen/structure_definitions.h"

// The prefab structures of "mods/structures": the list file structures/meta/structures.json
// names each structure's .vox model, biomes, faction and points. Each model is cleaned and
// analysed once here (doors from the markers, automatic decoration spots); the world
// generator only reads the result.

inline constexpr std::uint64_t kStructureListCapBytes = 1048576;
inline constexpr std::uint64_t kStructureModelCapBytes = 4194304;

// The automatic decoration spots a structure gets at most.
inline constexpr int kMaxPaintingSpots = 6;
inline constexpr int kMaxFloorSpots = 12;
inline constexpr int kMaxWallSpots = 6;

// Replaces `out` with every valid entry of <dataFolder>/structures/meta/structures.json in
// file order and appends problem lines; false only when the file is not a JSON object.
bool LoadStructures(std::vector<PrefabStructure>& out, const std::string& dataFolder,
                    std::vector<std::string>& problems);

// The door of one marker: the breadth-first way from the marker's column to the model's
// edge through columns free at the marker's height and the one above.
StructureDoor FindStructureDoor(const PrefabStructure& structure, const StructureMarker& marker);

// Appends the painting, floor and wall spots to `structure.points` (nothing when it has no
// points of its own).
void AddAutomaticSpots(PrefabStructure& structure);
