// The lava heart's hazards: basalt columns on the beat and the beat clock they restart, the
// beat clock's own rules, the fissures' two kinds of strips and how walls cut them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/effects/styles/star_scene.h"

namespace {

using star_testing::AddAttack;
using star_testing::kStep;
using star_testing::StarScene;

constexpr std::uint8_t kMagmaFists = 140;
constexpr std::uint8_t kHeartbeat = 141;
constexpr std::uint8_t kBasaltRise = 142;
constexpr std::uint8_t kLavaFissures = 143;
constexpr float kFloor = StarScene::kFloor;

// Ties the boss's style to its hazard function, so a pass of the scene runs this function and the
// tests need not name it again.
StarScene AnkhorScene() { return StarScene(star_testing::kAnkhorStyle, &game::AnkhorHazards); }

game::BossAttack& BasaltEntry(StarScene& scene, std::uint32_t count, float seconds)
{
    game::BossAttack& entry = AddAttack(*scene.kind, kBasaltRise);
    entry.count = count;
    entry.seconds = seconds;
    // Shorter than the 0.3 s a column waits at least, so the column test sees the minimum and not
    // this value.
    entry.delay = 0.1f;
    entry.pool = 3.0f;
    entry.height = 4.0f;
    entry.radius = 2.5f;
    entry.damage = 1.5f;
    return entry;
}

TEST(AnkhorHazards, BasaltColumnsRiseOnTheirBeatsAndEachLaterOneRestartsTheHeart)
{
    struct Case {
        std::uint32_t count;
        float seconds;
        float runFor;
        std::vector<float> risesAt;  // seconds into the step
    };
    // The gap between columns is the entry's seconds, but at least 0.5, and the count is held
    // between 1 and 6. So 3 columns at 0.2 s rise at 0, 0.5 and 1, and a count of 9 stops after
    // the sixth at 5 s. Each run goes on past the last expected rise, so one column too many would
    // show up.
    const Case cases[] = {
        {3, 0.2f, 1.4f, {0.0f, 0.5f, 1.0f}},        // the interval is never below half a second
        {2, 0.8f, 1.4f, {0.0f, 0.8f}},
        {9, 1.0f, 6.5f, {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}},  // six columns at most
        {0, 1.0f, 2.5f, {0.0f}},                   // one at least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", seconds " << c.seconds);
        StarScene scene = AnkhorScene();
        BasaltEntry(scene, c.count, c.seconds);
        scene.PlaceBoss();
        // The step is given ten seconds, longer than any of the runs, so its end never cuts the
        // columns short.
        scene.Attack(kBasaltRise, 1, 0.0f, 10.0f);
        scene.Aim({6.5f, kFloor, 8.5f});
        std::vector<float> rises;
        std::vector<float> beatResets;
        std::size_t seen = 0;
        // Any value but 0 would do. It is put back after every look at the clock, so a reading of
        // exactly 0 means the hazards restarted it since the last look. The exact comparison works
        // because a restart stores a plain 0.
        scene.Boss().boss.beatClock = 0.7f;
        scene.RunStep(c.runFor, [&] {
            const auto& columns = scene.Lists().basaltColumns;
            const float now = scene.Boss().attackElapsed;
            // Records one time for each new column, so two in the same pass would show up as two
            // equal times. It counts on the list only growing during the run.
            for (; seen < columns.size(); ++seen) rises.push_back(now);
            if (scene.Boss().boss.beatClock == 0.0f) beatResets.push_back(now);
            scene.Boss().boss.beatClock = 0.7f;
        });
        ASSERT_EQ(rises.size(), c.risesAt.size());
        // Columns are noticed pass by pass, so a rise may read up to one kStep away from its due
        // time.
        for (std::size_t i = 0; i < rises.size(); ++i) EXPECT_NEAR(rises[i], c.risesAt[i], kStep + 1e-4f) << i;
        // The first column rises on the step's fresh beat, every later one restarts the clock,
        // and nothing else touches it in between.
        ASSERT_EQ(beatResets.size(), rises.size());
        for (std::size_t i = 0; i < beatResets.size(); ++i) EXPECT_FLOAT_EQ(beatResets[i], rises[i]);
    }
}

TEST(AnkhorHazards, ABasaltColumnStandsOnTheFloorUnderTheStrikePointWithTheEntrysValues)
{
    StarScene scene = AnkhorScene();
    BasaltEntry(scene, 3, 1.0f);
    scene.PlaceBoss();
    scene.Attack(kBasaltRise, 1);
    // The aim is 0.6 above the ground, yet the column must stand at kFloor: its height comes from
    // the floor found below the point and not from the point itself.
    scene.Aim({6.5f, kFloor + 0.6f, 8.5f});
    scene.Run(true);
    ASSERT_EQ(scene.Lists().basaltColumns.size(), 1u);
    const creatures::BasaltColumn& column = scene.Lists().basaltColumns[0];
    EXPECT_FLOAT_EQ(column.position.x, 6.5f);
    EXPECT_FLOAT_EQ(column.position.y, kFloor);
    EXPECT_FLOAT_EQ(column.position.z, 8.5f);
    EXPECT_FLOAT_EQ(column.warningTime, 0.3f);  // the rise waits 0.3 s at least
    EXPECT_FLOAT_EQ(column.riseTime, 3.0f);
    EXPECT_FLOAT_EQ(column.standingTime, 4.5f);
    EXPECT_FLOAT_EQ(column.launch, 4.0f);
    EXPECT_FLOAT_EQ(column.radius, 2.5f);
    // The entry's damage of 1.5 times 10.
    EXPECT_FLOAT_EQ(column.damage, 15.0f);
    EXPECT_EQ(column.sourceId, scene.Boss().id);
    // Checked before the loop, which would pass without testing anything if there were no cells.
    EXPECT_FALSE(column.cells.empty());
    for (const creatures::GroundCell& cell : column.cells) {
        EXPECT_EQ(cell.y, 63);
        // Cells are whole block coordinates, so half a block is added to reach their middle. Cell
        // x = 8 has its middle at 8.5, 2 blocks from the strike point at 6.5, and may belong to
        // the column.
        EXPECT_LE(std::hypot(cell.x + 0.5f - 6.5f, cell.z + 0.5f - 8.5f), 2.5f);
    }
}

TEST(AnkhorHazards, BasaltNeedsItsEntryAFloorRoomInTheListAndTheRunningStep)
{
    struct Case {
        const char* what;
        bool entry;
        std::uint8_t step;
        float strikeHeight;
        std::size_t columnsBefore;
        std::size_t columnsAfter;
    };
    // Each row after the first changes one condition of the working case, so a failing row names
    // the condition that broke.
    const Case cases[] = {
        {"the rise", true, 1, kFloor, 0, 1},
        {"no entry", false, 1, kFloor, 0, 0},
        {"its first step", true, 0, kFloor, 0, 0},
        {"no floor within reach under the point", true, 1, kFloor + 12.0f, 0, 0},
        {"a full list", true, 1, kFloor, 24, 24},
    };
    for (const Case& c : cases) {
        StarScene scene = AnkhorScene();
        if (c.entry) BasaltEntry(scene, 3, 1.0f);
        scene.PlaceBoss();
        scene.Lists().basaltColumns.resize(c.columnsBefore);
        scene.Attack(kBasaltRise, c.step);
        scene.Aim({6.5f, c.strikeHeight, 8.5f});
        // One pass is enough, because the first column is due at the very start of the step.
        scene.Run(true);
        EXPECT_EQ(scene.Lists().basaltColumns.size(), c.columnsAfter) << c.what;
    }
}

TEST(AnkhorHazards, TheBeatClockStartsEveryAttackStepAfreshAndRunsOnItsOwnOnAClient)
{
    struct Case {
        const char* what;
        bool client;
        std::uint8_t attack;
        std::uint8_t step;
        bool newStep;
        float before;
        float after;
    };
    // Every attack restarts the clock at step 0, but only the heart attacks do so again at step 1,
    // and no restart happens without a new step. In the last row the client ends at 0 and not at
    // kStep, so a restart wins over moving the clock on in the same pass.
    const Case cases[] = {
        {"any attack's first step", false, 5, 0, true, 2.5f, 0.0f},
        {"a heart attack's second step", false, kHeartbeat, 1, true, 2.5f, 0.0f},
        {"another attack's second step", false, 5, 1, true, 2.5f, 2.5f},
        {"a heart attack's third step", false, kMagmaFists, 2, true, 2.5f, 2.5f},
        {"no new step", false, kHeartbeat, 0, false, 2.5f, 2.5f},
        {"no attack", false, 0, 0, true, 2.5f, 2.5f},
        {"the host leaves the clock to the script", false, 0, 0, false, 2.5f, 2.5f},
        {"a client moves it on", true, 0, 0, false, 2.5f, 2.5f + kStep},
        {"and wraps it below 4096", true, 0, 0, false, 4095.99f, 4095.99f + kStep - 4096.0f},
        {"a client's new step restarts it", true, kBasaltRise, 1, true, 2.5f, 0.0f},
    };
    for (const Case& c : cases) {
        StarScene scene = AnkhorScene();
        scene.PlaceBoss();
        if (c.client) scene.JoinAsClient();
        scene.Attack(c.attack, c.step);
        scene.Boss().boss.beatClock = c.before;
        scene.Run(c.newStep);
        // Just below 4096 neighbouring floats are about 0.00024 apart, so the wrapped value cannot
        // be exact and the margin has to be wider than that.
        EXPECT_NEAR(scene.Boss().boss.beatClock, c.after, 1e-3f) << c.what;
    }
}

TEST(AnkhorHazards, TheFistsAndTheHeartRefreshTheClearanceAsTheirWaveStarts)
{
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        bool newStep;
        bool scanned;
    };
    // The scan needs all three: the fists or the heart, their step 1, and the pass that starts it.
    // The last three rows each miss one of these.
    const Case cases[] = {
        {kMagmaFists, 1, true, true},   {kHeartbeat, 1, true, true},   {kMagmaFists, 0, true, false},
        {kHeartbeat, 1, false, false},  {kBasaltRise, 1, true, false},
    };
    for (const Case& c : cases) {
        StarScene scene = AnkhorScene();
        AddAttack(*scene.kind, c.attack).radius = 6.0f;
        scene.PlaceBoss();
        scene.Put(0, 65, 3, blocks::kStone);  // a wall 2.5 blocks ahead
        // A filler that no scan here can give, since open ground at a radius of 6 reads 24.
        scene.Boss().boss.clearanceRing.fill(200);
        scene.Attack(c.attack, c.step);
        scene.Run(c.newStep);
        // Straight ahead the wall; behind the boss the radius.
        const auto& ring = scene.Boss().boss.clearanceRing;
        if (c.scanned) {
            // The ring counts in quarter blocks. The wall 2.5 blocks ahead must read below 16,
            // which is 4 blocks, while the open side reads the full radius, 6 * 4 = 24.
            EXPECT_LT(ring[0], 16) << int{c.attack};
            EXPECT_EQ(ring[12], 24) << int{c.attack};
        } else {
            EXPECT_EQ(ring[0], 200) << int{c.attack} << " step " << int{c.step};
        }
    }
}

