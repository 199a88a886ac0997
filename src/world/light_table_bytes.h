#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "world/block_light.h"

// The world keeps its light table as 1024 bytes, four per block id with the
// emission level first; the flood fills take it as 256 words. Both views hold the
// same entries: byte 4 i + k is byte k (lowest first) of word i.
inline constexpr std::size_t kLightTableByteCount = kBlockLightEntries * 4;

inline BlockLightTable LightTableFromBytes(std::span<const std::uint8_t, kLightTableByteCount> bytes)
{
    BlockLightTable table;
    for (std::size_t i = 0; i < kBlockLightEntries; ++i) {
        table.entries[i] = static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
                           static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 |
                           static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    }
    return table;
}

inline void LightTableToBytes(const BlockLightTable& table, std::span<std::uint8_t, kLightTableByteCount> bytes)
{
    for (std::size_t i = 0; i < kBlockLightEntries; ++i) {
        for (std::size_t k = 0; k < 4; ++k) bytes[4 * i + k] = static_cast<std::uint8_t>(table.entries[i] >> (8 * k));
    }
}
