/*
 * Checks how worn pieces and the held weapon add up to the player's stats. Each test registers
 * items with a zone, puts them straight into the inventory and hands everything to
 * ComputeEquipment, which returns the totals, the weapon that counts and the first piece above the
 * player's zone. Items have to be registered before they are worn, because the inventory stores
 * their registry index. The inventory is changed directly between calls, so each result holds only
 * for the state it was computed from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/merchant_rules.h"
#include "rules/price_book.h"
#include "session/progression/equipment_recompute.h"

namespace {

using game::StatId;

// Owns all that a computation reads. Tests change these members and then call Inputs again, so
// nothing is carried over from an earlier result.
struct EquipmentRig {
    game::ItemRegistry items;
    game::PriceBook prices;
    game::MerchantRules merchants;
    game::Inventory inventory;
    EvolutionPicks picks;

    static game::ItemDefinition Item(const std::string& id, game::ItemCategory category, game::EquipSlot slot)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.category = category;
        item.slot = slot;
        item.maxStack = 1;
        // Only weapons get a weapon kind; worn pieces keep the default.
        if (category == game::ItemCategory::kWeapon) item.weaponKind = game::WeaponKind::kMelee;
        return item;
    }
    std::uint16_t Add(game::ItemDefinition item, std::uint8_t zone)
    {
        std::string message;
        const std::uint16_t index = items.Register(std::move(item), message);
        // Zones are looked up by item index, so the list must reach that index before the write.
        // Item 5 needs six entries; gaps are filled with 0, the zone that the second test shows is
        // never over.
        if (prices.zones.size() <= index) prices.zones.resize(index + 1u, 0);
        prices.zones[index] = zone;
        return index;
    }
    // Writes the position directly, with no check that the piece belongs there or that the player
    // may use it. That lets a test wear a piece above the player's zone.
    void Wear(std::uint32_t position, std::uint16_t item)
    {
        inventory.equipment[position].item = item;
        inventory.equipment[position].count = 1;
    }
    EquipmentInputs Inputs(std::int32_t level)
    {
        EquipmentInputs inputs{inventory, items, prices, merchants};
        inputs.level = level;
        // The picks go in by address, so the rig must outlive the inputs.
        inputs.picks = &picks;
        return inputs;
    }
};

TEST(EquipmentRecompute, SummedBonusesStopExactlyAtTheCaps)
{
    EquipmentRig rig;
    // Two equal pieces, each below the caps, whose sums pass them: attack speed 0.9 is held to
    // 0.6, move speed 0.6 to 0.5, damage 2.0 to 1.5 and critical damage 1.8 to 1.5. Armor has no
    // cap and reaches 8.
    for (std::uint32_t position : {game::kWornHelmet, game::kWornChest}) {
        game::ItemDefinition piece =
            EquipmentRig::Item("piece" + std::to_string(position), game::ItemCategory::kEquipment,
                               game::kPositionKinds[position]);
        game::StatBlock& stats = piece.equipStats;
        stats[StatId::kAttackSpeed] = 0.45f;
        stats[StatId::kMoveSpeed] = 0.3f;
        stats[StatId::kDamage] = 1.0f;
        stats[StatId::kCritDamage] = 0.9f;
        stats[StatId::kArmor] = 4.0f;
        rig.Wear(position, rig.Add(std::move(piece), 1));
    }
    const EquipmentResult result = ComputeEquipment(rig.Inputs(1));
    EXPECT_EQ(result.totals.stats[StatId::kAttackSpeed], 0.6f);
    EXPECT_EQ(result.totals.stats[StatId::kMoveSpeed], 0.5f);
    EXPECT_EQ(result.totals.stats[StatId::kDamage], 1.5f);
    EXPECT_EQ(result.totals.stats[StatId::kCritDamage], 1.5f);
    EXPECT_EQ(result.totals.stats[StatId::kArmor], 8.0f) << "other stats are not capped";
}

// A piece counts once the player's level reaches the start of its zone. The helmet is zone 3
// (level 45), the boots zone 2 (level 12) and the sword zone 4.
TEST(EquipmentRecompute, PiecesAboveThePlayersZoneCountForNothingAndTheFirstIsNamed)
{
    EquipmentRig rig;  // zones start at levels 1, 12, 45 ...
    game::ItemDefinition yelmo = EquipmentRig::Item("yelmo", game::ItemCategory::kEquipment, game::EquipSlot::kHelmet);
    yelmo.equipStats[StatId::kArmor] = 10.0f;
    const std::uint16_t helmet = rig.Add(std::move(yelmo), 3);
    game::ItemDefinition botas = EquipmentRig::Item("botas", game::ItemCategory::kEquipment, game::EquipSlot::kBoots);
    botas.equipStats[StatId::kArmor] = 5.0f;
    const std::uint16_t boots = rig.Add(std::move(botas), 2);
    const std::uint16_t sword =
        rig.Add(EquipmentRig::Item("espada", game::ItemCategory::kWeapon, game::EquipSlot::kNone), 4);
    rig.Wear(game::kWornHelmet, helmet);
    rig.Wear(game::kWornBoots, boots);
    rig.inventory.slots[0].item = sword;
    rig.inventory.slots[0].count = 1;

    // Level 12 is exactly where zone 2 starts, so the boots' 5 armor counts and the helmet's 10
    // does not. The sword is over as well, but the helmet is the one named.
    EquipmentResult result = ComputeEquipment(rig.Inputs(12));
    EXPECT_EQ(result.overZoneName, "yelmo");
    EXPECT_EQ(result.overZoneZone, 3u);
    EXPECT_EQ(result.totals.stats[StatId::kArmor], 5.0f);
    EXPECT_TRUE(result.held.IsEmpty()) << "an over-zone weapon in hand counts for nothing";
    EXPECT_FALSE(rig.inventory.equipment[game::kWornHelmet].IsEmpty()) << "it stays worn";
    EXPECT_EQ(ZoneHintLine(result.overZoneName, result.overZoneZone, rig.merchants.zoneLevels),
              "yelmo: necesitas nivel 45 para usarlo");

    rig.inventory.equipment[game::kWornHelmet].Clear();
    // One level below the start of zone 2, so the boots are now over too.
    result = ComputeEquipment(rig.Inputs(11));
    EXPECT_EQ(result.overZoneName, "botas") << "the next piece is named once the first is off";

    // With no zone levels to consult, zones 0 and 1 stay usable from level 1, while zone 2 is
    // refused even at level 500.
    rig.merchants.zoneLevels.clear();
    const std::uint16_t ring =
        rig.Add(EquipmentRig::Item("anillo", game::ItemCategory::kEquipment, game::EquipSlot::kRing), 1);
    EXPECT_FALSE(IsOverZone(rig.Inputs(1), ring));
    EXPECT_TRUE(IsOverZone(rig.Inputs(500), boots)) << "without zone levels zone 2 is over";
    EXPECT_EQ(ZoneHintLine("botas", 2, rig.merchants.zoneLevels), "") << "no message then";
    const std::uint16_t plain =
        rig.Add(EquipmentRig::Item("zona0", game::ItemCategory::kWeapon, game::EquipSlot::kNone), 0);
    EXPECT_FALSE(IsOverZone(rig.Inputs(1), plain));
}

TEST(EquipmentRecompute, ABranchAffinityCountsOnlyWhileItsBranchIsPicked)
{
    EquipmentRig rig;
    game::ItemDefinition blade = EquipmentRig::Item("hoja_rama", game::ItemCategory::kWeapon, game::EquipSlot::kNone);
    blade.branch = "fuego";
    blade.hasAffinity = true;
    blade.affinityStats[StatId::kCritChance] = 0.1f;
    const std::uint16_t sword = rig.Add(std::move(blade), 1);
    rig.inventory.slots[0].item = sword;
    rig.inventory.slots[0].count = 1;
    // No branch is picked yet, so the blade is held and counts, but its affinity adds nothing.
    EXPECT_EQ(ComputeEquipment(rig.Inputs(1)).totals.stats[StatId::kCritChance], 0.0f);
    rig.picks[0] = "fuego";
    EXPECT_FLOAT_EQ(ComputeEquipment(rig.Inputs(1)).totals.stats[StatId::kCritChance], 0.1f);
}

}  // namespace
