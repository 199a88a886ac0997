/*
 * Keeps weapon damage in line with the player's zone and each branch weapon in line with the
 * evolutions picked. Zone damage is written into the item registry and only when the zone changes,
 * while branch weapons are compared on each check by looking at what the player holds. Each part
 * reports whether it changed something, and the equipment is recomputed once at the end.
 */
#include "session/play/progression/branch_weapons.h"

#include <algorithm>
#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "rules/merchant_rules.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/evolution_path.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/inventory/inventory_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/progression/progression_state.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr std::int32_t kAwakenedAtPicks = 3;
// This also bounds the index into zoneDamage, which is zone - 1 and so runs from 0 to 5.
constexpr std::uint32_t kHighestZone = 6;

// The zone must be within 1..kHighestZone, as WeaponZoneForLevel returns it. The damage goes to
// the item's definition, not to single stacks.
bool SetZoneDamage(game::ItemRegistry& items, std::uint32_t zone)
{
    bool changed = false;
    for (std::size_t id = 0; id < items.Count(); ++id) {
        const game::ItemDefinition* item = items.Get(static_cast<std::uint16_t>(id));
        if (item == nullptr || !item->hasZoneDamage) continue;
        const float damage = item->zoneDamage[zone - 1];
        // A positive ratio ties the secondary damage to the new value: 20 with a ratio of 0.5
        // gives 10. Without one the item's fixed secondary damage is kept.
        const float secondary = item->secondaryRatio > 0.0f ? damage * item->secondaryRatio : item->secondaryDamage;
        items.SetWeaponDamage(static_cast<std::uint16_t>(id), damage, secondary);
        changed = true;
    }
    return changed;
}

// The player's stack of either form: inventory slots, then the worn slots, then the cursor.
game::ItemStack* FindEitherForm(const ProgressionWorld& world, std::uint16_t base, std::uint16_t awake)
{
    game::Inventory& inventory = world.character.hero.inventory;
    const auto holds = [base, awake](const game::ItemStack& stack) {
        return stack.item == base || stack.item == awake;
    };
    for (game::ItemStack& stack : inventory.slots)
        if (holds(stack)) return &stack;
    for (game::ItemStack& stack : inventory.equipment)
        if (holds(stack)) return &stack;
    // The cursor counts as well, or a weapon being moved between slots would seem lost and be
    // given a second time.
    if (holds(world.inventory.cursorStack)) return &world.inventory.cursorStack;
    return nullptr;
}

std::string IdText(const game::ItemRegistry& items, std::uint16_t item)
{
    const game::ItemDefinition* definition = items.Get(item);
    return definition != nullptr ? definition->id : std::string("?");
}

// Works from the picks and the stack found, with no record of earlier gifts. It can therefore run
// on every check: once the right form is held it changes nothing.
bool FollowBranchWeapon(const ProgressionWorld& world, std::uint16_t base)
{
    game::ItemRegistry& items = *world.items;
    const game::ItemDefinition* weapon = items.Get(base);
    if (weapon == nullptr) return false;
    const std::uint16_t awake = items.FindByName(weapon->awake);
    if (awake == game::kNoItem) return false;
    const std::int32_t picks = CountBranchMatches(world.character.state.evolutionNames, weapon->branch);
    // Two picks want the base form and three the awakened one; a count falling from three to two
    // turns the weapon back.
    const std::uint16_t wanted = picks < kAwakenedAtPicks ? base : awake;
    game::ItemStack* found = FindEitherForm(world, base, awake);
    if (found == nullptr) {
        // The first pick earns the weapon. A player who no longer holds it anywhere searched gets
        // it again while a pick remains.
        if (picks < 1) return false;
        game::ItemStack gift;
        gift.item = wanted;
        gift.count = 1;
        // When the stack is not fully taken there is no message, and the next check tries again.
        if (world.character.hero.inventory.AddStack(gift, items) != 0) return false;
        PushHudMessage(world.messages, TranslateKeyed("Tu rama te da su arma: {0}", {items.Get(wanted)->name}));
        LogPrintf("Rama: llega %s", IdText(items, wanted).c_str());
        return true;
    }
    if (found->item == wanted || found->count == 0) return false;
    const std::uint16_t before = found->item;
    // Only the item id changes, so the weapon stays in its slot with the rest of its stack data.
    found->item = wanted;
    // Awakening is told to the player; falling back only goes to the log.
    if (wanted == awake) PushHudMessage(world.messages, TranslateKeyed("¡{0} despierta!", {items.Get(awake)->name}));
    LogPrintf("Rama: %s -> %s", IdText(items, before).c_str(), IdText(items, wanted).c_str());
    return true;
}

}  // namespace

std::uint32_t WeaponZoneForLevel(const ProgressionWorld& world)
{
    const game::MerchantRules& merchants = world.rules.files.economy.merchants;
    // An empty zone list means zone 1, without asking ZoneForLevel.
    const std::uint32_t zone = merchants.zoneLevels.empty() ? 1u : game::ZoneForLevel(merchants, world.character.hero.level);
    return std::clamp(zone, 1u, kHighestZone);
}

bool ApplyEvolutionBranch(const ProgressionWorld& world)
{
    if (world.items == nullptr) return false;
    bool changed = false;
    const std::uint32_t zone = WeaponZoneForLevel(world);
    if (zone != world.progression.zoneOfLastCheck) {
        world.progression.zoneOfLastCheck = zone;
        changed = SetZoneDamage(*world.items, zone) || changed;
    }
    // The call stands before the "or": the other way round, the first change would short-circuit
    // and skip the remaining weapons.
    for (const std::uint16_t weapon : world.character.state.branchWeapons)
        changed = FollowBranchWeapon(world, weapon) || changed;
    if (changed) RecomputeEquipment(world);
    return changed;
}
