// The progression files of the broken fixture folder: every line in order and the
// records they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_read.h"
#include "rules/race_traits.h"
#include "rules/skill_trees.h"
#include "rules/xp_rules.h"
#include "support/temp_folder.h"

namespace {

// The fixtures are read in place from the source tree, so a test that wrote here would change the
// data of the others.
std::string BrokenFolder()
{
    return (testing_support::SourceFolder() / "tests" / "rules" / "data" / "broken").string();
}

TEST(ProgressionFiles, TheBrokenExperienceFileGivesEveryLineAndKeepsEveryDefault)
{
    const std::string path = JoinPath(BrokenFolder(), "progression/xp.json");
    game::XpRules rules;
    std::vector<std::string> problems;
    game::LoadXpRules(path, rules, problems);
    // The whole list is compared, so a missing, extra or reordered line fails. These lines begin
    // with the path handed to the loader, while the race and skill loaders begin with a word and
    // the bare file name.
    const std::vector<std::string> expected = {
        path + ": 'maxLevel' debe ser un entero entre 2 y 500",
        path + ": curve: 'base' debe ser un número entre 1 y 1000000",
        path + ": sources.kill: 'levelAboveCap' debe ser un número entre 0 y 500",
        path + ": sources.kill: el rango 'boss' no existe",
        path + ": sources.craft: 'amount' debe ser un entero entre 0 y 1000000",
        path + ": sources: 'discover' debe ser un objeto",
        path + ": levelColors fuera de orden (trivialBelow <= easyBelow y hardFrom <= deadlyFrom)",
        path + ": experiencia por defecto hasta que se corrija",
    };
    EXPECT_EQ(problems, expected);
    // The valid values of the file (exponent, maxLevelsPerKill, elite, levelsPerPoint) are not taken.
    const game::XpRules defaults;
    EXPECT_EQ(rules.curveExponent, defaults.curveExponent);
    EXPECT_EQ(rules.maxLevelsPerKill, defaults.maxLevelsPerKill);
    EXPECT_EQ(rules.rankFactors, defaults.rankFactors);
    EXPECT_EQ(rules.levelsPerPoint, defaults.levelsPerPoint);
    EXPECT_EQ(rules.hardFrom, defaults.hardFrom);
    // An exact figure is needed here: the checks above compare with a default-built XpRules, so
    // they would still pass if the defaults themselves changed.
    EXPECT_EQ(game::XpToNextLevel(10, rules), 2512u);
}

TEST(ProgressionFiles, BrokenRacesKeepTheirGoodValues)
{
    game::RaceTable races;
    std::vector<std::string> problems;
    game::LoadRaces(races, JoinPath(BrokenFolder(), "races"), problems);
    const std::vector<std::string> expected = {
        "raza elf.json: 'modifiers.health' debe ser un número entre 0.1 y 5",
        "raza elf.json: 'modifiers.mana' no existe (health, damage, armor, regen, speed)",
        "raza elf.json: el rasgo 'breathHold' debe ser un número entre 0 y 10",
        "raza elf.json: el rasgo 'flight' no existe; se ignora",
        "raza elf.json: el rasgo 'fallImmune' es de sí o no (true o false)",
    };
    EXPECT_EQ(problems, expected);
    ASSERT_EQ(races.races.size(), 2u);
    // FindRace answers an unknown id with the table's default race, so a missing elf would show up
    // in the name check below and not as a null pointer.
    const game::RaceTraits& elf = *game::FindRace(races, "elf");
    EXPECT_EQ(elf.name, "Elfo");
    // The reported health leaves the field at the neutral 1, while the valid speed beside it is
    // taken.
    EXPECT_EQ(elf.health, 1.0f);
    EXPECT_EQ(elf.speed, 1.2f);
    // Only slot 5 holds a value; the refused breathHold and fallImmune leave their slots at 0.
    EXPECT_EQ(elf.traits, (std::array<float, game::kRaceTraitCount>{0, 0, 0, 0, 0, 0.5f, 0, 0, 0}));
    const game::RaceTraits& orc = *game::FindRace(races, "orc");
    EXPECT_EQ(orc.name, "orc");
    EXPECT_EQ(orc.damage, 1.3f);
    EXPECT_EQ(orc.traits[game::kTraitBattleThirst], 0.25f);
}

TEST(ProgressionFiles, ACyclicTreeIsRejectedAndTheOtherLoads)
{
    std::vector<game::SkillTree> trees;
    std::vector<std::string> problems;
    game::LoadSkillTrees(trees, JoinPath(BrokenFolder(), "skills"), problems);
    const std::vector<std::string> expected = {
        "habilidades elf.json: ciclo de requisitos: A -> B -> A",
        "habilidades elf.json: árbol rechazado; esa raza queda sin habilidades hasta que se corrija",
    };
    EXPECT_EQ(problems, expected);
    ASSERT_EQ(trees.size(), 1u);
    // Unlike FindRace, a failed lookup of a tree gives null, hence the assertion on orc before it
    // is dereferenced.
    EXPECT_EQ(game::FindSkillTree(trees, "elf"), nullptr);
    const game::SkillTree* orc = game::FindSkillTree(trees, "orc");
    ASSERT_NE(orc, nullptr);
    EXPECT_EQ(orc->branches[0].name, "Furia");
    // Requirements are stored as positions in the node list: node 1 needs node 0.
    EXPECT_EQ(orc->nodes[1].requirements, std::vector<std::uint32_t>{0});
    // The two calls differ only in the first number of the list: with 2 node 1 can be raised, with
    // 1 the answer is the lack of branch points.
    EXPECT_EQ(game::CanRaiseSkillNode(*orc, {2, 0}, 1, 3), game::kSkillRaiseOk);
    EXPECT_EQ(game::CanRaiseSkillNode(*orc, {1, 0}, 1, 3), game::kSkillRaiseNeedsBranchPoints);
}

}  // namespace
