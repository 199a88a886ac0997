/*
 * Covers item rarity from its settings file to the drop. The loading tests pass JSON through a
 * temporary file and compare the problem lines and the values kept. The rolling tests use a small
 * hand-built rule set and a scripted random source, so each climb, affix pick and affix strength
 * can be worked out by hand. On a stack, the rarity is a position in the rule list, while an affix
 * is its position plus one, with 0 for an empty slot; saved items use ids instead.
 */
#include "rules/rarity_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/hit_resolution.h"
#include "rules/rarity_rolls.h"
#include "support/temp_folder.h"
#include "economy_test_items.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Carries the rules, their problem lines and the loader's answer together, so a test can check
// that values are kept even when the answer is false.
struct Loaded {
    game::RarityRules rules;
    std::vector<std::string> problems;
    bool valid = false;
};

// The temporary folder lives only until the return, so the result holds the loaded values and
// nothing that refers to the file.
Loaded LoadRarity(const std::string& json)
{
    TempFolder folder;
    const std::string path = folder.File("equipment/rarity.json");
    WriteBytes(path, json);
    Loaded loaded;
    loaded.valid = game::LoadRarityRules(path, loaded.rules, loaded.problems);
    return loaded;
}

// A fixed sequence of draws, repeating its last value.
game::RandomSource Draws(std::vector<float> values)
{
    // The position is shared, so copies of the source go on with one sequence and do not start
    // again.
    auto index = std::make_shared<std::size_t>(0);
    // At least one value is required: with an empty list, size() - 1 would wrap round and the read
    // would be out of bounds.
    return [values, index] { return values[std::min(values.size() - 1, (*index)++)]; };
}

TEST(RarityRules, WithoutTwoRaritiesNothingElseIsRead)
{
    const Loaded loaded = LoadRarity(R"({"rarities": [{"id": "common"}], "luckPerLevel": 0.5, "bossMin": "x"})");
    EXPECT_FALSE(loaded.valid);
    EXPECT_EQ(loaded.problems,
              std::vector<std::string>{
                  "equipment/rarity.json: falta la lista 'rarities' (al menos común y otra); sin rarezas"});
    // Not even the one rarity given is kept, and the luck of 0.5 is ignored in favour of the
    // default 0.002. The invalid bossMin gets no line either.
    EXPECT_TRUE(loaded.rules.rarities.empty());
    EXPECT_FLOAT_EQ(loaded.rules.luckPerLevel, 0.002f);
}

