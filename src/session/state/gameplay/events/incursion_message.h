// The incursion notice of the session protocol (type 63): its 130 bytes as the host writes
// them and as a guest reads them, texts cut to their fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "net/incursion_sends.h"
#include "net/messages/message_types.h"

namespace game {

inline constexpr std::uint8_t kIncursionNoticeType = lan_message::kWorldEvent;
inline constexpr std::size_t kIncursionSpeciesField = 32;
inline constexpr std::size_t kIncursionNameField = 80;

enum class IncursionNoticeKind : std::uint8_t { kPosition = 0, kStarted = 1, kDefeated = 2, kRetreated = 3 };

struct IncursionNotice {
    IncursionNoticeKind kind = IncursionNoticeKind::kPosition;
    std::int32_t level = 1;
    float x = 0.0f;
    float z = 0.0f;
    std::string speciesId;  // at most 31 bytes on the wire
    std::string name;       // at most 79 bytes on the wire
};

// "VELK", the type, the kind, level, x, z (little-endian) and the two zero-ended texts.
std::array<std::uint8_t, kIncursionNoticeBytes> EncodeIncursionNotice(const IncursionNotice& notice);

// The notice in a received datagram; none when it is short, of another type or of a kind
// above 3. Each text ends at its first zero or at its field's last byte.
std::optional<IncursionNotice> DecodeIncursionNotice(std::span<const std::uint8_t> bytes);

}  // namespace game
