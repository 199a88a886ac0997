// What exploring rewards: the danger band the player enters, the first visit of each biome
// and the discovery of villages, cities and structures with their markers on the world map.
// The checks decide and remember; the caller grants the experience and counts the goals.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"

struct DangerBand;
struct SessionGoalWatch;
struct StructurePlacement;
struct WorldMap;

// The green biomes a race may regenerate in: forest, swamp, jungle, autumn grove, pine taiga,
// bamboo sanctuary, mangrove bayou, fungal canopy, darkwood mire, primordial forest, celestial glade.
bool IsFloraBiome(std::uint8_t biome);

// Sets the biome's bit (its number mod 64); true only the first time.
bool MarkBiomeVisited(std::uint64_t& visited, std::uint8_t biome);

std::string NewBiomeNotice(std::string_view displayName, std::uint64_t xp);

// The band where the player stands is remembered; the line to show when it differs from the
// last one seen (never for the session's first band, nor for none), else empty.
std::string CheckDangerBand(SessionGoalWatch& watch, const DangerBand* band);

inline constexpr std::int32_t kSiteSearchBlocks = 64;
inline constexpr std::int32_t kSiteHeightReach = 24;

// One settlement or structure found by this check.
struct FoundSite {
    std::string name;    // "Ciudad", or the plan's name
    std::string planId;  // what the "discover" goal counts
    bool city = false;
    bool rewarded = false;  // false: its city was found before and gave the reward then
};

// The sites within reach (`radius` blocks around them, 24 in height) not found before, with
// the whole village or city counted as one; each found one is remembered in `discovered` and
// marked on the map.
std::vector<FoundSite> DiscoverSites(std::span<const StructurePlacement> sites, const Vector3& feet, float radius,
                                     std::vector<std::uint64_t>& discovered, WorldMap& map);

std::string FoundSiteNotice(const FoundSite& site, std::uint64_t xp);
