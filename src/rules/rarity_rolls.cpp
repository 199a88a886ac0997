/*
 * Draws the rarity and affixes of a new item, restores them from a save and works out the stats
 * they give. RollItemRarity settles stack.rarity first and then calls RollAffixes, which takes the
 * number of affixes from it. A stack holds only small indices: its rarity is a place in
 * rules.rarities, an affix is a place in rules.affixes plus 1 (0 for an empty position), and a
 * roll from 0 to 255 is a point between the property's min and max. The order of both lists
 * therefore gives stored stacks their meaning. Randomness comes from the caller's source alone, so
 * adding, dropping or reordering draws changes what a seed produces.
 */
#include "rules/rarity_rolls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "rules/hit_resolution.h"

namespace game {

namespace {

// The StatBlock entry of each affix stat index.
constexpr std::array<StatId, kAffixStatCount> kAffixStats = {
    StatId::kArmor,        StatId::kHealth,        StatId::kRegen,        StatId::kDamage,
    StatId::kAttackSpeed,  StatId::kMoveSpeed,     StatId::kMana,         StatId::kManaRegen,
    StatId::kStamina,      StatId::kCritChance,    StatId::kCritDamage,   StatId::kDodge,
    StatId::kMineSpeed,    StatId::kSpellCost,     StatId::kStaminaRegen, StatId::kSwimSpeed,
    StatId::kResistFire,   StatId::kResistIce,     StatId::kResistLightning, StatId::kResistPoison,
    StatId::kResistShadow, StatId::kResistHoly,
};

constexpr std::size_t kAffixSlotCount = kAffixPositions;

// The definition's own value of an affix stat: its equipment stats.
float BaseStatValue(const ItemDefinition& definition, std::uint32_t affixStat)
{
    return AffixStatValue(definition.equipStats, affixStat);
}

// Relies on the rows being sorted by level, as ReadRarityRows leaves them: the last row reached
// wins. With rows 10 -> 2 and 30 -> 3, level 35 gives 3, level 12 gives 2 and level 5 gives 0.
// `flat` counts only when there are no rows at all, not below the first one.
std::uint8_t RowMinimum(const std::vector<RarityRow>& rows, std::uint8_t flat, std::int32_t level)
{
    if (rows.empty()) {
        return flat;
    }
    std::uint8_t rarity = 0;
    for (const RarityRow& row : rows) {
        if (level >= row.level) {
            rarity = row.rarity;
        }
    }
    return rarity;
}

}  // namespace

EquipClass ItemEquipClass(const ItemDefinition& definition)
{
    // Tested before the slot, so anything with a weapon kind is a weapon wherever it is worn.
    if (definition.weaponKind != WeaponKind::kNone) {
        return EquipClass::kWeapon;
    }
    switch (definition.slot) {
    case EquipSlot::kHelmet:
    case EquipSlot::kChest:
    case EquipSlot::kLegs:
    case EquipSlot::kBoots:
        // A worn piece with no armour, health or effects has no class, so it gets neither rarity
        // nor affixes.
        return definition.equipStats[StatId::kArmor] > 0.0f || definition.equipStats[StatId::kHealth] > 0.0f ||
                       !definition.effects.empty()
                   ? EquipClass::kArmor
                   : EquipClass::kNone;
    case EquipSlot::kRing:
    case EquipSlot::kAmulet:
        return EquipClass::kJewel;
    case EquipSlot::kOffhand:
        // Blocks can sit in the offhand too, but must not roll as shields.
        return definition.category == ItemCategory::kBlock ? EquipClass::kNone : EquipClass::kShield;
    default:
        return EquipClass::kNone;
    }
}

float LootLuck(const RarityRules& rules, std::int32_t level, std::uint32_t rank)
{
    // Levels below 1 count as 1 and ranks past the table as the last rank. At level 10 with
    // luckPerLevel 0.02 and a rankLuck of 0.5 the luck is 0.7.
    return static_cast<float>(std::max(level, 1)) * rules.luckPerLevel +
           rules.rankLuck[std::min<std::size_t>(rank, kRankCount - 1)];
}

std::uint8_t MinimumDropRarity(const RarityRules& rules, std::int32_t level, bool boss, bool unique)
{
    std::uint8_t minimum = 0;
    if (boss) {
        minimum = std::max(minimum, RowMinimum(rules.bossMinByLevel, rules.bossMin, level));
    }
    if (unique) {
        minimum = std::max(minimum, RowMinimum(rules.uniqueMinByLevel, rules.uniqueMin, level));
    }
    return minimum;
}

float LootLuck(const RarityRules& rules, const LootOrigin& origin)
{
    return LootLuck(rules, origin.level, origin.rank);
}

std::uint8_t MinimumDropRarity(const RarityRules& rules, const LootOrigin& origin)
{
    return MinimumDropRarity(rules, origin.level, origin.boss, origin.oneOff);
}

void RollItemRarity(const RarityRules& rules, const ItemDefinition& definition, ItemStack& stack, float luck,
                    std::int32_t level, std::uint8_t minRarity, const RandomSource& random)
{
    if (rules.rarities.size() < 2 || ItemEquipClass(definition) == EquipClass::kNone || stack.count != 1) {
        return;
    }
    std::size_t climbed = 0;
    while (climbed + 1 < rules.rarities.size()) {
        const Rarity& next = rules.rarities[climbed + 1];
        // A rarity barred by the danger level ends the climb without a draw, and those above it
        // are not tried.
        if (level < next.minDanger) {
            break;
        }
        // Luck scales the chance of each step: 0.2 with luck 0.5 becomes 0.3, then maxChance caps
        // it. A luck of -1 or less brings it to 0.
        const float chance = std::min(next.chance * std::max(luck + 1.0f, 0.0f), rules.maxChance);
        // Strictly greater, so a chance of 0 fails even when the draw is 0.
        if (!(chance > random())) {
            break;
        }
        ++climbed;
    }
    // The promised minimum also respects minDanger. With a minimum of 3, minDanger 50 for rarity 3
    // and 20 for rarity 2, a level 30 drop has a floor of 2. Rarity 0 is the end of the descent
    // and is not checked.
    std::size_t floor = std::min<std::size_t>(rules.rarities.size() - 1, minRarity);
    while (floor > 0 && level < rules.rarities[floor].minDanger) {
        --floor;
    }
    stack.rarity = static_cast<std::uint8_t>(std::max(climbed, floor));
    RollAffixes(rules, definition, stack, random);
}

void RollAffixes(const RarityRules& rules, const ItemDefinition& definition, ItemStack& stack,
                 const RandomSource& random)
{
    // Cleared before the early return, so a stack that cannot carry affixes ends with none.
    stack.affixes.fill(0);
    stack.affixRolls.fill(0);
    const EquipClass equipClass = ItemEquipClass(definition);
    if (stack.rarity >= rules.rarities.size() || equipClass == EquipClass::kNone) {
        return;
    }
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t i = 0; i < rules.affixes.size(); ++i) {
        const AffixProperty& property = rules.affixes[i];
        // An `ofBase` property is a share of the definition's own stat. With a base of 0 it would
        // add nothing, so it is left out instead of using up a position.
        if ((property.classes & EquipClassBit(equipClass)) != 0 && property.weight > 0.0f &&
            (!property.ofBase || BaseStatValue(definition, property.stat) > 0.0f)) {
            candidates.push_back(i);
        }
    }
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(rules.rarities[stack.rarity].affixes, 0)),
                              kAffixSlotCount);
    for (std::size_t slot = 0; slot < count && !candidates.empty(); ++slot) {
        // The total is summed again for each position, because the property chosen before has left
        // the list.
        float total = 0.0f;
        for (std::uint32_t candidate : candidates) {
            total += rules.affixes[candidate].weight;
        }
        float x = random() * total;
        // Fallback for when rounding leaves x at 0 or more after the last weight. Normally the
        // loop decides: weights 2, 3 and 5 with a draw of 0.4 start x at 4, which goes to 2 and
        // then -1, so the second is chosen.
        std::size_t chosen = candidates.size() - 1;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            x -= rules.affixes[candidates[i]].weight;
            if (x < 0.0f) {
                chosen = i;
                break;
            }
        }
        stack.affixes[slot] = static_cast<std::uint8_t>(candidates[chosen] + 1);
        // Multiplying by 256 gives each of the 256 steps an equal share of the draw; the clamp
        // keeps a draw of 1 from overflowing the byte.
        const float roll = std::floor(random() * 256.0f);
        stack.affixRolls[slot] = static_cast<std::uint8_t>(std::clamp(roll, 0.0f, 255.0f));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

