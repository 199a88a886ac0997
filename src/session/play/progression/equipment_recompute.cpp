/*
 * Rebuilds the player's equipment totals from nothing each time, so no bonus has to be subtracted
 * when an item, food or branch goes away. RecomputeEquipment gathers the session's records into
 * EquipmentInputs, ComputeEquipment works out a result without touching the session, and the
 * result is then moved into the progression. Inside the computation the zone rule comes first,
 * then each source adds to the same totals, and the caps come last. The name of the last over-zone
 * item is kept in the progression so that the hint is not repeated on each recompute.
 */
#include "session/play/progression/equipment_recompute.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "models/draw/sculpt_cuts.h"
#include "rules/merchant_rules.h"
#include "rules/price_book.h"
#include "session/play/progression/evolution_path.h"
#include "session/play/progression/player_refresh.h"
#include "session/state/app_context.h"
#include "session/state/farming/session_farming.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"

namespace {

using game::StatId;

// Adds a bonus block whole; the magnet takes the larger of the two values, as it does not sum.
void AddBonusBlock(game::StatBlock& totals, const game::StatBlock& block)
{
    // Read before the sum, since AddItemStats writes into the same totals. With 3 in the totals
    // and 5 in the block the magnet ends at 5, not 8.
    const float magnet = totals[StatId::kMagnet];
    game::AddItemStats(totals, block, 1.0f, 1.0f);
    totals[StatId::kMagnet] = std::max(magnet, block[StatId::kMagnet]);
}

void AddFoodBuff(const EquipmentInputs& inputs, game::EquipmentTotals& totals)
{
    // Written as a negated comparison so that a NaN time also counts as no food.
    if (!(inputs.foodSeconds > 0.0f)) return;
    const game::ItemDefinition* food = inputs.items.Get(inputs.foodItem);
    if (food == nullptr) return;
    AddBonusBlock(totals.stats, food->foodStats);
    totals.effects.insert(totals.effects.end(), food->foodEffects.begin(), food->foodEffects.end());
}

void AddPermanentFoods(const EquipmentInputs& inputs, game::EquipmentTotals& totals)
{
    if (inputs.permanentFoods == nullptr) return;
    for (const std::string& id : *inputs.permanentFoods) {
        // An id that yields no definition, or a food without a permanent bonus, is skipped and the
        // rest still count.
        const game::ItemDefinition* food = inputs.items.Get(inputs.items.FindByName(id));
        if (food != nullptr && food->hasPermanent) AddBonusBlock(totals.stats, food->permanentStats);
    }
}

void AddAffinity(const EquipmentInputs& inputs, const game::ItemStack& stack, game::EquipmentTotals& totals)
{
    if (stack.IsEmpty() || inputs.picks == nullptr) return;
    const game::ItemDefinition* item = inputs.items.Get(stack.item);
    if (item == nullptr) return;
    // Empty unless the wearer has picked the item's branch at least once; further picks of that
    // branch do not enlarge the bonus here.
    const std::optional<BranchBonus> bonus = BranchBonusOfItem(*item, *inputs.picks);
    if (!bonus) return;
    AddBonusBlock(totals.stats, *bonus->stats);
    totals.effects.insert(totals.effects.end(), bonus->effects->begin(), bonus->effects->end());
}

}  // namespace

bool IsOverZone(const EquipmentInputs& inputs, std::uint16_t item)
{
    const game::ItemDefinition* definition = inputs.items.Get(item);
    if (definition == nullptr) return false;
    // Blocks, foods and other categories are never held back, whatever zone their price gives
    // them.
    if (definition->category != game::ItemCategory::kWeapon && definition->category != game::ItemCategory::kEquipment)
        return false;
    const std::uint32_t zone = inputs.prices.ZoneOf(item);
    // Without a level list there is nothing to compare with, so only zones 0 and 1 stay usable.
    if (inputs.merchants.zoneLevels.empty()) return zone > 1;
    return zone > game::ZoneForLevel(inputs.merchants, inputs.level);
}

