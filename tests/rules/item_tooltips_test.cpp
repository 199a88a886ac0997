/*
 * Checks the Spanish tooltip text made from items, stat blocks, food and affixes, down to line
 * order, rounding and sign. A test fills a definition in memory, asks for its lines and compares
 * them with literals, or with DescribeEffects where the wording of an effect is not the point. The
 * tests share one piece of state, the use-key label: it is global to the program, and the mouse
 * wording some tests expect appears only while that label is empty.
 */
#include "rules/item_tooltips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect_maker.h"
#include "rules/rarity_rules.h"

namespace {

using game::StatId;
using Lines = std::vector<std::string>;

// Restores the right-mouse label after a test that binds the use key elsewhere.
struct UseKeyLabelScope {
    explicit UseKeyLabelScope(std::string_view label) { game::SetUseKeyLabel(label); }
    // This also runs when a failed ASSERT leaves the test early, so the key letter cannot leak
    // into a later test.
    ~UseKeyLabelScope() { game::SetUseKeyLabel(""); }
};

game::ItemDefinition Equipment(game::EquipSlot kind)
{
    game::ItemDefinition item;
    item.id = "piece";
    item.category = game::ItemCategory::kEquipment;
    item.slot = kind;
    return item;
}

TEST(ItemTooltips, StatLinesInOrderWithTheirScaling)
{
    game::StatBlock stats;
    stats[StatId::kArmor] = 4.0f;
    // Penalties are not scaled: -3.0 stays -3.0, and the same goes for move speed and lightning
    // resistance below.
    stats[StatId::kHealth] = -3.0f;
    // 0.5 x 1.95 = 0.975, which shows as +1.0 because these lines round to one decimal.
    stats[StatId::kRegen] = 0.5f;
    stats[StatId::kMana] = 10.0f;
    stats[StatId::kManaRegen] = 1.0f;
    stats[StatId::kStamina] = 2.0f;
    stats[StatId::kDamage] = 0.1f;
    stats[StatId::kAttackSpeed] = 0.2f;
    stats[StatId::kMoveSpeed] = -0.05f;
    stats[StatId::kCritChance] = 0.05f;
    stats[StatId::kCritDamage] = 0.5f;
    stats[StatId::kDodge] = 0.1f;
    stats[StatId::kMineSpeed] = 0.25f;
    stats[StatId::kStaminaRegen] = 0.3f;
    stats[StatId::kSwimSpeed] = 0.4f;
    // Light, water vision, air time and magnet ignore both factors and print whole numbers, so 6.4
    // reads as radius 6.
    stats[StatId::kLight] = 6.4f;
    stats[StatId::kWaterVision] = 12.0f;
    stats[StatId::kAirTime] = 10.0f;
    // A positive value is a saving, so the text flips the sign: 0.1 x 1.4 reads as -14.0 %.
    stats[StatId::kSpellCost] = 0.1f;
    stats[StatId::kMagnet] = 4.0f;
    stats[StatId::kFly] = 1.0f;
    stats[StatId::kResistFire] = 0.2f;
    stats[StatId::kResistIce] = 0.1f;
    stats[StatId::kResistLightning] = -0.1f;
    stats[StatId::kResistPoison] = 0.3f;
    stats[StatId::kResistShadow] = 0.15f;
    stats[StatId::kResistHoly] = 0.05f;
    stats[StatId::kBlock] = 0.5f;  // no stat line: the block line belongs to the item
    // Gets no line from the stat block either; the glide text comes from the wings item, tested
    // below.
    stats[StatId::kGlideFall] = 2.0f;
    Lines lines;
    // The first factor multiplies flat amounts and the second percentages: armour 4.0 x 1.95 =
    // 7.8, damage 0.1 x 1.4 = 14.0 %.
    game::AppendStatLines(stats, 1.95f, 1.4f, lines);
    const Lines expected = {
        "+7.8 armadura",
        "-3.0 vida",
        "+1.0 vida por segundo",
        "+19.5 maná",
        "+2.0 maná por segundo",
        "+3.9 estamina",
        "+14.0 % daño",
        "+28.0 % velocidad de ataque",
        "-5.0 % velocidad",
        "+7.0 % probabilidad de crítico",
        "+70.0 % daño crítico",
        "+14.0 % esquiva",
        "+35.0 % velocidad de minado",
        "+42.0 % recuperación de estamina",
        "+56.0 % velocidad de nado",
        "Da luz propia (radio 6)",
        "Ves 12 m más bajo el agua",
        "+10 s de aire bajo el agua",
        "-14.0 % coste de hechizos",
        "Atrae el botín desde 4 bloques",
        "Vuela: mantén Saltar en el aire (gasta estamina)",
        "+28.0 % resistencia al fuego",
        "+14.0 % resistencia al hielo",
        "-10.0 % resistencia al rayo",
        "+42.0 % resistencia al veneno",
        "+21.0 % resistencia a la sombra",
        "+7.0 % resistencia a lo sagrado",
    };
    EXPECT_EQ(lines, expected);

    game::StatBlock breathing;
    // Breathing under water replaces the air supply line, so the 10 s set next do not show.
    breathing[StatId::kWaterBreathing] = 1.0f;
    breathing[StatId::kAirTime] = 10.0f;
    breathing[StatId::kSpellCost] = -0.05f;
    // NaN does not compare equal to zero, so it is printed instead of being left out like an unset
    // stat.
    breathing[StatId::kDodge] = std::nanf("");
    EXPECT_EQ(game::DescribeStats(breathing),
              (Lines{"+nan % esquiva", "Respira bajo el agua", "+5.0 % coste de hechizos"}));
    EXPECT_TRUE(game::DescribeStats(game::StatBlock{}).empty());
}

TEST(ItemTooltips, UpgradeDamageGlideAndShieldLines)
{
    game::ItemDefinition chest = Equipment(game::EquipSlot::kChest);
    chest.equipStats[StatId::kArmor] = 4.0f;
    // Sets, rarity rules and stack may each be null; the lines that depend on them are then left
    // out or unraised.
    EXPECT_EQ(DescribeItemStats(chest, 10, nullptr, nullptr, nullptr),
              (Lines{"Mejora: +10 (x1.95 poder)", "+7.8 armadura"}));
    // Level 0 has no upgrade heading and leaves the armour at its base value.
    EXPECT_EQ(DescribeItemStats(chest, 0, nullptr, nullptr, nullptr), (Lines{"+4.0 armadura"}));

    game::ItemDefinition sword;
    sword.category = game::ItemCategory::kWeapon;
    sword.weaponKind = game::WeaponKind::kMelee;
    sword.damage = 10.0f;
    sword.equipStats[StatId::kDamage] = 0.1f;
    sword.effects.push_back(MakeEffect(game::EffectTrigger::kHit, game::EffectType::kBurn, 3.0f, 2.0f, 0.5f));
    game::RarityRules rules;
    // The stack's rarity is an index into this list, so rarity 1 needs two entries. A bonus of 0.5
    // means a factor of 1.5.
    rules.rarities.resize(2);
    rules.rarities[1].bonus = 0.5f;
    game::ItemStack stack;
    stack.count = 1;
    stack.rarity = 1;
    stack.affixes[0] = 1;  // left to the affix lines
    const Lines swordLines = DescribeItemStats(sword, 10, nullptr, &rules, &stack);
    // Stops the test before the indexing below could read past the end of a shorter list.
    ASSERT_EQ(swordLines.size(), 4u);
    EXPECT_EQ(swordLines[0], "Mejora: +10 (x1.95 poder)");
    EXPECT_EQ(swordLines[1], "Daño 29");  // 10 x 1.5 x 1.95
    // Level 10 raises percentages by 1.4, not by the 1.95 in the heading: 0.1 x 1.5 x 1.4 = 0.21.
    EXPECT_EQ(swordLines[2], "+21.0 % daño");  // 0.1 raised by the rarity, then by the level
    EXPECT_EQ(swordLines[3], DescribeEffects(sword.effects[0]));

    game::ItemDefinition wings = Equipment(game::EquipSlot::kWings);
    wings.equipStats[StatId::kGlideFall] = 2.5f;
    wings.equipStats[StatId::kGlideSpeed] = 1.5f;
    // Both glide stats share one line. The level improves the speed from 1.5 to 1.65 but leaves
    // the fall rate at 2.5.
    EXPECT_EQ(DescribeItemStats(wings, 5, nullptr, nullptr, nullptr),
              (Lines{"Mejora: +5 (x1.40 poder)", "Planea (cae 2.5 b/s, vel. x1.65)"}));

    game::ItemDefinition glider = Equipment(game::EquipSlot::kWings);
    glider.hasHangGlider = true;
    // Only the flag is set, so the figures are the built-in ones, and changing those defaults
    // breaks this text.
    EXPECT_EQ(DescribeItemStats(glider, 0, nullptr, nullptr, nullptr),
              (Lines{"Ala delta: Saltar en el aire la abre y la cierra", "Planea 3.5:1 a 12 b/s; en picado, hasta 32",
                     "Mira abajo para picar y arriba para remontar", "Gasta 3 de estamina por segundo"}));
    // A glider that costs no stamina loses just the cost line; the other three stay.
    glider.gliderStamina = 0.0f;
    EXPECT_EQ(DescribeItemStats(glider, 0, nullptr, nullptr, nullptr).size(), 3u);

    game::ItemDefinition shield = Equipment(game::EquipSlot::kOffhand);
    shield.equipStats[StatId::kBlock] = 0.5f;
    EXPECT_EQ(DescribeItemStats(shield, 0, nullptr, nullptr, nullptr),
              (Lines{"Clic der.: para el 50 % del daño de frente"}));
    shield.equipStats[StatId::kBlock] = 0.9f;  // the stat, not the 85 % cap
    // Declared after the first shield check, which still needs the mouse wording. The key letter
    // replaces that wording from here to the end of the test.
    UseKeyLabelScope label("F");
    EXPECT_EQ(DescribeItemStats(shield, 0, nullptr, nullptr, nullptr), (Lines{"F: para el 90 % del daño de frente"}));
}

TEST(ItemTooltips, SetLinesAsSubLines)
{
    game::ItemDefinition helm = Equipment(game::EquipSlot::kHelmet);
    helm.setId = "dragon";
    std::vector<game::EquipmentSet> sets(3);
    sets[0].id = "steel";
    sets[1].id = "dragon";
    sets[1].name = "Dragón";
    sets[1].pieces = 5;
    sets[1].bonus[StatId::kHealth] = 20.0f;
    sets[1].bonus[StatId::kResistFire] = 0.25f;
    sets[1].effects.push_back(MakeEffect(game::EffectTrigger::kHurt, game::EffectType::kThorns, 0.2f));
    // Starts with the same letters as the wanted id, so a lookup by prefix could confuse the two;
    // the match has to be on the whole id.
    sets[2].id = "dragonet";
    // The helmet has no stats of its own, so everything after the upgrade heading comes from its
    // set.
    const Lines lines = DescribeItemStats(helm, 20, &sets, nullptr, nullptr);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Mejora: +20 (x3.70 poder)");
    EXPECT_EQ(lines[1], "Conjunto: Dragón (5 piezas)");
    EXPECT_EQ(lines[2], "  +20.0 vida");  // the bonus is not scaled by the piece's level
    EXPECT_EQ(lines[3], "  +25.0 % resistencia al fuego");
    EXPECT_EQ(lines[4], "  " + DescribeEffects(sets[1].effects[0]));
    helm.setId.clear();
    // Without a set id the four set lines vanish and the upgrade heading remains.
    EXPECT_EQ(DescribeItemStats(helm, 20, &sets, nullptr, nullptr).size(), 1u);
}

TEST(ItemTooltips, FoodLines)
{
    game::ItemDefinition stew;
    stew.isFood = true;
    stew.heal = 12.0f;
    stew.stamina = 5.0f;
    // 90 s is 1.5 minutes and reads as 2 min, while the 45 s of the snack below stays in seconds.
    stew.seconds = 90.0f;
    stew.foodStats[StatId::kRegen] = 1.0f;
    stew.foodEffects.push_back(MakeEffect(game::EffectTrigger::kHit, game::EffectType::kPoison, 2.0f, 3.0f));
    // Timed stats and effects are indented under the duration, and the line on how to eat comes
    // last.
    EXPECT_EQ(DescribeFoodEffects(stew), (Lines{"Cura 12", "Estamina 5", "Durante 2 min:", "  +1.0 vida por segundo",
                                                "  " + DescribeEffects(stew.foodEffects[0]), "Clic derecho: comer"}));
    game::ItemDefinition snack;
    snack.isFood = true;
    snack.mana = 3.0f;
    snack.seconds = 45.0f;
    snack.hasPermanent = true;
    snack.permanentStats[StatId::kHealth] = 1.0f;
    UseKeyLabelScope label("E");
    // The duration heading appears even with nothing timed to list under it. The permanent bonus
    // has its own heading.
    EXPECT_EQ(DescribeFoodEffects(snack),
              (Lines{"Maná 3", "Durante 45 s:", "Para siempre, la primera vez:", "  +1.0 vida", "E: comer"}));
    // With no duration and no mana both of those lines go, but the permanent bonus does not depend
    // on either.
    snack.seconds = 0.0f;
    snack.mana = 0.0f;
    EXPECT_EQ(DescribeFoodEffects(snack), (Lines{"Para siempre, la primera vez:", "  +1.0 vida", "E: comer"}));
    // An item not marked as food gets no lines, not even the one on how to eat.
    EXPECT_TRUE(DescribeFoodEffects(game::ItemDefinition{}).empty());
}

TEST(ItemTooltips, OneLinePerAffixAndSlotNames)
{
    game::RarityRules rules;
    rules.rarities.resize(2);
    game::AffixProperty dodge;
    dodge.id = "dodge";
    // The property holds its stat as a plain number in StatId order: 11 prints as dodge and 0 as
    // armour, so reordering the enum would change these lines.
    dodge.stat = 11;
    dodge.min = 0.0f;
    dodge.max = 0.1f;
    game::AffixProperty armor;
    armor.id = "armor";
    armor.stat = 0;
    armor.min = armor.max = 3.0f;
    rules.affixes = {dodge, armor};
    game::ItemDefinition ring = Equipment(game::EquipSlot::kRing);
    game::ItemStack stack;
    stack.count = 1;
    // Affix numbers start at 1, with 0 for an empty place: 1 is dodge and 2 is armour.
    stack.affixes = {1, 2, 0, 9, 1};  // 9 names no property
    // A roll runs from min at 0 to max at 255, so the first dodge is 0.1. The repeated dodge in
    // the last place rolls 0.0 and adds no line. Armour has equal ends, so its roll does not
    // matter.
    stack.affixRolls = {255, 0, 0, 0, 0};
    EXPECT_EQ(game::AffixTooltipLines(rules, ring, stack), (Lines{"+10.0 % esquiva", "+3.0 armadura"}));

    // Indexed by worn position, not by slot kind, which is why the ring appears twice. Position 11
    // is past the last one and has an empty name.
    const char* names[] = {"Casco", "Pechera", "Piernas", "Botas", "Amuleto", "Anillo",
                           "Anillo", "Alas", "Escudo", "Mochila", "Bolsa", ""};
    for (std::uint8_t position = 0; position < 12; ++position) {
        EXPECT_EQ(EquipSlotName(position), names[position]);
    }
}

}  // namespace