// Sets up the boss, the entry and the aim but starts no attack, so a test can put in its walls
// first and choose between the warning step and the burning one.
struct FissureScene : StarScene {
    explicit FissureScene(float radius) : StarScene(AnkhorScene())
    {
        game::BossAttack& entry = AddAttack(*kind, kLavaFissures);
        entry.count = 2;
        entry.radius = radius;
        entry.seconds = 4.0f;
        entry.damage = 2.0f;
        PlaceBoss();
        // The strike point gives the direction alone. It is 12 blocks away, yet on open ground the
        // strips run on to 19.5, as the entry's radius of 20 decides.
        Aim({0.5f, kFloor, 12.5f});  // the first fissure runs to +z, the second to -z
    }
};

TEST(AnkhorHazards, FissuresWarnWithThinHarmlessStripsThenBurnAsNewOnes)
{
    FissureScene scene(20.0f);
    scene.Attack(kLavaFissures, 0, 0.0f, 1.5f);
    scene.Run(true);
    scene.Run(false);  // only the step's first pass lays them
    // A reference to the list itself and not to its elements, so it still holds after the second
    // step has added strips and the vector may have moved them.
    auto& strips = scene.Lists().burningGround;
    ASSERT_EQ(strips.size(), 2u);
    for (const creatures::BurningGround& warning : strips) {
        EXPECT_FLOAT_EQ(warning.halfWidth, 0.45f);
        EXPECT_FLOAT_EQ(warning.total, 1.8f);  // the step and 0.3 s
        EXPECT_FLOAT_EQ(warning.rampIn, 1.5f);
        EXPECT_FLOAT_EQ(warning.damage, 0.0f);
        EXPECT_EQ(warning.lava, 1);
    }
    // On open ground each runs from the body's edge (5 blocks) to half a block short of its reach.
    EXPECT_NEAR(strips[0].start.z, 0.5f + 5.0f, 1e-4f);
    EXPECT_NEAR(strips[0].end.z, 0.5f + 19.5f, 1e-4f);
    EXPECT_NEAR(strips[1].start.z, 0.5f - 5.0f, 1e-4f);
    EXPECT_NEAR(strips[1].end.z, 0.5f - 19.5f, 1e-4f);
    // The warning step must not shake the ground. This also makes the single shake counted at the
    // end belong to the burning step.
    EXPECT_TRUE(scene.Lists().shakes.empty());

    scene.Attack(kLavaFissures, 1, 0.0f, 4.0f);
    scene.Run(true);
    // Two warnings and two burning strips. New ones go to the end of the list, so the warnings
    // keep indexes 0 and 1 and the fire is at 2 and 3.
    ASSERT_EQ(strips.size(), 4u);
    EXPECT_FLOAT_EQ(strips[0].halfWidth, 0.45f);  // the warnings are left as they were
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_FLOAT_EQ(strips[i].halfWidth, 1.3f);
        EXPECT_FLOAT_EQ(strips[i].total, 4.0f);
        EXPECT_FLOAT_EQ(strips[i].rampIn, 0.4f);
        // The entry's damage of 2 gives 10 * 2 * 0.3 = 6, where the warnings carried 0.
        EXPECT_FLOAT_EQ(strips[i].damage, 10.0f * 2.0f * 0.3f);
    }
    ASSERT_EQ(scene.Lists().shakes.size(), 1u);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 1.2f);
}

