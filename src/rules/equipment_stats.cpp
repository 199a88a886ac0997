/*
 * Adds up what the worn pieces, the weapon in hand and the complete sets give a character.
 * ApplyEquipmentStats walks the worn positions, then the held weapon, then the sets, and sends
 * each block through AddItemStats, which looks up per stat how the value joins the total.
 * CountedPiece decides for both the stat walk and the set count whether a position counts, so a
 * piece skipped for its stats is skipped for its set too. The totals keep pointers to item
 * definitions obtained from the registry, and no state is held between calls.
 */
#include "rules/equipment_stats.h"

#include <algorithm>

#include "rules/equipment_upgrades.h"
#include "rules/rarity_rolls.h"

namespace game {

namespace {

enum class StatTreatment : std::uint8_t {
    kPower,        // a value above 0 times the power factor
    kLevel,        // a value above 0 times the level factor
    kLargest,      // the larger of the total and the value
    kPlain,        // added unscaled
    kNotSummed,    // read from the worn wings and shield
};

constexpr std::array<StatTreatment, kStatCount> MakeTreatments()
{
    using T = StatTreatment;
    std::array<T, kStatCount> treatments{};
    // Every stat starts as kLevel and the lines below move the exceptions, so a stat added to
    // StatId is scaled by the level factor unless it is listed here.
    treatments.fill(T::kLevel);
    for (StatId stat : {StatId::kArmor, StatId::kHealth, StatId::kRegen, StatId::kMana, StatId::kManaRegen,
                        StatId::kStamina}) {
        treatments[static_cast<std::size_t>(stat)] = T::kPower;
    }
    for (StatId stat : {StatId::kMagnet, StatId::kFly, StatId::kLight, StatId::kWaterVision, StatId::kWaterBreathing}) {
        treatments[static_cast<std::size_t>(stat)] = T::kLargest;
    }
    treatments[static_cast<std::size_t>(StatId::kAirTime)] = T::kPlain;
    for (StatId stat : {StatId::kGlideFall, StatId::kGlideSpeed, StatId::kBlock, StatId::kBlockArc,
                        StatId::kBlockMove}) {
        treatments[static_cast<std::size_t>(stat)] = T::kNotSummed;
    }
    return treatments;
}
// Entry i decides the treatment of values[i] in a block, so StatId and the block's values must
// keep the same order.
constexpr std::array<StatTreatment, kStatCount> kTreatments = MakeTreatments();

// The definition worn at a position, or null when the position is empty, the id is
// unknown or the piece is of another kind.
const ItemDefinition* CountedPiece(const ItemStack& stack, const ItemRegistry& registry, std::size_t position)
{
    if (stack.IsEmpty()) {
        return nullptr;
    }
    const ItemDefinition* item = registry.Get(stack.item);
    // A ring stored at kWornHelmet fails this test and counts as nothing, while kWornRing1 and
    // kWornRing2 both take a ring.
    return item != nullptr && item->slot == kPositionKinds[position] ? item : nullptr;
}

// A worn piece's block: with its rarity and affixes once rarity rules are loaded.
StatBlock WornStats(const ItemDefinition& item, const ItemStack& stack, const ItemRegistry& registry)
{
    return registry.rarity != nullptr ? RarityAdjustedStats(*registry.rarity, item, stack) : item.equipStats;
}

// Does not look for duplicates here: an effect carried by two pieces is appended twice.
void AppendEffects(EffectList& to, const EffectList& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void AddItemStats(StatBlock& totals, const StatBlock& item, float power, float levelFactor)
{
    for (std::size_t i = 0; i < kStatCount; ++i) {
        const float value = item.values[i];
        switch (kTreatments[i]) {
        case StatTreatment::kPower:
            // Drawbacks do not grow with upgrades: at power 1.95 a value of 10 adds 19.5, but -10
            // still adds -10.
            totals.values[i] += value > 0.0f ? value * power : value;
            break;
        case StatTreatment::kLevel:
            totals.values[i] += value > 0.0f ? value * levelFactor : value;
            break;
        case StatTreatment::kLargest:
            // These do not stack: pieces with 3 and 5 give 5, and a value below the running total
            // changes nothing.
            totals.values[i] = std::max(totals.values[i], value);
            break;
        case StatTreatment::kPlain:
            totals.values[i] += value;
            break;
        case StatTreatment::kNotSummed:
            break;
        }
    }
}

EquipmentTotals ApplyEquipmentStats(const Inventory& inventory, const ItemRegistry& registry,
                                    const std::vector<EquipmentSet>* sets, const ItemStack* held)
{
    EquipmentTotals totals;
    for (std::size_t position = 0; position < kEquipmentPositions; ++position) {
        const ItemStack& stack = inventory.equipment[position];
        const ItemDefinition* item = CountedPiece(stack, registry, position);
        if (item == nullptr) {
            continue;
        }
        const StatBlock stats = WornStats(*item, stack, registry);
        const std::uint8_t level = stack.level;
        // The factors work on the block that already holds rarity and affixes, so a higher
        // positive roll also gains more per level. At +10 the power factor is 1.95 and the level
        // factor 1.4.
        AddItemStats(totals.stats, stats, UpgradePower(level), UpgradeLevelFactor(level));
        totals.topLevel = std::max(totals.topLevel, level);
        if (position == kWornWings) {
            totals.wings = item;
            totals.wingsLevel = level;
        }
        // An offhand piece with a block of 0 or less leaves `shield` null, so callers must test it
        // before reading.
        if (position == kWornOffhand && stats[StatId::kBlock] > 0.0f) {
            totals.shield = item;
        }
        AppendEffects(totals.effects, item->effects);
    }
    // Without rarity rules the held item adds nothing. Its level and effects stay out of the
    // totals, so topLevel speaks for worn pieces alone.
    if (held != nullptr && registry.rarity != nullptr && !held->IsEmpty()) {
        const ItemDefinition* weapon = registry.Get(held->item);
        if (weapon != nullptr && weapon->weaponKind != WeaponKind::kNone) {
            // The rarity of the weapon in hand already acts through its damage; its affixes count here.
            ItemStack common = *held;
            // Changed on a copy, so the caller's stack keeps its rarity.
            common.rarity = 0;
            AddItemStats(totals.stats, RarityAdjustedStats(*registry.rarity, *weapon, common),
                         UpgradePower(held->level), UpgradeLevelFactor(held->level));
        }
    }
    if (sets != nullptr) {
        for (std::size_t index = 0; index < sets->size(); ++index) {
            const EquipmentSet& set = (*sets)[index];
            // `pieces` must be above 0: with 0 the set would be complete with nothing worn, and a
            // negative number would become a huge unsigned one that no count reaches.
            if (CountSetPiecesWorn(inventory, registry, set) >= static_cast<std::uint32_t>(set.pieces)) {
                // Factors of 1 add the bonus as written, whatever the levels of the pieces;
                // kLargest stats still take the larger value.
                AddItemStats(totals.stats, set.bonus, 1.0f, 1.0f);
                AppendEffects(totals.effects, set.effects);
                // The loop order keeps the indices ascending. They fit only the vector passed in,
                // so reloading or reordering it makes them stale.
                totals.completeSets.push_back(static_cast<std::uint32_t>(index));
            }
        }
    }
    return totals;
}

BaseStats EquipmentBaseStats(const EquipmentTotals& totals)
{
    BaseStats stats;
    stats.health = totals.stats[StatId::kHealth];
    stats.armor = totals.stats[StatId::kArmor];
    stats.damage = 0.0f;
    stats.regen = totals.stats[StatId::kRegen];
    stats.level = 1;
    return stats;
}

std::uint32_t CountSetPiecesWorn(const Inventory& inventory, const ItemRegistry& registry, const EquipmentSet& set)
{
    // An empty id would otherwise match every piece whose setId is empty.
    if (set.id.empty()) {
        return 0;
    }
    std::uint32_t count = 0;
    for (std::size_t position = 0; position < kEquipmentPositions; ++position) {
        const ItemDefinition* item = CountedPiece(inventory.equipment[position], registry, position);
        // Positions are counted, not different items: the same ring worn in both ring positions
        // counts as two pieces.
        count += item != nullptr && item->setId == set.id ? 1 : 0;
    }
    return count;
}

}  // namespace game
