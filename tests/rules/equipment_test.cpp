/*
 * Checks the path from a single piece of equipment to the totals of its wearer. The upgrade tables
 * turn a level into a power, AddItemStats scales a stat block with it, and ApplyEquipmentStats
 * walks the worn positions, brings in the held weapon and the complete sets, and gives the totals
 * that EquipmentBaseStats reduces to combat values. Items are named by their position in the
 * registration list, so the numbers passed to Stack depend on that order. The set loader is tested
 * apart, through files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "rules/equipment_sets.h"
#include "rules/equipment_stats.h"
#include "rules/equipment_upgrades.h"
#include "rules/rarity_rules.h"
#include "effect_maker.h"
#include "support/temp_folder.h"

namespace {

using game::StatId;
using testing_support::TempFolder;
using testing_support::WriteBytes;

game::ItemDefinition Piece(const char* id, game::EquipSlot kind, float armor = 0.0f, const char* set = "")
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.category = game::ItemCategory::kEquipment;
    item.slot = kind;
    item.equipStats[StatId::kArmor] = armor;
    item.setId = set;
    return item;
}

// Count 1 matters: a stack of count 0 is treated as empty and not worn, whatever its item. Rarity
// and affixes keep their defaults.
game::ItemStack Stack(std::uint16_t item, std::uint8_t level = 0)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = 1;
    stack.level = level;
    return stack;
}

void Register(game::ItemRegistry& registry, std::vector<game::ItemDefinition> items)
{
    for (game::ItemDefinition& item : items) {
        std::string message;
        // ASSERT_NE needs a function that returns void, and on failure it leaves just this helper;
        // the caller goes on with its own next line.
        ASSERT_NE(registry.Register(std::move(item), message), game::kNoItem) << message;
    }
}

TEST(EquipmentUpgrades, PowerJewelChanceAndWearByLevel)
{
    struct Level {
        std::uint8_t level;
        float power;
        game::JewelKind jewel;
        float chance;  // of reaching this level
    };
    using J = game::JewelKind;
    // Power is 1 + 0.08 per level plus a bonus of 0.15 from level 10, 0.5 from 15 or 1.1 from 20;
    // a later bonus replaces the earlier one. Level 15 gives 1 + 1.2 + 0.5 = 2.7. The rows sit on
    // both sides of each change of jewel or chance, and 255, the largest level a byte can hold,
    // still uses the last step.
    const Level levels[] = {
        {0, 1.0f, J::kBlessing, 1.0f},  {6, 1.48f, J::kBlessing, 1.0f}, {7, 1.56f, J::kBlessing, 0.75f},
        {8, 1.64f, J::kBlessing, 0.75f}, {9, 1.72f, J::kSoul, 0.75f},    {10, 1.95f, J::kSoul, 0.55f},
        {12, 2.11f, J::kSoul, 0.55f},    {13, 2.19f, J::kSoul, 0.4f},    {14, 2.27f, J::kSoul, 0.4f},
        {15, 2.7f, J::kChaos, 0.4f},     {16, 2.78f, J::kChaos, 0.25f},  {18, 2.94f, J::kChaos, 0.25f},
        {19, 3.02f, J::kChaos, 0.15f},   {20, 3.7f, J::kNone, 0.15f},    {255, 1.0f + 0.08f * 255 + 1.1f, J::kNone, 0.15f},
    };
    for (const Level& l : levels) {
        EXPECT_NEAR(game::UpgradePower(l.level), l.power, 1e-5f) << int(l.level);
        EXPECT_EQ(game::UpgradeJewel(l.level), l.jewel) << int(l.level);
        EXPECT_EQ(game::UpgradeChance(l.level), l.chance) << int(l.level);
    }
    EXPECT_FLOAT_EQ(game::UpgradeLevelFactor(10), 1.4f);
    // Wear runs in eighths with the fraction dropped: 3 * 100 / 8 = 37.5 becomes 37. Values over 8
    // stay at 100.
    const std::uint32_t wear[] = {0, 12, 25, 37, 50, 62, 75, 87, 100};
    for (std::uint8_t w = 0; w <= 8; ++w) {
        EXPECT_EQ(game::WearPercent(w), wear[w]);
    }
    EXPECT_EQ(game::WearPercent(255), 100u);
}

TEST(EquipmentUpgrades, WhatCanBeUpgraded)
{
    struct Case {
        game::ItemCategory category;
        game::EquipSlot kind;
        game::WeaponKind weapon;
        game::JewelKind jewel;
        bool upgradable;
    };
    using C = game::ItemCategory;
    using S = game::EquipSlot;
    using W = game::WeaponKind;
    using J = game::JewelKind;
    // A jewel is refused whatever else the item is. Otherwise a weapon kind is enough on its own,
    // as the staff on a material shows, and so is the tool category. Armour needs both the
    // equipment category and a slot among helmet, chest, legs, boots, wings and offhand, so a
    // block in the offhand and a ring both fail.
    const Case cases[] = {
        {C::kMaterial, S::kNone, W::kNone, J::kSoul, false},     {C::kWeapon, S::kNone, W::kBow, J::kChaos, false},
        {C::kWeapon, S::kNone, W::kMelee, J::kNone, true},       {C::kMaterial, S::kNone, W::kStaff, J::kNone, true},
        {C::kTool, S::kNone, W::kNone, J::kNone, true},          {C::kEquipment, S::kHelmet, W::kNone, J::kNone, true},
        {C::kEquipment, S::kChest, W::kNone, J::kNone, true},    {C::kEquipment, S::kLegs, W::kNone, J::kNone, true},
        {C::kEquipment, S::kBoots, W::kNone, J::kNone, true},    {C::kEquipment, S::kWings, W::kNone, J::kNone, true},
        {C::kEquipment, S::kOffhand, W::kNone, J::kNone, true},  {C::kBlock, S::kOffhand, W::kNone, J::kNone, false},
        {C::kEquipment, S::kRing, W::kNone, J::kNone, false},    {C::kEquipment, S::kAmulet, W::kNone, J::kNone, false},
        {C::kEquipment, S::kBack, W::kNone, J::kNone, false},    {C::kEquipment, S::kBelt, W::kNone, J::kNone, false},
        {C::kMaterial, S::kNone, W::kNone, J::kNone, false},     {C::kBlock, S::kNone, W::kNone, J::kNone, false},
    };
    for (const Case& c : cases) {
        game::ItemDefinition item;
        item.category = c.category;
        item.slot = c.kind;
        item.weaponKind = c.weapon;
        item.jewel = c.jewel;
        EXPECT_EQ(game::IsUpgradable(item), c.upgradable)
            << int(c.category) << " " << int(c.kind) << " " << int(c.weapon) << " " << int(c.jewel);
    }
}

TEST(EquipmentUpgrades, AShieldStopsAtMost85PercentInsideItsArc)
{
    game::StatBlock shield;
    shield[StatId::kBlock] = 0.9f;
    shield[StatId::kBlockArc] = 90.0f;
    const Vector3 defender(10.0f, 5.0f, 10.0f);
    const Vector3 facing(0.0f, 0.0f, 1.0f);
    // Puts the attacker 3 units away at an angle from the +z facing. Its height of 40 against the
    // defender's 5 must not matter, since the arc is measured on the ground plane.
    const auto from = [&](double degrees) {
        const double radians = degrees * 3.14159265358979323846 / 180.0;
        return Vector3(defender.x + 3.0f * static_cast<float>(std::sin(radians)), 40.0f,
                       defender.z + 3.0f * static_cast<float>(std::cos(radians)));
    };
    // The block of 0.9 is capped at 0.85, so 0.15 of the hit remains. An arc of 90 reaches 45
    // degrees to either side: 44 and -44 are inside, while 46 is outside and takes the full hit.
    EXPECT_NEAR(game::ShieldDamageFactor(shield, true, defender, facing, from(0)), 0.15f, 1e-6f);
    EXPECT_NEAR(game::ShieldDamageFactor(shield, true, defender, facing, from(44)), 0.15f, 1e-6f);
    EXPECT_NEAR(game::ShieldDamageFactor(shield, true, defender, facing, from(-44)), 0.15f, 1e-6f);
    EXPECT_EQ(game::ShieldDamageFactor(shield, true, defender, facing, from(46)), 1.0f);
    EXPECT_EQ(game::ShieldDamageFactor(shield, true, defender, facing, from(180)), 1.0f);
    EXPECT_EQ(game::ShieldDamageFactor(shield, false, defender, facing, from(0)), 1.0f);
    // Standing on the defender, or a defender facing straight up: the hit counts as frontal.
    EXPECT_NEAR(game::ShieldDamageFactor(shield, true, defender, facing, Vector3(10.0f, 0.0f, 10.0f)), 0.15f, 1e-6f);
    // A vertical facing has no direction on the ground, so there is no angle to measure and even
    // an attacker at 180 degrees is blocked.
    EXPECT_NEAR(game::ShieldDamageFactor(shield, true, defender, Vector3(0, 1, 0), from(180)), 0.15f, 1e-6f);
    shield[StatId::kBlock] = 0.5f;
    EXPECT_NEAR(game::ShieldDamageFactor(shield, true, defender, facing, from(10)), 0.5f, 1e-6f);
    shield[StatId::kBlock] = 0.0f;
    EXPECT_EQ(game::ShieldDamageFactor(shield, true, defender, facing, from(0)), 1.0f);
}

TEST(EquipmentStats, ItemStatsScaleByTheirTreatment)
{
    game::StatBlock item;
    item[StatId::kArmor] = 4.0f;
    item[StatId::kHealth] = -2.0f;
    item[StatId::kDamage] = 0.1f;
    item[StatId::kMoveSpeed] = -0.05f;
    item[StatId::kMagnet] = 3.0f;
    item[StatId::kAirTime] = 5.0f;
    item[StatId::kGlideFall] = 2.0f;
    item[StatId::kBlock] = 0.5f;
    item[StatId::kBlockMove] = 0.5f;
    game::StatBlock totals;
    totals[StatId::kMagnet] = 6.0f;
    // At level 10 armour takes the power 1.95 and damage the flatter factor 1.4. Penalties such as
    // health -2 go in unscaled, so an upgrade does not make them worse. Magnet keeps the higher
    // value: 6 stays, where a sum would give at least 9. Air time is not scaled either, and glide,
    // block and blockMove do not reach the totals here.
    game::AddItemStats(totals, item, game::UpgradePower(10), game::UpgradeLevelFactor(10));
    EXPECT_FLOAT_EQ(totals[StatId::kArmor], 4.0f * 1.95f);
    EXPECT_FLOAT_EQ(totals[StatId::kHealth], -2.0f);
    EXPECT_FLOAT_EQ(totals[StatId::kDamage], 0.14f);
    EXPECT_FLOAT_EQ(totals[StatId::kMoveSpeed], -0.05f);
    EXPECT_FLOAT_EQ(totals[StatId::kMagnet], 6.0f);
    EXPECT_FLOAT_EQ(totals[StatId::kAirTime], 5.0f);
    EXPECT_FLOAT_EQ(totals[StatId::kGlideFall], 0.0f);
    EXPECT_FLOAT_EQ(totals[StatId::kBlock], 0.0f);
    EXPECT_FLOAT_EQ(totals[StatId::kBlockMove], 1.0f);
}

// The test framework builds a new fixture for each test, so one test can change the registry and
// inventory without touching another.
class WornEquipment : public ::testing::Test {
protected:
    void SetUp() override
    {
        Register(registry, {
            Piece("helm", game::EquipSlot::kHelmet, 2.0f, "steel"),     // 0
            Piece("chest", game::EquipSlot::kChest, 5.0f, "steel"),     // 1
            Piece("boots", game::EquipSlot::kBoots, 1.0f, "steel"),     // 2
            Piece("ring", game::EquipSlot::kRing, 0.0f, "steel"),       // 3
            Piece("wings", game::EquipSlot::kWings, 0.0f),              // 4
            Piece("buckler", game::EquipSlot::kOffhand, 3.0f),          // 5
            Piece("tower", game::EquipSlot::kOffhand, 1.0f),            // 6
            Piece("amulet", game::EquipSlot::kAmulet, 0.0f),            // 7
        });
        // steel leaves its piece count at the default of 4, which the first test relies on; other
        // asks for 2, but no registered piece belongs to it.
        steel.id = "steel";
        steel.name = "Acero";
        steel.bonus[StatId::kHealth] = 20.0f;
        steel.effects.push_back(MakeEffect(game::EffectTrigger::kHurt, game::EffectType::kThorns, 0.2f));
        other.id = "other";
        other.pieces = 2;
    }

    game::ItemRegistry registry;
    game::EquipmentSet steel;
    game::EquipmentSet other;
    game::Inventory inventory;
};

TEST_F(WornEquipment, PositionsTakeOnlyTheirKindAndSetsCompleteByCount)
{
    // Changes definitions that are already registered, so the ids stay the same and
    // ApplyEquipmentStats finds the new block and effect. Both edits must come before the totals
    // are taken.
    const_cast<game::ItemDefinition*>(registry.Get(6))->equipStats[StatId::kBlock] = 0.5f;
    const_cast<game::ItemDefinition*>(registry.Get(2))->effects.push_back(
        MakeEffect(game::EffectTrigger::kHit, game::EffectType::kBurn, 3.0f, 2.0f, 0.5f));
    inventory.equipment[game::kWornHelmet] = Stack(0, 10);
    inventory.equipment[game::kWornBoots] = Stack(2, 3);
    inventory.equipment[game::kWornRing1] = Stack(3);
    inventory.equipment[game::kWornRing2] = Stack(3);
    inventory.equipment[game::kWornAmulet] = Stack(3);  // a ring in the amulet position is not worn
    inventory.equipment[game::kWornWings] = Stack(4, 7);
    inventory.equipment[game::kWornOffhand] = Stack(6);
    inventory.equipment[game::kWornLegs] = Stack(1);  // a chest piece on the legs
    inventory.equipment[game::kWornChest] = Stack(999);  // unknown id
    inventory.equipment[game::kWornBelt] = Stack(7);
    inventory.equipment[game::kWornBelt].count = 0;  // empty

    // Both rings count although they are the same item, because pieces are counted by position.
    // The ring in the amulet position and the chest piece on the legs also belong to steel; if
    // they counted, the result would be 6.
    EXPECT_EQ(game::CountSetPiecesWorn(inventory, registry, steel), 4u);  // helmet, boots and both rings
    EXPECT_EQ(game::CountSetPiecesWorn(inventory, registry, game::EquipmentSet{}), 0u);
    const std::vector<game::EquipmentSet> sets = {other, steel};
    const game::EquipmentTotals totals = game::ApplyEquipmentStats(inventory, registry, &sets, nullptr);
    // Helmet 2 * 1.95 = 3.9, boots 1 * 1.24 and offhand 1 give 6.14; the misplaced chest piece
    // would have added 5.
    EXPECT_FLOAT_EQ(totals.stats[StatId::kArmor], 2.0f * 1.95f + 1.0f * game::UpgradePower(3) + 1.0f);
    EXPECT_FLOAT_EQ(totals.stats[StatId::kHealth], 20.0f);
    // completeSets holds indexes into the list passed in, and steel is its second entry.
    EXPECT_EQ(totals.completeSets, std::vector<std::uint32_t>{1});
    EXPECT_EQ(totals.wings, registry.Get(4));
    EXPECT_EQ(totals.wingsLevel, 7);
    // The highest level among the worn pieces: helmet 10 over wings 7 and boots 3.
    EXPECT_EQ(totals.topLevel, 10);
    EXPECT_EQ(totals.shield, registry.Get(6));
    ASSERT_EQ(totals.effects.size(), 2u);
    EXPECT_EQ(totals.effects[0].type, game::EffectType::kBurn);    // worn pieces first
    EXPECT_EQ(totals.effects[1].type, game::EffectType::kThorns);  // then the complete set
    game::EquipmentTotals regenerating = totals;
    regenerating.stats[StatId::kRegen] = 0.5f;
    regenerating.stats[StatId::kDamage] = 0.3f;
    // Health, armour and regeneration pass through, but damage stays 0 although the totals hold
    // 0.3, and the level is 1 rather than topLevel.
    const game::BaseStats base = game::EquipmentBaseStats(regenerating);
    EXPECT_FLOAT_EQ(base.health, 20.0f);
    EXPECT_FLOAT_EQ(base.armor, totals.stats[StatId::kArmor]);
    EXPECT_FLOAT_EQ(base.regen, 0.5f);
    EXPECT_EQ(base.damage, 0.0f);
    EXPECT_EQ(base.level, 1);

    // Without the second ring the set of four is short; an offhand without block is no shield.
    inventory.equipment[game::kWornRing2].Clear();
    // The buckler's 3 armour still counts in the totals below; without block it is just not
    // reported as the shield.
    inventory.equipment[game::kWornOffhand] = Stack(5);
    const game::EquipmentTotals fewer = game::ApplyEquipmentStats(inventory, registry, &sets, nullptr);
    EXPECT_TRUE(fewer.completeSets.empty());
    EXPECT_FLOAT_EQ(fewer.stats[StatId::kHealth], 0.0f);
    EXPECT_EQ(fewer.shield, nullptr);
    EXPECT_FLOAT_EQ(fewer.stats[StatId::kArmor], 2.0f * 1.95f + 1.0f * game::UpgradePower(3) + 3.0f);
    // An empty inventory, a null set list and a null held item are all accepted and give the
    // default block.
    EXPECT_EQ(game::ApplyEquipmentStats(game::Inventory{}, registry, nullptr, nullptr).stats.values,
              game::StatBlock{}.values);
}

TEST_F(WornEquipment, RarityAdjustsWornPiecesAndTheHeldWeaponCountsItsAffixesOnly)
{
    game::RarityRules rules;
    rules.rarities.resize(2);
    rules.rarities[0].id = "common";
    rules.rarities[1].id = "rare";
    rules.rarities[1].bonus = 0.5f;
    game::AffixProperty crit;
    crit.id = "critChance";
    crit.stat = 9;
    // Equal limits fix the affix at 0.1 whatever its roll.
    crit.min = crit.max = 0.1f;
    rules.affixes.push_back(crit);
    game::ItemDefinition sword;
    sword.id = "sword";
    sword.category = game::ItemCategory::kWeapon;
    sword.weaponKind = game::WeaponKind::kMelee;
    sword.equipStats[StatId::kDamage] = 0.2f;
    Register(registry, {sword});  // 8

    inventory.equipment[game::kWornChest] = Stack(1);
    inventory.equipment[game::kWornChest].rarity = 1;
    game::ItemStack held = Stack(8, 10);
    held.rarity = 1;
    // Affix numbers start at 1, so this names the first and sole entry of rules.affixes.
    held.affixes[0] = 1;
    const game::EquipmentTotals plain = game::ApplyEquipmentStats(inventory, registry, nullptr, &held);
    EXPECT_FLOAT_EQ(plain.stats[StatId::kArmor], 5.0f);  // no rarity rules: the definition's own block
    EXPECT_FLOAT_EQ(plain.stats[StatId::kDamage], 0.0f);

    // The registry keeps a pointer to the rules, so they must stay alive for as long as it is used
    // for lookups.
    registry.rarity = &rules;
    const game::EquipmentTotals rare = game::ApplyEquipmentStats(inventory, registry, nullptr, &held);
    // The worn chest piece gains its rarity bonus: 5 * (1 + 0.5) = 7.5. The held sword gets the
    // level factor alone, 0.2 * 1.4 = 0.28, where its rarity would have made it 0.42. Its level 10
    // does not raise topLevel, which looks at worn pieces.
    EXPECT_FLOAT_EQ(rare.stats[StatId::kArmor], 7.5f);
    EXPECT_FLOAT_EQ(rare.stats[StatId::kDamage], 0.2f * 1.4f);  // its rarity left out
    EXPECT_FLOAT_EQ(rare.stats[StatId::kCritChance], 0.1f * 1.4f);
    EXPECT_EQ(rare.topLevel, 0);
    EXPECT_TRUE(rare.effects.empty());
    game::ItemStack tool = Stack(0);  // not a weapon: not counted in hand
    EXPECT_FLOAT_EQ(game::ApplyEquipmentStats(inventory, registry, nullptr, &tool).stats[StatId::kArmor], 7.5f);
}

// Loads a sets file; the lines without the display name.
std::vector<std::string> LoadSets(const std::string& text, std::vector<game::EquipmentSet>& sets, bool& valid)
{
    // The folder has to live until the load below is done, as the file is inside it.
    TempFolder folder;
    const std::string path = folder.File("sets.json");
    EXPECT_TRUE(WriteBytes(path, text));
    std::vector<std::string> problems;
    valid = game::LoadEquipmentSets(path, sets, problems);
    return problems;
}

TEST(EquipmentSets, EachFaultySetIsReportedAndSkipped)
{
    // Three blank entries show that the loader replaces the list; appending would leave 6.
    std::vector<game::EquipmentSet> sets(3);
    bool valid = false;
    // The 15 entries give 12 faults and 3 sets. The "effects" key inside dragon's bonus is not
    // taken for an unknown stat. Text for 'pieces', as in steel, quietly gives the default 4,
    // whereas a number with a fraction or outside 2 to 9 is refused, even 1e300, which fits no
    // integer type. An empty bonus is enough, but a missing one is a fault. blockMove 1 passes and
    // 0.9 does not.
    const std::vector<std::string> problems = LoadSets(R"({"sets": [
        {"id": "dragon", "name": "Dragón", "pieces": 5, "bonus": {"armor": 10, "effects": 1},
         "effects": [{"on": "hurt", "type": "thorns", "value": 0.2}]},
        {"id": "steel", "pieces": "tres", "bonus": {"health": 5, "blockMove": 1}},
        {"id": "dragon", "bonus": {}},
        {"id": "half", "pieces": 2.5, "bonus": {}},
        {"id": "ten", "pieces": 10, "bonus": {}},
        {"id": "huge", "pieces": 1e300, "bonus": {}},
        {"id": "nobonus"},
        {"id": "wrongstat", "bonus": {"armr": 1}},
        {"id": "range", "bonus": {"armor": 1e9}},
        {"id": "glider", "bonus": {"glideFall": 1}},
        {"id": "slow", "bonus": {"blockMove": 0.9}},
        {"id": "badfx", "bonus": {}, "effects": 5},
        {"name": "sin id", "bonus": {}},
        7,
        {"id": "last", "bonus": {}}]})",
                                                       sets, valid);
    // One faulty set makes the result false, yet the good ones are still delivered.
    EXPECT_FALSE(valid);
    const std::string p = "equipment/sets.json: conjunto '";
    ASSERT_EQ(problems.size(), 12u);
    EXPECT_EQ(problems[0], p + "dragon': el id está repetido; se ignora");
    EXPECT_EQ(problems[1], p + "half': 'pieces' debe ser un entero de 2 a 9; se ignora");
    EXPECT_EQ(problems[2], p + "ten': 'pieces' debe ser un entero de 2 a 9; se ignora");
    EXPECT_EQ(problems[3], p + "huge': 'pieces' debe ser un entero de 2 a 9; se ignora");
    EXPECT_EQ(problems[4], p + "nobonus': falta 'bonus' {...}; se ignora");
    EXPECT_EQ(problems[5], p + "wrongstat': 'bonus.armr' no existe; se ignora");
    // Compares just the start of the line, so the limits of the stat are not pinned here.
    EXPECT_EQ(problems[6].rfind(p + "range': 'bonus.armor' debe estar entre ", 0), 0u) << problems[6];
    EXPECT_EQ(problems[7], p + "glider': un conjunto no planea ni bloquea; se ignora");
    EXPECT_EQ(problems[8], p + "slow': un conjunto no planea ni bloquea; se ignora");
    EXPECT_EQ(problems[9].rfind(p + "badfx': ", 0), 0u);
    EXPECT_TRUE(problems[9].ends_with("; se ignora"));
    EXPECT_GT(problems[9].size(), (p + "badfx': ; se ignora").size());
    // An object without an id and a bare number give the same line, with nothing between the
    // quotes.
    EXPECT_EQ(problems[10], p + "': falta 'id'; se ignora");
    EXPECT_EQ(problems[11], p + "': falta 'id'; se ignora");
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].name, "Dragón");
    EXPECT_EQ(sets[0].pieces, 5);
    EXPECT_EQ(sets[0].bonus[StatId::kArmor], 10.0f);
    ASSERT_EQ(sets[0].effects.size(), 1u);
    EXPECT_EQ(sets[0].effects[0].type, game::EffectType::kThorns);
    EXPECT_EQ(sets[1].name, "steel");
    EXPECT_EQ(sets[1].pieces, 4);
    EXPECT_EQ(sets[2].id, "last");
}

TEST(EquipmentSets, WholeFileFaults)
{
    std::vector<game::EquipmentSet> sets;
    bool valid = true;
    const std::string shape = "equipment/sets.json: se esperaba {\"sets\": [ ... ]}";
    EXPECT_EQ(LoadSets(R"({"sets": {}})", sets, valid), std::vector<std::string>{shape});
    EXPECT_FALSE(valid);
    EXPECT_EQ(LoadSets(R"({"conjuntos": []})", sets, valid), std::vector<std::string>{shape});
    EXPECT_EQ(LoadSets(R"([1])", sets, valid), std::vector<std::string>{shape});
    EXPECT_TRUE(LoadSets(R"({"sets": []})", sets, valid).empty());
    EXPECT_TRUE(valid);
    const std::vector<std::string> parse = LoadSets("{\"sets\": [}", sets, valid);
    ASSERT_EQ(parse.size(), 1u);
    EXPECT_EQ(parse[0].rfind("equipment/sets.json:1:11: ", 0), 0u) << parse[0];
    EXPECT_FALSE(valid);
    const std::string body = R"({"sets": []})";
    // Pads valid JSON with spaces to 1048577 bytes, one more than 1 MiB, and the loader refuses to
    // read it.
    EXPECT_EQ(LoadSets(body + std::string(1048577 - body.size(), ' '), sets, valid),
              std::vector<std::string>{"equipment/sets.json: no se pudo leer"});

    TempFolder folder;
    std::vector<std::string> problems;
    sets.resize(2);
    // A missing file is no error: the result is true and no line is written, but the sets from
    // before are cleared.
    EXPECT_TRUE(game::LoadEquipmentSets(folder.File("none.json"), sets, problems));
    EXPECT_TRUE(sets.empty());
    EXPECT_TRUE(problems.empty());
}

}  // namespace