TEST(RarityRules, RaritiesAffixesAndMinimumsGiveTheirLinesInOrder)
{
    std::string rarities;
    for (int i = 0; i < 10; ++i) {
        // Entry 1 has a name but no id, so nine of the ten entries are usable, one more than the
        // limit.
        rarities += i == 1 ? R"({"name": "sin id"},)" : "{\"id\": \"r" + std::to_string(i) + "\"},";
    }
    // Drops the comma after the last entry, which JSON does not allow.
    rarities.pop_back();
    const Loaded loaded = LoadRarity(R"({"rarities": [)" + rarities + R"(],
        "affixes": [
            {"id": "armor", "min": 5, "max": 2, "on": ["armor"]},
            {"id": "armor", "on": ["armor"]},
            {"id": "luck", "on": ["armor"]},
            {"id": "damage", "on": ["ring"], "weight": 2000}
        ],
        "rankLuck": {"elite": 101, "champion": 3},
        "bossMin": "r9", "uniqueMin": "r3",
        "bossMinByLevel": [{"level": 50, "rarity": "r3"}, {"level": 10, "rarity": "r4"}, {"level": 0, "rarity": "r2"}],
        "uniqueMinByLevel": 4
    })");
    EXPECT_FALSE(loaded.valid);
    // The expected order is that of the sections read: rarities, affixes, rank luck, then the
    // minimums. 'r9' is unknown to bossMin because the limit of 8 has already left it out.
    const std::vector<std::string> expected = {
        "equipment/rarity.json: más de 8 rarezas; se usan las 8 primeras",
        "equipment/rarity.json: una rareza sin 'id' o repetida; se salta",
        "equipment/rarity.json: 'armor': 'max' menor que 'min'; se cambian",
        "equipment/rarity.json: 'armor' aparece dos veces; vale la primera",
        "equipment/rarity.json: propiedad con una estadística que no existe ('luck'); se salta",
        "equipment/rarity.json: 'damage': 'weight' debe estar entre 0 y 1000; se usa el valor por defecto",
        "equipment/rarity.json: 'damage': clase 'ring' no existe (weapon, armor, jewel, shield)",
        "equipment/rarity.json: 'damage': sin clases en 'on'; no saldrá nunca",
        "equipment/rarity.json: rankLuck: 'elite' debe estar entre 0 y 100; se usa el valor por defecto",
        "equipment/rarity.json: 'bossMin': la rareza 'r9' no existe",
        "equipment/rarity.json: 'bossMinByLevel': cada fila lleva \"level\" (1 o más) y una \"rarity\" que exista; "
        "se salta",
        "equipment/rarity.json: 'uniqueMinByLevel' debe ser una lista de {\"level\", \"rarity\"}",
    };
    EXPECT_EQ(loaded.problems, expected);
    const game::RarityRules& rules = loaded.rules;
    ASSERT_EQ(rules.rarities.size(), 8u);
    EXPECT_EQ(rules.rarities[0].id, "r0");
    EXPECT_EQ(rules.rarities[1].id, "r2");
    // The skipped entry does not use up a place: r0 and r2 to r8 make the eight, so r8 is kept at
    // position 7.
    EXPECT_EQ(rules.rarities[7].id, "r8");
    EXPECT_EQ(rules.rarities[1].name, "r2");
    ASSERT_EQ(rules.affixes.size(), 2u);
    // The reversed limits 5 and 2 are swapped, and the second 'armor' entry does not replace them.
    EXPECT_FLOAT_EQ(rules.affixes[0].min, 2.0f);
    EXPECT_FLOAT_EQ(rules.affixes[0].max, 5.0f);
    // The property stays in the list although no class can draw it.
    EXPECT_EQ(rules.affixes[1].classes, 0);
    // The refused 101 leaves the default for elite, while the champion value beside it is taken.
    EXPECT_FLOAT_EQ(rules.rankLuck[2], 0.5f);
    EXPECT_FLOAT_EQ(rules.rankLuck[3], 3.0f);
    // An unknown name leaves the minimum at position 0, the lowest rarity, which sets no floor.
    EXPECT_EQ(rules.bossMin, 0);
    EXPECT_EQ(rules.uniqueMin, rules.FindRarity("r3"));
    ASSERT_EQ(rules.bossMinByLevel.size(), 2u);
    // The rows are sorted by level whatever their order in the file; the row for level 0 is
    // dropped.
    EXPECT_EQ(rules.bossMinByLevel[0].level, 10);
    EXPECT_EQ(rules.bossMinByLevel[1].level, 50);
}

TEST(RarityRules, RarityValuesAreCutAndColoursTakenInOrder)
{
    const Loaded loaded = LoadRarity(R"({"rarities": [
        {"id": "common"},
        {"id": "rare", "name": "Raro", "color": [10, 300, 0], "affixes": 2.9, "minDanger": 1e300, "glow": 1}
    ]})");
    const std::vector<std::string> expected = {
        "equipment/rarity.json: 'rare': 'color' debe ser [r, g, b] de 0 a 255",
        "equipment/rarity.json: 'rare': 'minDanger' debe estar entre 0 y 100000; se usa el valor por defecto",
    };
    EXPECT_EQ(loaded.problems, expected);
    const game::Rarity& rare = loaded.rules.rarities[1];
    EXPECT_EQ(rare.name, "Raro");
    EXPECT_EQ(rare.color.red, 10);
    // Components are read in order until the first bad one: 10 is taken, 300 is refused, and the
    // valid 0 after it is not used, so green and blue stay at 255.
    EXPECT_EQ(rare.color.green, 255);
    EXPECT_EQ(rare.color.blue, 255);
    // The affix count is cut from 2.9 to 2.
    EXPECT_EQ(rare.affixes, 2);
    EXPECT_EQ(rare.minDanger, 0);
    // A number is not accepted as a yes or no, and this one passes without a line.
    EXPECT_FALSE(rare.glow);
}

