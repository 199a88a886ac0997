// The tuning of the whole horde machinery (sizes by level, the unit cap, spawning, melee and
// ranged timing, steering, the path field, drawing distances, room caps), its defaults, and
// the all-or-nothing reader of horde/rules.json with the range check both horde files share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {
class JsonValue;
}

namespace creatures {

// One point of the horde size curve: from this level on, about this many units.
struct HordeCountPoint {
    std::int32_t level = 1;
    float units = 1.0f;
};

// The values of horde/rules.json; the defaults are what InitHordeRules sets.
struct HordeRules {
    std::vector<HordeCountPoint> countByLevel{{1, 20.0f}, {500, 600.0f}};
    std::int32_t maxUnits = 4000;    // the most unit records a system keeps
    float spawnDistance = 26.0f;     // blocks ahead of the player a horde is centred
    float spawnSpread = 10.0f;       // radius of the spawn disc, blocks
    float speedJitter = 0.15f;       // each unit's speed is the species' times 1 ± this
    float veteranChance = 0.05f;     // chance of a veteran (rank 1) non-boss unit
    float reach = 1.7f;              // melee reach at scale 1, blocks
    float attackInterval = 1.3f;     // melee cool-down base, seconds
    float windup = 0.35f;            // melee wind-up, seconds
    float rangedInterval = 2.4f;     // ranged cool-down base, seconds
    float rangedWindup = 0.75f;      // ranged wind-up, seconds
    float rangeFactor = 0.85f;       // a shooter fires only within this share of its range
    float separation = 0.8f;         // least spacing between units, blocks
    float pushStrength = 5.0f;       // weight of the separation push in the steering
    std::int32_t fieldRadius = 48;   // half side of the path field square, blocks
    float fieldRefresh = 0.3f;       // seconds between path field fills
    float floorRefresh = 2.0f;       // seconds between floor map rebuilds
    std::int32_t seekDistance = 3;   // field steps within which a unit heads straight on
    float farDistance = 48.0f;       // beyond it from every target a unit is stepped coarsely
    float farStep = 0.1f;            // the coarse step, seconds; 0 turns it off
    float drawDistance = 96.0f;      // blocks; big units and bosses are seen farther
    float animDistance = 40.0f;      // re-posed every frame within it, else every third
    float roomCap = 30.0f;           // most units of a dungeon room's horde
    float bossEscort = 0.5f;         // share of a boss room's horde size
    float spawnClearance = 5.0f;     // no unit spawns closer to the player, blocks
};

inline constexpr std::string_view kHordeRulesLabel = "horde/rules.json";
inline constexpr std::string_view kHordeRulesFile = "horde/rules.json";

// Every field to its default, the two-point size curve included.
void InitHordeRules(HordeRules& rules);

// Reads the rules file into `rules`: replaced only when the file was read, parsed and every
// present key was valid; otherwise `rules` stays exactly as it was. Each fault is one line.
bool LoadHordeRules(const std::string& path, HordeRules& rules, std::vector<std::string>& problems);

// An absent key (or an object that is none) keeps the destination and passes; a number within
// low..high is stored; anything else appends "<label>: '<key>' debe ser un número entre
// <low> y <high>" and fails, the destination unchanged.
bool ReadCheckedNumber(const data::JsonValue& object, std::string_view key, double low, double high,
                       float& destination, std::string_view label, std::vector<std::string>& problems);

}  // namespace creatures
