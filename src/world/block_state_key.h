#pragma once

#include <cstdint>

// Position key of the block state store: x and z take 22 bits, y 20 bits, each
// biased to be non-negative: bits 63..42 x, 41..20 z, 19..0 y.
using BlockStateKey = std::uint64_t;

inline BlockStateKey MakeBlockStateKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::uint64_t kx = (static_cast<std::uint32_t>(x) + 2097152u) & 0x3FFFFFu;
    const std::uint64_t kz = (static_cast<std::uint32_t>(z) + 2097152u) & 0x3FFFFFu;
    const std::uint64_t ky = (static_cast<std::uint32_t>(y) + 524288u) & 0xFFFFFu;
    return (kx << 42) | (kz << 20) | ky;
}
