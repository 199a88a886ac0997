// How the weather and the season act on the local player each frame: the sandstorm's sprint
// cost, the cold that slows stamina, and the thunderstorm's lightning with the leaves it burns.
// Every instance runs them for its own player; burnt leaves reach the others as block events.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "world/block_ids.h"

struct ParticleSystem;
struct SessionPlayer;
struct SessionSky;
struct StructurePlacement;
struct World;
struct WorldClock;

namespace game {
struct ClimateRules;
}

inline constexpr std::int32_t kOutdoorSkyLight = 13;
inline constexpr std::int32_t kRoofScanBlocks = 64;
inline constexpr float kSandstormLeast = 0.3f;      // a sandstorm above this costs sprint
inline constexpr float kThunderstormLeast = 0.5f;   // a thunderstorm above this throws lightning
inline constexpr float kWinterLeast = 0.5f;         // the winter weight from which it is cold
inline constexpr float kColdColumnTemperature = 0.35f;
inline constexpr float kCampfireScanSeconds = 0.5f;
inline constexpr std::int32_t kCampfireScanHeight = 3;
inline constexpr float kStrikeHeightReach = 4.0f;   // a strike this far above or below does no harm
inline constexpr float kLeastStrikeDistance = 4.0f; // an unaimed strike lands at least this far away
inline constexpr std::int32_t kVillageLeafSearch = 8;
inline constexpr std::size_t kArmourPieces = 4;     // the first four equipment positions

// What the hazards read of the local player this frame.
struct HazardFacts {
    bool outdoors = false;
    std::int32_t metal = 0;  // worn armour pieces whose id names a metal
    bool warm = false;
    bool sandProof = false;
};

// Open sky: a sky light of 13 at the eye, no vehicle, and nothing but air and small plants for
// 64 blocks above the eye (the scan stops at the world's top).
bool IsOutdoorsAt(const World& world, const Vector3& eye, bool inVehicle);
// Armour pieces whose id text holds one of the words; an empty word never matches.
std::int32_t CountMetalPieces(std::span<const std::string> armourIds, const std::vector<std::string>& metalWords);
// Whether the id equals one of the listed texts.
bool IsListed(std::string_view id, const std::vector<std::string>& list);

// The equipped item id texts (eleven, empty where nothing is worn), the ice resistance and the
// ridden mount's species (empty when none) as the hazards count them.
HazardFacts HazardFactsOf(const World& world, const Vector3& eye, bool inVehicle,
                          std::span<const std::string> equippedIds, float iceResist, std::string_view mountSpecies,
                          const game::ClimateRules& rules);

// A campfire within the radius (whole blocks) across, three blocks above or below the feet.
bool HasCampfireNear(const World& world, const Vector3& feet, float radius);

// One lightning roll from the session's draws, in order: the next roll's time, the aim at the
// player, the direction and, when not aimed, the distance.
struct LightningRoll {
    float nextRollSeconds = 0.0f;
    bool aimedAtPlayer = false;
    float angle = 0.0f;  // radians
    float distance = 0.0f;
};
LightningRoll RollLightning(std::uint32_t& random, std::int32_t metal, const game::ClimateRules& rules);
// The strike's column (x, z) from the player's feet.
Vector3 StrikeColumn(const Vector3& feet, const LightningRoll& roll);
// A strike at (x, height, z) hits a player within boltHit across and 4 up or down.
bool StrikeHitsPlayer(const Vector3& feet, const Vector3& strike, float boltHit);

// The Part's leaves: those a strike may burn (the giant fern is not one).
bool IsBurnableLeaves(BlockId id);
// From the start cell over the six neighbours (+x, -x, +z, -z, -y, +y), the leaves cells a strike
// reaches, at most `limit`; nothing when the start holds no leaves.
std::vector<Vector3i> LeavesToBurn(const World& world, const Vector3i& start, std::int32_t limit);
// Leaves that a player placed never burn, nor any inside a village building's box.
bool MayLightningBurn(const World& world, const Vector3i& cell, std::span<const StructurePlacement> villages);

// The session's records the hazards read and write.
struct WeatherHazardRecords {
    World& world;
    SessionSky& sky;  // the weather, the hazard timers and flags
    SessionPlayer& player;  // the body, the stamina factors, the ice resistance
    std::span<const std::string> equippedIds;
    const game::ClimateRules& climate;
    const WorldClock& clock;
    std::uint32_t& random;  // the session's draws
    ParticleSystem& particles;
    std::string_view mountSpecies;  // the ridden pet's, empty when none
    bool inVehicle = false;
};

// What the frame must do after the hazards: a strike that hit the player, with his metal.
struct HazardOutcome {
    bool struck = false;
    std::int32_t metal = 0;
};

// The sandstorm, the campfire scan, the cold and the lightning of one frame; burnt leaves are set
// to air, sent and shown. The hit itself is the caller's to deal.
HazardOutcome StepWeatherHazards(const WeatherHazardRecords& records, float frameSeconds, float simSeconds);
