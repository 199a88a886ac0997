// The fish, treasure, junk, bait drops and tuning of fishing, read from the JSON files
// of the data folder's "fishing" folder. Items are held by registry index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "core/json_value.h"
#include "world/block_ids.h"

namespace game {

enum FishWeather : std::uint8_t {
    kFishWeatherAny = 0,
    kFishWeatherWet = 1,  // bites only in rain
    kFishWeatherDry = 2,  // bites only without rain
};

struct FishDefinition {
    std::string id;
    std::uint16_t item = kNoItem;
    std::uint8_t zone = 1;                 // difficulty zone 1-6: experience and jerking
    std::vector<std::string> biomes;       // where it bites; empty means everywhere
    std::uint8_t minDepth = 1;             // least liquid depth under the bobber
    bool lava = false;                     // lives in lava instead of water
    float weight = 1.0f;                   // relative frequency among the fish that can bite
    float strength = 100.0f;               // a stronger fish gives a smaller catch zone
    float agility = 0.3f;                  // speed and restlessness in the fight
    std::uint16_t bait = kNoItem;   // the bait it needs; none when kNoItem
    float hoursFrom = -1.0f;               // hour window; a negative bound means none
    float hoursTo = -1.0f;
    std::uint8_t weather = kFishWeatherAny;
};

// One treasure or junk possibility.
struct CatchEntry {
    std::uint16_t item = kNoItem;
    float weight = 1.0f;     // relative frequency within its list
    std::uint16_t count = 1; // size of the stack given
};

// Bait that a broken block may drop.
struct BaitDrop {
    BlockId block = 0;
    std::uint16_t item = kNoItem;
    float chance = 0.0f;  // per broken block
};

struct HourWindow {
    float from = 0.0f;
    float to = 0.0f;
};

inline constexpr int kFishZones = 6;

// The tuning of the whole fishing sequence; each field's file key is its name.
struct FishingRules {
    float biteSeconds = 12.0f;
    float biteJitter = 0.5f;
    float wetBonus = 0.4f;
    float goldenBonus = 0.3f;
    std::vector<HourWindow> goldenHours = {{5.0f, 8.0f}, {17.0f, 20.0f}};
    float biteWindowMin = 0.3f;
    float castMin = 3.0f;
    float castMax = 25.0f;
    float chargeSeconds = 1.0f;
    float lift = 3.0f;
    float gravity = 2.4f;
    float zoneBase = 0.45f;
    float zoneMin = 0.08f;
    float zoneMax = 0.6f;
    float fill = 0.35f;
    float drain = 0.22f;
    float startProgress = 0.3f;
    float snapAbove = 0.97f;
    float snapSeconds = 0.6f;
    float slackBelow = 0.03f;
    float slackSeconds = 1.5f;
    float fishSpeed = 0.6f;
    std::uint8_t jerkZone = 4;
    float jerkChance = 0.6f;
    float treasureChance = 0.05f;
    std::uint8_t treasureDepth = 3;
    float junkChance = 0.08f;
    std::int32_t xpPerZone[kFishZones] = {4, 10, 25, 60, 140, 300};
};

struct FishingSet {
    std::vector<FishDefinition> fish;  // load order, ids unique
    std::vector<CatchEntry> treasure;
    std::vector<CatchEntry> junk;
    std::vector<BaitDrop> baitDrops;
    FishingRules rules;
};

// Empties the lists, resets the rules and reads every "*.json" file of `folder` in
// listing order. Each fault appends one problem line beginning with the file's name.
void LoadFishing(FishingSet& set, const std::string& folder, const ItemRegistry& registry,
                 std::vector<std::string>& problems);

// Reads one fish object into `fish`, which starts in its defaults. On a fault sets
// `message` (without the file name) and returns false.
bool ParseFishDefinition(const data::JsonValue& value, const ItemRegistry& registry, FishDefinition& fish,
                         std::string& message);

// Appends the entries of a "treasure" or "junk" list; `value` null (the key is absent)
// is success. The first bad element ends the list with `message`; the earlier ones stay.
bool ParseCatchList(const data::JsonValue* value, const ItemRegistry& registry, std::vector<CatchEntry>& target,
                    const std::string& listName, std::string& message);

}  // namespace game
