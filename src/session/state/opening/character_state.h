#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/xp_rules.h"
#include "session/state/rules/item_levels.h"

// What a session keeps of its character while it plays: the contracts with their zones,
// the visited biomes, the race shown, the evolution names and the branch weapons; and the
// trade guides that villagers with a guide ending stand for.

struct Character;
struct CharacterQuest;

namespace game {

struct ItemRegistry;

// A villager whose species id ends with `ending` talks as a trade guide; its book is
// guide/<fileKey>.json with the portrait guide/<fileKey>_retrato.json.
struct TradeGuideRow {
    std::string_view ending;
    std::string_view fileKey;
    std::string_view actionText;
    std::string_view speaker;
};

inline constexpr std::string_view kGuideSpeaker = "VelkLord";

inline constexpr std::array<TradeGuideRow, 2> kTradeGuides = {{
    {"_innkeeper", "guia_tabernero", "hablar con el tabernero", kGuideSpeaker},
    {"_stablemaster", "guia_caballerizo", "hablar con el caballerizo", kGuideSpeaker},
}};

inline constexpr std::size_t kEvolutionNameSlots = 5;

struct CharacterSessionState {
    std::vector<HeldContract> contracts;
    std::uint64_t visitedBiomes = 0;          // bit (biome number mod 64)
    std::vector<std::string> unknownBiomes;   // kept to be saved back unchanged
    std::int32_t raceIndex = 0;
    std::array<std::string, kEvolutionNameSlots> evolutionNames;
    std::vector<std::uint16_t> branchWeapons;  // items with both a `branch` and an `awake` text
    LevelProgress experienceCurve;             // the character's level and the experience inside it
};

// A saved quest as a held contract: "gather" 0, "hunt" 1, any other kind 2; zone 0.
HeldContract ContractFromSaved(const CharacterQuest& saved);

// Sets the bit of each biome the table knows and keeps every other name.
void ReadVisitedBiomes(std::span<const std::string> names, std::uint64_t& mask, std::vector<std::string>& unknown);

// The default race, replaced by every race named like the character's (the last one counts).
std::int32_t ChooseRaceIndex(std::span<const std::string> raceNames, std::int32_t defaultIndex,
                             std::string_view race);

std::vector<std::uint16_t> FindBranchWeapons(const ItemRegistry& registry);

// The character's session state. A character whose race is not among `raceNames` (at the
// chosen index) is played but not saved: `saveCharacterAtExit` turns false with a problem line.
// The experience curve is the character's level and experience brought within `xp`.
CharacterSessionState BuildCharacterSessionState(const Character& character, const ItemRegistry& registry,
                                                 const XpRules& xp, std::span<const std::string> raceNames,
                                                 std::int32_t defaultRaceIndex, bool& saveCharacterAtExit,
                                                 std::vector<std::string>& problems);

}  // namespace game
