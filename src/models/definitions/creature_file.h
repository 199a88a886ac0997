// Reading one creature definition file (an already parsed JSON object) into a record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "core/vector_math.h"
#include "models/definitions/creature_species.h"

struct ModelLibrary;

namespace game {

struct ItemRegistry;

// Fills `species` (fresh from InitCreatureSpecies) from the file's object. False with one
// Spanish message in `error` at the first broken rule; the record must then be dropped.
// The stats and loot readers and the model library add their lines to `problems` without
// failing the parse. Loot is read only with an item registry. A race form passes its own
// part list and voxel size (0 or below: none).
bool ParseCreatureSpecies(const data::JsonValue& root, ModelLibrary& library, CreatureSpecies& species,
                          std::string& error, std::vector<std::string>& problems, const ItemRegistry* items,
                          const data::JsonValue* parts, float voxelSize);

// An "armorFit" object over the given scales and offsets (slots helmet, chest, legs, boots);
// never an error: values are clamped and bad slots keep theirs.
void ReadArmorFit(const data::JsonValue& fit, std::array<Vector3, 4>& scale, std::array<Vector3, 4>& offset);

// "RRGGBB" with an optional leading '#', either case: the colour bytes R, G, B, 255 packed
// with red in the low byte.
bool ParseColourString(std::string_view text, std::uint32_t& colour);

// The ranges the creature reader takes; another value refuses the file. The speed must be
// above its least value.
inline constexpr float kLeastCreatureSpeed = 0.0f;
inline constexpr float kMostCreatureSpeed = 20.0f;
inline constexpr double kMostSpawnCount = 64.0;
inline constexpr double kLeastSpawnGroup = 1.0;
inline constexpr double kMostSpawnGroup = 16.0;
inline constexpr float kLeastVoxelSize = 0.02f;
inline constexpr float kMostVoxelSize = 0.5f;

// 1 to 48 characters of a-z, 0-9 and _.
bool IsValidCreatureId(std::string_view id);

}  // namespace game