TEST(AnkhorHazards, AFissureAWallStopsCloseToTheBodyIsLeftOutAndOneFarOutIsShortened)
{
    struct Case {
        const char* what;
        std::int32_t wallZ;  // across the -z fissure, at head height
        bool laid;
        float endZ;
    };
    // The boss's middle is at z = 0.5 and a fissure starts 5 blocks out, at -4.5. A wall at -3
    // stands before that start, so no strip is left to lay. The block at -12 fills -12 to -11, and
    // ending half a block short of the free point at -11 gives -10.5.
    const Case cases[] = {
        {"a wall 3 blocks away", -3, false, 0.0f},
        {"a wall 12 blocks away", -12, true, -10.5f},  // the last free point is at -11
    };
    for (const Case& c : cases) {
        FissureScene scene(20.0f);
        for (std::int32_t x = -3; x <= 3; ++x) scene.Put(x, 65, c.wallZ, blocks::kStone);
        scene.Attack(kLavaFissures, 1, 0.0f, 4.0f);
        scene.Run(true);
        const auto& strips = scene.Lists().burningGround;
        // Has to stop the test on a wrong count, because the lines below index the list. A fissure
        // that is left out takes no place in it.
        ASSERT_EQ(strips.size(), c.laid ? 2u : 1u) << c.what;
        // The +z fissure is laid first and has no wall in its way, so a wall on the other side
        // must not shorten it.
        EXPECT_GT(strips[0].end.z, 10.0f) << c.what;  // the open one
        if (c.laid) {
            EXPECT_NEAR(strips[1].end.z, c.endZ, 1e-3f) << c.what;
        }
    }
}

}  // namespace