float AffixValue(const RarityRules& rules, const ItemDefinition& definition, const ItemStack& stack,
                 std::uint32_t slot)
{
    // The slot is tested first because it indexes the arrays. An affix past the end of the list
    // adds nothing.
    if (slot >= kAffixSlotCount || stack.affixes[slot] == 0 || stack.affixes[slot] > rules.affixes.size()) {
        return 0.0f;
    }
    const AffixProperty& property = rules.affixes[stack.affixes[slot] - 1u];
    // Roll 0 gives min and 255 gives max: with min 2 and max 6, a roll of 51 is 0.2 of the way,
    // 2.8.
    const float amount =
        property.min + (static_cast<float>(stack.affixRolls[slot]) / 255.0f) * (property.max - property.min);
    return property.ofBase ? amount * BaseStatValue(definition, property.stat) : amount;
}

StatBlock RarityAdjustedStats(const RarityRules& rules, const ItemDefinition& definition, const ItemStack& stack)
{
    StatBlock stats = definition.equipStats;
    if (stack.rarity < rules.rarities.size() && rules.rarities[stack.rarity].bonus > 0.0f &&
        ItemEquipClass(definition) != EquipClass::kNone) {
        const float factor = rules.rarities[stack.rarity].bonus + 1.0f;
        for (StatId stat : kAffixStats) {
            // Only positive stats grow, so a rarity bonus does not deepen a penalty.
            if (stats[stat] > 0.0f) {
                stats[stat] *= factor;
            }
        }
    }
    for (std::uint32_t slot = 0; slot < kAffixSlotCount; ++slot) {
        const std::uint8_t index = stack.affixes[slot];
        if (index != 0 && index <= rules.affixes.size()) {
            // Added after the bonus and measured on the unscaled definition: armour 20 with a
            // bonus of 0.5 is 30, and an `ofBase` affix of 0.1 adds 2, not 3, for 32.
            stats[kAffixStats[rules.affixes[index - 1u].stat]] += AffixValue(rules, definition, stack, slot);
        }
    }
    return stats;
}

