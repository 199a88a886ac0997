#pragma once

#include <cstdint>

// Coordinate rules of the voxel world: 32 x 32 block columns cut into 24
// sections of 32 blocks, y from -448 to 319, floor division for negatives.

inline constexpr int kSectionEdgeBlocks = 32;
inline constexpr int kColumnSlotCount = 24;
inline constexpr int kSlotOfYZero = 14;  // slot 14 holds y 0..31
inline constexpr int kMinBlockY = -448;
inline constexpr int kMaxBlockY = 319;
inline constexpr int kWorldHeightBlocks = 768;

// The range test as one unsigned comparison: (y + 448) <= 767.
inline bool IsBlockYInRange(std::int32_t y)
{
    return static_cast<std::uint32_t>(y) + 448u < static_cast<std::uint32_t>(kWorldHeightBlocks);
}

// Column coordinate of a block coordinate (floor division by 32).
inline std::int32_t ColumnOf(std::int32_t v) { return v >> 5; }
// Local coordinate 0..31 inside its column.
inline std::int32_t LocalOf(std::int32_t v) { return v & 31; }

// Slot 0..23 of an in-range y, and the y of a slot's bottom row.
inline int SlotOfY(std::int32_t y) { return (y - kMinBlockY) >> 5; }
inline std::int32_t SlotBottomY(int slot) { return (slot - kSlotOfYZero) * kSectionEdgeBlocks; }

// (cx as uint32) << 32 | (cz as uint32).
inline std::uint64_t ColumnKey(std::int32_t cx, std::int32_t cz)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cz);
}
inline std::int32_t ColumnKeyX(std::uint64_t key) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32)); }
inline std::int32_t ColumnKeyZ(std::uint64_t key) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(key)); }
