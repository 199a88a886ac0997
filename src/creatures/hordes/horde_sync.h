// The horde units as they travel from the host to a guest: the 26-byte record of one unit,
// its wire form, and the host's choice of the units near a player.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/vector_math.h"

namespace creatures {

inline constexpr std::size_t kHordeSnapshotBytes = 26;
inline constexpr std::size_t kHordeRowsPerDatagram = 45;

// Flags of a snapshot record.
inline constexpr std::uint8_t kHordeSnapMoving = 1;
inline constexpr std::uint8_t kHordeSnapWindingUp = 2;
inline constexpr std::uint8_t kHordeSnapSwinging = 4;
inline constexpr std::uint8_t kHordeSnapParried = 8;

struct HordeUnitSnapshot {
    std::int32_t id = 0;          // the unit's (negative) id
    std::uint16_t species = 0;    // low 16 bits of the species index
    std::uint16_t level = 1;      // 1-500
    std::uint8_t variant = 0;
    std::uint8_t flags = 0;
    std::uint8_t health = 255;    // 255 × health / maximum, 1-255
    std::uint8_t yaw = 0;         // the turn's fraction × 256
    std::uint8_t scale = 50;      // scale × 50, 1-255
    std::uint8_t rank = 0;
    Vector3 position;             // feet
};

using HordeSnapshotBytes = std::array<std::uint8_t, kHordeSnapshotBytes>;

// Little-endian, packed in field order.
HordeSnapshotBytes EncodeHordeSnapshot(const HordeUnitSnapshot& record);
HordeUnitSnapshot DecodeHordeSnapshot(std::span<const std::uint8_t, kHordeSnapshotBytes> bytes);
// The records one after the other, and back (a trailing part shorter than a record is dropped).
std::vector<std::uint8_t> EncodeHordeSnapshots(std::span<const HordeUnitSnapshot> records);
std::vector<HordeUnitSnapshot> DecodeHordeSnapshots(std::span<const std::uint8_t> bytes);

// The byte forms of a unit's health, facing and size.
std::uint8_t HordeHealthByte(float health, float maximum);
std::uint8_t HordeYawByte(float yaw);
std::uint8_t HordeScaleByte(float scale);

}  // namespace creatures
