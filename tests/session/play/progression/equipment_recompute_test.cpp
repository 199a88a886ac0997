/*
 * Checks how worn pieces, the held weapon, branch picks and sculpted cubes are summed into one set
 * of equipment totals. A rig registers items with a zone, puts them on or in the hand, and hands
 * its tables to ComputeEquipment as EquipmentInputs. The zone gate comes first: what is above the
 * player's zone adds nothing, whatever its stats, affinity or sculpt. ApplySculptBonuses is also
 * run directly on totals that already hold values, to show how cubes merge with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/merchant_rules.h"
#include "rules/price_book.h"
#include "session/play/progression/equipment_recompute.h"

namespace {

using game::StatId;

// Owns the tables a calculation reads. Inputs stores a pointer to picks, so the rig has to outlive
// the inputs made from it, and a pick changed later is seen by the next calculation.
struct EquipmentRig {
    game::ItemRegistry items;
    game::PriceBook prices;
    game::MerchantRules merchants;
    game::Inventory inventory;
    EvolutionPicks picks;

    // The id doubles as the display name, which is why the over-zone checks can expect "yelmo" or
    // "botas" as names.
    static game::ItemDefinition Item(const std::string& id, game::ItemCategory category, game::EquipSlot slot)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.category = category;
        item.slot = slot;
        item.maxStack = 1;
        if (category == game::ItemCategory::kWeapon) item.weaponKind = game::WeaponKind::kMelee;
        return item;
    }
    std::uint16_t Add(game::ItemDefinition item, std::uint8_t zone)
    {
        std::string message;
        const std::uint16_t index = items.Register(std::move(item), message);
        // Zones are looked up by item index, so the list must reach the new index before the
        // write; gaps are filled with zone 0.
        if (prices.zones.size() <= index) prices.zones.resize(index + 1u, 0);
        prices.zones[index] = zone;
        return index;
    }
    // The position is an index into the equipment array, not an EquipSlot; kPositionKinds gives
    // the slot kind that belongs to it.
    void Wear(std::uint32_t position, std::uint16_t item)
    {
        inventory.equipment[position].item = item;
        inventory.equipment[position].count = 1;
    }
    EquipmentInputs Inputs(std::int32_t level)
    {
        EquipmentInputs inputs{inventory, items, prices, merchants};
        inputs.level = level;
        inputs.picks = &picks;
        return inputs;
    }
};

TEST(EquipmentRecompute, SummedBonusesStopExactlyAtTheCaps)
{
    EquipmentRig rig;
    // One piece alone stays under the caps (attack speed 0.45 against 0.6), so only the sum can
    // hit them: 0.9 becomes 0.6, move speed 0.6 becomes 0.5, damage 2.0 and critical damage 1.8
    // become 1.5.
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
    // Exact comparison works here because a capped stat is the cap itself, not a rounded sum.
    EXPECT_EQ(result.totals.stats[StatId::kAttackSpeed], 0.6f);
    EXPECT_EQ(result.totals.stats[StatId::kMoveSpeed], 0.5f);
    EXPECT_EQ(result.totals.stats[StatId::kDamage], 1.5f);
    EXPECT_EQ(result.totals.stats[StatId::kCritDamage], 1.5f);
    EXPECT_EQ(result.totals.stats[StatId::kArmor], 8.0f) << "other stats are not capped";
}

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

    // Level 12 opens zone 2 but not zone 3 or 4, so only the boots' 5 armor counts. Helmet and
    // sword are both over their zone; the worn helmet is the one named.
    EquipmentResult result = ComputeEquipment(rig.Inputs(12));
    EXPECT_EQ(result.overZoneName, "yelmo");
    EXPECT_EQ(result.overZoneZone, 3u);
    EXPECT_EQ(result.totals.stats[StatId::kArmor], 5.0f);
    EXPECT_TRUE(result.held.IsEmpty()) << "an over-zone weapon in hand counts for nothing";
    EXPECT_FALSE(rig.inventory.equipment[game::kWornHelmet].IsEmpty()) << "it stays worn";
    // Zones count from 1, so zone 3 takes the third start level, 45.
    EXPECT_EQ(ZoneHintLine(result.overZoneName, result.overZoneZone, rig.merchants.zoneLevels),
              "yelmo: necesitas nivel 45 para usarlo");

    rig.inventory.equipment[game::kWornHelmet].Clear();
    // One level short of zone 2, the boots are now over it as well. They are named although the
    // sword in hand is also still over its zone.
    result = ComputeEquipment(rig.Inputs(11));
    EXPECT_EQ(result.overZoneName, "botas") << "the next piece is named once the first is off";

    // With no start levels, zones 0 and 1 stay open at level 1, while zone 2 stays closed even at
    // level 500. The hint has no level to name then and comes back empty.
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
    // Same blade, same level: the affinity is worth nothing until a pick matches the blade's
    // branch, and the pick is the only thing changed between the two calls.
    EXPECT_EQ(ComputeEquipment(rig.Inputs(1)).totals.stats[StatId::kCritChance], 0.0f);
    rig.picks[0] = "fuego";
    EXPECT_FLOAT_EQ(ComputeEquipment(rig.Inputs(1)).totals.stats[StatId::kCritChance], 0.1f);
}

// Forge materials for the sculpt bonuses: iron adds damage and a magnet, fire a burning chance,
// wind a value that grows with its cubes.
game::SculptRules SculptMaterials()
{
    // Materials are indexed by the material number stored in a cut, so the 1, 5 and 7 here are the
    // numbers passed to Cubes.
    game::SculptRules rules;
    rules.materials[1].stats[StatId::kDamage] = 0.1f;
    rules.materials[1].stats[StatId::kMagnet] = 2.0f;
    game::EffectSpec burn;
    burn.chance = 0.3f;
    burn.value = 4.0f;
    rules.materials[5].effects.push_back(burn);
    game::EffectSpec gust;
    gust.chance = 0.5f;
    gust.value = 0.2f;
    rules.materials[7].effects.push_back(gust);
    // Chooses what the cube count multiplies: with the flag the value grows and the chance stays
    // 0.5; without it, as for the fire, the chance grows and the value stays 4.
    rules.materials[7].scaleValue = true;
    return rules;
}

// Lays the cubes in a row from x = -1 downwards so that no two of one call share a place. The
// coordinate is a signed byte, which limits count to 128.
std::vector<SculptCut> Cubes(std::uint8_t material, int count)
{
    std::vector<SculptCut> cuts;
    for (int i = 0; i < count; ++i) cuts.push_back({static_cast<std::int8_t>(-1 - i), 0, 0, material});
    return cuts;
}

TEST(SculptBonuses, EachCubeAddsItsMaterialAndEffectsScaleOnceByTheCount)
{
    const game::SculptRules rules = SculptMaterials();
    game::EquipmentTotals totals;
    // Starts above the iron's 2.0 to tell "keep the larger" from adding, which would give 3 + 3 x
    // 2 = 9.
    totals.stats[StatId::kMagnet] = 3.0f;
    // The three groups reuse the same positions, yet every entry counts for its own material: 3
    // iron, 4 fire and 3 wind.
    std::vector<SculptCut> cuts = Cubes(1, 3);
    for (const SculptCut& fire : Cubes(5, 4)) cuts.push_back(fire);
    for (const SculptCut& wind : Cubes(7, 3)) cuts.push_back(wind);
    // Materials 0 and 9 are left unset by SculptMaterials; their cuts must bring no third effect
    // and no stats.
    cuts.push_back({5, 5, 5, 0});
    cuts.push_back({6, 6, 6, 9});
    ApplySculptBonuses(rules, cuts, totals);
    EXPECT_NEAR(totals.stats[StatId::kDamage], 0.3f, 1e-6f) << "three iron cubes, three times";
    EXPECT_FLOAT_EQ(totals.stats[StatId::kMagnet], 3.0f) << "the magnet keeps the larger value";
    ASSERT_EQ(totals.effects.size(), 2u) << "one entry per effect, not per cube";
    EXPECT_FLOAT_EQ(totals.effects[0].chance, 1.0f) << "4 x 0.3 capped";
    EXPECT_FLOAT_EQ(totals.effects[0].value, 4.0f);
    EXPECT_FLOAT_EQ(totals.effects[1].chance, 0.5f);
    EXPECT_NEAR(totals.effects[1].value, 0.6f, 1e-6f) << "scaleValue scales the value";

    game::EquipmentTotals untouched;
    ApplySculptBonuses(rules, {}, untouched);
    EXPECT_TRUE(untouched.effects.empty());
    EXPECT_FLOAT_EQ(untouched.stats[StatId::kDamage], 0.0f);
}

TEST(SculptBonuses, TheHeldWeaponsSculptCountsUnlessItIsUnreadableOrOverItsZone)
{
    EquipmentRig rig;
    const std::uint16_t blade = rig.Add(EquipmentRig::Item("blade", game::ItemCategory::kWeapon, game::EquipSlot::kNone), 1);
    const std::uint16_t far = rig.Add(EquipmentRig::Item("far_blade", game::ItemCategory::kWeapon, game::EquipSlot::kNone), 9);
    // Nine start levels, so that zone 9 has one (80) that the level 1 player falls short of.
    rig.merchants.zoneLevels = {1, 10, 20, 30, 40, 50, 60, 70, 80};
    const game::SculptRules rules = SculptMaterials();
    struct Case {
        std::uint16_t item;
        std::string sculpt;
        float damage;
        std::size_t cuts;
    };
    // Two iron cubes give 2 x 0.1 = 0.2. Text that can't be decoded counts as no sculpt, and a
    // readable sculpt on an over-zone weapon is dropped along with the weapon; in both cases the
    // list of cuts is empty too.
    const Case cases[] = {
        {blade, EncodeSculptCuts(Cubes(1, 2)), 0.2f, 2},
        {blade, "nothexad", 0.0f, 0},
        {far, EncodeSculptCuts(Cubes(1, 2)), 0.0f, 0},
    };
    for (const Case& c : cases) {
        rig.inventory.selectedSlot = 0;
        rig.inventory.slots[0].item = c.item;
        rig.inventory.slots[0].count = 1;
        rig.inventory.slots[0].sculpt = c.sculpt;
        EquipmentInputs inputs = rig.Inputs(1);
        // Inputs does not set the sculpt rules, so they have to be added before the calculation.
        inputs.sculpt = &rules;
        const EquipmentResult result = ComputeEquipment(inputs);
        EXPECT_NEAR(result.totals.stats[StatId::kDamage], c.damage, 1e-6f) << c.sculpt;
        EXPECT_EQ(result.sculptCuts.size(), c.cuts) << c.sculpt;
    }
}

}  // namespace
