/*
 * Applies jewels and repair materials to an item stack and describes the outcome in advance.
 * RunUpgradeClick looks up both definitions, then sends a jewel to Upgrade and anything else to
 * Repair; each edits the two stacks directly and fills an UpgradeClick with message, sound and
 * particles. DescribeUpgradeRequirements goes through the same conditions without changing a stack
 * or drawing a random number, so a rule changed in one path must be changed in the other.
 */
#include "session/play/progression/item_upgrades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/random.h"
#include "rules/equipment_upgrades.h"
#include "rules/price_book.h"

namespace {

using game::ItemDefinition;
using game::ItemStack;

// The ingot of each item zone, zone 6 and above sharing the last.
constexpr std::array<std::string_view, 7> kZoneRepairMaterials = {
    "copper_ingot", "copper_ingot", "steel_ingot", "titanium_ingot", "mithril_ingot", "adamantite_ingot", "cosmic_ether",
};
// Ordered by jewel kind: kind 1 is at index 0.
constexpr std::array<std::string_view, 3> kJewelIds = {"gem_blessing", "gem_soul", "gem_chaos"};
// A mask of station bit numbers, 0x3CC in all; one matching bit is enough for a repair.
constexpr std::uint32_t kForgeStationBits = (1u << 2) | (1u << 3) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9);
constexpr std::uint8_t kLevelsPerRepairUnit = 5;

constexpr float kSuccessVolume = 0.7f;
constexpr float kFailureVolume = 0.8f;
constexpr float kBreakVolume = 0.9f;
constexpr float kRepairVolume = 0.8f;
constexpr int kSuccessParticles = 14;
constexpr int kFailureParticles = 10;
constexpr int kBreakParticles = 20;

std::string Level(std::uint32_t level) { return std::to_string(level); }

void TakeUnits(ItemStack& stack, std::uint32_t units)
{
    // Clamping to the stack's count keeps the subtraction from wrapping around below zero. An
    // emptied stack is cleared so that no item id stays behind with a count of 0.
    stack.count = static_cast<std::uint16_t>(stack.count - std::min<std::uint32_t>(units, stack.count));
    if (stack.count == 0) stack.Clear();
}

std::string MaterialName(const game::ItemRegistry& items, std::uint16_t material)
{
    const ItemDefinition* definition = items.Get(material);
    return definition != nullptr ? definition->name : std::string("material");
}

// The roll of one step: the top 24 bits of the next xorshift state.
float Roll(std::uint32_t& random) { return DrawSessionRandom(random); }

// Refusals come first and cost nothing. After them the jewel is spent whatever the roll gives, and
// the roll decides between one level up and one more crack.
void Upgrade(const UpgradeTables& tables, const ItemDefinition& item, const ItemDefinition& jewel, ItemStack& target,
             ItemStack& cursor, std::uint32_t& random, UpgradeClick& click)
{
    const std::uint8_t level = target.level;
    if (level >= game::kMaxUpgradeLevel) {
        click.message = item.name + " ya está a +20";
        return;
    }
    const game::JewelKind needed = game::UpgradeJewel(level);
    if (jewel.jewel != needed) {
        click.message = "Para subir de +" + Level(level) +
                        " hace falta: " + JewelName(tables.items, static_cast<std::uint8_t>(needed));
        return;
    }
    // `jewel` refers to the registry's definition, not to the cursor stack, so clearing the cursor
    // here does not affect it.
    TakeUnits(cursor, 1);
    click.changed = true;
    const std::uint8_t next = static_cast<std::uint8_t>(level + 1);
    // The chance is looked up by the level being reached, not the current one. The comparison is
    // strict, so a roll equal to the chance fails.
    if (game::UpgradeChance(next) > Roll(random)) {
        target.level = next;
        click.message = "¡" + item.name + " sube a +" + Level(next) + "!";
        click.sound = "level_up";
        click.volume = kSuccessVolume;
        click.burstBlock = blocks::kGoldOre;
        click.burstCount = kSuccessParticles;
        if (next >= kAnnouncedFromLevel) click.chatLine = "ha subido " + item.name + " a +" + Level(next);
        click.logLine = "Mejora: " + item.id + " a +" + Level(next);
        return;
    }
    // A failure takes +7 to +6, while +0 stays at +0 and +15 or higher keeps its level. The crack
    // on the next line is added in every case.
    if (level >= 1 && level < kNoFallFromLevel) target.level = static_cast<std::uint8_t>(level - 1);
    target.wear = static_cast<std::uint8_t>(target.wear + 1);
    // Copied before the item can break, because Clear wipes the stack and the log line below still
    // reports both values.
    const std::uint8_t levelAfter = target.level;
    const std::uint8_t wearAfter = target.wear;
    if (wearAfter < kCracksThatBreak) {
        click.message = "Ha fallado: " + item.name + (level >= kNoFallFromLevel ? " sigue en +" : " baja a +") +
                        Level(levelAfter) + " y queda con " + Level(game::WearPercent(wearAfter)) +
                        " % de desgaste";
        click.sound = "hit_armor";
        click.volume = kFailureVolume;
        click.burstBlock = blocks::kStone;
        click.burstCount = kFailureParticles;
    } else {
        click.message = "¡" + item.name + " se ha roto!";
        target.Clear();
        click.sound = "block_break";
        click.volume = kBreakVolume;
        click.burstBlock = blocks::kDarkStone;
        click.burstCount = kBreakParticles;
    }
    click.logLine = "Mejora: falla " + item.id + " (+" + Level(levelAfter) + ", grietas " + Level(wearAfter) + ")";
}

