// The rarities and affix properties of equipment/rarity.json: the grades an item
// can roll (common first), the luck that raises their chances, the minimum
// rarities of bosses and unique monsters, and the properties affixes draw from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/combat_rules.h"

namespace game {

// The equipment class of an item: what rarities and affixes apply to.
enum class EquipClass : std::uint8_t {
    kNone = 0,
    kWeapon = 1,
    kArmor = 2,
    kJewel = 3,
    kShield = 4,
};

// The class bit of an affix's `on` list and of a merchant trade's `classes`.
constexpr std::uint8_t EquipClassBit(EquipClass equipClass)
{
    return static_cast<std::uint8_t>(1u << static_cast<std::uint32_t>(equipClass));
}

inline constexpr std::size_t kAffixStatCount = 22;
inline constexpr std::size_t kMaxRarities = 8;
inline constexpr std::size_t kMaxAffixProperties = 250;
inline constexpr std::uint8_t kNoRarityIndex = 255;

// The stat names affixes act on, by affix stat index; also the ids of the properties.
inline constexpr std::array<std::string_view, kAffixStatCount> kAffixStatNames = {
    "armor",        "health",     "regen",      "damage",          "attackSpeed",  "moveSpeed",
    "mana",         "manaRegen",  "stamina",    "critChance",      "critDamage",   "dodge",
    "mineSpeed",    "spellCost",  "staminaRegen", "swimSpeed",     "resistFire",   "resistIce",
    "resistLightning", "resistPoison", "resistShadow", "resistHoly",
};

struct RarityColor {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const RarityColor&) const = default;
};

struct Rarity {
    std::string id;
    std::string name;
    RarityColor color;
    float bonus = 0.0f;
    std::int32_t affixes = 0;
    float chance = 0.0f;
    bool glow = false;
    std::int32_t minDanger = 0;

    bool operator==(const Rarity&) const = default;
};

struct AffixProperty {
    std::string id;
    // Index into kAffixStatNames.
    std::uint32_t stat = 0;
    float min = 0.0f;
    float max = 0.0f;
    // The rolled amount is a factor of the item's own value of the stat.
    bool ofBase = false;
    // EquipClassBit of each class the property may roll on.
    std::uint8_t classes = 0;
    float weight = 1.0f;

    bool operator==(const AffixProperty&) const = default;
};

// From `level` on, bosses or unique monsters drop at least `rarity`.
struct RarityRow {
    std::int32_t level = 1;
    std::uint8_t rarity = 0;

    bool operator==(const RarityRow&) const = default;
};

struct RarityRules {
    std::vector<Rarity> rarities;
    std::vector<AffixProperty> affixes;
    float luckPerLevel = 0.002f;
    // By creature rank: normal, veteran, elite, champion, legendary.
    std::array<float, kRankCount> rankLuck{0.0f, 0.25f, 0.5f, 1.0f, 2.0f};
    float maxChance = 0.9f;
    std::uint8_t bossMin = 0;
    std::uint8_t uniqueMin = 0;
    // Sorted by level, then by rarity.
    std::vector<RarityRow> bossMinByLevel;
    std::vector<RarityRow> uniqueMinByLevel;
    float craftLuck = 0.0f;

    // The index of the rarity or affix property with this id; kNoRarityIndex when none.
    std::uint8_t FindRarity(std::string_view id) const;
    std::uint8_t FindAffix(std::string_view id) const;

    bool operator==(const RarityRules&) const = default;
};

// Resets the rules to their defaults, then reads `path` (equipment/rarity.json); each
// problem is appended as "equipment/rarity.json: ...". True when the file is absent or
// every value was valid.
bool LoadRarityRules(const std::string& path, RarityRules& rules, std::vector<std::string>& problems);

}  // namespace game
