// The star styles' looks through the whole pass near the local player: the bursts and shakes
// their attack rows fire at their moments.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/styles/star_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;

constexpr float kFloor = AttackLookScene::kFloor;

// Holds a boss of the given style with one attack entry, already awake, so the bursts a test
// counts come from the attack. The entry pointer stays open for tuning after construction, but a
// test has to do so before the pass that reads it.
struct StarLookScene : AttackLookScene {
    StarLookScene(game::BossAnimation style, std::uint8_t attack)
    {
        kind->dungeon = style;
        entry = &AddAttack(*kind, attack);
        PlaceBoss();
        Boss().boss.styleMarks.presence.awakeSound = 1;  // awake already: no awakening burst
    }
    game::BossAttack* entry = nullptr;
};

TEST(StarStyleLooks, EachAttackRowBurstsAtItsMoment)
{
    struct Case {
        const char* what;
        game::BossAnimation style;
        std::uint8_t attack;
        std::uint8_t step;
        // Called once the boss is placed and before the attack starts, so a row can still change
        // the entry, the aim or the boss's marks.
        std::function<void(StarLookScene&)> setUp;
        BlockId colour;
        std::size_t least;
    };
    const Case cases[] = {
        {"the fists' smash", star_testing::kAnkhorStyle, 140, 1, [](StarLookScene&) {}, blocks::kMagma, 30},
        {"the torn arena's blast", star_testing::kBehemothStyle, 147, 1, [](StarLookScene&) {}, blocks::kBasalt, 36},
        {"the supernova's three blasts", star_testing::kAethelgardStyle, 150, 2,
         [](StarLookScene& s) {
             s.Aim({0.5f, kFloor, 8.5f});
             // The test fills in the three blast points by hand, since no boss script runs here to
             // choose them. The least of 48 comes to 16 particles for each point.
             s.Boss().boss.styleMarks.star.supernovaPoints = {
                 Vector3{0.5f, kFloor, 8.5f}, Vector3{-6.5f, kFloor, 9.5f}, Vector3{7.5f, kFloor, 9.5f}};
         },
         blocks::kAstralQuartz, 48},
        {"the magma origin's quarter", star_testing::kKrakenStyle, 154, 2,
         [](StarLookScene& s) {
             s.entry->radius = 10.0f;
             s.Aim({0.5f, kFloor, 8.5f});
         },
         blocks::kMagma, 48},
    };
    for (const Case& c : cases) {
        StarLookScene scene(c.style, c.attack);
        c.setUp(scene);
        scene.Attack(c.attack, c.step, 0.0f, 2.0f);
        scene.Pass();
        EXPECT_GE(scene.CountParticlesOf(c.colour), c.least) << c.what;
    }
}

TEST(StarStyleLooks, TheHeartbeatKnocksThreeTimesEachHarderThanTheLast)
{
    StarLookScene scene(star_testing::kAnkhorStyle, 141);
    scene.entry->windup = 1.0f;
    scene.Attack(141, 0, 0.0f, 1.2f);
    // A shake source lasts for one pass, so the strengths are gathered after every pass. A knock
    // that stayed listed for two passes would be gathered twice and break the count of three.
    std::vector<float> knocks;
    scene.Pass();
    for (const creatures::ShakeSource& s : scene.Lists().shakes) knocks.push_back(s.strength);
    for (int i = 0; i < 66; ++i) {
        scene.RunAttack(1);
        for (const creatures::ShakeSource& s : scene.Lists().shakes) knocks.push_back(s.strength);
    }
    ASSERT_EQ(knocks.size(), 3u);
    EXPECT_FLOAT_EQ(knocks[0], 0.3f);
    EXPECT_FLOAT_EQ(knocks[1], 0.6f);
    EXPECT_FLOAT_EQ(knocks[2], 0.9f);
}

TEST(StarStyleLooks, APlasmaJetBoilsOnlyWhereTheStrikePointSeesIt)
{
    for (const bool visible : {true, false}) {
        StarLookScene scene(star_testing::kKrakenStyle, 156);
        scene.entry->count = 1;
        scene.entry->delay = 0.5f;
        scene.Aim({0.5f, kFloor, 0.5f});
        // The entry asks for one jet, so only the lowest bit matters: 1 lets the jet at index 0 be
        // seen, 0 hides it.
        scene.Boss().boss.seaScripts.openColumns = visible ? 1u : 0u;
        scene.Attack(156, 1, 0.0f, 2.0f);
        scene.Pass();
        scene.RunAttack(40);  // past the jet's moment at 0.5 s
        EXPECT_EQ(scene.CountParticlesOf(blocks::kFire) + scene.CountParticlesOf(blocks::kCobblestoneSlab) >= 12,
                  visible)
            << visible;
    }
}

TEST(StarStyleLooks, TheStylesAwakeningIsShownOnceWhenItFirstEngages)
{
    StarLookScene scene(star_testing::kAethelgardStyle, 149);
    // Undoes the constructor's mark so that the next pass counts as the first engagement.
    scene.Boss().boss.styleMarks.presence.awakeSound = 0;
    scene.Pass();
    const std::size_t first = scene.CountParticlesOf(blocks::kCoralPinkPlaced);
    EXPECT_GE(first, 30u);
    scene.Pass();
    // A second awakening would add at least 30 more, so a smaller rise is allowed for other
    // particles of the same colour. With 34 after the first pass, the second must stay under 64.
    EXPECT_LT(scene.CountParticlesOf(blocks::kCoralPinkPlaced), first + 30u);
    EXPECT_EQ(scene.Boss().boss.styleMarks.presence.awakeSound, 1);
}

}  // namespace