void Repair(const UpgradeTables& tables, const ItemDefinition& item, ItemStack& target, ItemStack& cursor,
            std::uint32_t stationMask, UpgradeClick& click)
{
    // Leaving before `handled` is set lets the click act as an ordinary inventory click. From the
    // next line on the click is consumed, even when the station or the units are lacking.
    if (target.wear == 0 || !game::IsUpgradable(item) || cursor.item != RepairMaterial(tables, target.item)) return;
    click.handled = true;
    if (!NearForgeOrAnvil(stationMask)) {
        click.message = "Para reparar hace falta una forja o un yunque cerca";
        return;
    }
    const std::uint32_t need = RepairCost(target.level);
    if (cursor.count < need) {
        click.message = "Para quitar una grieta hacen falta " + std::to_string(need) + " de " +
                        MaterialName(tables.items, cursor.item);
        return;
    }
    // May clear the cursor, so the messages that name the material are built before this, and the
    // success message reads only the target.
    TakeUnits(cursor, need);
    // Cannot wrap, since a wear of 0 was turned away at the top. One click removes one crack,
    // however many units the cursor holds.
    target.wear = static_cast<std::uint8_t>(target.wear - 1);
    click.changed = true;
    click.message = item.name + " reparado: queda con " + Level(game::WearPercent(target.wear)) + " % de desgaste";
    click.sound = "craft_success";
    click.volume = kRepairVolume;
}

// The two definitions when both stacks hold items; null otherwise.
bool Definitions(const UpgradeTables& tables, const ItemStack& target, const ItemStack& cursor,
                 const ItemDefinition*& item, const ItemDefinition*& carried)
{
    // The target's count is not tested here; RunUpgradeClick does that itself. The output pointers
    // may be partly set when the result is false, so callers read them only after true.
    if (cursor.IsEmpty() || target.item == game::kNoItem) return false;
    item = tables.items.Get(target.item);
    carried = tables.items.Get(cursor.item);
    return item != nullptr && carried != nullptr;
}

std::string FailurePercent(std::uint8_t wear)
{
    // Forecasts the wear after one more crack, rounded down: wear 2 gives 300 / 8 = 37, and wear 7
    // gives 100.
    return Level(std::min<std::uint32_t>((wear + 1u) * 100u / 8u, 100u));
}

}  // namespace

std::uint16_t RepairMaterial(const UpgradeTables& tables, std::uint16_t item)
{
    // Recipe order matters: the first recipe for the item that has ingredients decides, and later
    // ones are ignored.
    if (tables.recipes != nullptr) {
        for (const game::Recipe& recipe : tables.recipes->recipes) {
            if (recipe.result == item && !recipe.ingredients.empty()) return recipe.ingredients.front().item;
        }
    }
    // Without a price book the zone is 0, which gives the first ingot. Zone 9 is capped to row 6,
    // the last entry.
    const std::uint8_t zone = tables.prices != nullptr ? tables.prices->ZoneOf(item) : 0;
    const std::size_t row = std::min<std::size_t>(zone, kZoneRepairMaterials.size() - 1);
    return tables.items.FindByName(kZoneRepairMaterials[row]);
}

