/*
 * Checks how ParseEffectList turns a JSON list into effect entries or a single refusal message,
 * and how DescribeEffects turns an entry into its Spanish tooltip sentence. The JSON text goes
 * through ParseJsonText to the parser; good lists are then described entry by entry, while bad
 * ones are judged by the message and by how many entries had been read. The last tests cover the
 * summed ranged guard and an entry whose type the parser would have refused.
 */
#include "content/effect_list.h"
#include "support/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::ParseJsonText;

// A list that reads, with the tooltip sentence of each entry.
struct GoodCase {
    const char* json;
    // One per entry, in list order; an empty list has none.
    std::vector<std::string> sentences;
};

TEST(EffectLists, GoodListsAndTheirTooltips)
{
    // Fractions are shown as percentages: 0.05 reads as 5 %. For slow the value is the speed that
    // remains, so 0.3 reads as slowed by 70 %. A chance below 1 is told for burn and spell, a
    // chance of 1 is left out, and armorPierce doesn't tell even its 0.5. A tag without a Spanish
    // word, such as giant_kin, is shown as written. Thorns of 0.1 reads as 0 because that sentence
    // shows no decimals. The last list holds eight entries, the most that is accepted.
    const GoodCase cases[] = {
        {"[]", {}},
        {R"([{"type": "bleed", "value": 0.05, "seconds": 4}])", {"Al golpear: sangrado (5 %/s, 4 s)"}},
        {R"([{"type": "burn", "on": "crit", "chance": 0.25, "value": 0.1, "seconds": 2.5}])",
         {"Con crítico: 25 % de quemadura (10 %/s, 2.5 s)"}},
        {R"([{"type": "poison", "value": 0.02, "seconds": 10, "chance": 1}])", {"Al golpear: veneno (2 %/s, 10 s)"}},
        // stun reads no value; a value given is ignored.
        {R"([{"type": "stun", "seconds": 1.5, "value": 99}])", {"Al golpear: aturdir 1.5 s"}},
        {R"([{"type": "slow", "value": 0.3, "seconds": 2}])", {"Al golpear: ralentiza un 70 % 2 s"}},
        {R"([{"type": "knockback", "value": 6, "seconds": 3}])", {"Al golpear: empuja lejos"}},
        {R"([{"type": "lifesteal", "on": "crit", "value": 0.15}])", {"Con crítico: cura el 15 % del daño"}},
        {R"([{"type": "bonusVs", "value": 0.5, "tag": "undead"}, {"type": "bonusVs", "value": 1, "tag": "beast"},
             {"type": "bonusVs", "value": 0.2, "tag": "demon"}, {"type": "bonusVs", "value": 0.3, "tag": "giant_kin"}])",
         {"+50 % de daño a no muertos", "+100 % de daño a bestias", "+20 % de daño a demonios",
          "+30 % de daño a giant_kin"}},
        {R"([{"type": "armorPierce", "value": 0.4, "chance": 0.5}])", {"Ignora el 40 % de la armadura"}},
        // thorns and guardRanged fire when hurt without saying so.
        {R"([{"type": "thorns", "value": 12}, {"type": "guardRanged", "value": 0.25}])",
         {"Al recibir: devuelve 12 de daño", "-25 % de daño a distancia"}},
        {R"([{"type": "spell", "spell": "star_fall", "value": 40, "chance": 0.1}])",
         {"Al golpear: 10 % de lanzar Lluvia de estrellas (40 de daño)"}},
        {R"([{"type": "spell", "spell": "tesla_orb", "value": 0}])", {"Al golpear: lanzar Orbe de Tesla (0 de daño)"}},
        // A chance written as a string counts as 1.
        {R"([{"type": "thorns", "on": "hurt", "value": 0.1, "chance": "0.5"}])", {"Al recibir: devuelve 0 de daño"}},
        {R"([{"type": "knockback", "value": 1}, {"type": "knockback", "value": 1}, {"type": "knockback", "value": 1},
             {"type": "knockback", "value": 1}, {"type": "knockback", "value": 1}, {"type": "knockback", "value": 1},
             {"type": "knockback", "value": 1}, {"type": "knockback", "value": 1}])",
         std::vector<std::string>(8, "Al golpear: empuja lejos")},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.json);
        game::EffectList list;
        std::string message;
        ASSERT_TRUE(ParseEffectList(ParseJsonText(c.json), list, message)) << message;
        // Stops the test on a mismatch, as the loop below uses the same index for both lists.
        ASSERT_EQ(list.size(), c.sentences.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(DescribeEffects(list[i]), c.sentences[i]);
        }
    }
}

