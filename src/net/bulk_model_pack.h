// The model pack a player shares: "VOSK", version 1, a pack name and up to eight named
// voxel models. Every receiver reads a pack through ParseModelPack before it keeps or
// relays it, so a pack it refuses travels on as an empty one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t kModelPackMaxBytes = 98304;
inline constexpr std::size_t kModelPackMinBytes = 7;
inline constexpr std::size_t kModelPackMaxParts = 8;
inline constexpr std::size_t kModelPackNameMaxLength = 24;
inline constexpr std::uint32_t kModelPartMinBytes = 8;
inline constexpr std::uint32_t kModelPartMaxBytes = 49152;

struct ModelPackPart {
    std::string name;
    std::vector<std::uint8_t> model;  // a .vox file
};

struct ModelPack {
    std::string name;
    std::vector<ModelPackPart> parts;
};

// One length-prefixed name at `at` (1 to 24 characters of a-z, 0-9 and "_"); moves `at`
// past it. False when the name breaks the rule or runs past the bytes.
bool ReadPackName(std::span<const std::uint8_t> bytes, std::size_t& at, std::string& name);

// True only for a whole, valid pack with no byte after its last part; then `out` holds
// its name and parts in pack order (else `out` is untouched).
bool ParseModelPack(std::span<const std::uint8_t> bytes, ModelPack& out);
