// The meteor message (type 54, 25 bytes, host to guests, reliable): where a meteor strikes,
// its crater radius and the seconds from its announcement to the impact, so that every
// instance sees the same strikes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/vector_math.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"

inline constexpr std::uint8_t kMeteorMessageType = lan_message::kMeteor;
inline constexpr std::size_t kMeteorMessageBytes = 25;

struct MeteorMessage {
    Vector3 point;
    float craterRadius = 0.0f;
    float warningSeconds = 0.0f;
};

// "VELK", the type, then x, y, z, the radius and the warning as little-endian floats.
std::array<std::uint8_t, kMeteorMessageBytes> EncodeMeteorMessage(const MeteorMessage& message);

// The message in the bytes; none when the length, magic or type is wrong, or when the point,
// the radius or the warning is not a finite number (a peer's NaN never reaches a crater).
std::optional<MeteorMessage> DecodeMeteorMessage(std::span<const std::uint8_t> bytes);

// A host's strike, reliably to every client; nothing elsewhere.
void LanSendMeteor(LanSession& lan, const MeteorMessage& message);

// The meteor records the host sent since the last frame, as they arrived; the queue is emptied.
std::vector<std::vector<std::uint8_t>> TakeReceivedMeteorRecords(LanSession& lan);
