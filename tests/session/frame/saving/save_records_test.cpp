#include "session/frame/saving/save_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "saves/character_files.h"
#include "session/play/saving/save_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/restored_progress.h"
#include "session/state/session_panels.h"

namespace {

game::SkillTree Tree(const char* race, std::vector<const char*> nodeIds)
{
    game::SkillTree tree;
    tree.race = race;
    game::SkillBranch branch;
    for (const char* id : nodeIds) {
        game::SkillNode node;
        node.id = id;
        node.maxRank = 5;
        branch.nodeIndices.push_back(static_cast<std::uint32_t>(tree.nodes.size()));
        tree.nodes.push_back(node);
    }
    tree.branches.push_back(branch);
    return tree;
}

// The hero file as a save writes it, read back the way the next session (in this world or
// another) reads it, and its ranks checked against the same trees.
game::SkillAllocations SavedAndReloaded(const Character& saved, const std::vector<game::SkillTree>& trees)
{
    const game::ItemRegistry registry;
    const std::string text = CharacterFileText(saved, registry, "2026-12-31 01:00:00");
    Character read;
    std::vector<std::string> problems;
    std::string error;
    EXPECT_EQ(ReadCharacterText(text, "heroe.json", saved.name, registry, read, problems, error), 1) << error;
    std::vector<std::string> restoreProblems;
    return game::RestoreSkillAllocations(read.skills, trees, 100, restoreProblems);
}

// Ranks raised in play, in two trees, reach the hero file instead of the ranks it was
// loaded with; a tree of a mod that is away comes back untouched.
TEST(SaveRecords, TheRanksRaisedInPlayAndATreeWhoseModIsAwaySurviveASaveAndAReload)
{
    const std::vector<game::SkillTree> trees{Tree("human", {"tempered_edge", "iron_skin", "second_wind"}),
                                             Tree("dwarf", {"forge_sense", "stone_blood"})};
    SessionCharacter hero;
    hero.playerName = "Arwen";
    hero.hero.name = "Arwen";
    hero.hero.race = "human";
    hero.hero.skills = {{"human", {{"iron_skin", 1}}}, {"gnome", {{"tinker", 2}}}};
    std::vector<std::string> problems;
    hero.skills = game::RestoreSkillAllocations(hero.hero.skills, trees, 100, problems);
    hero.skills.byTree["human"] = {1, 0, 4};  // raised in play, iron skin given back
    hero.skills.byTree["dwarf"] = {0, 2};

    SessionWorld world;
    SessionPanels panels;
    const SessionPlayer player;
    SaveContext context(world, panels, player);
    context.hero = &hero;
    context.skillTrees = &trees;
    const Character saved = BuildSavedCharacter(context);

    const std::vector<CharacterSkillTree> expected{{"dwarf", {{"stone_blood", 2}}},
                                                   {"human", {{"tempered_edge", 1}, {"second_wind", 4}}},
                                                   {"gnome", {{"tinker", 2}}}};
    ASSERT_EQ(saved.skills.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(saved.skills[i].tree, expected[i].tree) << i;
        EXPECT_EQ(saved.skills[i].ranks, expected[i].ranks) << i;
    }

    const game::SkillAllocations reloaded = SavedAndReloaded(saved, trees);
    EXPECT_EQ(reloaded.byTree, hero.skills.byTree);
    ASSERT_EQ(reloaded.orphans.size(), 1u);
    EXPECT_EQ(reloaded.orphans[0].tree, "gnome");
    EXPECT_EQ(reloaded.orphans[0].ranks, (std::vector<std::pair<std::string, std::uint32_t>>{{"tinker", 2}}));
}

// With no trees loaded every saved tree was kept aside, and is written back as it came.
TEST(SaveRecords, ASessionWithoutSkillTreesWritesTheSavedRanksBackUnchanged)
{
    SessionCharacter hero;
    hero.hero.skills = {{"human", {{"tempered_edge", 3}}}, {"dwarf", {{"forge_sense", 1}}}};
    std::vector<std::string> problems;
    hero.skills = game::RestoreSkillAllocations(hero.hero.skills, {}, 100, problems);

    SessionWorld world;
    SessionPanels panels;
    const SessionPlayer player;
    SaveContext context(world, panels, player);
    context.hero = &hero;
    const Character saved = BuildSavedCharacter(context);
    ASSERT_EQ(saved.skills.size(), 2u);
    EXPECT_EQ(saved.skills[0].tree, "human");
    EXPECT_EQ(saved.skills[0].ranks, hero.hero.skills[0].ranks);
    EXPECT_EQ(saved.skills[1].tree, "dwarf");
    EXPECT_EQ(saved.skills[1].ranks, hero.hero.skills[1].ranks);
}

}  // namespace
