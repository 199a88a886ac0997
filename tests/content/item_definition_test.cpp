/*
 * Drives ParseItemDefinition with small JSON texts and pins both sides of its contract: the fields
 * it fills for accepted items and the exact message it gives for refused ones. Each text passes
 * through ParseJsonText first, so the parser under test receives JSON that is already parsed. One
 * test fixes the defaults, and the other two loop over tables that pair a text with a check or
 * with a message. Each parse gets a fresh ItemDefinition and message, so no case can see values
 * left by another.
 */
#include "content/item_definition.h"
#include "support/json_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::ParseJsonText;

using game::ItemDefinition;

// Fixes what a field holds when its key is absent. Later cases lean on these values: a maxStack
// given as a string, for example, ends at the same 99 as a missing one.
TEST(ItemDefinitions, AnIdAloneIsAStoneColouredMaterial)
{
    ItemDefinition item;
    std::string message;
    // A fatal assertion, because after a refusal the field checks below would only add noise; the
    // streamed message tells why the parse failed.
    ASSERT_TRUE(game::ParseItemDefinition(ParseJsonText(R"({"id": "pebble"})"), item, message)) << message;
    EXPECT_EQ(item.id, "pebble");
    // Without a name the id is shown instead, so the name is not left empty.
    EXPECT_EQ(item.name, "pebble");
    EXPECT_EQ(item.category, game::ItemCategory::kMaterial);
    // The color is a block id, and 3 is the stone of the test's name.
    EXPECT_EQ(item.color, 3);
    EXPECT_EQ(item.maxStack, 99);
    EXPECT_EQ(item.level, 0);
    EXPECT_FALSE(item.bound);
    EXPECT_EQ(item.placesBlock, 0);
    EXPECT_EQ(item.weaponKind, game::WeaponKind::kNone);
    EXPECT_EQ(item.slot, game::EquipSlot::kNone);
    EXPECT_EQ(item.shots, 1);
    // An area of 1 needs no fastOn list, whereas an area of 3 without one is refused in the last
    // test.
    EXPECT_EQ(item.area, 1);
    // This is the value without a tool. A tool that gives fastOn but no slowFactor gets 2.5
    // instead, as a case below shows.
    EXPECT_FLOAT_EQ(item.slowFactor, 1.0f);
    EXPECT_FLOAT_EQ(item.cooldown, 0.5f);
    EXPECT_FLOAT_EQ(item.reach, 2.5f);
    EXPECT_FLOAT_EQ(item.window, 0.8f);
    // A bait's bite must lie between 0 and 5, so -1 lets an item that is no bait be told from a
    // bait whose bite is 0.
    EXPECT_FLOAT_EQ(item.baitBite, -1.0f);
    // The glider numbers have defaults even on an item without a glider, so hasHangGlider has to
    // be consulted to know whether there is one.
    EXPECT_FLOAT_EQ(item.gliderRatio, 3.5f);
    // This stat starts at 1 and not at 0, so filling the stats with plain zeroes would break it.
    EXPECT_EQ(item.equipStats[game::StatId::kBlockMove], 1.0f);
}

// Pairs a text with a function instead of a list of expected values, because each text touches
// different fields and a check names just those it is about.
struct GoodCase {
    // Doubles as the trace text that identifies the case when a check fails.
    const char* json;
    std::function<void(const ItemDefinition&)> check;
};