TEST(EffectLists, ReadEntriesKeepTheirFields)
{
    game::EffectList list;
    std::string message;
    // The thorns entry names no 'on' and gets kHurt; the spell entry names no chance and gets 1.
    // The seconds of the bonusVs entry are a known key, so they are accepted but not stored, while
    // a misspelt key gets the whole list refused.
    ASSERT_TRUE(ParseEffectList(ParseJsonText(R"([{"type": "thorns", "value": 7, "chance": 0.5},
        {"type": "bonusVs", "on": "hit", "value": 0.5, "tag": "undead", "seconds": 9},
        {"type": "spell", "on": "crit", "spell": "grave_hands", "value": 100}])"),
                                list, message))
        << message;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type, game::EffectType::kThorns);
    EXPECT_EQ(list[0].on, game::EffectTrigger::kHurt);
    EXPECT_FLOAT_EQ(list[0].chance, 0.5f);
    EXPECT_FLOAT_EQ(list[0].value, 7.0f);
    EXPECT_EQ(list[1].tag, "undead");
    EXPECT_EQ(list[1].seconds, 0.0f) << "bonusVs does not read seconds";
    EXPECT_EQ(list[2].on, game::EffectTrigger::kCrit);
    EXPECT_EQ(list[2].spell, game::SpellId::kGraveHands);
    EXPECT_FLOAT_EQ(list[2].chance, 1.0f);
}