void CapEquipmentBonuses(game::StatBlock& stats)
{
    // Only the upper side is limited; a negative sum passes through unchanged.
    stats[StatId::kAttackSpeed] = std::min(stats[StatId::kAttackSpeed], kAttackSpeedCap);
    stats[StatId::kMoveSpeed] = std::min(stats[StatId::kMoveSpeed], kMoveSpeedCap);
    stats[StatId::kDamage] = std::min(stats[StatId::kDamage], kDamageCap);
    stats[StatId::kCritDamage] = std::min(stats[StatId::kCritDamage], kCritDamageCap);
}

EquipmentResult ComputeEquipment(const EquipmentInputs& inputs)
{
    EquipmentResult result;
    // A copy, so that over-zone pieces can be emptied for the sums while the player's real
    // inventory keeps them.
    game::Inventory worn = inputs.inventory;
    // Keeps the first named item and ignores later ones. Worn pieces are checked before the held
    // stack, so a worn piece wins the warning when both are over their zone.
    const auto remember = [&result, &inputs](const game::ItemStack& stack) {
        if (!result.overZoneName.empty()) return;
        const game::ItemDefinition* definition = inputs.items.Get(stack.item);
        result.overZoneName = definition != nullptr ? definition->name : std::string();
        result.overZoneZone = inputs.prices.ZoneOf(stack.item);
    };
    for (game::ItemStack& stack : worn.equipment) {
        if (stack.IsEmpty() || !IsOverZone(inputs, stack.item)) continue;
        remember(stack);
        stack.Clear();
    }
    // A selected slot beyond the hotbar falls back to the last hotbar slot instead of reading bag
    // slots.
    const std::uint32_t selected = std::min(inputs.inventory.selectedSlot, game::kHotbarSlots - 1);
    result.held = inputs.inventory.slots[selected];
    if (!result.held.IsEmpty() && IsOverZone(inputs, result.held.item)) {
        remember(result.held);
        result.held.Clear();
    }
    // Takes the filtered copy and the filtered held stack, so whatever the zone rule emptied adds
    // neither stats nor set pieces.
    result.totals = game::ApplyEquipmentStats(worn, inputs.items, inputs.sets, &result.held);
    // A failed decode must not leave cuts behind, as they would feed both the bonuses and the
    // drawing.
    if (!result.held.sculpt.empty() && !DecodeSculptCuts(result.held.sculpt, result.sculptCuts))
        result.sculptCuts.clear();
    if (inputs.sculpt != nullptr) ApplySculptBonuses(*inputs.sculpt, result.sculptCuts, result.totals);
    AddFoodBuff(inputs, result.totals);
    AddPermanentFoods(inputs, result.totals);
    // Affinity is read from the held stack and the offhand only; the offhand comes from the
    // filtered copy, so an over-zone one gives nothing.
    AddAffinity(inputs, result.held, result.totals);
    AddAffinity(inputs, worn.equipment[game::kWornOffhand], result.totals);
    // Has to follow every addition, because the caps limit the sum and not each source: 0.4 move
    // speed from gear and 0.3 from food end at 0.5.
    CapEquipmentBonuses(result.totals.stats);
    return result;
}

