// The skin package a player sends the others: "VOSK", version 1, the key and up to eight
// .vox files, integers little-endian. The encoder and the receiver's rules live together so
// the sender can hold its own files to what every receiver accepts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "models/races/race_records.h"

namespace game {

inline constexpr std::size_t kSkinPackageMaxBytes = 98304;
inline constexpr std::size_t kSkinPackageMinBytes = 7;
inline constexpr std::size_t kSkinFileMaxBytes = 49152;
inline constexpr std::size_t kSkinFileMinBytes = 8;
inline constexpr std::size_t kSkinPackageMaxFiles = 8;
inline constexpr std::size_t kSkinNameMaxLength = 24;

// 1 to 24 characters of a-z, 0-9 and _: the receiver's rule for keys and file names.
bool IsShareableSkinName(std::string_view name);
// A file the receiver takes: 8 to 49,152 bytes beginning "VOX ".
bool IsShareableSkinFile(std::span<const std::uint8_t> bytes);

// The bytes of the package, whatever it holds (lengths above 255 or 2^32 are cut to
// their low bytes, so such a package is refused on arrival).
// A skin package as it travels between players.
std::vector<std::uint8_t> EncodeSkinPackage(const SkinPackage& package);

// True only for 7 to 98,304 bytes starting "VOSK" and version 1, a shareable key, at most
// eight files with shareable and distinct names and shareable data, and no byte left
// over; then `out` holds the key and the files in package order (else it is untouched).
// Reads a skin package another player sent.
bool DecodeSkinPackage(std::span<const std::uint8_t> bytes, SkinPackage& out);

}  // namespace game
