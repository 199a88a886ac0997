/*
 * Checks how a hero's saved progress is put back when the rules may have changed since it was
 * saved. RestoreSkillAllocations fits saved ranks to the trees now loaded, and
 * SavedSkillAllocations goes the other way, from ranks in play to what is written; trees that are
 * no longer known travel through both as orphans. RestoreSavedFill turns saved shares into health,
 * mana and stamina, and the probe lines describe the foes and arenas kept with a world.
 */
#include "session/state/rules/restored_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/combat_stats.h"
#include "rules/vitals.h"

namespace {

// Builds a tree with a single branch that holds the nodes in the given order. Restored ranks are
// lists in this same order, so the order of the arguments matters to the expectations.
game::SkillTree Tree(const char* race, std::vector<std::pair<const char*, std::int32_t>> nodes)
{
    game::SkillTree tree;
    tree.race = race;
    game::SkillBranch branch;
    for (const auto& [id, maxRank] : nodes) {
        game::SkillNode node;
        node.id = id;
        node.maxRank = maxRank;
        // The index is taken before the push, while the size is still the position the node will
        // get.
        branch.nodeIndices.push_back(static_cast<std::uint32_t>(tree.nodes.size()));
        tree.nodes.push_back(node);
    }
    tree.branches.push_back(branch);
    return tree;
}

CharacterSkillTree Saved(const char* tree, std::vector<std::pair<std::string, std::uint32_t>> ranks)
{
    return CharacterSkillTree{tree, std::move(ranks)};
}

TEST(RestoredProgress, ALoweredMaximumKeepsTheMaximumAndAVanishedNodeReturnsItsPoints)
{
    const std::vector<game::SkillTree> trees{Tree("elf", {{"arco", 3}, {"vista", 2}})};
    std::vector<std::string> problems;
    // "arco" was saved with 5 and is cut to the maximum of 3 without a problem line; "sigilo" is
    // not in the tree, so its 2 points are dropped from the allocation and reported. What remains,
    // 3 + 1, fits in the 20 points held.
    const game::SkillAllocations restored =
        game::RestoreSkillAllocations({Saved("elf", {{"arco", 5}, {"sigilo", 2}, {"vista", 1}})}, trees, 20, problems);
    EXPECT_EQ(restored.byTree.at("elf"), (std::vector<std::int32_t>{3, 1}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Habilidades de elf: el nodo 'sigilo' ya no existe; se devuelven sus puntos");
    EXPECT_TRUE(restored.orphans.empty());
}

TEST(RestoredProgress, AnAllocationAboveThePointsHeldReturnsTheWholeTree)
{
    const std::vector<game::SkillTree> trees{Tree("elf", {{"arco", 5}, {"vista", 5}})};
    std::vector<std::string> problems;
    // 4 + 3 = 7 points are spent but only 6 are held. No rank is trimmed to make it fit: the whole
    // tree goes back to zeros, with one line to say so.
    const game::SkillAllocations restored =
        game::RestoreSkillAllocations({Saved("elf", {{"arco", 4}, {"vista", 3}})}, trees, 6, problems);
    EXPECT_EQ(restored.byTree.at("elf"), (std::vector<std::int32_t>{0, 0}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "Habilidades de elf: el reparto guardado ya no cuadra con el árbol; se devuelven los puntos");
}

TEST(RestoredProgress, ATreeThatNoLongerExistsIsKeptUntouchedAndGrantsNothing)
{
    const std::vector<game::SkillTree> trees{Tree("elf", {{"arco", 3}})};
    // No loaded tree has this name, so the saved entry goes to the orphans with its ranks
    // unchanged. It gets no place in byTree, where it would count as ranks in play, and no problem
    // line.
    const CharacterSkillTree renamed = Saved("elfo_antiguo", {{"arco", 2}});
    std::vector<std::string> problems;
    const game::SkillAllocations restored = game::RestoreSkillAllocations({renamed}, trees, 20, problems);
    EXPECT_TRUE(restored.byTree.empty());
    ASSERT_EQ(restored.orphans.size(), 1u);
    EXPECT_EQ(restored.orphans[0].tree, "elfo_antiguo");
    EXPECT_EQ(restored.orphans[0].ranks, renamed.ranks);
    EXPECT_TRUE(problems.empty());
}

}  // namespace

namespace {

TEST(RestoredProgress, TheProbeNamesEachKeptFoeAndArenaOrSaysNothingWasKept)
{
    EXPECT_EQ(game::PersistedStateProbeLines({}, {}, 0.0),
              std::vector<std::string>{"SONDA persiste: al cargar: nada guardado"});

    // The number after the id selects the wording: 1 for a unique foe, 2 for an incursion, 3 for
    // an escort. The printed height is the stored one minus 64, so 100 reads as 36 and 2 as -62.
    KeptFoe unique{"rey_trasgo", 1, 40, 10.0f, 100.0f, -5.0f, 0.5f, 0.0f};
    KeptFoe boss{"golem", 2, 120, 0.0f, 64.0f, 0.0f, 1.0f, 0.0f};
    KeptFoe escort{"lobo", 3, 7, 1.0f, 2.0f, 3.0f, 0.25f, 0.0f};
    // The dungeon id is printed as 16 hexadecimal digits with leading zeros. The arena was stored
    // at 100 and the probe runs at 160, hence "hace 60 s".
    KeptArena arena{0xABCDEFull, "hidra", 0.75f, 100.0};
    const std::vector<std::string> lines = game::PersistedStateProbeLines({unique, boss, escort}, {arena}, 160.0);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "SONDA persiste: al cargar: el único rey_trasgo, nivel 40, en (10, 36, -5), vida 50 %",
                         "SONDA persiste: al cargar: la incursión de golem, nivel 120, en (0, 0, 0), vida 100 %",
                         "SONDA persiste: al cargar: la escolta lobo, nivel 7, en (1, -62, 3), vida 25 %",
                         "SONDA persiste: al cargar: la arena de hidra (mazmorra 0000000000abcdef), vida 75 % "
                         "hace 60 s de juego",
                     }));
}

}  // namespace