void ApplySculptBonuses(const game::SculptRules& rules, const std::vector<SculptCut>& cuts,
                        game::EquipmentTotals& totals)
{
    // Cuts are tallied per material first because each effect is added once, scaled by the tally.
    // Materials beyond the table are dropped, which keeps the index in range.
    std::array<std::uint32_t, game::kForgeMaterialRows> counts{};
    for (const SculptCut& cut : cuts) {
        if (cut.material < counts.size()) ++counts[cut.material];
    }
    // Starts at 1, so cuts with material 0 add nothing.
    for (std::size_t kind = 1; kind < counts.size(); ++kind) {
        const std::uint32_t n = counts[kind];
        if (n == 0) continue;
        const game::SculptMaterialRules& material = rules.materials[kind];
        // Repeated rather than multiplied by n, so that the magnet keeps to the larger-value rule:
        // three cuts with 0.1 damage and magnet 2 add 0.3 damage but still only offer a magnet of
        // 2.
        for (std::uint32_t i = 0; i < n; ++i) AddBonusBlock(totals.stats, material.stats);
        // Taken by value, since the scaling below must not alter the shared rules.
        for (game::EffectSpec effect : material.effects) {
            float& scaled = material.scaleValue ? effect.value : effect.chance;
            // A chance of 0.3 becomes 0.6 with two cuts and stops at 1 with four.
            scaled = std::min(scaled * static_cast<float>(n), 1.0f);
            totals.effects.push_back(std::move(effect));
        }
    }
}

std::string ZoneHintLine(const std::string& name, std::uint32_t zone, const std::vector<std::int32_t>& zoneLevels)
{
    // Zones count from 1 while the list counts from 0: zone 3 reads entry 2. The check on zone 0
    // also keeps the subtraction below from wrapping.
    if (zone < 1 || zone > zoneLevels.size()) return {};
    return name + ": necesitas nivel " + std::to_string(zoneLevels[zone - 1]) + " para usarlo";
}

void RecomputeEquipment(const ProgressionWorld& world)
{
    if (world.items == nullptr) return;
    const game::ItemRegistry& items = *world.items;
    game::Inventory& inventory = world.character.hero.inventory;
    SessionProgression& progression = world.progression;
    inventory.UpdateBagCapacity(items);
    const std::uint32_t selected = std::min(inventory.selectedSlot, game::kHotbarSlots - 1);
    // The stack as it lies in the slot, before the zone rule; heldForStats below gets the filtered
    // one, so the two differ while an over-zone weapon is held.
    progression.heldForChanges = inventory.slots[selected];

    const game::MerchantRules& merchants = world.rules.files.economy.merchants;
    // Holds references and pointers into the session, so it must not outlive this call.
    EquipmentInputs inputs{inventory, items, world.rules.priceBook, merchants};
    inputs.sets = &world.rules.files.equipmentSets;
    inputs.level = world.character.hero.level;
    inputs.picks = &world.character.state.evolutionNames;
    inputs.foodSeconds = world.farming.foodEffectSeconds;
    inputs.foodItem = world.farming.foodEffectItem;
    inputs.permanentFoods = &world.character.hero.eaten;
    inputs.sculpt = &world.rules.tuning.sculpt;
    EquipmentResult result = ComputeEquipment(inputs);

    // Speaks only when the named item differs from the one of the last recompute.
    if (!result.overZoneName.empty() && result.overZoneName != progression.zoneWarning) {
        const std::string hint = ZoneHintLine(result.overZoneName, result.overZoneZone, merchants.zoneLevels);
        if (!hint.empty()) {
            progression.hintLine = hint;
            PushHudMessage(world.messages, TranslateString(hint));
            LogPrintf("Equipo: %s no se usa (zona %u, nivel %d)", result.overZoneName.c_str(), result.overZoneZone,
                      world.character.hero.level);
        }
    }
    // Stored even when empty, so taking the item off clears the memory and putting it on again
    // brings the hint back.
    progression.zoneWarning = result.overZoneName;
    progression.heldForStats = std::move(result.held);
    progression.totals = std::move(result.totals);
    world.player.step.extraAirSeconds = progression.totals.stats[StatId::kAirTime];

    // The held weapon's sculpt cuts, for the drawing.
    if (world.app.models != nullptr) world.app.models->heldSculptCuts = std::move(result.sculptCuts);
    // Comes last, once the new totals and held stack are in the progression.
    RefreshPlayer(world, true, false);
}
