// Tag bits of the 64-bit keys the session keeps in its sorted lists (settlement cells,
// colossal regions, reconciliation markers, spawn areas), and two small checks the
// session and the creature reader share. Pure functions of their arguments.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::uint64_t kColossalMarkerCurrent = 0x7F00000000000000ull;
inline constexpr std::uint64_t kColossalMarkerFirst = 0x5E00000000000000ull;
inline constexpr std::uint64_t kColossalRegionTag = 0x4000000000000000ull;
inline constexpr std::uint64_t kLegacyKeyTag = 0xF000000000000000ull;
inline constexpr std::uint64_t kLegacyKeyMask = 0x0FFFFFFFFFFFFFFFull;

// The marker recording that the colossal definitions of version v were reconciled;
// only the low byte of the version enters the key.
constexpr std::uint64_t ColossalVersionMarker(std::int32_t version)
{
    return version > 1 ? kColossalMarkerCurrent | (static_cast<std::uint64_t>(version) & 0xFFu) : kColossalMarkerFirst;
}

// The key a world keeps for colossal region (rx, rz) of a kind of this priority: tag 0x5D for
// priority 1 or less, else 0x80 | (priority & 0x3F), in the top byte over the region's indices.
constexpr std::uint64_t ColossalRegionLegacyKey(std::int32_t rx, std::int32_t rz, std::int32_t priority)
{
    const std::uint64_t tag = priority <= 1 ? 0x5Du : 0x80u | (static_cast<std::uint64_t>(priority) & 0x3Fu);
    return (tag << 56) | ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(rx)) & 0xFFFFFFu) << 32) |
           static_cast<std::uint32_t>(rz);
}

constexpr std::uint64_t TagColossalRegionKey(std::uint64_t key) { return key | kColossalRegionTag; }

// The top five bits are 00001.
constexpr bool IsKindOneKey(std::uint64_t key) { return key >> 59 == 1; }

constexpr std::uint64_t ToLegacyKey(std::uint64_t key) { return key | kLegacyKeyTag; }

// A key whose top four bits are all set loses them; any other key stays as it is.
constexpr std::uint64_t FromLegacyKey(std::uint64_t key) { return key >= kLegacyKeyTag ? key & kLegacyKeyMask : key; }

// The gates closed in a temple stage: bits 0, 1 and 2; higher bits are ignored.
constexpr int CountClosedGates(std::uint32_t gateMask)
{
    return static_cast<int>((gateMask & 1u) + ((gateMask >> 1) & 1u) + ((gateMask >> 2) & 1u));
}

// 1 to 32 bytes, each a lowercase ASCII letter or '_'.
constexpr bool IsLowercaseId(std::string_view text)
{
    if (text.empty() || text.size() > 32) return false;
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
    }
    return true;
}
