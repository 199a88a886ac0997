/*
 * Checks clicking an item with a jewel to raise its level, or with its material to repair it.
 * RunUpgradeClick changes the target, the cursor stack and the random state in place, and returns
 * whether it took the click, whether anything changed, and the messages. Wear is counted in
 * cracks: a failed upgrade adds one, a repair removes one, and the eighth destroys the item. The
 * outcome depends on the random state passed in, so fixed states make success or failure certain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "session/play/progression/item_upgrades.h"

namespace {

// Rolls of the first draw from these states: 0.00006 (every upgrade succeeds) and 0.879
// (every upgrade with a chance below 1 fails); a zero state draws as 0x9E3779B9, 0.317.
constexpr std::uint32_t kLowRoll = 1;
constexpr std::uint32_t kHighRoll = 0x2545F491;
// A bit of the station mask that allows repairs; the repair check below passes bit 9 to the same
// effect.
constexpr std::uint32_t kForge = 1u << 2;

// Registers the items once and keeps their indices. jewels is indexed by the JewelKind value, 1 to
// 3, so entry 0 is left unfilled.
struct UpgradeRig {
    game::ItemRegistry items;
    std::uint16_t sword = game::kNoItem;
    std::uint16_t stack = game::kNoItem;  // a material that is no jewel
    std::array<std::uint16_t, 4> jewels{};
    std::uint16_t copper = game::kNoItem;
    std::uint16_t steel = game::kNoItem;

    std::uint16_t Add(game::ItemDefinition item)
    {
        std::string message;
        return items.Register(std::move(item), message);
    }
    UpgradeRig()
    {
        game::ItemDefinition blade;
        blade.id = "sword";
        blade.name = "Espada";
        blade.category = game::ItemCategory::kWeapon;
        blade.weaponKind = game::WeaponKind::kMelee;
        blade.maxStack = 1;
        sword = Add(blade);
        const char* ids[] = {"gem_blessing", "gem_soul", "gem_chaos"};
        const char* names[] = {"Bendición", "Alma", "Caos"};
        for (int kind = 1; kind <= 3; ++kind) {
            game::ItemDefinition jewel;
            jewel.id = ids[kind - 1];
            jewel.name = names[kind - 1];
            jewel.jewel = static_cast<game::JewelKind>(kind);
            jewels[static_cast<std::size_t>(kind)] = Add(jewel);
        }
        // One definition is reused for three items, with id and name replaced before each
        // registration.
        game::ItemDefinition ingot;
        ingot.id = "copper_ingot";
        ingot.name = "Lingote de cobre";
        copper = Add(ingot);
        ingot.id = "steel_ingot";
        ingot.name = "Lingote de acero";
        steel = Add(ingot);
        ingot.id = "stick";
        ingot.name = "Palo";
        stack = Add(ingot);
    }
    // No recipe book and no price book, so the repair material falls back to the ingot of zone 0.
    UpgradeTables Tables() const { return UpgradeTables{items, nullptr, nullptr}; }
    game::ItemStack Sword(std::uint8_t level, std::uint8_t wear = 0) const
    {
        game::ItemStack s;
        s.item = sword;
        s.count = 1;
        s.level = level;
        s.wear = wear;
        return s;
    }
    game::ItemStack Units(std::uint16_t item, std::uint16_t count) const
    {
        game::ItemStack s;
        s.item = item;
        s.count = count;
        return s;
    }
    // Takes the current level, not the one aimed at: kind 1 up to +8, kind 2 from +9 to +14, kind
    // 3 from +15. Three units make it visible that a click spends just one.
    game::ItemStack JewelFor(std::uint8_t level) const { return Units(jewels[level <= 8 ? 1 : level <= 14 ? 2 : 3], 3); }
};

TEST(ItemUpgrades, UpToSixNeverFailsWhateverTheRoll)
{
    const UpgradeRig rig;
    for (std::uint8_t level = 0; level < 6; ++level) {
        game::ItemStack target = rig.Sword(level);
        game::ItemStack cursor = rig.JewelFor(level);
        // This roll of 0.879 fails any chance below 1, so success here shows that the chance is
        // exactly 1 for these levels.
        std::uint32_t random = kHighRoll;
        const UpgradeClick click = RunUpgradeClick(rig.Tables(), target, cursor, 0, random);
        EXPECT_TRUE(click.handled);
        EXPECT_EQ(target.level, level + 1);
        EXPECT_EQ(target.wear, 0);
        EXPECT_EQ(cursor.count, 2);
        EXPECT_EQ(click.message, "¡Espada sube a +" + std::to_string(level + 1) + "!");
    }
}

// For a row that breaks, levelAfter is not compared, since an emptied stack has no level.
struct FailureCase {
    std::uint8_t level;
    std::uint8_t wear;
    std::uint8_t levelAfter;
    const char* message;  // empty: the item breaks
};

TEST(ItemUpgrades, FailuresLowerTheLevelBelowFifteenAndBreakAtTheEighthCrack)
{
    // A crack is 12.5 %, shown rounded down: 1 gives 12, 4 give 50 and 7 give 87. Up to +14 a
    // failure costs one level; from +15 the level holds. The last two rows start at seven cracks,
    // and the eighth breaks the item on either side of that border.
    const FailureCase cases[] = {
        {14, 0, 13, "Ha fallado: Espada baja a +13 y queda con 12 % de desgaste"},
        {15, 0, 15, "Ha fallado: Espada sigue en +15 y queda con 12 % de desgaste"},
        {19, 3, 19, "Ha fallado: Espada sigue en +19 y queda con 50 % de desgaste"},
        {7, 6, 6, "Ha fallado: Espada baja a +6 y queda con 87 % de desgaste"},
        {9, 7, 0, ""},
        {16, 7, 0, ""},
    };
    const UpgradeRig rig;
    for (const FailureCase& c : cases) {
        game::ItemStack target = rig.Sword(c.level, c.wear);
        game::ItemStack cursor = rig.JewelFor(c.level);
        // Set anew for each case, because a draw moves the state on and the next roll would
        // differ.
        std::uint32_t random = kHighRoll;
        const UpgradeClick click = RunUpgradeClick(rig.Tables(), target, cursor, 0, random);
        EXPECT_TRUE(click.handled && click.changed);
        EXPECT_EQ(cursor.count, 2) << "one jewel is spent";
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(target.IsEmpty()) << "seven cracks and a failure destroy the item at +" << int(c.level);
            EXPECT_EQ(click.message, "¡Espada se ha roto!");
        } else {
            EXPECT_EQ(target.level, c.levelAfter);
            EXPECT_EQ(target.wear, c.wear + 1);
            EXPECT_EQ(click.message, c.message);
        }
    }
}

TEST(ItemUpgrades, AZeroStateDrawsFromTheGoldenSeed)
{
    // 0x9E3779B9 rolls 0.317: the 0.4 chance of +15 succeeds, the 0.25 of +16 does not.
    const UpgradeRig rig;
    game::ItemStack target = rig.Sword(14);
    game::ItemStack cursor = rig.JewelFor(14);
    std::uint32_t random = 0;
    RunUpgradeClick(rig.Tables(), target, cursor, 0, random);
    EXPECT_EQ(target.level, 15);
    // The new state is written back and is the roll as well: 0x510C4619 divided by 2^32 is about
    // 0.317.
    EXPECT_EQ(random, 0x510C4619u);
    game::ItemStack next = rig.Sword(15);
    game::ItemStack chaos = rig.JewelFor(15);
    // Back to zero so that the second click draws the same roll as the first.
    random = 0;
    const UpgradeClick failed = RunUpgradeClick(rig.Tables(), next, chaos, 0, random);
    EXPECT_EQ(next.level, 15);
    EXPECT_NE(failed.message.find(" sigue en +15"), std::string::npos);
}

TEST(ItemUpgrades, HighUpgradesAreAnnouncedAndLoggedByTheirId)
{
    const UpgradeRig rig;
    game::ItemStack target = rig.Sword(14);
    game::ItemStack cursor = rig.JewelFor(14);
    std::uint32_t random = kLowRoll;
    const UpgradeClick click = RunUpgradeClick(rig.Tables(), target, cursor, 0, random);
    // The chat line uses the display name and has no subject, while the log line uses the item's
    // id.
    EXPECT_EQ(click.chatLine, "ha subido Espada a +15");
    EXPECT_EQ(click.logLine, "Mejora: sword a +15");
    game::ItemStack lower = rig.Sword(13);
    game::ItemStack soul = rig.JewelFor(13);
    random = kLowRoll;
    // Reaching +14 succeeds too, but stays below the level that is announced.
    EXPECT_TRUE(RunUpgradeClick(rig.Tables(), lower, soul, 0, random).chatLine.empty());
}

TEST(ItemUpgrades, RefusalsConsumeNothing)
{
    const UpgradeRig rig;
    struct Refusal {
        game::ItemStack target;
        game::ItemStack cursor;
        std::uint32_t stations;
        bool handled;
        std::string message;
    };
    // A handled refusal belongs to the upgrade code and gives its reason. An unhandled one has no
    // message and means the click is not an upgrade or repair at all. The fourth row has the forge
    // but only 2 of the 3 copper needed at +10.
    const Refusal cases[] = {
        {rig.Sword(20), rig.JewelFor(19), 0, true, "Espada ya está a +20"},
        {rig.Sword(9), rig.Units(rig.jewels[1], 3), 0, true, "Para subir de +9 hace falta: Alma"},
        {rig.Sword(10, 1), rig.Units(rig.copper, 5), 0, true, "Para reparar hace falta una forja o un yunque cerca"},
        {rig.Sword(10, 1), rig.Units(rig.copper, 2), kForge, true, "Para quitar una grieta hacen falta 3 de Lingote de cobre"},
        {rig.Sword(10, 1), rig.Units(rig.steel, 5), kForge, false, ""},  // not its material
        {rig.Sword(10, 0), rig.Units(rig.copper, 5), kForge, false, ""},  // nothing to repair
        {rig.Units(rig.stack, 1), rig.JewelFor(0), 0, false, ""},        // not upgradable
    };
    for (const Refusal& c : cases) {
        // Works on copies, so that the case still holds the state before the click for comparison.
        game::ItemStack target = c.target;
        game::ItemStack cursor = c.cursor;
        std::uint32_t random = kHighRoll;
        const UpgradeClick click = RunUpgradeClick(rig.Tables(), target, cursor, c.stations, random);
        EXPECT_EQ(click.handled, c.handled) << c.message;
        EXPECT_EQ(click.message, c.message);
        EXPECT_FALSE(click.changed);
        EXPECT_TRUE(target.SameItemAs(c.target) && target.count == c.target.count);
        EXPECT_EQ(cursor.count, c.cursor.count);
        EXPECT_EQ(random, kHighRoll) << "no roll was drawn";
    }
    game::ItemStack pair = rig.Sword(3);
    pair.count = 2;
    game::ItemStack jewel = rig.JewelFor(3);
    std::uint32_t random = kLowRoll;
    EXPECT_FALSE(RunUpgradeClick(rig.Tables(), pair, jewel, 0, random).handled) << "a stack of two is no target";
}

TEST(ItemUpgrades, ARepairAtTenCostsThreeUnitsForOneCrack)
{
    const UpgradeRig rig;
    game::ItemStack target = rig.Sword(10, 4);
    game::ItemStack cursor = rig.Units(rig.copper, 7);
    std::uint32_t random = kLowRoll;
    // Seven copper would pay for two cracks, but one click removes one and takes 3, leaving 4.
    // Three cracks remain: 37 %.
    const UpgradeClick click = RunUpgradeClick(rig.Tables(), target, cursor, 1u << 9, random);
    EXPECT_TRUE(click.handled && click.changed);
    EXPECT_EQ(target.wear, 3);
    EXPECT_EQ(target.level, 10);
    EXPECT_EQ(cursor.count, 4);
    EXPECT_EQ(click.message, "Espada reparado: queda con 37 % de desgaste");
    // The cost follows 1 + level / 5 in whole numbers: 1 at +4, 2 at +5, 3 at +10 and 5 at +20.
    EXPECT_EQ(RepairCost(4), 1u);
    EXPECT_EQ(RepairCost(5), 2u);
    EXPECT_EQ(RepairCost(20), 5u);
}

TEST(ItemUpgrades, TheRepairMaterialIsTheFirstRecipeIngredientElseTheZoneIngot)
{
    const UpgradeRig rig;
    EXPECT_EQ(RepairMaterial(rig.Tables(), rig.sword), rig.copper) << "zone 0 without a price book";
    game::RecipeBook recipes;
    // Makes the sword from nothing and is appended first, so the search has to pass over a recipe
    // without ingredients and go on to the next one.
    game::Recipe empty;
    empty.id = "nothing";
    empty.result = rig.sword;
    recipes.Append(empty);
    game::Recipe forged;
    forged.id = "forged";
    forged.result = rig.sword;
    // Steel comes first in the recipe, and so it wins over the copper that the fallback would
    // give.
    forged.ingredients = {{rig.steel, 3}, {rig.copper, 1}};
    recipes.Append(forged);
    const UpgradeTables tables{rig.items, &recipes, nullptr};
    EXPECT_EQ(RepairMaterial(tables, rig.sword), rig.steel);
    EXPECT_EQ(JewelName(rig.items, 3), "Caos");
    // There is no jewel of kind 4, so the general word is used.
    EXPECT_EQ(JewelName(rig.items, 4), "joya");
}

TEST(ItemUpgrades, TheTooltipTellsTheChanceAndWhatAFailureWouldDo)
{
    const UpgradeRig rig;
    using Lines = std::vector<std::string>;
    // At 100 % there is no second line, since a failure can't happen.
    EXPECT_EQ(DescribeUpgradeRequirements(rig.Tables(), rig.Sword(3), rig.JewelFor(3), 0), Lines{"+3 → +4: 100 %"});
    EXPECT_EQ(DescribeUpgradeRequirements(rig.Tables(), rig.Sword(9, 2), rig.JewelFor(9), 0),
              (Lines{"+9 → +10: 55 %", "Si falla: baja a +8 y queda con 37 % de desgaste"}));
    EXPECT_EQ(DescribeUpgradeRequirements(rig.Tables(), rig.Sword(16), rig.JewelFor(16), 0),
              (Lines{"+16 → +17: 25 %", "Si falla: sigue en +16 y queda con 12 % de desgaste"}));
    EXPECT_EQ(DescribeUpgradeRequirements(rig.Tables(), rig.Sword(12, 7), rig.JewelFor(12), 0),
              (Lines{"+12 → +13: 40 %", "¡Si falla, se rompe!"}));
    EXPECT_EQ(DescribeUpgradeRequirements(rig.Tables(), rig.Units(rig.stack, 1), rig.JewelFor(0), 0),
              Lines{"Esto no se puede mejorar"});
    EXPECT_EQ(DescribeUpgradeRequirements(rig.Tables(), rig.Sword(10, 1), rig.Units(rig.copper, 1), 0),
              (Lines{"Reparar: 3 de Lingote de cobre quitan una grieta", "Hace falta una forja o un yunque cerca"}));
}

}  // namespace
