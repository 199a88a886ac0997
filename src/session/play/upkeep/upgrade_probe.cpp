#include "session/play/upkeep/upgrade_probe.h"

#include <utility>

#include "content/item_registry.h"
#include "content/item_stack.h"
#include "core/log.h"
#include "rules/equipment_upgrades.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/item_upgrades.h"
#include "session/play/progression/session_upgrades.h"
#include "session/state/app_context.h"
#include "session/state/inventory/inventory_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr std::uint8_t kTopLevel = 20;

// The probe's clicks: what the pointer holds for each, on a copy of the slot's item, so the
// hero's own piece (and the save that keeps it) never changes.
class ProbeClicks {
public:
    ProbeClicks(const ProgressionWorld& world, const CommandWorld& chat)
        : world_(world), chat_(chat), target_(world.character.hero.inventory.slots[0]),
          cursor_(world.inventory.cursorStack)
    {
        const UpgradeTables tables{*world.items, world.app.recipes, &world.rules.priceBook};
        material_ = RepairMaterial(tables, target_.item);
    }

    game::ItemStack& Target() { return target_; }
    std::uint16_t Material() const { return material_; }
    // The jewel kind the next upgrade needs; kNone at +20.
    game::JewelKind NeededKind() const { return game::UpgradeJewel(target_.level); }
    // That jewel's item; kNoItem at +20 or when the content lacks it.
    std::uint16_t NeededJewel() const { return JewelOfKind(static_cast<std::uint8_t>(NeededKind())); }
    std::uint16_t JewelOfKind(std::uint8_t kind) const { return JewelItem(*world_.items, kind); }
    // One click with `count` of `item` on the pointer; gives how many are left on it.
    std::uint16_t Click(std::uint16_t item, std::uint16_t count, std::uint32_t stations)
    {
        SetProbeStack(cursor_, item, count);
        TryUpgradeInSession(world_, chat_, target_, cursor_, stations);
        return cursor_.item == item ? cursor_.count : 0;
    }

private:
    const ProgressionWorld& world_;
    const CommandWorld& chat_;
    game::ItemStack target_;
    game::ItemStack& cursor_;
    std::uint16_t material_ = game::kNoItem;
};

// A chaos jewel where a blessing is needed must be refused and kept.
void TryWrongJewel(ProbeClicks& clicks)
{
    const std::uint16_t chaos = clicks.JewelOfKind(static_cast<std::uint8_t>(game::JewelKind::kChaos));
    if (clicks.NeededKind() != game::JewelKind::kBlessing || chaos == game::kNoItem) return;
    const unsigned level = clicks.Target().level;
    const bool kept = clicks.Click(chaos, 1, kProbeForgeStation) == 1;
    LogPrintf("SONDA mejora: joya equivocada (Caos a +%u): %s", level, kept ? "no la gasta (bien)" : "LA GASTA (mal)");
}

// The cracks off before the next jewel: the first time without a forge, which must not
// repair, then at a forge until none is left. False when a forge repair took none off.
bool RepairCracks(ProbeClicks& clicks, bool& triedWithoutForge, UpgradeProbeTally& tally)
{
    game::ItemStack& target = clicks.Target();
    if (!triedWithoutForge) {
        triedWithoutForge = true;
        const std::uint8_t before = target.wear;
        clicks.Click(clicks.Material(), kUpgradeProbeMaterial, 0);
        LogPrintf("SONDA mejora: reparar SIN forja: %s", target.wear == before ? "no repara (bien)" : "REPARA (mal)");
    }
    while (target.wear > 0) {
        const std::uint8_t before = target.wear;
        clicks.Click(clicks.Material(), kUpgradeProbeMaterial, kProbeForgeStation);
        if (target.wear >= before) {
            LogPrintf("SONDA mejora: reparar con forja NO quita la grieta (mal)");
            return false;
        }
        tally.cracksRepaired += before - target.wear;
    }
    return true;
}

void RunAttempts(ProbeClicks& clicks, UpgradeProbeTally& tally)
{
    game::ItemStack& target = clicks.Target();
    bool triedWithoutForge = false;
    while (tally.attempts < kUpgradeProbeAttempts && !target.IsEmpty()) {
        const std::uint16_t jewel = clicks.NeededJewel();
        if (jewel == game::kNoItem) return;
        if (target.wear >= kUpgradeProbeRepairWear && clicks.Material() != game::kNoItem &&
            !RepairCracks(clicks, triedWithoutForge, tally))
            return;
        const std::uint8_t level = target.level;
        ++tally.attempts;
        if (clicks.Click(jewel, 1, kProbeForgeStation) > 0) {
            LogPrintf("SONDA mejora: la joya no se gastó (mal)");
            return;
        }
        if (target.IsEmpty() || target.level <= level) ++tally.failed;
        else ++tally.risen;
    }
}

}  // namespace

void SetProbeStack(game::ItemStack& stack, std::uint16_t item, std::uint16_t count)
{
    stack.Clear();
    stack.item = item;
    stack.count = count;
}

UpgradeProbeTally RunUpgradeProbe(const ProgressionWorld& world, const CommandWorld& chat)
{
    UpgradeProbeTally tally;
    if (world.items == nullptr) return tally;
    game::ItemStack kept = std::move(world.inventory.cursorStack);
    ProbeClicks clicks(world, chat);
    TryWrongJewel(clicks);
    RunAttempts(clicks, tally);
    const game::ItemStack& target = clicks.Target();
    tally.broke = target.IsEmpty();
    tally.level = target.level;
    tally.wear = target.wear;
    if (tally.broke) LogPrintf("SONDA mejora: la pieza se rompió tras %u intentos", tally.attempts);
    LogPrintf("SONDA mejora: fin: %u intentos (%u suben, %u fallan), %u grietas reparadas; queda +%u con %u grietas%s",
              tally.attempts, tally.risen, tally.failed, tally.cracksRepaired, static_cast<unsigned>(target.level),
              static_cast<unsigned>(target.wear), target.level >= kTopLevel ? " (llegó a +20)" : "");
    RecomputeEquipment(world);
    world.inventory.cursorStack = std::move(kept);
    return tally;
}