float RarityFactor(const RarityRules& rules, const ItemStack& stack)
{
    return stack.rarity < rules.rarities.size() ? 1.0f + rules.rarities[stack.rarity].bonus : 1.0f;
}

std::string RarityName(const RarityRules& rules, std::uint32_t rarity)
{
    return rarity < rules.rarities.size() ? rules.rarities[rarity].name : std::string();
}

void ApplySavedRarity(const RarityRules& rules, std::string_view rarityId, std::span<const SavedAffix> affixes,
                      ItemStack& stack, std::uint32_t& unknownCount)
{
    stack.rarity = 0;
    stack.affixes.fill(0);
    stack.affixRolls.fill(0);
    // An empty id means the lowest rarity and is not counted as unknown.
    if (!rarityId.empty()) {
        const std::uint8_t index = rules.FindRarity(rarityId);
        if (index != kNoRarityIndex) {
            stack.rarity = index;
        } else {
            ++unknownCount;
        }
    }
    std::size_t filled = 0;
    for (const SavedAffix& affix : affixes) {
        const std::uint8_t index = rules.FindAffix(affix.first);
        // `filled` moves only on success, so known affixes close up over unknown ones and leave no
        // empty position between them.
        if (index == kNoRarityIndex || filled == kAffixSlotCount) {
            ++unknownCount;
            continue;
        }
        stack.affixes[filled] = static_cast<std::uint8_t>(index + 1);
        // Turns the fraction back into the roll AffixValue divides by 255: 0.2 gives 51. NaN needs
        // its own test below, since clamp lets it through and converting it to a byte is
        // undefined.
        const float roll = std::round(affix.second * 255.0f);  // halves away from zero
        stack.affixRolls[filled] = static_cast<std::uint8_t>(std::isnan(roll) ? 0.0f : std::clamp(roll, 0.0f, 255.0f));
        ++filled;
    }
}

bool AffixStatSlot(std::uint32_t affixStat, StatId& stat)
{
    // On failure `stat` is left untouched, so the caller has to look at the result first.
    if (affixStat >= kAffixStatCount) {
        return false;
    }
    stat = kAffixStats[affixStat];
    return true;
}

float AffixStatValue(const StatBlock& stats, std::uint32_t affixStat)
{
    return affixStat < kAffixStatCount ? stats[kAffixStats[affixStat]] : 0.0f;
}

}  // namespace game
