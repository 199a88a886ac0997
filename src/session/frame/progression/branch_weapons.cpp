/*
 * Keeps weapons in step with the character's level and evolution picks. ApplyEvolutionBranch first
 * rewrites the zone damage in the item registry when the level has reached another zone, then
 * gives, awakens or turns back each branch weapon. Equipment is worked out again once at the end,
 * and only if something changed.
 */
#include "session/frame/progression/branch_weapons.h"

#include <algorithm>
#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "rules/merchant_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/progression/equipment_recompute.h"
#include "session/play/progression/evolution_path.h"

namespace {

constexpr std::int32_t kAwakenedAtPicks = 3;
constexpr std::uint32_t kHighestZone = 6;

// The zone counts from 1, as the table index is one less; 0 must not get here. The damage is
// written to the item definitions, not to single stacks.
bool SetZoneDamage(game::ItemRegistry& items, std::uint32_t zone)
{
    bool changed = false;
    // The counter is wider than an item id, so the loop also ends with a registry of 65536 items,
    // where a 16-bit counter would wrap round.
    for (std::size_t id = 0; id < items.Count(); ++id) {
        const game::ItemDefinition* item = items.Get(static_cast<std::uint16_t>(id));
        if (item == nullptr || !item->hasZoneDamage) continue;
        const float damage = item->zoneDamage[zone - 1];
        // A ratio makes the second damage follow the zone: 20 with a ratio of 0.5 gives 10.
        // Without one the item's fixed value is passed on again.
        const float secondary = item->secondaryRatio > 0.0f ? damage * item->secondaryRatio : item->secondaryDamage;
        items.SetWeaponDamage(static_cast<std::uint16_t>(id), damage, secondary);
        changed = true;
    }
    return changed;
}

// The player's stack of either form: inventory slots, then the worn slots, then the cursor.
game::ItemStack* FindEitherForm(GameSession& session, std::uint16_t base, std::uint16_t awake)
{
    game::Inventory& inventory = session.character.hero.inventory;
    const auto holds = [base, awake](const game::ItemStack& stack) {
        return stack.item == base || stack.item == awake;
    };
    // The first match is returned, so a second copy further on keeps its form.
    for (game::ItemStack& stack : inventory.slots)
        if (holds(stack)) return &stack;
    for (game::ItemStack& stack : inventory.equipment)
        if (holds(stack)) return &stack;
    // The stack on the cursor counts as owned; otherwise dragging the weapon would bring a second
    // one as a gift.
    if (holds(session.inventory.cursorStack)) return &session.inventory.cursorStack;
    return nullptr;
}

std::string IdText(const game::ItemRegistry& items, std::uint16_t item)
{
    const game::ItemDefinition* definition = items.Get(item);
    return definition != nullptr ? definition->id : std::string("?");
}

// True when a stack was added or changed form. A weapon without a known awakened form is left
// alone, even as a gift.
bool FollowBranchWeapon(GameSession& session, std::uint16_t base)
{
    game::ItemRegistry& items = *session.items;
    const game::ItemDefinition* weapon = items.Get(base);
    if (weapon == nullptr) return false;
    const std::uint16_t awake = items.FindByName(weapon->awake);
    if (awake == game::kNoItem) return false;
    const std::int32_t picks = CountBranchMatches(session.character.state.evolutionNames, weapon->branch);
    // One or two matching picks call for the base form, three for the awakened one.
    const std::uint16_t wanted = picks < kAwakenedAtPicks ? base : awake;
    game::ItemStack* found = FindEitherForm(session, base, awake);
    if (found == nullptr) {
        // No pick means no gift, but a weapon already owned still goes on below and turns back to
        // its base form.
        if (picks < 1) return false;
        game::ItemStack gift;
        gift.item = wanted;
        gift.count = 1;
        // A result other than 0 means the gift did not fit. Nothing is announced, and the next
        // call tries again.
        if (session.character.hero.inventory.AddStack(gift, items) != 0) return false;
        PushHudMessage(session.panels.hudMessages, TranslateKeyed("Tu rama te da su arma: {0}", {items.Get(wanted)->name}));
        LogPrintf("Rama: llega %s", IdText(items, wanted).c_str());
        return true;
    }
    if (found->item == wanted || found->count == 0) return false;
    const std::uint16_t before = found->item;
    // Only the item id is replaced; the rest of the stack stays as it is. Awakening is announced
    // to the player, turning back is only logged.
    found->item = wanted;
    if (wanted == awake) PushHudMessage(session.panels.hudMessages, TranslateKeyed("¡{0} despierta!", {items.Get(awake)->name}));
    LogPrintf("Rama: %s -> %s", IdText(items, before).c_str(), IdText(items, wanted).c_str());
    return true;
}

}  // namespace

std::uint32_t WeaponZoneForLevel(const GameSession& session)
{
    const game::MerchantRules& merchants = session.rules.files.economy.merchants;
    const std::uint32_t zone = merchants.zoneLevels.empty() ? 1u : game::ZoneForLevel(merchants, session.character.hero.level);
    // Keeps the zone between 1 and 6, so that SetZoneDamage's index stays between 0 and 5.
    return std::clamp(zone, 1u, kHighestZone);
}

bool ApplyEvolutionBranch(GameSession& session)
{
    if (session.items == nullptr) return false;
    bool changed = false;
    const std::uint32_t zone = WeaponZoneForLevel(session);
    // The registry is rewritten only when the zone differs from the last one applied.
    if (zone != session.progression.zoneOfLastCheck) {
        session.progression.zoneOfLastCheck = zone;
        changed = SetZoneDamage(*session.items, zone) || changed;
    }
    // The call stands left of the "or" on purpose: the other way round, the first changed weapon
    // would keep the rest from being looked at.
    for (const std::uint16_t weapon : session.character.state.branchWeapons)
        changed = FollowBranchWeapon(session, weapon) || changed;
    if (changed) RecomputeEquipment(session);
    return changed;
}
