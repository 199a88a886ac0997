#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/inventory.h"
#include "content/item_stack.h"
#include "core/json_value.h"
#include "rules/goals.h"
#include "saves/ranking_record.h"

// One hero in memory, as the character file keeps it. A hero lives apart from
// the worlds, so the same hero can enter any world, local or hosted.

// The stored description of a pet: what the character file's "pet" section
// holds besides "stored". Made when a creature is tamed and when the stored pet
// is called back; handed to the pet adoption.
struct PetInfo {
    std::string species;
    std::string name;
    std::int32_t level = 1;
    std::int64_t xp = 0;
    float storedHealth = -1.0f;  // "health" in the file; negative: none stored
    std::uint32_t variant = 0;
};

// One accepted quest.
struct CharacterQuest {
    std::string kind;  // gather, hunt or explore
    std::string target;
    std::string name;
    std::uint32_t count = 1;
    std::int32_t level = 1;
    std::uint64_t copper = 0;
    std::uint64_t xp = 0;
    std::uint64_t base = 0;  // the progress counter when the quest was taken
    std::uint32_t day = 0;
    bool zoned = false;  // the base was taken with the quest's zone applied
};

// The learned ranks of one skill tree.
struct CharacterSkillTree {
    std::string tree;
    std::vector<std::pair<std::string, std::uint32_t>> ranks;  // node id, rank
};

struct CharacterGuide {
    std::vector<std::string> done;
    bool hidden = false;
};

struct Character {
    std::string name;  // also names the file
    std::string race;
    std::uint8_t hairColor = 0;  // the one appearance value of old files
    std::vector<std::uint8_t> appearance;
    bool female = false;
    std::int32_t highestLevel = 0;  // 0: not recorded
    std::int64_t lastTravel = 0;    // seconds since 1970 of the last menhir travel; 0: never
    std::vector<std::string> guideRead;
    bool guideGreeted = false;
    std::uint8_t hideArmor = 0;  // bit i hides equipment slot i (helmet, chest, legs, boots)
    bool evoSkin = true;
    std::vector<std::string> blocked;  // at most 200
    bool chatRules = false;
    game::Inventory inventory;
    std::int32_t level = 1;
    std::uint64_t xp = 0;
    std::vector<std::string> biomes;
    std::vector<CharacterSkillTree> skills;
    std::vector<std::string> evoTiers;  // at most 5, first tier first
    bool hasPet = false;
    PetInfo pet;
    bool petStored = false;
    std::vector<std::string> eaten;
    // Fractions of the maximum; negative: none stored.
    float healthRatio = -1.0f;
    float manaRatio = -1.0f;
    float staminaRatio = -1.0f;
    std::string foodBuff;
    std::string potionBuff;
    float foodBuffSeconds = 0.0f;
    float potionBuffSeconds = 0.0f;
    float potionSickness = 0.0f;
    float hiddenSeconds = 0.0f;
    std::string difficulty;
    bool fallen = false;  // died at hardcore difficulty; can no longer be played
    game::GoalCounters goals;  // the deeds counted by "event:target", saved as the journal
    CharacterGuide guide;
    std::vector<std::string> achievements;
    std::string title;
    std::vector<CharacterQuest> quests;
    // Entries of items whose content pack is missing, kept as read.
    std::vector<data::JsonValue> keptEntries;
    // Stacks that did not fit into the inventory; put back when the hero next enters a world.
    std::vector<game::ItemStack> setAside;
    std::string lastSaved;  // local time text of the last save
    RankingRecord ranking;
};

// The 11 equipment slots: their names in the file and the equipment kind each accepts.
struct EquipmentSlotName {
    const char* name;
    std::uint8_t kind;
};

inline constexpr EquipmentSlotName kEquipmentSlotNames[game::kEquipmentPositions] = {
    {"helmet", 1}, {"chest", 2}, {"legs", 3},    {"boots", 4},   {"amulet", 8}, {"ring_1", 5},
    {"ring_2", 5}, {"wings", 6}, {"offhand", 7}, {"back", 9},    {"belt", 10},
};

// The set-aside stacks a file holds with slot numbers; the rest go as dormant entries.
inline constexpr std::size_t kSetAsideSlots = 64;
