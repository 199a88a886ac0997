// The shared visual effect (type 46, 53 bytes, little-endian): "VELK", the type, the
// sender's slot, the kind, the spell or element id, a zero byte, three vectors of three
// floats and two float parameters. The first parameter is the effect's power, 0 to 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/vector_math.h"
#include "net/messages/message_types.h"

class LanSession;

inline constexpr std::uint8_t kEffectMessageType = lan_message::kSpellEffect;
inline constexpr std::size_t kEffectMessageBytes = 53;

enum class EffectKind : std::uint8_t {
    kSpellFlight = 0,  // a spell travelling between two points
    kGroundImpact = 1,
    kLevelUpRing = 2,
    kWeaponProjectile = 3,
};
inline constexpr std::uint8_t kLastEffectKind = 3;

struct EffectMessage {
    std::uint8_t senderSlot = 0;
    EffectKind kind = EffectKind::kSpellFlight;
    std::uint8_t spell = 0;  // a spell value or an element id; 0 when none
    Vector3 first;
    Vector3 second;
    Vector3 third;
    float power = 0.0f;
    float parameter = 0.0f;
};

std::array<std::uint8_t, kEffectMessageBytes> EncodeEffectMessage(const EffectMessage& message);

// A received effect, made safe to draw: none unless the bytes are a whole type-46 message
// whose kind is at most 3, whose spell id names a spell (below 24) and whose vectors and
// parameters are all finite; the power is then held within 0..1.
std::optional<EffectMessage> DecodeEffectMessage(std::span<const std::uint8_t> bytes);

// Builds the message with the own slot and hands it to the network session: a host sends it
// to every client, a joined client to the host; nothing without a network role.
void SendEffectMessage(LanSession& lan, std::uint8_t ownSlot, EffectKind kind, std::uint8_t spell,
                       const Vector3& first, const Vector3& second, const Vector3& third, float power,
                       float parameter);
