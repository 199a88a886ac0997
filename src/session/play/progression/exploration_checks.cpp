/*
 * Turns the player's position, biome and danger band into notices and records of what was seen.
 * DiscoverSites filters placements by reach, folds each key into the form stored in `discovered`,
 * then adds the key, a map marker and a FoundSite. The key list, the visited bits and the goal
 * watch belong to the caller, and repeats are recognised only while the caller keeps them between
 * calls. No experience is granted here; the amount is only printed.
 */
#include "session/play/progression/exploration_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "saves/world_map.h"
#include "session/state/progression/goal_watch_state.h"
#include "world/danger_bands.h"
#include "world/settlement_buildings.h"
#include "worldgen/structure_definitions.h"

namespace {

constexpr std::array<std::uint8_t, 11> kFloraBiomes = {3, 4, 10, 12, 13, 15, 17, 19, 22, 27, 32};

// Bit 63 marks a site as a whole-city placement. A key whose five top bits are 00001 is a single
// building that can be mapped back to such a city key.
constexpr std::uint64_t kCityKeyBit = 1ull << 63;
constexpr std::uint64_t kCityFormBits = 0xFull << 60;
constexpr std::uint64_t kTopFiveBits = 0x1Full << 59;
constexpr std::uint64_t kCityBuildingTop = 0x01ull << 59;  // the five top bits 00001
// Clears the low 8 bits, so city keys that differ only there count as one discovery.
constexpr std::uint64_t kWholeCityMask = ~0xFFull;
constexpr std::uint64_t kVillageNumberBits = 0xFull;  // a village numbers its buildings from 1
constexpr std::uint64_t kWholeVillageMask = ~kVillageNumberBits;
constexpr std::int32_t kCityMarkerReach = 3;
constexpr std::uint8_t kSettlementMarker = 0;
constexpr std::uint8_t kStructureMarker = 1;
constexpr std::string_view kGuardPostPlan = "city_guard_post";
constexpr std::string_view kWellPlan = "well";

bool Contains(const std::vector<std::uint64_t>& keys, std::uint64_t key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// How far the point stands outside the span [low, low + size] along one axis.
float OutsideBy(float point, std::int32_t low, std::int32_t size)
{
    // Gives 0 inside the span: for low 10 and size 5, point 12 gives 0, point 7 gives 3 and point
    // 18 gives 3.
    return std::max({static_cast<float>(low) - point, 0.0f, point - static_cast<float>(low + size)});
}

bool InReach(const StructurePlacement& site, const Vector3& feet, float radius)
{
    const float dx = OutsideBy(feet.x, site.x0, site.width);
    const float dz = OutsideBy(feet.z, site.z0, site.depth);
    // Distance is measured from the footprint's edge, not its centre, so a large building is
    // reached from any side. Height is compared with the site's base only, and both limits are
    // inclusive.
    return dx * dx + dz * dz <= radius * radius &&
           std::fabs(feet.y - static_cast<float>(site.y)) <= static_cast<float>(kSiteHeightReach);
}

// A piece of a village rather than a structure standing alone: a building the village
// numbered, whatever its prefab (the races' buildings also stand alone), its well, or a prefab
// only villages raise.
bool IsVillagePiece(const StructurePlacement& site)
{
    // Reads the definition without a check, so callers must rule out null first.
    return (site.key & kVillageNumberBits) != 0 || site.definition->id == kWellPlan || site.definition->villageOnly;
}

bool HasCityMarkerNear(const WorldMap& map, std::int32_t x, std::int32_t z)
{
    return std::any_of(map.markers.begin(), map.markers.end(), [x, z](const MapMarker& marker) {
        return marker.kind == kSettlementMarker && marker.name == "Ciudad" && std::abs(marker.x - x) <= kCityMarkerReach &&
               std::abs(marker.z - z) <= kCityMarkerReach;
    });
}

}  // namespace

bool IsFloraBiome(std::uint8_t biome)
{
    return std::find(kFloraBiomes.begin(), kFloraBiomes.end(), biome) != kFloraBiomes.end();
}

bool MarkBiomeVisited(std::uint64_t& visited, std::uint8_t biome)
{
    // The modulo keeps the shift below 64, where it is defined; biome 64 therefore shares its bit
    // with biome 0.
    const std::uint64_t bit = 1ull << (biome % 64u);
    if ((visited & bit) != 0)
        return false;
    visited |= bit;
    return true;
}

std::string NewBiomeNotice(std::string_view displayName, std::uint64_t xp)
{
    return "Nuevo bioma: " + std::string(displayName) + "  +" + std::to_string(xp) + " EXP";
}

std::string CheckDangerBand(SessionGoalWatch& watch, const DangerBand* band)
{
    std::string line;
    // Bands are compared by address, so they must stay in place between calls. A null band is
    // remembered too: going from a band to none and back announces that band again.
    if (watch.bandChecked && band != nullptr && band != watch.lastBand)
        line = band->name + " - nivel " + std::to_string(band->minLevel) + " a " + std::to_string(band->maxLevel);
    watch.lastBand = band;
    watch.bandChecked = true;
    return line;
}

std::vector<FoundSite> DiscoverSites(std::span<const StructurePlacement> sites, const Vector3& feet, float radius,
                                     std::vector<std::uint64_t>& discovered, WorldMap& map)
{
    std::vector<FoundSite> found;
    for (const StructurePlacement& site : sites) {
        const StructureDefinition* plan = site.definition;
        if (plan == nullptr || plan->id == kGuardPostPlan || !InReach(site, feet, radius))
            continue;
        const bool city = (site.key & kCityKeyBit) != 0;
        const bool villageBuilding = !city && IsVillagePiece(site);
        // Village keys ending in 0x51 and 0x53 both become 0x50, so the second building is skipped
        // even within the same call.
        const std::uint64_t key =
            city ? site.key & kWholeCityMask : (villageBuilding ? site.key & kWholeVillageMask : site.key);
        if (Contains(discovered, key))
            continue;
        const std::int32_t centreX = site.x0 + site.width / 2;
        const std::int32_t centreZ = site.z0 + site.depth / 2;
        bool rewarded = true;
        // Rebuilds the key the whole city would have had: 0x0800000000001220 becomes
        // 0xF800000000001200.
        const std::uint64_t cityForm = (key | kCityFormBits) & kWholeCityMask;
        if ((key & kTopFiveBits) == kCityBuildingTop && Contains(discovered, cityForm)) {
            // Found before as its whole city: that entry and its marker make way for this one.
            rewarded = false;
            std::erase(discovered, cityForm);
            // The removal call takes a kind but no name, so a marker named "Ciudad" must be close
            // by before settlement markers are removed.
            if (HasCityMarkerNear(map, centreX, centreZ))
                RemoveMapMarkersNear(map, kSettlementMarker, centreX, centreZ);
        }
        discovered.push_back(key);
        // The notice carries the plan's own name, or its id when unnamed, while a village's marker
        // reads "Aldea".
        const std::string name = city ? "Ciudad" : (plan->name.empty() ? plan->id : plan->name);
        const std::string label = city ? "Ciudad" : (villageBuilding ? "Aldea" : name);
        AddMapMarker(map, {city || villageBuilding ? kSettlementMarker : kStructureMarker, centreX, centreZ, label, false});
        found.push_back({name, plan->id, city, rewarded});
    }
    return found;
}

std::string FoundSiteNotice(const FoundSite& site, std::uint64_t xp)
{
    // The participle agrees in gender with the feminine "Ciudad".
    return std::string(site.city ? "Descubierta: " : "Descubierto: ") + site.name + "  +" + std::to_string(xp) + " EXP";
}
