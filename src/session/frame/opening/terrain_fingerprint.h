// The terrain fingerprint: hashes of what two instances see around the world's spawn,
// so a difference in world generation between a host and a guest shows in the logs.
#pragma once

#include <cstdint>
#include <string_view>

struct World;

inline constexpr char kTerrainFingerprintVariable[] = "VELK_HUELLA_TERRENO";
inline constexpr std::uint64_t kTerrainHashStart = 1469598103934665603ull;
inline constexpr std::uint64_t kTerrainHashPrime = 1099511628211ull;
inline constexpr std::int32_t kFingerprintRadiusColumns = 2;  // a 5 x 5 column area

struct TerrainFingerprint {
    std::uint64_t surface = kTerrainHashStart;    // surface heights and the block under each
    std::uint64_t generated = kTerrainHashStart;  // what the generator alone makes there
    std::uint64_t edits = kTerrainHashStart;      // the player edits stored for those columns
    std::uint32_t columns = 0;                    // loaded columns of the area
    std::uint32_t editCount = 0;
};

// The hashes over the loaded columns of the area. `storedGenerated` is the generated
// fingerprint kept by the session: 0 computes it now and stores it, else it is reused.
TerrainFingerprint MeasureTerrainFingerprint(World& world, std::uint64_t& storedGenerated);

// Measures and logs the fingerprint; an empty label is the one after the world loaded.
void LogTerrainFingerprint(World& world, std::string_view label, std::uint64_t& storedGenerated);
