#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/block_edit_types.h"
#include "world/block_ids.h"
#include "world/block_light.h"

inline constexpr std::size_t kLightTableBytes = 1024;

// The world's light: the emission table (4 bytes per id, byte 0 the emission level),
// whether block light is on, the sections waiting to be re-meshed for light and the
// scratch of the single-cell light query. The emitter list of each section is kept
// with its slot (SectionSlot::emitters), next to the blocks it indexes.
struct WorldLight {
    std::uint8_t blockLightEnabled = 1;
    std::array<std::uint8_t, kLightTableBytes> lightTable{};
    SectionKeyList relightQueue;  // sections to re-mesh for light; no pair twice
    BlockLightScratch lightScratch;
};

// The emission level of a block in the table.
inline std::int32_t LightLevelOf(const WorldLight& light, BlockId id) { return light.lightTable[4u * id]; }