namespace {

// The saved shares are taken against the maxima in force; a share not saved leaves its pool
// as it is, and a hero saved dead comes back with the health it has.
TEST(RestoredProgress, TheSavedFillIsASharePutBackOnTheMaximaInForce)
{
    // The first row gives 0.4 * 50 = 20, 0.25 * 200 = 50 and 0.5 * 150 = 75. A share of -1 means
    // not saved. A share of 0 empties mana and stamina but leaves health at 50, so the hero does
    // not come back dead.
    const struct {
        float health, mana, stamina;  // the saved shares
        float expectedHealth, expectedMana, expectedStamina;
    } cases[] = {
        {0.4f, 0.25f, 0.5f, 20.0f, 50.0f, 75.0f},
        {-1.0f, -1.0f, -1.0f, 50.0f, 200.0f, 150.0f},
        {0.0f, 0.0f, 0.0f, 50.0f, 0.0f, 0.0f},
        {1.0f, 1.0f, 1.0f, 50.0f, 200.0f, 150.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " " << c.mana << " " << c.stamina);
        Character hero;
        hero.healthRatio = c.health;
        hero.manaRatio = c.mana;
        hero.staminaRatio = c.stamina;
        game::CombatStats combat;
        // Each pool starts full at its maximum, so a pool that was left alone can be told from one
        // set to 0 or to a part.
        combat.maxHealth = 50.0f;
        combat.health = 50.0f;
        game::Vitals vitals;
        vitals.manaMax = 200.0f;
        vitals.mana = 200.0f;
        vitals.staminaMax = 150.0f;
        vitals.stamina = 150.0f;
        game::RestoreSavedFill(hero, combat, vitals);
        EXPECT_FLOAT_EQ(combat.health, c.expectedHealth);
        EXPECT_FLOAT_EQ(vitals.mana, c.expectedMana);
        EXPECT_FLOAT_EQ(vitals.stamina, c.expectedStamina);
    }
}

}  // namespace

namespace {

// What the hero file gets of the ranks in play: a tree the trees no longer hold is not
// written from the ranks (only an orphan kept at load is), and only the nodes both the tree
// and the ranks have count.
TEST(RestoredProgress, TheSavedAllocationsHoldTheRankedNodesOfKnownTreesThenTheOrphans)
{
    const std::vector<game::SkillTree> trees{Tree("elf", {{"arco", 3}, {"vista", 2}, {"sigilo", 2}})};
    struct Case {
        const char* what;
        std::vector<std::int32_t> ranks;
        std::vector<std::pair<std::string, std::uint32_t>> written;  // empty: the tree left out
    };
    // Ranks pair with nodes by position. In the second row the missing third rank counts as none,
    // in the third row the extra 4 has no node and is ignored, and nodes at rank 0 are not
    // written.
    const std::vector<Case> cases{
        {"every ranked node", {2, 0, 1}, {{"arco", 2}, {"sigilo", 1}}},
        {"fewer ranks than nodes", {0, 2}, {{"vista", 2}}},
        {"more ranks than nodes", {1, 0, 0, 4}, {{"arco", 1}}},
        {"nothing ranked", {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        game::SkillAllocations allocations;
        allocations.byTree["elf"] = c.ranks;
        // No loaded tree is called "orco", so its rank must not appear in any row; the size check
        // below would catch it.
        allocations.byTree["orco"] = {3};
        allocations.orphans.push_back(Saved("gnomo", {{"ingenio", 2}}));
        const std::vector<CharacterSkillTree> saved = game::SavedSkillAllocations(allocations, trees);
        // The orphan comes after the known trees: at index 1 when "elf" is written, at index 0
        // when "elf" has nothing ranked and is left out.
        const std::size_t orphan = c.written.empty() ? 0 : 1;
        ASSERT_EQ(saved.size(), orphan + 1) << c.what;
        if (!c.written.empty()) {
            EXPECT_EQ(saved[0].tree, "elf") << c.what;
            EXPECT_EQ(saved[0].ranks, c.written) << c.what;
        }
        EXPECT_EQ(saved[orphan].tree, "gnomo") << c.what;
        EXPECT_EQ(saved[orphan].ranks, allocations.orphans[0].ranks) << c.what;
    }
}

}  // namespace