TEST(EffectLists, RefusalsGiveTheFirstFault)
{
    struct BadCase {
        const char* json;
        const char* message;
        std::size_t readBefore;  // entries the list keeps
    };
    // A list of nine is refused for its length before an entry is read, so none is kept. The bleed
    // with 'strike' also lacks its value, yet the message is about 'on': the trigger is checked
    // before the value. A chance of 0 is refused although 1 is accepted, seconds of 0 are refused
    // too, and a value written as the string "5" counts as out of range. In the list of thorns and
    // a bare 5 the fault comes second, so the thorns entry stays and the count is 1.
    const BadCase cases[] = {
        {R"({"type": "bleed"})", "'effects' debe ser una lista [{...}]", 0},
        {"[1,2,3,4,5,6,7,8,9]", "'effects' admite como mucho 8 efectos", 0},
        {R"([{"type": "thorns", "value": 1}, 5])", "cada efecto es un {...}", 1},
        {R"([{"type": "bleed", "value": 0.1, "seconds": 1, "sconds": 2}])", "'effects.sconds' no existe", 0},
        {R"([{"value": 0.1}])",
         "el efecto '' no existe (bleed, burn, poison, stun, slow, knockback, lifesteal, bonusVs, armorPierce, "
         "thorns, guardRanged, spell)",
         0},
        {R"([{"type": "Bleed"}])",
         "el efecto 'Bleed' no existe (bleed, burn, poison, stun, slow, knockback, lifesteal, bonusVs, armorPierce, "
         "thorns, guardRanged, spell)",
         0},
        {R"([{"type": "bleed", "on": "strike"}])", "'on' debe ser hit, crit o hurt", 0},
        {R"([{"type": "thorns", "on": "hit", "value": 1}])", "el efecto 'thorns' no se dispara con 'hit'", 0},
        {R"([{"type": "bleed", "on": "hurt", "value": 0.1, "seconds": 1}])",
         "el efecto 'bleed' no se dispara con 'hurt'", 0},
        {R"([{"type": "guardRanged", "on": "crit", "value": 0.1}])", "el efecto 'guardRanged' no se dispara con 'crit'",
         0},
        {R"([{"type": "armorPierce", "on": "crit", "value": 0.1}])", "'armorPierce' sólo va con 'on': 'hit'", 0},
        {R"([{"type": "bonusVs", "on": "crit", "value": 0.1, "tag": "undead"}])", "'bonusVs' sólo va con 'on': 'hit'",
         0},
        {R"([{"type": "knockback", "value": 2, "chance": 0}])", "'chance' debe estar entre 0 y 1", 0},
        {R"([{"type": "knockback", "value": 2, "chance": 1.01}])", "'chance' debe estar entre 0 y 1", 0},
        {R"([{"type": "knockback"}])", "'value' de 'knockback' debe estar entre 0.5 y 40", 0},
        {R"([{"type": "slow", "value": 0.96, "seconds": 1}])", "'value' de 'slow' debe estar entre 0.05 y 0.95", 0},
        {R"([{"type": "thorns", "value": "5"}])", "'value' de 'thorns' debe estar entre 0.1 y 100000", 0},
        {R"([{"type": "spell", "spell": "meteor", "value": 1e300}])", "'value' de 'spell' debe estar entre 0 y 1e+06", 0},
        {R"([{"type": "stun"}])", "'stun' necesita 'seconds' entre 0 y 60", 0},
        {R"([{"type": "bleed", "value": 0.1, "seconds": 0}])", "'bleed' necesita 'seconds' entre 0 y 60", 0},
        {R"([{"type": "slow", "value": 0.5, "seconds": 60.5}])", "'slow' necesita 'seconds' entre 0 y 60", 0},
        {R"([{"type": "bonusVs", "value": 0.5}])", "'bonusVs' necesita 'tag' (minúsculas, p. ej. \"undead\")", 0},
        {R"([{"type": "bonusVs", "value": 0.5, "tag": "undead2"}])",
         "'bonusVs' necesita 'tag' (minúsculas, p. ej. \"undead\")", 0},
        {R"([{"type": "bonusVs", "value": 0.5, "tag": "Undead"}])",
         "'bonusVs' necesita 'tag' (minúsculas, p. ej. \"undead\")", 0},
        {R"([{"type": "spell", "value": 5}])", "'spell' necesita 'spell' con un hechizo del juego (p. ej. \"star_fall\")",
         0},
        {R"([{"type": "spell", "value": 5, "spell": "Meteor"}])",
         "'spell' necesita 'spell' con un hechizo del juego (p. ej. \"star_fall\")", 0},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        game::EffectList list(3);  // cleared first
        std::string message;
        EXPECT_FALSE(ParseEffectList(ParseJsonText(c.json), list, message));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(list.size(), c.readBefore);
    }
}

TEST(EffectLists, RangedGuardAddsUpToEightTenths)
{
    game::EffectList list;
    std::string message;
    // The two guards add up to 1.0 and are cut to 0.8; the thorns value of 50 takes no part. With
    // the first guard erased the sum is 0.5, below the cap, and an empty list gives 0.
    ASSERT_TRUE(ParseEffectList(ParseJsonText(R"([{"type": "guardRanged", "value": 0.5}, {"type": "thorns", "value": 50},
                                          {"type": "guardRanged", "value": 0.5}])"),
                                list, message));
    EXPECT_FLOAT_EQ(RangedGuardFraction(list), 0.8f);
    list.erase(list.begin());
    EXPECT_FLOAT_EQ(RangedGuardFraction(list), 0.5f);
    EXPECT_EQ(RangedGuardFraction({}), 0.0f);
}

TEST(EffectLists, AnUnknownTypeHasNoSentence)
{
    game::EffectSpec effect;
    // The value has to be cast in, since ParseEffectList refuses a type name it doesn't know.
    // DescribeEffects must still answer it, with an empty string.
    effect.type = static_cast<game::EffectType>(12);
    EXPECT_EQ(DescribeEffects(effect), "");
}

}  // namespace