std::uint16_t JewelItem(const game::ItemRegistry& items, std::uint8_t kind)
{
    // The range test guards the index, as kind 0 would otherwise wrap around when 1 is subtracted.
    return kind >= 1 && kind <= kJewelIds.size() ? items.FindByName(kJewelIds[kind - 1u]) : game::kNoItem;
}

std::string JewelName(const game::ItemRegistry& items, std::uint8_t kind)
{
    if (const ItemDefinition* jewel = items.Get(JewelItem(items, kind))) return jewel->name;
    return "joya";
}

bool NearForgeOrAnvil(std::uint32_t stationMask) { return (stationMask & kForgeStationBits) != 0; }

// Integer division: +0 to +4 cost 1 unit, +5 to +9 cost 2, and +20 costs 5.
std::uint32_t RepairCost(std::uint8_t level) { return level / kLevelsPerRepairUnit + 1u; }

UpgradeClick RunUpgradeClick(const UpgradeTables& tables, ItemStack& target, ItemStack& cursor,
                             std::uint32_t stationMask, std::uint32_t& random)
{
    UpgradeClick click;
    const ItemDefinition* item = nullptr;
    const ItemDefinition* carried = nullptr;
    // Level and wear belong to the whole stack, so only a single item is accepted; otherwise one
    // jewel would raise several at once.
    if (target.count != 1 || !Definitions(tables, target, cursor, item, carried)) return click;
    if (carried->jewel == game::JewelKind::kNone) {
        Repair(tables, *item, target, cursor, stationMask, click);
        return click;
    }
    // A jewel on an item that cannot be upgraded is left unhandled and stays an ordinary click.
    if (!game::IsUpgradable(*item)) return click;
    click.handled = true;
    Upgrade(tables, *item, *carried, target, cursor, random, click);
    return click;
}

std::vector<std::string> DescribeUpgradeRequirements(const UpgradeTables& tables, const ItemStack& target,
                                                     const ItemStack& cursor, std::uint32_t stationMask)
{
    const ItemDefinition* item = nullptr;
    const ItemDefinition* carried = nullptr;
    // Both pointers are set past this point, so the rest can dereference them freely.
    if (!Definitions(tables, target, cursor, item, carried)) return {};
    const std::uint8_t level = target.level;
    if (carried->jewel != game::JewelKind::kNone) {
        if (!game::IsUpgradable(*item)) return {"Esto no se puede mejorar"};
        if (level >= game::kMaxUpgradeLevel) return {"Ya está a +20"};
        const game::JewelKind needed = game::UpgradeJewel(level);
        if (carried->jewel != needed)
            return {"Para subir de +" + Level(level) +
                    " hace falta: " + JewelName(tables.items, static_cast<std::uint8_t>(needed))};
        // Uses the same next-level lookup as the real roll, so the percentage shown is the one
        // applied, rounded to a whole number.
        const float chance = game::UpgradeChance(static_cast<std::uint8_t>(level + 1));
        std::vector<std::string> lines{"+" + Level(level) + " → +" + Level(level + 1u) + ": " +
                                       std::to_string(std::lround(chance * 100.0f)) + " %"};
        // A certain upgrade gets no warning about failure.
        if (chance < 1.0f) {
            // The break is tested before the level rules because it overrides them: at wear 7 the
            // next crack is the eighth, whatever the level.
            if (target.wear + 1u >= kCracksThatBreak) {
                lines.emplace_back("¡Si falla, se rompe!");
            } else if (level < kNoFallFromLevel) {
                lines.push_back("Si falla: baja a +" + Level(level > 0 ? level - 1u : 0u) + " y queda con " +
                                FailurePercent(target.wear) + " % de desgaste");
            } else {
                lines.push_back("Si falla: sigue en +" + Level(level) + " y queda con " + FailurePercent(target.wear) +
                                " % de desgaste");
            }
        }
        return lines;
    }
    if (target.wear == 0 || !game::IsUpgradable(*item) || cursor.item != RepairMaterial(tables, target.item)) return {};
    std::vector<std::string> lines{"Reparar: " + std::to_string(RepairCost(level)) + " de " +
                                   MaterialName(tables.items, cursor.item) + " quitan una grieta"};
    // Added to the cost line rather than replacing it, so the player sees the price even away from
    // a station.
    if (!NearForgeOrAnvil(stationMask)) lines.emplace_back("Hace falta una forja o un yunque cerca");
    return lines;
}
