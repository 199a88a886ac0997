// The explored world as a coarse picture: per explored chunk column (32 x 32 blocks)
// a 16 x 16 grid of surface samples, one every 2 blocks, plus the markers placed on it.
// Columns are keyed like the world's columns: cx in the high 32 bits, cz in the low.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/hash.h"
#include "core/vector_math.h"

struct World;

inline constexpr std::int32_t kMapSamplesPerSide = 16;
inline constexpr std::int32_t kMapSamplesPerColumn = kMapSamplesPerSide * kMapSamplesPerSide;
inline constexpr std::uint8_t kMapNothingFoundBlock = 4;  // dark_stone
inline constexpr std::uint8_t kMapWaterBlock = 8;
inline constexpr std::uint8_t kMapMaxWaterDepth = 16;

// One surface sample: the visible top block, its y clamped to 0..255 and, for water,
// how many water-like blocks there are from the surface down (1..16).
struct MapSample {
    std::uint8_t block = 0;
    std::uint8_t height = 0;
    std::uint8_t depth = 0;

    bool operator==(const MapSample&) const = default;
};

// Samples in rows of constant z: index sz * 16 + sx, taken at block
// (cx * 32 + 2 * sx, cz * 32 + 2 * sz). A fresh column is all zero.
using MapColumn = std::array<MapSample, kMapSamplesPerColumn>;

// Kinds the session uses: 1 incursions, 3 the spot of death and the experience echo.
inline constexpr std::uint8_t kMapMarkerKindCount = 4;

struct MapMarker {
    std::uint8_t kind = 0;  // 0..3
    std::int32_t x = 0;     // block coordinates
    std::int32_t z = 0;
    std::string name;       // UTF-8
    bool flag = false;      // kept with the marker; its meaning belongs to who placed it

    bool operator==(const MapMarker&) const = default;
};

using MapColumns = std::unordered_map<std::uint64_t, MapColumn, Fnv1aKeyHash>;
using MapColumnKeys = std::unordered_set<std::uint64_t, Fnv1aKeyHash>;

struct WorldMap {
    MapColumns columns;
    std::vector<MapMarker> markers;  // in the order they were added
    bool dirty = false;              // changed since the last save or load
    std::uint64_t revision = 0;      // counts every change of the samples, for drawings made from them
    MapColumnKeys changed;           // columns whose samples changed since the last save
    // The map file's own state: the next save writes the whole base file; the sizes of
    // the base file and of its journal as last written or read.
    bool needsFullWrite = false;
    std::uint64_t baseBytes = 0;
    std::uint64_t journalBytes = 0;
    // Damaged files of this map that are still to be moved aside; no save writes
    // the map's files while one of them is still in place.
    std::vector<std::string> pendingSetAside;
    // A save of this map was queued for the disk writer and not yet seen through; the
    // writer's failure count stood at queuedFailureMark before it. A later save that
    // finds the count moved writes the whole base file again.
    bool saveQueued = false;
    std::int32_t queuedFailureMark = 0;
};

// The column key of a map column (same layout as the world's column key).
std::uint64_t MapColumnKey(std::int32_t cx, std::int32_t cz);

// The visible top of one block column, scanning down from the top of the world;
// flowers, grass plants, pebbles and the like are looked through.
MapSample SampleMapSurface(const World& world, std::int32_t x, std::int32_t z);

// Adds up to maxNew loaded columns the map lacks, nearest rings around the position
// first; returns how many it added.
std::uint32_t ExploreMapAround(WorldMap& map, const World& world, const Vector3& position, std::int32_t radius,
                               std::uint32_t maxNew);

// Re-reads the one sample covering block column (x, z), when its column is mapped.
void RefreshMapSample(WorldMap& map, const World& world, std::int32_t x, std::int32_t z);

// False when a like marker is already near (kind 0: any within 96 blocks; other
// kinds: the same name within 8 blocks); else appends it.
bool AddMapMarker(WorldMap& map, const MapMarker& marker);

// Removes the markers of a kind within 2 blocks of (x, z) on both axes; always sets dirty.
void RemoveMapMarkersNear(WorldMap& map, std::uint8_t kind, std::int32_t x, std::int32_t z);

// Removes the markers of a kind whose name ends with the suffix (byte for byte).
std::uint32_t RemoveMapMarkersNamed(WorldMap& map, std::uint8_t kind, std::string_view suffix);
