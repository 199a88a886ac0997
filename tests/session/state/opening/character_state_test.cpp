/*
 * Turns a saved character into session state: quest kinds, visited biomes, race index, evolution
 * names, branch weapons and experience. Saved text that matches nothing known falls back to a
 * default or is kept aside instead of stopping the load. BuildCharacterSessionState also reports
 * through two arguments, a save flag it may clear and a list of problems it may add to.
 */
#include "session/state/opening/character_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "rules/biome_table.h"
#include "saves/character_record.h"

namespace {

Character Hero(std::string race)
{
    Character hero;
    hero.name = "Ana";
    hero.race = std::move(race);
    return hero;
}

TEST(CharacterState, SavedQuestKindsBecomeContractNumbers)
{
    struct Case {
        const char* kind;
        game::QuestKind expected;
    };
    // Kinds match by exact case, so "Gather" and the empty text both fall back to explore.
    const Case cases[] = {{"gather", game::QuestKind::kGather},
                          {"hunt", game::QuestKind::kHunt},
                          {"explore", game::QuestKind::kExplore},
                          {"Gather", game::QuestKind::kExplore},
                          {"", game::QuestKind::kExplore}};
    for (const Case& c : cases) {
        CharacterQuest saved;
        saved.kind = c.kind;
        saved.target = "wolf";
        saved.level = 9;
        saved.base = 4;
        saved.zoned = true;
        const game::HeldContract contract = game::ContractFromSaved(saved);
        EXPECT_EQ(contract.quest.kind, c.expected) << c.kind;
        EXPECT_EQ(contract.quest.target, "wolf");
        EXPECT_EQ(contract.quest.level, 9);
        EXPECT_EQ(contract.quest.base, 4u);
        // The saved zoned flag carries over, but the zone number itself starts at 0.
        EXPECT_EQ(contract.quest.zone, 0u);
        EXPECT_TRUE(contract.zoned);
    }
}

TEST(CharacterState, UnknownBiomeNamesAreKeptToBeSavedBack)
{
    const std::vector<std::string> names{"toxic_bog", "biome_of_tomorrow", "flower_meadow"};
    std::uint64_t mask = 0;
    std::vector<std::string> unknown;
    game::ReadVisitedBiomes(names, mask, unknown);
    std::uint8_t bog = 0;
    std::uint8_t meadow = 0;
    ASSERT_TRUE(game::FindBiomeByIdName("toxic_bog", bog));
    ASSERT_TRUE(game::FindBiomeByIdName("flower_meadow", meadow));
    // Each known biome sets the bit at its own index. The unknown name sets none and goes to the
    // other list, so saving can write it back.
    EXPECT_EQ(mask, (std::uint64_t{1} << bog) | (std::uint64_t{1} << meadow));
    EXPECT_EQ(unknown, std::vector<std::string>{"biome_of_tomorrow"});
}

TEST(CharacterState, TheLastRaceOfTheCharactersNameWins)
{
    const std::vector<std::string> races{"human", "elf", "dwarf", "elf"};
    // "elf" stands at 1 and 3, and the later one is taken. A name not in the list, or an empty
    // list, gives 0.
    EXPECT_EQ(game::ChooseRaceIndex(races, 0, "elf"), 3);
    EXPECT_EQ(game::ChooseRaceIndex(races, 0, "orc"), 0);
    EXPECT_EQ(game::ChooseRaceIndex({}, 0, "elf"), 0);
}

TEST(CharacterState, ACharacterOfAMissingRacePlaysButIsNotSaved)
{
    const game::ItemRegistry registry;
    const std::vector<std::string> races{"human", "elf"};
    struct Case {
        const char* race;
        std::vector<std::string> races;
        bool saves;
    };
    // An empty race is not a missing one, so that character still saves. "human" against an empty
    // list is missing.
    const Case cases[] = {{"elf", races, true}, {"", races, true}, {"orc", races, false}, {"human", {}, false}};
    for (const Case& c : cases) {
        // The flag has to start true, since the call turns it off for a missing race and adds one
        // problem.
        bool save = true;
        std::vector<std::string> problems;
        const game::CharacterSessionState state =
            game::BuildCharacterSessionState(Hero(c.race), registry, game::XpRules{}, c.races, 0, save, problems);
        EXPECT_EQ(save, c.saves) << c.race;
        EXPECT_EQ(problems.size(), c.saves ? 0u : 1u) << c.race;
        if (!c.saves) {
            EXPECT_EQ(problems[0], std::string("Falta la raza «") + c.race +
                                       "» (¿la carpeta mods está incompleta?): no se guardará tu personaje para no "
                                       "perderlo. Vuelve a extraer el zip entero");
            EXPECT_EQ(state.raceIndex, 0);
        }
    }
    // With saving already off there is nothing left to warn about, so the same missing race adds
    // no problem.
    bool notSaving = false;
    std::vector<std::string> problems;
    game::BuildCharacterSessionState(Hero("orc"), registry, game::XpRules{}, races, 0, notSaving, problems);
    EXPECT_TRUE(problems.empty());
}

TEST(CharacterState, EvolutionNamesFillFiveSlotsAndBranchWeaponsNeedBothTexts)
{
    game::ItemRegistry registry;
    std::string message;
    const auto add = [&](const char* id, const char* branch, const char* awake) {
        game::ItemDefinition item;
        item.id = id;
        item.branch = branch;
        item.awake = awake;
        return registry.Register(item, message);
    };
    add("plain", "", "");
    const std::uint16_t both = add("both", "fuego", "despierta");
    add("branch_only", "fuego", "");
    add("awake_only", "", "despierta");

    Character hero = Hero("human");
    // Six names for five slots: "e" lands in the last one, index 4, and "f" has no place.
    hero.evoTiers = {"a", "b", "c", "d", "e", "f"};
    hero.level = 3;
    hero.xp = 1000000000000ull;  // more than the level holds
    bool save = true;
    std::vector<std::string> problems;
    const game::XpRules xp;
    const game::CharacterSessionState state = game::BuildCharacterSessionState(
        hero, registry, xp, std::vector<std::string>{"human"}, 0, save, problems);
    EXPECT_EQ(state.evolutionNames[4], "e");
    // Of the four items only "both" has a branch and an awake text; one text alone is not enough.
    EXPECT_EQ(state.branchWeapons, std::vector<std::uint16_t>{both});
    EXPECT_EQ(state.experienceCurve.level, 3);
    // The level stays 3: the surplus experience is cut to below what the next level needs, not
    // spent on levelling up.
    EXPECT_LT(state.experienceCurve.xp, game::XpToNextLevel(3, xp)) << "the curve keeps within its level";
}

}  // namespace