TEST(ItemDefinitions, GoodItemsFillTheirFields)
{
    // Several values sit exactly on a limit whose far side is refused in the last test: level 500
    // against 500.5, chain 256 against 257, pouch 27 against 28. When a limit changes, both tables
    // need the change. The first row shows that a category of the wrong type is no fault and ends
    // as the default, while an unknown category name is refused.
    const GoodCase cases[] = {
        {R"({"id": "a", "category": 3})", [](const ItemDefinition& i) { EXPECT_EQ(i.category, game::ItemCategory::kMaterial); }},
        {R"({"id": "a", "name": "Piedra lisa", "category": "block", "color": "air", "placesBlock": "sand"})",
         [](const ItemDefinition& i) {
             EXPECT_EQ(i.name, "Piedra lisa");
             EXPECT_EQ(i.category, game::ItemCategory::kBlock);
             // Air is accepted as a color, though the same name is refused for placesBlock.
             EXPECT_EQ(i.color, 0);
             // The block name is resolved to its numeric id while parsing; sand is 5.
             EXPECT_EQ(i.placesBlock, 5);
         }},
        {R"({"id": "a", "maxStack": 1.9, "level": 500, "jewel": 0})", [](const ItemDefinition& i) {
             // Fractions are cut, not rounded: 1.9 becomes 1. The jewel of 0 in the same text is
             // accepted too, although the refusal message lists just 1, 2 and 3.
             EXPECT_EQ(i.maxStack, 1);
             // The highest level allowed. Since 500.5 is refused, the range has to be tested
             // before the fraction is cut; cutting first would turn it into a valid 500.
             EXPECT_EQ(i.level, 500);
         }},
        {R"({"id": "a", "maxStack": "12", "color": 7})", [](const ItemDefinition& i) {
             // A string is not converted to a number: "12" is passed over and the default stays.
             EXPECT_EQ(i.maxStack, 99);
             // Likewise a number does not select a color, so 7 is passed over and stone stays. A
             // string that names no block is a fault instead.
             EXPECT_EQ(i.color, 3);
         }},
        {R"({"id": "a", "jewel": 2})", [](const ItemDefinition& i) { EXPECT_EQ(i.jewel, game::JewelKind::kSoul); }},
        {R"({"id": "a", "branch": "fuego"})", [](const ItemDefinition& i) { EXPECT_TRUE(i.bound); }},
        {R"({"id": "a", "branch": "fuego", "bound": false, "awake": "x", "branchText": "y"})",
         [](const ItemDefinition& i) {
             // A branch alone binds the item, as the case before shows, but an explicit bound of
             // false wins over that.
             EXPECT_FALSE(i.bound);
             EXPECT_EQ(i.awake, "x");
             EXPECT_EQ(i.branchText, "y");
         }},
        {R"({"id": "a", "zoneDamage": [0, 1, 2, 3, 4, 1000000]})", [](const ItemDefinition& i) {
             EXPECT_TRUE(i.hasZoneDamage);
             // The list needs exactly six entries, so index 5 is the last; 1000000 is also
             // accepted as a damage.
             EXPECT_FLOAT_EQ(i.zoneDamage[5], 1000000.0f);
         }},
        {R"({"id": "a", "affinity": {"stats": {"mana": 5}, "shots": 3.7, "diveBonus": true,
             "effects": [{"type": "knockback", "value": 2}]}})",
         [](const ItemDefinition& i) {
             EXPECT_TRUE(i.hasAffinity);
             EXPECT_EQ(i.affinityStats[game::StatId::kMana], 5.0f);
             // The count inside affinity lands in the item's general shots field, replacing the
             // default 1, with 3.7 cut to 3. The permitted range is 1 to 7.
             EXPECT_EQ(i.shots, 3);
             EXPECT_TRUE(i.diveBonus);
             // Affinity effects go to a list of their own. This item is neither weapon nor
             // equipment, so the same effects at the top level would be refused.
             EXPECT_EQ(i.affinityEffects.size(), 1u);
         }},
        {R"({"id": "a", "info": "position", "model": "weapons/rifle", "grip": [1, -64, 64], "tip": [0, 0.5, 3]})",
         [](const ItemDefinition& i) {
             EXPECT_EQ(i.infoKind, game::InfoKind::kPosition);
             EXPECT_EQ(i.model, "weapons/rifle");
             // Both ends of the coordinate range, -64 and 64, are accepted here; 64.5 is refused
             // for a tip.
             EXPECT_EQ(i.grip[1], -64.0f);
             // Zero is a valid coordinate, so a separate flag records that a tip was given.
             EXPECT_TRUE(i.hasTip);
             EXPECT_EQ(i.tip[1], 0.5f);
         }},
        // An empty fastOn still counts as given, so an area is allowed.
        {R"({"id": "a", "category": "tool", "tool": {"mineInterval": 0.4, "fastOn": [], "area": 3, "grade": 6}})",
         [](const ItemDefinition& i) {
             EXPECT_TRUE(i.hasFastOn);
             EXPECT_EQ(i.area, 3);
             EXPECT_EQ(i.grade, 6);
             // With fastOn present and slowFactor left out, the factor is 2.5 and not the 1.0 of
             // an item without a tool.
             EXPECT_FLOAT_EQ(i.slowFactor, 2.5f);
             // The empty list sets hasFastOn yet marks no block, so the flag and the array must be
             // read separately.
             for (bool fast : i.fastOnBlocks) EXPECT_FALSE(fast);
         }},
        {R"({"id": "a", "tool": {"mineInterval": 5, "fastOn": ["stone", "dirt"], "slowFactor": 10, "chain": 256}})",
         [](const ItemDefinition& i) {
             // The array is indexed by block id, so the order of names in the text does not
             // matter: stone sets 3 and dirt sets 2.
             EXPECT_TRUE(i.fastOnBlocks[3]);
             EXPECT_TRUE(i.fastOnBlocks[2]);
             // A block that was not named has to stay unmarked.
             EXPECT_FALSE(i.fastOnBlocks[1]);
             // A given factor replaces the 2.5 fallback; 10 is the upper limit.
             EXPECT_FLOAT_EQ(i.slowFactor, 10.0f);
             EXPECT_EQ(i.chain, 256);
         }},
        {R"({"id": "a", "category": "weapon", "weapon": {"type": "melee", "damage": 10, "secondaryDamage": 25,
             "style": "thrust", "reach": 8, "arc": 5}})",
         [](const ItemDefinition& i) {
             EXPECT_EQ(i.weaponKind, game::WeaponKind::kMelee);
             // The secondary damage is stored relative to the primary: 25 / 10 = 2.5.
             EXPECT_FLOAT_EQ(i.secondaryRatio, 2.5f);
             EXPECT_EQ(i.style, game::MeleeStyle::kThrust);
             // The style is kept both as an enumerator and as the text it came from, and the two
             // have to agree.
             EXPECT_EQ(i.styleText, "thrust");
         }},
        {R"({"id": "a", "weapon": {"type": "bow", "secondaryDamage": 25, "impactSpell": "meteor", "impactDamage": 9}})",
         [](const ItemDefinition& i) {
             // The same secondaryDamage of 25 leaves the ratio at 0 here, on a bow whose text
             // gives no damage.
             EXPECT_EQ(i.secondaryRatio, 0.0f);
             EXPECT_EQ(i.impactSpell, game::SpellId::kMeteor);
             EXPECT_FLOAT_EQ(i.impactDamage, 9.0f);
             // No style was given, so the field keeps slash; an unknown style on a melee weapon is
             // refused instead.
             EXPECT_EQ(i.style, game::MeleeStyle::kSlash);
         }},
        {R"({"id": "a", "weapon": {"type": "staff", "primary": "fireball", "secondary": "ice_nova", "manaCost": 5,
             "secondaryManaCost": 10000}})",
         [](const ItemDefinition& i) {
             EXPECT_EQ(i.primarySpell, game::SpellId::kFireball);
             EXPECT_EQ(i.secondarySpell, game::SpellId::kIceNova);
             // Mana costs belong to staffs: the last test refuses one on a bow. The secondary cost
             // of 10000 in this text is the highest accepted, as 10001 is out of range.
             EXPECT_FLOAT_EQ(i.manaCost, 5.0f);
         }},
        {R"({"id": "a", "food": {"heal": 4, "seconds": 30, "stats": {"regen": 1}, "permanent": {"health": 2},
             "effects": [{"type": "thorns", "value": 3}]}})",
         [](const ItemDefinition& i) {
             EXPECT_TRUE(i.isFood);
             EXPECT_FLOAT_EQ(i.heal, 4.0f);
             // Timed stats need a duration, which the 30 seconds supply; the same stats without
             // seconds are refused.
             EXPECT_EQ(i.foodStats[game::StatId::kRegen], 1.0f);
             EXPECT_TRUE(i.hasPermanent);
             // Permanent gains are held apart from the timed stats, so the health of 2 must not
             // end up in foodStats. An empty permanent object is a fault.
             EXPECT_EQ(i.permanentStats[game::StatId::kHealth], 2.0f);
             EXPECT_EQ(i.foodEffects.size(), 1u);
         }},
        {R"({"id": "a", "rod": {"tension": 120, "lure": 1, "lava": true}, "bait": {"bite": 2}})",
         [](const ItemDefinition& i) {
             EXPECT_FLOAT_EQ(i.tension, 120.0f);
             // The text gives no window, so the rod keeps the general default of 0.8.
             EXPECT_FLOAT_EQ(i.window, 0.8f);
             EXPECT_TRUE(i.lava);
             // One item may be rod and bait at once, and neither block disturbs the other.
             EXPECT_FLOAT_EQ(i.baitBite, 2.0f);
         }},
        // An older rod: a tool of type "rod".
        {R"({"id": "a", "tool": {"type": "rod", "mineInterval": 1}})", [](const ItemDefinition& i) {
             // The older form carries no tension or window, so it gets fixed values of its own: 80
             // and 0.7, not the 0.8 a rod block falls back to. An empty rod block, by contrast, is
             // refused.
             EXPECT_FLOAT_EQ(i.tension, 80.0f);
             EXPECT_FLOAT_EQ(i.window, 0.7f);
         }},
        {R"({"id": "a", "plants": "wheat", "vehicle": "boat_oak", "till": 3})", [](const ItemDefinition& i) {
             // Crop and vehicle ids are kept as text. Their form still matters, since "Wheat" with
             // a capital is refused.
             EXPECT_EQ(i.plants, "wheat");
             EXPECT_EQ(i.vehicle, "boat_oak");
             // Follows the same 1, 3 or 5 rule as the tool area, so 2 is refused.
             EXPECT_EQ(i.till, 3);
         }},
        {R"({"id": "a", "category": "equipment", "maxStack": 20, "equip": {"slot": "chest", "armor": 7, "set": "dragon"},
             "effects": [{"type": "thorns", "value": 5}]})",
         [](const ItemDefinition& i) {
             EXPECT_EQ(i.slot, game::EquipSlot::kChest);
             // The 20 in the text is overridden without a fault: this equipment item stacks to 1.
             EXPECT_EQ(i.maxStack, 1);
             // Armor is written beside the slot in the equip block but is stored as a stat. Names
             // there that are neither settings nor stats are refused, so a misspelt stat cannot
             // pass unnoticed.
             EXPECT_EQ(i.equipStats[game::StatId::kArmor], 7.0f);
             EXPECT_EQ(i.setId, "dragon");
             EXPECT_EQ(i.effects.size(), 1u);
         }},
        // A block held in the off hand keeps its own stack size.
        {R"({"id": "a", "category": "block", "maxStack": 64, "equip": {"slot": "offhand", "block": 0.5}})",
         [](const ItemDefinition& i) {
             EXPECT_EQ(i.slot, game::EquipSlot::kOffhand);
             EXPECT_EQ(i.maxStack, 64);
             // A block value without blockArc brings an arc of 120; the next case shows that a
             // given arc of 200 replaces it.
             EXPECT_FLOAT_EQ(i.equipStats[game::StatId::kBlockArc], 120.0f);
         }},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "offhand", "block": 0.5, "blockArc": 200}})",
         [](const ItemDefinition& i) { EXPECT_FLOAT_EQ(i.equipStats[game::StatId::kBlockArc], 200.0f); }},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "back"}, "backpack": 54})",
         [](const ItemDefinition& i) {
             EXPECT_EQ(i.slot, game::EquipSlot::kBack);
             // The largest backpack. It must be a whole number, so 12.5 is refused and not cut as
             // maxStack is, and it has to go with the back slot.
             EXPECT_EQ(i.backpack, 54);
         }},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "belt"}, "pouch": 27})", [](const ItemDefinition& i) {
             EXPECT_EQ(i.slot, game::EquipSlot::kBelt);
             // The largest pouch, which is tied to the belt slot in the same way.
             EXPECT_EQ(i.pouch, 27);
         }},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "glideFall": 2, "glideSpeed": 1.5}})",
         [](const ItemDefinition& i) { EXPECT_EQ(i.slot, game::EquipSlot::kWings); }},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "hangGlider": {"ratio": 20, "speed": 40,
             "maxSpeed": 40, "stamina": 0}}})",
         [](const ItemDefinition& i) {
             // Wings fly either with this block or with the glideFall and glideSpeed pair of the
             // case before. Mixing the two is refused, and so is giving half of the pair.
             EXPECT_TRUE(i.hasHangGlider);
             EXPECT_FLOAT_EQ(i.gliderRatio, 20.0f);
             EXPECT_FLOAT_EQ(i.gliderSpeed, 40.0f);
             // Equal to the speed, which is the lowest value that passes: a speed of 50 with a
             // maxSpeed of 40 is refused.
             EXPECT_FLOAT_EQ(i.gliderMaxSpeed, 40.0f);
             // Zero stamina is a legal setting and must not be mistaken for a missing one.
             EXPECT_FLOAT_EQ(i.gliderStamina, 0.0f);
         }},
        // Keys the reader does not know are ignored outside equip and the stats objects.
        {R"({"id": "a", "droppedBy": ["stone"], "colour": 5, "tool": {"mineInterval": 1, "sharp": 1}})",
         [](const ItemDefinition& i) { EXPECT_FLOAT_EQ(i.mineInterval, 1.0f); }},
    };
    for (const GoodCase& c : cases) {
        // The checks are lambdas far from this loop, so without the trace a failure would not say
        // which text caused it.
        SCOPED_TRACE(c.json);
        ItemDefinition item;
        std::string message;
        // A refusal here ends the whole test, so later cases do not run until it is resolved. That
        // keeps a check from judging an item that was never accepted.
        ASSERT_TRUE(game::ParseItemDefinition(ParseJsonText(c.json), item, message)) << message;
        c.check(item);
    }
}

