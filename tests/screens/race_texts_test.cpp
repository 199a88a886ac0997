/*
 * Checks the Spanish texts that describe a race: its bonus line, its names and description, the
 * label for a chosen appearance, and the test for blank input. Bonus lines are built from a
 * RaceTable when there is one and from built-in texts when the pointer is null. Names work the
 * other way round, with the built-in text first and the race's own file second. Each test builds
 * its own small table or species, so no game data is loaded.
 */
#include "screens/race_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/definitions/creature_species.h"
#include "rules/race_traits.h"
#include "hero_fixture.h"

namespace {

game::RaceTable RulesWith(const game::RaceTraits& race)
{
    game::RaceTable table;
    table.races.push_back(race);
    return table;
}

TEST(RaceBonusLine, ModifierPiecesRoundAfterTheNeutralTest)
{
    struct Case {
        float multiplier;
        const char* line;
    };
    // The percentage is (multiplier - 1) × 100. 1.0005 is close enough to 1 to count as neutral,
    // but 1.004 is not: it gets its own piece, which then rounds to 0 and carries no sign. 1.125
    // and 0.875 are exact in a float, so 12.5 really is a tie, and it rounds away from zero on
    // both sides.
    const Case cases[] = {
        {1.0f, "Equilibrado: sin modificadores"},
        {1.0005f, "Equilibrado: sin modificadores"},
        {1.004f, "0% vida"},
        {1.125f, "+13% vida"},
        {0.875f, "-13% vida"},
        {1.2f, "+20% vida"},
    };
    for (const Case& c : cases) {
        game::RaceTraits race;
        race.id = "pack_race";
        race.health = c.multiplier;
        const game::RaceTable rules = RulesWith(race);
        EXPECT_EQ(screens::BuildRaceBonusLine(&rules, "pack_race", "fallback"), c.line) << c.multiplier;
    }
}

TEST(RaceBonusLine, ModifiersInOrderThenTraitsInTableOrder)
{
    game::RaceTraits race;
    race.id = "orc";
    // Speed is set before health and the battle thirst before the experience trait, the reverse of
    // the expected text, so the order of assignment cannot be what decides the line.
    race.speed = 0.9f;
    race.health = 1.2f;
    race.traits[game::kTraitBattleThirst] = 1.0f;
    race.traits[game::kTraitXpBonus] = 0.1f;
    const game::RaceTable rules = RulesWith(race);
    EXPECT_EQ(screens::RaceBonusText(&rules, "orc"),
              "+20% vida · -10% velocidad · Mente Adaptable · Sed de Batalla");
    // An id the rules do not know reads as the neutral race, not as the fallback.
    EXPECT_EQ(screens::RaceBonusText(&rules, "human"), "Equilibrado: sin modificadores");
}

TEST(RaceBonusLine, WithoutRulesTheBuiltInTextOrNothing)
{
    // With a null table only the ids with a built-in text have a line; an id from a race file gets
    // an empty one.
    EXPECT_EQ(screens::RaceBonusText(nullptr, "human"), "+15% Exp ganada · +20% Recarga a distancia");
    EXPECT_EQ(screens::RaceBonusText(nullptr, "pack_race"), "");
}

TEST(RaceNames, BuiltInTextsFirstThenTheRaceFile)
{
    game::CreatureSpecies pack = hero_fixture::Race("pack_race", "Trasgo del Pantano");
    pack.description = "Vive en el barro.";
    // The file name differs from the built-in one on purpose, so the expectations below show which
    // of the two wins.
    const game::CreatureSpecies golem = hero_fixture::Race("golem", "Golem de archivo");
    EXPECT_EQ(screens::RaceListName("golem"), "Gólem Rúnico");
    // This function gets only the id, so for a race without a built-in text the id itself is all
    // it can show.
    EXPECT_EQ(screens::RaceListName("pack_race"), "pack_race");
    EXPECT_EQ(screens::RaceFormName(pack), "Trasgo del Pantano");
    EXPECT_EQ(screens::RaceFormName(golem), "Gólem Rúnico");
    EXPECT_EQ(screens::RaceDescription(pack), "Vive en el barro.");
    EXPECT_EQ(screens::RaceDescription(golem), "Guardián de piedra y núcleo cristalino impenetrable.");
    EXPECT_EQ(screens::FindBuiltinRaceText("Human"), nullptr);  // ids compare exactly
}

TEST(AppearanceLabel, NamesTheFirstChangedOptionOnly)
{
    ModelAssets assets;
    hero_fixture::FillRaces(assets);
    // A reference into assets, which must therefore outlive every use of it.
    const game::CreatureSpecies& human = assets.raceDefinitions[0];
    struct Case {
        std::vector<std::uint8_t> choices;
        const char* label;
    };
    // A choice of 0 is the original look, and a missing choice counts the same. In {2, 1} both
    // options differ from the original, yet only the first is named.
    const Case cases[] = {
        {{0, 0}, "aspecto original"},
        {{}, "aspecto original"},
        {{2, 1}, "Piel: Oscura"},
        {{0, 1}, "Pelo: Rubio"},
        {{7, 1}, "Pelo: Rubio"},    // a choice past the names is skipped
        {{0, 0, 3}, "aspecto original"},  // more choices than options
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::AppearanceLabel(&human, c.choices), c.label);
    EXPECT_EQ(screens::AppearanceLabel(nullptr, {2, 1}), "aspecto original");
}

TEST(IsBlankText, OnlySpacesTabsAndLineBreaksAreBlank)
{
    struct Case {
        const char* text;
        bool blank;
    };
    // std::isspace would also accept "\v" and "\f", so it cannot stand in for this test.
    const Case cases[] = {{"", true}, {" \t\r\n ", true}, {"\v", false}, {"\f", false}, {"  a ", false}};
    for (const Case& c : cases)
        EXPECT_EQ(screens::IsBlankText(c.text), c.blank) << "«" << c.text << "»";
}

}  // namespace