// Three rarities and four affixes with easy numbers. Epic alone has a danger limit, and rare asks
// for five affixes, more than exist, so the rolls must stop when nothing fits.
game::RarityRules RollRules()
{
    game::RarityRules rules;
    rules.rarities.resize(3);
    rules.rarities[0].id = "common";
    rules.rarities[1].id = "rare";
    rules.rarities[1].chance = 0.5f;
    rules.rarities[1].bonus = 0.5f;
    rules.rarities[1].affixes = 5;
    rules.rarities[2].id = "epic";
    rules.rarities[2].name = "Épico";
    rules.rarities[2].chance = 0.5f;
    rules.rarities[2].minDanger = 20;
    const char* ids[] = {"armor", "health", "damage", "moveSpeed"};
    for (const char* id : ids) {
        game::AffixProperty property;
        property.id = id;
        // The stat is the position of the name in kAffixStatNames. A name that is not in it would
        // give the position past the end, so the ids above must be listed there.
        property.stat = static_cast<std::uint32_t>(
            std::find(game::kAffixStatNames.begin(), game::kAffixStatNames.end(), id) - game::kAffixStatNames.begin());
        property.min = 1.0f;
        property.max = 3.0f;
        property.classes = game::EquipClassBit(game::EquipClass::kArmor);
        rules.affixes.push_back(property);
    }
    // This range is a share of the item's own armour, 10 to 20 percent, and not a flat amount like
    // the others.
    rules.affixes[0].ofBase = true;
    rules.affixes[0].min = 0.1f;
    rules.affixes[0].max = 0.2f;
    rules.affixes[2].classes = game::EquipClassBit(game::EquipClass::kWeapon);
    return rules;
}

TEST(RarityRolls, TheClimbStopsAtTheFirstFailedDrawOrDangerAndTheFloorHolds)
{
    const game::RarityRules rules = RollRules();
    const game::ItemDefinition chest = economy_test::Armor("chest");
    struct Case {
        float luck;
        std::int32_t level;
        std::uint8_t minRarity;
        std::vector<float> draws;
        std::uint8_t rarity;
    };
    // Each draw is one attempt to climb a step, and it succeeds only when the chance is strictly
    // above the draw. In the last case luck lifts 0.5 to the cap of 0.9, so 0.89 passes and 0.95
    // fails.
    const Case cases[] = {
        {0.0f, 30, 0, {0.4f, 0.4f}, 2},   // 0.5 > 0.4 twice
        {0.0f, 10, 0, {0.4f, 0.4f}, 1},   // epic needs danger 20
        {0.0f, 30, 0, {0.6f}, 0},         // 0.5 is not above 0.6
        {-1.0f, 30, 0, {0.0f}, 0},        // luck -1 makes every chance 0
        {0.0f, 10, 2, {0.9f}, 1},         // the floor epic drops to rare below its danger
        {5.0f, 30, 0, {0.89f, 0.95f}, 1}, // capped at maxChance 0.9
    };
    for (const Case& c : cases) {
        game::ItemStack stack;
        stack.item = 0;
        stack.count = 1;
        game::RollItemRarity(rules, chest, stack, c.luck, c.level, c.minRarity, Draws(c.draws));
        EXPECT_EQ(stack.rarity, c.rarity) << c.luck << " " << c.level;
    }
    game::ItemStack two;
    two.item = 0;
    two.count = 2;
    // A stack of two stays common even with a floor of 2 and a draw that would succeed, since a
    // rarity belongs to a single item. The tool below is refused for having no equipment class.
    game::RollItemRarity(rules, chest, two, 0.0f, 30, 2, Draws({0.0f}));
    EXPECT_EQ(two.rarity, 0);
    game::ItemStack tool;
    tool.count = 1;
    const game::ItemDefinition pick = economy_test::Item("pick", game::ItemCategory::kTool);
    game::RollItemRarity(rules, pick, tool, 0.0f, 30, 2, Draws({0.0f}));
    EXPECT_EQ(tool.rarity, 0);
}