// Compares the full message and not just the refusal, so that a text refused for the wrong reason
// fails too. The messages are shown to whoever writes the item, and rewording one means changing
// its row here.
TEST(ItemDefinitions, RefusalsGiveTheFirstFault)
{
    // A refusal has a single outcome to compare, so plain text is enough and no check function is
    // needed.
    struct BadCase {
        const char* json;
        // Once the id is valid the message starts with it in quotes, as in 'a'. The rows about a
        // bad id or a value that is not an object have no such prefix.
        const char* message;
    };
    // Where a text holds two faults, the row pins the order of the tests: the last one has an
    // empty tool and a maxStack of 0, and maxStack must be reported. Moving a test inside the
    // parser can therefore break rows whose rule did not change. Some rows depend on a missing
    // partner instead of a bad value, such as area 3 without fastOn, food stats without seconds,
    // or an equip block without the matching category.
    const BadCase cases[] = {
        {"[1]", "cada objeto debe ser un {...}"},
        {"5", "cada objeto debe ser un {...}"},
        {"{}", "'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)"},
        {R"({"id": "Espada"})", "'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)"},
        {R"({"id": 5})", "'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)"},
        {R"({"id": "a", "category": "Tool"})", "'a': categoría desconocida"},
        {R"({"id": "a", "color": "Stone"})", "'a': 'color' debe nombrar un bloque"},
        {R"({"id": "a", "maxStack": 0})", "'a': 'maxStack' debe estar entre 1 y 999"},
        {R"({"id": "a", "maxStack": 1000})", "'a': 'maxStack' debe estar entre 1 y 999"},
        // Huge numbers are refused by the range test before they could become integers.
        {R"({"id": "a", "maxStack": 1e300})", "'a': 'maxStack' debe estar entre 1 y 999"},
        {R"({"id": "a", "level": -1e300})", "'a': 'level' debe estar entre 0 y 500"},
        {R"({"id": "a", "level": 500.5})", "'a': 'level' debe estar entre 0 y 500"},
        {R"({"id": "a", "jewel": 2.5})", "'a': 'jewel' debe ser 1 (Bendición), 2 (Alma) o 3 (Caos)"},
        {R"({"id": "a", "jewel": 4})", "'a': 'jewel' debe ser 1 (Bendición), 2 (Alma) o 3 (Caos)"},
        {R"({"id": "a", "zoneDamage": [1, 2, 3, 4, 5]})", "'a': 'zoneDamage' debe ser una lista de 6 daños, uno por zona"},
        {R"({"id": "a", "zoneDamage": [1, 2, 3, 4, 5, 6, 7]})",
         "'a': 'zoneDamage' debe ser una lista de 6 daños, uno por zona"},
        {R"({"id": "a", "zoneDamage": [1, 2, 3, -4, 5, 6]})",
         "'a': 'zoneDamage' debe ser una lista de 6 daños, uno por zona"},
        {R"({"id": "a", "affinity": 1})", "'a': 'affinity' debe ser un {...}"},
        {R"({"id": "a", "affinity": {"stats": []}})", "'a': 'affinity.stats' debe ser un {...}"},
        {R"({"id": "a", "affinity": {"stats": {"mana": -1}}})", "'a': 'affinity.stats.mana' debe estar entre 0 y 100000"},
        {R"({"id": "a", "affinity": {"effects": [{"type": "x"}]}})",
         "'a': affinity: el efecto 'x' no existe (bleed, burn, poison, stun, slow, knockback, lifesteal, bonusVs, "
         "armorPierce, thorns, guardRanged, spell)"},
        {R"({"id": "a", "affinity": {"shots": 8}})", "'a': 'affinity.shots' va de 1 a 7"},
        {R"({"id": "a", "info": "speed"})", "'a': 'info' debe ser \"altitude\", \"time\", \"distance\" o \"position\""},
        {R"({"id": "a", "info": 1})", "'a': 'info' debe ser \"altitude\", \"time\", \"distance\" o \"position\""},
        {R"({"id": "a", "placesBlock": "air"})", "'a': 'placesBlock' no es un bloque colocable"},
        {R"({"id": "a", "placesBlock": "water"})", "'a': 'placesBlock' no es un bloque colocable"},
        {R"({"id": "a", "placesBlock": 3})", "'a': 'placesBlock' no es un bloque colocable"},
        {R"({"id": "a", "model": ""})", "'a': 'model' debe ser un nombre como \"weapons/rifle\""},
        {R"({"id": "a", "grip": [1, 2]})", "'a': 'grip' debe ser [x, y, z] en vóxeles del modelo"},
        {R"({"id": "a", "tip": [1, 2, 64.5]})", "'a': 'tip' debe ser [x, y, z] en vóxeles del modelo"},
        {R"({"id": "a", "tool": {"grade": 2}})", "'a': 'tool.mineInterval' debe estar entre 0.05 y 5"},
        {R"({"id": "a", "tool": 1})", "'a': 'tool.mineInterval' debe estar entre 0.05 y 5"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "grade": 1.5}})", "'a': 'tool.grade' debe ser un entero de 0 a 6"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "grade": "2"}})", "'a': 'tool.grade' debe ser un entero de 0 a 6"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "fastOn": "stone"}})",
         "'a': 'tool.fastOn' debe ser una lista de bloques"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "fastOn": ["stone", "rock"]}})",
         "'a': 'tool.fastOn' nombra un bloque que no existe"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "fastOn": [], "slowFactor": 0.5}})",
         "'a': 'tool.slowFactor' debe estar entre 1 y 10"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "area": 2}})", "'a': 'tool.area' debe ser 1, 3 o 5"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "area": 3}})",
         "'a': 'tool.area' necesita 'fastOn' (los bloques que rompe en área)"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "chain": 257, "fastOn": []}})",
         "'a': 'tool.chain' debe ser un entero de 0 a 256 (bloques de más)"},
        {R"({"id": "a", "tool": {"mineInterval": 1, "chain": 4}})",
         "'a': 'tool.chain' necesita 'fastOn' (los bloques que sigue)"},
        {R"({"id": "a", "weapon": {}})", "'a': 'weapon.type' debe ser hitscan, rocket, staff, melee o bow"},
        {R"({"id": "a", "weapon": "melee"})", "'a': 'weapon.type' debe ser hitscan, rocket, staff, melee o bow"},
        {R"({"id": "a", "weapon": {"type": "melee", "arc": 400}})",
         "'a': 'weapon.reach' va de 0.5 a 8 y 'weapon.arc' de 5 a 360"},
        {R"({"id": "a", "weapon": {"type": "rocket", "gravity": 61}})", "'a': 'weapon.gravity' debe estar entre 0 y 60"},
        {R"({"id": "a", "weapon": {"type": "rocket", "impactSpell": "boom"}})",
         "'a': hechizo desconocido en 'weapon.impactSpell'"},
        {R"({"id": "a", "weapon": {"type": "rocket", "impactSpell": "meteor", "impactDamage": -1}})",
         "'a': 'weapon.impactDamage' debe estar entre 0 y 1000000"},
        {R"({"id": "a", "weapon": {"type": "melee", "style": "stab"}})", "'a': 'weapon.style' debe ser slash, heavy o thrust"},
        {R"({"id": "a", "weapon": {"type": "staff"}})", "'a': hechizo desconocido en 'weapon.primary' o 'weapon.secondary'"},
        {R"({"id": "a", "weapon": {"type": "staff", "primary": "bloom", "secondary": "boom"}})",
         "'a': hechizo desconocido en 'weapon.primary' o 'weapon.secondary'"},
        {R"({"id": "a", "weapon": {"type": "hitscan", "cooldown": 0.01}})", "'a': parámetros de arma fuera de rango"},
        {R"({"id": "a", "weapon": {"type": "hitscan", "damage": 1e300}})", "'a': parámetros de arma fuera de rango"},
        {R"({"id": "a", "weapon": {"type": "staff", "primary": "bloom", "manaCost": 10001}})",
         "'a': 'weapon.manaCost' y 'weapon.secondaryManaCost' deben estar entre 0 y 10000"},
        {R"({"id": "a", "weapon": {"type": "bow", "manaCost": 5}})", "'a': sólo un bastón gasta maná ('weapon.manaCost')"},
        {R"({"id": "a", "food": []})", "'a': 'food' debe ser un {...}"},
        {R"({"id": "a", "food": {"heal": 1, "stamina": 10001}})", "'a': 'food.stamina' fuera de rango"},
        {R"({"id": "a", "food": {"seconds": 7201}})", "'a': 'food.seconds' fuera de rango"},
        {R"({"id": "a", "food": {"stats": 1}})", "'a': 'food.stats' debe ser un {...}"},
        {R"({"id": "a", "food": {"stats": {"Regen": 1}}})", "'a': 'food.stats.Regen' no existe"},
        {R"({"id": "a", "food": {"stats": {"regen": 1}}})", "'a': 'food.stats' necesita 'seconds'"},
        {R"({"id": "a", "food": {"permanent": {}}})", "'a': 'food.permanent' debe ser un {...} con alguna estadística"},
        {R"({"id": "a", "food": {"permanent": {"fly": 2}}})", "'a': 'food.permanent.fly' debe estar entre 0 y 1"},
        {R"({"id": "a", "food": {"effects": {}}})", "'a': 'food.effects': 'effects' debe ser una lista [{...}]"},
        {R"({"id": "a", "food": {"effects": []}})", "'a': 'food.effects' necesita 'seconds'"},
        {R"({"id": "a", "rod": {}})",
         "'a': 'rod' fuera de rango (tension 1-100000, window 0,1-10, lure 0-5, treasure 0-1, castSpeed 0,1-10)"},
        {R"({"id": "a", "rod": 1})", "'a': 'rod' debe ser un {...}"},
        {R"({"id": "a", "bait": {"bite": 6}})", "'a': 'bait.bite' debe estar entre 0 y 5"},
        {R"({"id": "a", "bait": 2})", "'a': 'bait.bite' debe estar entre 0 y 5"},
        {R"({"id": "a", "plants": "Wheat"})", "'a': 'plants' debe ser el id de un cultivo"},
        {R"({"id": "a", "vehicle": 1})", "'a': 'vehicle' debe ser el id de una barca o vagoneta de mods/vehicles"},
        {R"({"id": "a", "till": 2})", "'a': 'till' debe ser 1, 3 o 5"},
        {R"({"id": "a", "equip": {"slot": "chest"}})", "'a': la categoría 'equipment' y el bloque 'equip' van juntos"},
        {R"({"id": "a", "category": "equipment"})", "'a': la categoría 'equipment' y el bloque 'equip' van juntos"},
        {R"({"id": "a", "category": "block", "equip": {"slot": "helmet"}})",
         "'a': la categoría 'equipment' y el bloque 'equip' van juntos"},
        {R"({"id": "a", "category": "equipment", "equip": 1})", "'a': 'equip' debe ser un {...}"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "hat"}})",
         "'a': 'equip.slot' debe ser helmet, chest, legs, boots, amulet, ring, wings u offhand"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "hangGlider": 1}})",
         "'a': 'equip.hangGlider' debe ser un {...}"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "hangGlider": {"lift": 1}}})",
         "'a': 'equip.hangGlider.lift' no existe (ratio, speed, maxSpeed, stamina)"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "hangGlider": {"ratio": 0.5}}})",
         "'a': 'equip.hangGlider.ratio' debe estar entre 1 y 20"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "hangGlider": {"speed": 50, "maxSpeed": 40}}})",
         "'a': 'equip.hangGlider.maxSpeed' no puede ser menor que 'speed'"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "back", "hangGlider": {}}})",
         "'a': el ala delta ('hangGlider') va en la ranura de alas"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "hangGlider": {}, "glideFall": 1}})",
         "'a': un ala delta no lleva 'glideFall' ni 'glideSpeed' (vuela con 'hangGlider')"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "glideFall": 1}})",
         "'a': las alas necesitan 'glideFall' y 'glideSpeed' (o 'hangGlider' si es un ala delta)"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "boots", "glideSpeed": 1}})",
         "'a': sólo las alas planean ('glideFall', 'glideSpeed')"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "chest", "block": 0.5}})",
         "'a': sólo la mano secundaria bloquea ('block')"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "ring", "set": "Dragon"}})",
         "'a': 'equip.set' debe ser un id (minúsculas, cifras y _)"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "ring", "luck": 1}})", "'a': 'equip.luck' no existe"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "ring", "armor": "1"}})",
         "'a': 'equip.armor' debe estar entre 0 y 100000"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "belt"}, "backpack": 12})",
         "'a': una mochila ('backpack') va en la ranura 'back'"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "back"}, "backpack": 12.5})",
         "'a': 'backpack' debe ser un número de huecos entre 1 y 54"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "belt"}, "pouch": 28})",
         "'a': 'pouch' debe ser un número de huecos entre 1 y 27"},
        {R"({"id": "a", "category": "equipment", "equip": {"slot": "back"}, "pouch": 3})",
         "'a': una bolsa ('pouch') va en la ranura 'belt'"},
        {R"({"id": "a", "food": {"seconds": 5}, "effects": []})", "'a': sólo las armas y el equipo tienen 'effects'"},
        {R"({"id": "a", "weapon": {"type": "melee"}, "effects": [{"type": "guardRanged", "value": 0.9}]})",
         "'a': 'value' de 'guardRanged' debe estar entre 0.01 y 0.8"},
        // The first fault wins: maxStack comes before the tool.
        {R"({"id": "a", "tool": {}, "maxStack": 0})", "'a': 'maxStack' debe estar entre 1 y 999"},
    };
    // Both checks in this loop are non-fatal, unlike the one for good items, so a single run
    // reports every row that fails.
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        ItemDefinition item;
        std::string message;
        // The item is not inspected after a refusal, so these rows promise nothing about which
        // fields were already filled.
        EXPECT_FALSE(game::ParseItemDefinition(ParseJsonText(c.json), item, message));
        // One side is a std::string, so this compares the characters and not the pointers. If a
        // text is wrongly accepted, this line also shows what message, if any, came back.
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
