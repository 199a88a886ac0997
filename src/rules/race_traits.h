// The rules side of the races: the five modifiers that scale a hero's base values
// and the nine racial traits, read from the race files of the `races` folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

namespace game {

enum RaceTrait : std::uint8_t {
    kTraitXpBonus = 0,
    kTraitRangedCooldown = 1,
    kTraitSwimSpeed = 2,
    kTraitJumpBoost = 3,
    kTraitBattleThirst = 4,
    kTraitNightVigor = 5,
    kTraitFallImmune = 6,  // yes or no, stored as 1 or 0
    kTraitFloraRegen = 7,
    kTraitBreathHold = 8,
};
inline constexpr int kRaceTraitCount = 9;

struct RaceTraits {
    std::string id;
    std::string name;
    float health = 1.0f;
    float damage = 1.0f;
    float armor = 1.0f;
    float regen = 1.0f;
    float speed = 1.0f;
    // By RaceTrait; a trait is present when its value is above 0.
    std::array<float, kRaceTraitCount> traits{};
};

// One racial trait as its files give it: the key under "traits", the name shown, and the
// largest value the reader takes (from 0); 0 marks a yes-or-no trait, which takes any value.
struct RaceTraitRow {
    std::string_view key;
    std::string_view displayName;
    double upper;
};

// By RaceTrait.
inline constexpr std::array<RaceTraitRow, kRaceTraitCount> kRaceTraitTable = {{
    {"xpBonus", "Mente Adaptable", 1.0},
    {"rangedCooldown", "Disciplina Balística", 1.0},
    {"swimSpeed", "Anfibio", 3.0},
    {"jumpBoost", "Salto Elástico", 3.0},
    {"battleThirst", "Sed de Batalla", 2.0},
    {"nightVigor", "Vigor Nocturno", 1.0},
    {"fallImmune", "Alas", 0.0},
    {"floraRegen", "Sintonía Silvestre", 3.0},
    {"breathHold", "Aliento Largo", 10.0},
}};

// The range of each of the five modifiers.
inline constexpr double kLeastRaceModifier = 0.1;
inline constexpr double kMostRaceModifier = 5.0;

// The loaded races in load order, plus the neutral race a lookup of an unknown id
// gives (all modifiers 1, no traits), which loading never changes.
struct RaceTable {
    std::vector<RaceTraits> races;
    RaceTraits defaultRace;
};

// Reads every race file of `racesFolder` ("*.json", sorted) anew; problems are appended.
void LoadRaces(RaceTable& table, const std::string& racesFolder, std::vector<std::string>& problems);
// Reads one race document into `race`, which holds the defaults; `prefix` opens every line.
void ParseRaceTraits(const data::JsonValue& object, RaceTraits& race, std::string_view prefix,
                     std::vector<std::string>& problems);
// One modifier: a number from kLeastRaceModifier to kMostRaceModifier, else a line and the value kept.
void ReadRaceModifier(const data::JsonValue& modifiers, const char* key, float& out, std::string_view prefix,
                      std::vector<std::string>& problems);

// The first race with exactly this id, else the neutral race; never null.
const RaceTraits* FindRace(const RaceTable& table, std::string_view id);
std::string_view TraitDisplayName(std::uint8_t slot);  // "?" past the table

float NightVigorFactor(const RaceTraits& race, bool isNight);
float RaceRegenFactor(const RaceTraits& race, bool isNight, bool inWoods);
float BreathHoldFactor(const RaceTraits& race);

}  // namespace game