TEST(RarityRolls, AffixesAreDrawnOnceEachForTheClassAndAddToTheStats)
{
    const game::RarityRules rules = RollRules();
    game::ItemDefinition bare = economy_test::Armor("robe", 0.0f);
    bare.equipStats[game::StatId::kHealth] = 5.0f;  // armour by its health, with no base armour
    game::ItemDefinition chest = economy_test::Armor("chest", 10.0f);
    chest.equipStats[game::StatId::kMoveSpeed] = -1.0f;
    game::ItemStack stack;
    stack.count = 1;
    stack.rarity = 1;  // five affixes, but only health and moveSpeed fit a robe without armour
    // The first draw picks the affix and the second its strength, stored as a byte: 0.5 * 255
    // rounds to 128. The armour affix is passed over, as a share of zero armour would be nothing.
    game::RollAffixes(rules, bare, stack, Draws({0.0f, 0.5f}));
    EXPECT_EQ(stack.affixes[0], 2);  // health
    EXPECT_EQ(stack.affixes[1], 4);  // moveSpeed
    EXPECT_EQ(stack.affixes[2], 0);
    EXPECT_EQ(stack.affixRolls[0], 128);

    // Rolling again replaces the affixes already on the stack.
    game::RollAffixes(rules, chest, stack, Draws({0.0f, 0.999f}));  // armor first, rolled 255
    EXPECT_EQ(stack.affixes[0], 1);
    EXPECT_EQ(stack.affixRolls[0], 255);
    EXPECT_FLOAT_EQ(game::AffixValue(rules, chest, stack, 0), 2.0f);  // 0.2 of armour 10
    const game::StatBlock stats = game::RarityAdjustedStats(rules, chest, stack);
    // The rarity bonus raises the base before the affix is added: 10 * 1.5 + 2 is 17.
    EXPECT_FLOAT_EQ(stats[game::StatId::kArmor], 10.0f * 1.5f + 2.0f);
    // The penalty of -1 is not multiplied by 1.5, so a better rarity does not make it worse. The
    // affix, rolled at its top, adds 3.
    EXPECT_FLOAT_EQ(stats[game::StatId::kMoveSpeed], -1.0f + 3.0f);  // not raised by the bonus
    EXPECT_FLOAT_EQ(game::RarityFactor(rules, stack), 1.5f);
    EXPECT_EQ(game::RarityName(rules, 2), "Épico");
    // A position past the last rarity gives an empty name.
    EXPECT_EQ(game::RarityName(rules, 3), "");
}

TEST(RarityRolls, SavedRaritiesResolveByIdAndCountWhatIsGone)
{
    const game::RarityRules rules = RollRules();
    game::ItemStack stack;
    std::uint32_t unknown = 0;
    const game::SavedAffix affixes[] = {{"health", 0.5f}, {"gone", 1.0f}, {"damage", 1.0f}};
    game::ApplySavedRarity(rules, "rare", affixes, stack, unknown);
    EXPECT_EQ(stack.rarity, 1);
    EXPECT_EQ(stack.affixes[0], 2);
    EXPECT_EQ(stack.affixRolls[0], 128);
    // Damage takes the place right after health, so the unknown affix leaves no gap. No item is
    // passed in, so the class that the affix is meant for is not checked here.
    EXPECT_EQ(stack.affixes[1], 3);
    EXPECT_EQ(unknown, 1u);
    game::ApplySavedRarity(rules, "legend", {}, stack, unknown);
    // An unknown rarity makes the item common and clears the affixes that the earlier call left on
    // the stack.
    EXPECT_EQ(stack.rarity, 0);
    EXPECT_EQ(stack.affixes[0], 0);
    // The counter is added to and not reset, so one variable can total a whole load.
    EXPECT_EQ(unknown, 2u);
}

