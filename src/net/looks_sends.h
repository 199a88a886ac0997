// What a player tells the others about how it looks: its appearance (type 41), its pet's
// pose (type 42) and the sculpture of its held weapon (type 55), sent plainly; and the
// host's relay of a guest's boat state (type 43) once the game session accepted it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "net/lan_session.h"

inline constexpr std::size_t kLooksRecordBytes = 131;
inline constexpr std::size_t kBoatRecordBytes = 33;

// An angle in radians as these records carry it: × 5000, rounded, clamped to 16 signed bits.
std::int16_t EncodeLooksAngle(float radians);
float DecodeLooksAngle(std::int16_t value);

// The appearance record from byte 5 on (bytes 0-4 are written here).
void LanSendAppearance(LanSession& lan, std::span<const std::uint8_t, kLooksRecordBytes> record);
// The sculpture of the held weapon: at most 64 cells of x, y, z and the material byte.
void LanSendSculpture(LanSession& lan, std::span<const std::array<std::uint8_t, 4>> cells);
// The pet's pose: whether it stands still, its yaw and its position.
void LanSendPetPose(LanSession& lan, bool standsStill, float yaw, const Vector3& position);
// Host: a guest's boat state that counted, on to every other guest.
void LanRelayBoatState(LanSession& lan, std::span<const std::uint8_t, kBoatRecordBytes> record, int senderSlot);
