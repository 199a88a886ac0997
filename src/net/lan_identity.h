// What this instance tells a host when it joins, or its guests when it hosts: its own
// name and password and the short summary of its content packs. Held by the network
// session; fixed-size, zero-padded fields as they travel.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::size_t kLanNameBytes = 32;      // at most 31 bytes of text
inline constexpr std::size_t kLanPasswordBytes = 16;  // at most 15 bytes of text
inline constexpr std::size_t kLanPackLabelBytes = 16; // at most 15 bytes of text
inline constexpr std::size_t kLanMaxPacks = 40;

struct LanPackEntry {
    std::array<char, kLanPackLabelBytes> label{};
    std::uint32_t hash = 0;
};

struct LanIdentity {
    std::array<char, kLanNameBytes> name{};
    std::array<char, kLanPasswordBytes> password{};
    std::uint64_t contentHash = 0;
    std::uint64_t mediaHash = 0;
    std::uint32_t packCount = 0;
    std::array<LanPackEntry, kLanMaxPacks> packs{};
};
