/*
 * Tests the phases that prepare a session's rules and character: SetUpWorldRules settles the
 * challenge, SetUpCharacterState finds the race and sorts the biomes, and RestoreSavedProgress
 * brings back skills and items. The phases work on shared session structures that the tests fill
 * beforehand and inspect afterwards. Several tests also check what may be written back to the
 * save, since a fallback used for play must not always replace what was stored.
 */
#include "session/play/rules/rule_phases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "rules/combat_stats.h"
#include "rules/race_traits.h"
#include "rules/skill_trees.h"
#include "rules/xp_rules.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/frame/run_game.h"
#include "support/environment_value.h"

namespace {

using testing_support::EnvironmentValue;

// The context points at this fixture's own string, so a copied fixture would still refer to the
// first one. Tests build it in place and set further context pointers to locals that outlive the
// call.
struct PhaseFixture {
    std::string noFolder;
    AppContext app;
    GameStart start;
    SessionRuleState rules;
    SessionWorld world;
    SessionCharacter character;

    PhaseFixture() { app.dataFolder = &noFolder; }
};

TEST(RulePhases, DarkVelkOnTheOwnWorldSwitchesCheatsOffAndRaisesTheDeathDifficulty)
{
    // The variable decides the challenge when it is set, so it is held at no value here to let the
    // world's own setting count.
    const EnvironmentValue noOverride("VELK_DIFICULTAD", nullptr);
    PhaseFixture f;
    f.world.info.challenge = "darkvelk";
    f.world.info.cheats = true;
    f.world.info.creative = true;
    f.world.info.minDifficulty = "peaceful";
    f.character.hero.fallen = true;
    // The first flag marks a joined world, the second a world that existed before. False and true
    // together mean an own, already saved world.
    SetUpWorldRules(f.rules, f.world, f.character, f.app, f.start, false, true);

    ASSERT_NE(f.world.creatureWorld, nullptr);
    EXPECT_EQ(f.rules.challenge.challenge, game::kHardChallenge);
    EXPECT_EQ(f.rules.challengeSource, game::kChallengeFromWorld);
    EXPECT_FALSE(f.world.info.cheats);
    EXPECT_FALSE(f.world.info.creative);
    // Read from the loaded challenge rows, so the test follows the data. The world asked for
    // peaceful, and the death difficulty must still rise to this minimum.
    const std::uint8_t least = f.rules.files.world.challenge.rows[game::kHardChallenge].minDifficulty;
    EXPECT_EQ(f.rules.death.deathDifficulty, least);
    EXPECT_EQ(f.rules.announcement, game::ChallengeAnnouncement(least, game::kHardChallenge, false));
    // The hero's fallen mark must reach the rules.
    EXPECT_TRUE(f.rules.fallen);
}

TEST(RulePhases, TheOverrideIsSavedIntoANewWorldOnlyAndIgnoredWhenJoined)
{
    const EnvironmentValue forced("VELK_DIFICULTAD", "darkvelk");
    PhaseFixture created;
    SetUpWorldRules(created.rules, created.world, created.character, created.app, created.start, false, false);
    EXPECT_EQ(created.world.info.challenge, "darkvelk");
    EXPECT_EQ(created.rules.challengeSource, game::kChallengeFromEnvNewWorld);

    // An existing world plays under the forced challenge, but its own info stays as it was, so the
    // override does not become permanent.
    PhaseFixture before;
    SetUpWorldRules(before.rules, before.world, before.character, before.app, before.start, false, true);
    EXPECT_EQ(before.world.info.challenge, "");
    EXPECT_EQ(before.rules.challenge.challenge, game::kHardChallenge);

    // In a joined world the host decides: the variable is ignored, and cheats stay on because no
    // hard challenge switches them off.
    PhaseFixture joined;
    joined.world.info.cheats = true;
    SetUpWorldRules(joined.rules, joined.world, joined.character, joined.app, joined.start, true, false);
    EXPECT_EQ(joined.rules.challengeSource, game::kChallengeFromHost);
    EXPECT_EQ(joined.rules.challenge.challenge, 0);
    EXPECT_EQ(joined.world.info.challenge, "");
    EXPECT_TRUE(joined.world.info.cheats);
}

TEST(RulePhases, TheCharacterOfARemovedRacePlaysAsTheDefaultRaceAndIsNotSaved)
{
    game::RaceTable races;
    // The default race stands at index 1, so falling back to the first row would be noticed.
    races.races.resize(3);
    races.races[0].id = "elf";
    races.races[1].id = "human";
    races.races[2].id = "dwarf";
    PhaseFixture f;
    f.app.races = &races;
    f.character.hero.race = "orc";
    f.character.hero.biomes = {"toxic_bog", "biome_of_tomorrow"};
    f.character.load.saveCharacterAtExit = true;  // as the character load leaves a saved hero
    std::vector<std::string> problems;
    SetUpCharacterState(f.character, f.app, problems);
    // The orc plays as a human, but saving is switched off so that the stored race is not lost.
    EXPECT_EQ(f.character.state.raceIndex, 1);
    EXPECT_FALSE(f.character.load.saveCharacterAtExit);
    // One problem in all, although both the race and a biome are unknown. The unknown biome is
    // kept by name instead.
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(f.character.state.unknownBiomes, std::vector<std::string>{"biome_of_tomorrow"});

    f.character.hero.race = "dwarf";
    // The first call cleared the flag, so it is set again to show that a known race leaves it
    // alone.
    f.character.load.saveCharacterAtExit = true;
    SetUpCharacterState(f.character, f.app, problems);
    EXPECT_EQ(f.character.state.raceIndex, 2);
    EXPECT_TRUE(f.character.load.saveCharacterAtExit);
}

TEST(RulePhases, AHeroWithoutARaceTakesTheDefaultOneAndKeepsItInTheSave)
{
    game::RaceTable races;
    races.races.resize(2);
    races.races[0].id = "elf";
    races.races[1].id = "human";
    PhaseFixture f;
    f.app.races = &races;
    f.character.load.saveCharacterAtExit = true;  // a new hero, without a file yet
    std::vector<std::string> problems;
    SetUpCharacterState(f.character, f.app, problems);
    EXPECT_EQ(f.character.state.raceIndex, 1);
    // Unlike a removed race, a missing one has nothing to protect: the default is written into the
    // hero and saving stays on.
    EXPECT_EQ(f.character.hero.race, "human");
    EXPECT_TRUE(f.character.load.saveCharacterAtExit);
}

TEST(RulePhases, TheRaceIsChosenAmongTheDrawnBaseRacesNotTheirFemaleRows)
{
    ModelAssets assets;
    assets.raceDefinitions.resize(3);
    assets.raceDefinitions[0].id = "elf";
    assets.raceDefinitions[1].id = "human";
    assets.raceDefinitions[2].id = "human";  // the female version comes after the base races
    // Two rows of the three are base races. The third has the same id, so a search beyond this
    // count could end on index 2.
    assets.baseRaceCount = 2;
    PhaseFixture f;
    // Here the races come from the model assets; the context gets no race table.
    f.app.models = &assets;
    f.character.hero.race = "human";
    f.character.hero.evoSkin = false;
    f.character.load.saveCharacterAtExit = true;
    std::vector<std::string> problems;
    SetUpCharacterState(f.character, f.app, problems);
    EXPECT_EQ(f.character.state.raceIndex, 1);
    EXPECT_TRUE(f.character.load.saveCharacterAtExit);
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(assets.skinOnForm) << "the character's skin-in-form choice reaches the drawing";
}

TEST(RulePhases, SkillPointsCountFromTheHighestLevelReached)
{
    game::SkillTree tree;
    tree.race = "elf";
    tree.nodes.resize(1);
    tree.nodes[0].id = "arco";
    tree.nodes[0].maxRank = 5;
    tree.branches.resize(1);
    tree.branches[0].nodeIndices = {0};
    std::vector<game::SkillTree> trees{tree};
    game::XpRules xp;
    // One point for two levels: level 6 gives 3 points, just enough for the three ranks saved
    // below, while level 2 gives 1.
    xp.levelsPerPoint = 2;
    struct Case {
        std::int32_t level;
        std::int32_t highest;
        std::int32_t kept;
    };
    // The first row is paid by the highest level and the second by the current one. The third has
    // 1 point for 3 ranks, and the ranks fall to 0 rather than being cut to 1.
    for (const Case c : {Case{2, 6, 3}, Case{6, 0, 3}, Case{2, 0, 0}}) {
        PhaseFixture f;
        f.app.skillTrees = &trees;
        f.app.xpRules = &xp;
        f.character.hero.level = c.level;
        f.character.hero.highestLevel = c.highest;
        f.character.hero.skills = {{"elf", {{"arco", 3}}}};
        game::CombatStats combat;
        RestoreSavedProgress(f.character, f.rules, f.world, f.app, combat);
        EXPECT_EQ(f.character.skills.byTree.at("elf"), std::vector<std::int32_t>{c.kept})
            << c.level << " " << c.highest;
        // Dropping the ranks is reported once; a skill that is kept reports nothing.
        EXPECT_EQ(f.rules.problems.size(), c.kept == 0 ? 1u : 0u);
    }
}

TEST(RulePhases, SetAsideStacksComeBackIntoTheInventory)
{
    game::ItemRegistry items;
    std::string message;
    game::ItemDefinition stone;
    stone.id = "piedra";
    const std::uint16_t id = items.Register(stone, message);
    PhaseFixture f;
    f.app.items = &items;
    game::ItemStack stack;
    stack.item = id;
    stack.count = 5;
    // Two equal stacks of 5 must both return, 10 in all. The list has to end up empty, or a later
    // restore would hand them out again.
    f.character.hero.setAside = {stack, stack};
    game::CombatStats combat;
    RestoreSavedProgress(f.character, f.rules, f.world, f.app, combat);
    EXPECT_TRUE(f.character.hero.setAside.empty());
    EXPECT_EQ(f.character.hero.inventory.CountPlain(id), 10u);
}

}  // namespace
