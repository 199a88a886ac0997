// What a guest sends its host, built as the wire carries it, for the host-side benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "net/wire_bytes.h"

// A guest's state (type 16) at a position.
inline std::array<std::uint8_t, 36> GuestStateDatagram(const Vector3& at)
{
    std::array<std::uint8_t, 36> bytes{};
    PutLanHeader(bytes, 16);
    PutF32(bytes, 9, at.x);
    PutF32(bytes, 13, at.y);
    PutF32(bytes, 17, at.z);
    return bytes;
}

// A block change (type 32) of one cell inside the reliable envelope (type 47).
inline std::array<std::uint8_t, 30> GuestEditEnvelope(std::uint32_t sequence, std::int32_t x, std::int32_t y,
                                                     std::int32_t z, std::uint8_t block)
{
    std::array<std::uint8_t, 30> bytes{};
    PutLanHeader(bytes, 47);
    PutU32(bytes, 5, sequence);
    PutU16(bytes, 9, 19);
    const std::span<std::uint8_t> payload(bytes.data() + 11, 19);
    PutLanHeader(payload, 32);
    PutU32(payload, 5, static_cast<std::uint32_t>(x));
    PutU32(payload, 9, static_cast<std::uint32_t>(y));
    PutU32(payload, 13, static_cast<std::uint32_t>(z));
    payload[17] = block;
    return bytes;
}
