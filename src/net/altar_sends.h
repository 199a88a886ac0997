// The altar offering (type 53, 25 bytes): a guest offers an item at an altar's block, the
// host answers whether a unique woke. Byte 6 names the guest: a client fills its own slot,
// a host answers the slot the offering came from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/vector_math.h"
#include "net/lan_session.h"

inline constexpr std::uint8_t kAltarOffer = 0;
inline constexpr std::uint8_t kAltarAnswer = 1;
inline constexpr std::uint8_t kAltarRefused = 0;
inline constexpr std::uint8_t kAltarAccepted = 1;
inline constexpr std::uint8_t kAltarFellLately = 2;

struct AltarRecord {
    std::uint8_t kind = kAltarOffer;
    std::uint8_t slot = 0;
    std::uint8_t result = kAltarRefused;
    std::uint16_t item = 0;
    std::uint16_t unique = 0;  // the unique's index, in answers
    Vector3i altar;            // the altar's block
};

// The record out of a queued 25-byte message; none when it is shorter or not type 53.
std::optional<AltarRecord> ReadAltarRecord(std::span<const std::uint8_t> bytes);

// Reliably: a client's offering to its host under its own slot; a host's answer to the slot
// the record names, when a guest holds it. Nothing without a network role.
void LanSendAltarOffering(LanSession& lan, const AltarRecord& record);
