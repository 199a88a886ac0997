// The attack-effects pass as a whole: the lists it empties and ages, its clock, which
// creatures take part, and the attack clock a joined client keeps.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/effects/attack_effects_pass.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;

// The boss species is the first one added, which is why the tests place bosses with species index
// 0. Its one attack is what makes it take part in the pass.
struct PassScene : BossScene {
    PassScene()
    {
        game::CreatureSpecies& beast = NewBossSpecies("jefe_prueba");
        AddAttack(beast, 7);
    }
    void Pass(float dt = kStep) { game::UpdateAttackEffects(creatures, dt, world, species); }
};

TEST(AttackEffectsPass, PerStepListsEmptyAndTimedListsAgeOnce)
{
    // The lists are filled by resizing, so entries not set by hand keep their default times. The
    // checks below rely on these: 5 s for a plane, 10 s for a bone wall and 6 s for a frost patch.
    PassScene scene;
    auto& lists = scene.creatures.bossEffects;
    lists.gales.resize(3);
    lists.warningCells.resize(9);
    lists.shakes.resize(5);
    lists.debris.resize(7);
    lists.vortexZones.resize(2);
    lists.tornadoZones.resize(2);
    lists.planes.resize(2);
    lists.planes[0].remaining = kStep;  // reaches exactly 0 in this pass
    lists.boneWalls.resize(1);
    lists.frostRings.resize(2);
    lists.frostRings[0].remaining = 1.0f;
    // Less than one step is left, so this ring is removed while the one with a full second stays
    // and loses a single step.
    lists.frostRings[1].remaining = 0.001f;
    lists.frostPatches.resize(4);
    // Self-timed lists are the hazard steps' own: the pass start leaves them alone.
    lists.lightning.resize(2);
    // Ten seconds keep both strikes from coming due within the single pass.
    lists.lightning[0].delayLeft = 10.0f;
    lists.lightning[1].delayLeft = 10.0f;

    scene.Pass();
    EXPECT_TRUE(lists.gales.empty());
    EXPECT_TRUE(lists.warningCells.empty());
    EXPECT_TRUE(lists.shakes.empty());
    EXPECT_TRUE(lists.debris.empty());
    EXPECT_TRUE(lists.vortexZones.empty());
    EXPECT_TRUE(lists.tornadoZones.empty());
    EXPECT_EQ(lists.planes.size(), 1u);
    // The plane that ran out is gone, so index 0 now holds the second one, aged by one step from
    // its default.
    EXPECT_FLOAT_EQ(lists.planes[0].remaining, 5.0f - kStep);
    EXPECT_FLOAT_EQ(lists.boneWalls[0].remaining, 10.0f - kStep);
    ASSERT_EQ(lists.frostRings.size(), 1u);
    EXPECT_FLOAT_EQ(lists.frostRings[0].remaining, 1.0f - kStep);
    EXPECT_EQ(lists.frostPatches.size(), 4u);
    EXPECT_FLOAT_EQ(lists.frostPatches[3].remaining, 6.0f - kStep);
    EXPECT_EQ(lists.lightning.size(), 2u);
}

TEST(AttackEffectsPass, TheClockKeepsItsStepsAfterAMonthOfPlay)
{
    PassScene scene;
    // A month is 2,592,000 s. At that size neighbouring float values lie 0.25 s apart, so adding
    // steps of 1/60 s to a float would change nothing; the clock has to be a double for 60 passes
    // to add up to one second.
    const double month = 30.0 * 24.0 * 3600.0;
    scene.creatures.bossEffects.effectsClock = month;
    for (int i = 0; i < 60; ++i) scene.Pass();
    EXPECT_NEAR(scene.creatures.bossEffects.effectsClock - month, 60.0 * kStep, 1e-6);
}

TEST(AttackEffectsPass, OnlyAwakeLivingCreaturesOfAKnownSpeciesWithABossOrFrostTrailTakePart)
{
    PassScene scene;
    game::CreatureSpecies& frosty = scene.species.emplace_back();
    game::InitCreatureSpecies(frosty);
    frosty.id = "escarcha";
    frosty.trail = 1;
    game::CreatureSpecies& plain = scene.species.emplace_back();
    game::InitCreatureSpecies(plain);
    plain.id = "sin_jefe";
    plain.boss.present = true;  // a boss block without attacks

    struct Case {
        const char* name;
        std::uint32_t species;
        std::uint8_t awake;
        std::uint8_t removed;
        bool takesPart;
    };
    // Species 0 is the boss, 1 the frost trail and 2 the boss block without attacks. Index 9 lies
    // past the end of the species list, and the pass has to skip it without reading there.
    const Case cases[] = {
        {"boss", 0, 1, 0, true},           {"asleep", 0, 0, 0, false}, {"removed", 0, 1, 1, false},
        {"no species", 9, 1, 0, false},    {"frost trail", 1, 1, 0, true},
        {"boss block, no attacks", 2, 1, 0, false},
    };
    // Each creature starts as a plain boss in the order of the table, one block further along x,
    // so that creature i can be given the values of case i below.
    for (const Case& c : cases) scene.AddBoss(0, {static_cast<float>(&c - cases), 64.0f, 0.5f});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        creatures::Creature& creature = scene.creatures.creatures[i];
        creature.speciesIndex = cases[i].species;
        creature.awake = cases[i].awake;
        creature.removed = cases[i].removed;
        // The pass copies the attack and its step into the seen fields of a creature that takes
        // part. One that is skipped keeps 0 in both, which tells the two apart.
        creature.attackId = 7;
        creature.attackStep = 2;
    }
    scene.Pass();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const creatures::Creature& creature = scene.creatures.creatures[i];
        EXPECT_EQ(creature.boss.seenAttackId, cases[i].takesPart ? 7 : 0) << cases[i].name;
        EXPECT_EQ(creature.boss.seenAttackStep, cases[i].takesPart ? 2 : 0) << cases[i].name;
    }
}

TEST(AttackEffectsPass, AJoinedClientRunsTheAttackClockOnlyDuringAnAttack)
{
    struct Case {
        std::uint8_t joined;
        std::uint8_t attack;
        float elapsed;  // after 30 passes from 1 s
    };
    // Thirty passes make half a second, so the joined client's clock goes from 1.0 to 1.5 during
    // an attack. With joinedClient at 0 it stays at 1.0, because there the pass is not what moves
    // it.
    const Case cases[] = {{1, 0, 1.0f}, {1, 12, 1.5f}, {0, 12, 1.0f}};
    for (const Case& c : cases) {
        PassScene scene;
        scene.creatures.joinedClient = c.joined;
        creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        boss.attackId = c.attack;
        boss.attackElapsed = 1.0f;
        for (int i = 0; i < 30; ++i) scene.Pass();
        EXPECT_NEAR(scene.creatures.creatures[0].attackElapsed, c.elapsed, 1e-4f)
            << int(c.joined) << " " << int(c.attack);
    }
}

}  // namespace
