// What a cast can catch and the reel fight: pure functions of the fishing set, the spot
// and explicit random values. The session builds the spot and draws the values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/fishing_set.h"

namespace game {

// What the bobber's position offers; built by the session for each cast.
struct FishingSpot {
    std::string biome;        // one biome of the column under the bobber
    std::string secondBiome;  // the column's other biome
    std::uint8_t depth = 1;   // liquid depth under the bobber
    bool lava = false;        // the bobber floats on lava
    float hour = 0.0f;        // time of day, 0 to 24
    bool raining = false;
    std::uint16_t bait = kNoItem;  // the bait in use
};

enum FightOutcome : std::uint8_t {
    kFightGoesOn = 0,
    kFishLanded = 1,
    kFishEscaped = 2,
    kLineBroke = 3,
};

// The state of one reel fight; a plain value with its own copy of the rules, so a
// reload of the fishing files does not change a fight in progress.
struct FishFight {
    FishingRules rules;
    float agility = 0.0f;
    bool jerks = false;
    float zonePos = 0.0f;     // centre of the catch zone, 0-1
    float zoneSpeed = 0.0f;
    float fishPos = 0.0f;     // 0-1
    float fishTarget = 0.0f;  // 0-1
    float moveTimer = 0.0f;   // seconds until the fish picks a new target
    float jerkTimer = 0.0f;   // seconds left of the current jerk
    float zoneSize = 0.0f;
    float progress = 0.0f;    // landed at 1, lost at 0
    float strainTimer = 0.0f;
    float slackTimer = 0.0f;
    std::uint32_t random = 0;  // the fight's own xorshift state
};

bool CanFishBite(const FishDefinition& fish, const FishingSpot& spot);

// The index of a fish that can bite, chosen by weight with u in [0, 1); -1 for none.
int ChooseFish(const FishingSet& set, const FishingSpot& spot, float u);

// A treasure or junk entry chosen by weight; null for an empty list or no weight.
const CatchEntry* ChooseCatchEntry(const std::vector<CatchEntry>& entries, float u);

// Seconds until the bite: shortened by the rod's lure, the bait, rain and golden hours.
float FishBiteDelay(const FishingRules& rules, const FishingSpot& spot, float lure, float baitBite, float u);

// Resets `fight` for one fish; a seed of 0 starts from a fixed word.
void StartFishFight(FishFight& fight, const FishingRules& rules, const FishDefinition& fish, float tension,
                    std::uint32_t seed);

// One step of `seconds`; `held` while the player holds the reel button.
FightOutcome StepFishFight(FishFight& fight, float seconds, bool held);

}  // namespace game
