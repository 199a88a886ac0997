// One received block change as the network queues it: a block set or broken (with an
// optional blast), a furniture piece placed, a door set, a crop planted or grown.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t kNoPieceItem = 0xFFFF;
inline constexpr std::uint16_t kNoCropIndex = 0xFFFF;

struct BlockEvent {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t block = 0;
    std::uint8_t blast = 0;  // tenths of a block; 0 for none
    std::uint16_t pieceItem = kNoPieceItem;
    std::uint8_t phase = 0;  // a placed piece's facing, or a crop event's growth phase
    std::uint16_t crop = kNoCropIndex;
    std::uint8_t cropGrowth = 0;  // 1: sets an existing crop's phase; 0: plants one
    std::uint8_t door = 0;
    std::uint8_t doorOpen = 0;
};