// The slot alone does not decide: ring and torch both have one, but the torch is a block. Armour
// with neither armour points nor another stat has no class either.
TEST(RarityRolls, OnlyEquipmentWithAClassCanCarryARarity)
{
    game::ItemDefinition ring = economy_test::Item("ring", game::ItemCategory::kEquipment, 1);
    ring.slot = game::EquipSlot::kRing;
    game::ItemDefinition torch = economy_test::Item("torch", game::ItemCategory::kBlock, 1);
    torch.slot = game::EquipSlot::kOffhand;
    EXPECT_TRUE(game::HasEquipClass(economy_test::Weapon("sword")));
    EXPECT_TRUE(game::HasEquipClass(ring));
    EXPECT_FALSE(game::HasEquipClass(economy_test::Armor("robe", 0.0f)));
    EXPECT_FALSE(game::HasEquipClass(torch));
}

TEST(RarityRolls, EquipmentClassesAndDropLuck)
{
    using game::EquipClass;
    game::ItemDefinition ring = economy_test::Item("ring", game::ItemCategory::kEquipment, 1);
    ring.slot = game::EquipSlot::kRing;
    game::ItemDefinition torch = economy_test::Item("torch", game::ItemCategory::kBlock, 1);
    torch.slot = game::EquipSlot::kOffhand;
    game::ItemDefinition shield = economy_test::Item("shield", game::ItemCategory::kEquipment, 1);
    shield.slot = game::EquipSlot::kOffhand;
    EXPECT_EQ(game::ItemEquipClass(economy_test::Weapon("sword")), EquipClass::kWeapon);
    EXPECT_EQ(game::ItemEquipClass(economy_test::Armor("chest")), EquipClass::kArmor);
    EXPECT_EQ(game::ItemEquipClass(economy_test::Armor("robe", 0.0f)), EquipClass::kNone);
    EXPECT_EQ(game::ItemEquipClass(ring), EquipClass::kJewel);
    // The shield shares the offhand slot with the torch; being equipment is what makes the
    // difference.
    EXPECT_EQ(game::ItemEquipClass(shield), EquipClass::kShield);
    EXPECT_EQ(game::ItemEquipClass(torch), EquipClass::kNone);

    game::RarityRules rules = RollRules();
    // Level 0 counts as level 1, hence the 0.002; rank 9 adds 2.
    EXPECT_FLOAT_EQ(game::LootLuck(rules, 0, 9), 0.002f + 2.0f);
    rules.bossMin = 1;
    rules.uniqueMinByLevel = {{10, 1}, {40, 2}};
    EXPECT_EQ(game::MinimumDropRarity(rules, 5, false, false), 0);
    EXPECT_EQ(game::MinimumDropRarity(rules, 5, true, false), 1);
    // Level 5 lies below the first row, so the unique drop falls back to uniqueMin, which is 0
    // here.
    EXPECT_EQ(game::MinimumDropRarity(rules, 5, false, true), 0);
    // Both minimums apply, 1 for the boss and 2 from the row of level 40, and the higher one wins.
    EXPECT_EQ(game::MinimumDropRarity(rules, 40, true, true), 2);
    game::LootOrigin origin;
    origin.level = 12;
    origin.rank = 2;
    origin.oneOff = true;
    EXPECT_FLOAT_EQ(game::LootLuck(rules, origin), 12 * 0.002f + 0.5f);
    // Level 12 uses the row of level 10, the last one it reaches, which gives rarity 1.
    EXPECT_EQ(game::MinimumDropRarity(rules, origin), 1);
}

}  // namespace
