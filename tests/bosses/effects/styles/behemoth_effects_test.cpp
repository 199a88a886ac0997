// The void behemoth's hazards: its void form, the charge's lava trail, the void's pull, and
// the torn arena's disc (cut to what the rift sees, and only the disc it laid) with its rubble.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/effects/styles/star_scene.h"
#include "bosses/geometry/body_points.h"

namespace {

using star_testing::AddAttack;
using star_testing::StarScene;

constexpr std::uint8_t kMagmaCharge = 144;
constexpr std::uint8_t kVoidGrasp = 145;
constexpr std::uint8_t kAntimatter = 146;
constexpr std::uint8_t kTearArena = 147;
constexpr float kFloor = StarScene::kFloor;

// Hands the scene the behemoth's own hazard function, so these tests exercise it directly and not
// through the launcher shared by the named styles.
StarScene BehemothScene() { return StarScene(star_testing::kBehemothStyle, &game::BehemothHazards); }

// The form is kept in footSide, 1 while taken and 0 once shed. It changes on the first pass of
// step 0 alone: the grasp and the antimatter take it, the charge and the tear shed it, and attack
// 5 or no attack leaves it as it was.
TEST(BehemothHazards, TheVoidFormIsTakenAndShedAsTheAttacksStart)
{
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        bool newStep;
        std::uint8_t before;
        std::uint8_t after;
    };
    // Rows that expect a change start from the opposite value, and the rest start from the value
    // that must survive, so a pass that wrongly sets or clears the form shows up.
    const Case cases[] = {
        {kVoidGrasp, 0, true, 0, 1},   {kAntimatter, 0, true, 0, 1}, {kMagmaCharge, 0, true, 1, 0},
        {kTearArena, 0, true, 1, 0},   {kVoidGrasp, 1, true, 0, 0},  {kVoidGrasp, 0, false, 0, 0},
        {5, 0, true, 1, 1},            {0, 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        StarScene scene = BehemothScene();  // no entries: the form does not need one
        scene.PlaceBoss();
        scene.Boss().boss.footSide = c.before;
        scene.Attack(c.attack, c.step);
        scene.Run(c.newStep);
        EXPECT_EQ(scene.Boss().boss.footSide, c.after) << int{c.attack} << " step " << int{c.step};
    }
}

TEST(BehemothHazards, TheChargeLaysLavaBehindItEveryTwoBlocksButNotAcrossAJump)
{
    struct Move {
        float z;
        bool strip;  // a new strip from the last point to here
        float fromZ;
    };
    StarScene scene = BehemothScene();
    game::BossAttack& entry = AddAttack(*scene.kind, kMagmaCharge);
    entry.burn = 4.0f;
    scene.PlaceBoss();
    scene.Boss().scale = 1.5f;
    scene.Attack(kMagmaCharge, 1);
    scene.Run(true);  // the trail starts here
    // Distances run from the last trail point, not from the last pass. 2.6 is 2.1 past the start
    // at 0.5, so a strip is laid and the point moves to 2.6; 4.0 is then just 1.4 further and lays
    // nothing. 29.0 is far beyond a normal step and merely moves the point, so 31.5 closes a strip
    // of 2.5 from there.
    const Move moves[] = {
        {1.5f, false, 0.0f},   // one block: not yet
        {2.6f, true, 0.5f},    // past two blocks from the start
        {4.0f, false, 0.0f},
        {29.0f, false, 0.0f},  // a jump of 25: no strip, the trail restarts here
        {31.5f, true, 29.0f},
    };
    auto& strips = scene.Lists().burningGround;
    std::size_t laid = 0;
    for (const Move& m : moves) {
        scene.Boss().position.z = m.z;
        scene.Run(false);
        // The total is checked after each move, including those that lay nothing, so an extra
        // strip is caught at the move that made it. It also guards the index below.
        ASSERT_EQ(strips.size(), laid + (m.strip ? 1u : 0u)) << "at z " << m.z;
        if (!m.strip) continue;
        const creatures::BurningGround& strip = strips[laid++];
        EXPECT_FLOAT_EQ(strip.start.z, m.fromZ);
        EXPECT_FLOAT_EQ(strip.end.z, m.z);
        // The width grows with the boss: 1.1 times the scale of 1.5 gives 1.65 to each side. The
        // lifetime of 4 is the entry's burn.
        EXPECT_FLOAT_EQ(strip.halfWidth, 1.1f * 1.5f);
        EXPECT_FLOAT_EQ(strip.total, 4.0f);
        EXPECT_FLOAT_EQ(strip.damage, 10.0f * 0.2f);
        EXPECT_EQ(strip.lava, 1);
    }
}

TEST(BehemothHazards, TheGraspPullsTowardTheWeakPointWhileItHolds)
{
    struct Case {
        std::uint8_t step;
        bool entry;
        std::size_t zones;
    };
    // The pull needs both step 1 and an entry. The last row has the right step but no entry, and
    // must leave the list empty.
    const Case cases[] = {{1, true, 1}, {0, true, 0}, {2, true, 0}, {1, false, 0}};
    for (const Case& c : cases) {
        StarScene scene = BehemothScene();
        if (c.entry) {
            game::BossAttack& entry = AddAttack(*scene.kind, kVoidGrasp);
            entry.radius = 12.0f;
            entry.pull = 5.0f;
        }
        scene.PlaceBoss();
        scene.Attack(kVoidGrasp, c.step);
        scene.Run(false);  // every pass of the step, not only its first
        const auto& zones = scene.Lists().tornadoZones;
        ASSERT_EQ(zones.size(), c.zones) << "step " << int{c.step};
        // An empty list has already been matched against the expected count, so there is no zone
        // to look at.
        if (zones.empty()) continue;
        const Vector3 weak = game::WeakPointPosition(scene.Boss(), *scene.kind);
        EXPECT_FLOAT_EQ(zones[0].centre.y, weak.y);
        // The entry's radius of 12 is widened by 1.2, giving 13.2.
        EXPECT_FLOAT_EQ(zones[0].radius, 1.2f + 12.0f);
        EXPECT_FLOAT_EQ(zones[0].pull, 5.0f);
        EXPECT_FLOAT_EQ(zones[0].swirl, 0.0f);
        // A cosine of -1 is a half angle of 180 degrees, so the cone leaves out no direction. With
        // no swirl either, the zone has nothing but its pull.
        EXPECT_FLOAT_EQ(zones[0].coneCos, -1.0f);
        EXPECT_FLOAT_EQ(zones[0].bandLow, -8.0f);
        EXPECT_FLOAT_EQ(zones[0].bandHigh, 4.0f);
        EXPECT_EQ(zones[0].kind, creatures::TornadoKind::kVoidGrasp);
        EXPECT_EQ(zones[0].ownerId, scene.Boss().id);
    }
}

// The boss stands 11 blocks from the rift, more than the disc's radius of 8, so anything centred
// on the boss instead of the aimed point gives plainly different positions.
struct TearScene : StarScene {
    TearScene() : StarScene(BehemothScene())
    {
        game::BossAttack& entry = AddAttack(*kind, kTearArena);
        entry.radius = 8.0f;
        entry.seconds = 5.0f;
        entry.damage = 2.0f;
        entry.count = 6;
        PlaceBoss({0.5f, kFloor, -10.5f});
        Attack(kTearArena, 1);
        Aim({0.5f, kFloor, 0.5f});  // the rift
    }

    // A long-lived strip (a lava floor, which the list never drops) of this boss, as wide as the disc.
    void FillWithLavaFloors()
    {
        // The copies fill the list to its limit, leaving no room for a new disc. They share the
        // disc's owner and half width on purpose, so neither of those can tell them apart from it,
        // and they lie about 28 blocks from the rift.
        creatures::BurningGround floor;
        floor.start = {20.5f, kFloor, 20.5f};
        floor.end = floor.start;
        floor.halfWidth = 8.0f;
        floor.total = floor.remaining = 500.0f;
        floor.lava = 1;
        floor.sourceId = Boss().id;
        floor.cells.assign(30, creatures::GroundCell{20, 63, 20});
        Lists().burningGround.assign(creatures::kMaxBurningGround, floor);
    }
};

TEST(BehemothHazards, TheTornDiscBurnsOnlyWhereTheRiftSeesIt)
{
    // The disc spans z from -7.5 to 8.5 and the wall runs from -10 to 10, so no line from the rift
    // reaches the far part of the disc round the wall's ends.
    TearScene scene;
    // A wall 3 high across the disc at x = 4 hides the ground beyond it from the rift.
    for (std::int32_t z = -10; z <= 10; ++z)
        for (std::int32_t y = 64; y <= 66; ++y) scene.Put(4, y, z, blocks::kStone);
    scene.Run(true);
    const auto& strips = scene.Lists().burningGround;
    ASSERT_EQ(strips.size(), 1u);
    const creatures::BurningGround& disc = strips[0];
    EXPECT_FLOAT_EQ(disc.halfWidth, 8.0f);
    // The entry's 5 seconds plus the 1 second of ramp-in make 6.
    EXPECT_FLOAT_EQ(disc.total, 6.0f);
    EXPECT_FLOAT_EQ(disc.rampIn, 1.0f);
    // The factor 2 is the entry's damage, so the disc deals 10 * 2 * 0.3 = 6.
    EXPECT_FLOAT_EQ(disc.damage, 10.0f * 2.0f * 0.3f);
    EXPECT_EQ(disc.sight, 1);
    bool nearSide = false;
    for (const creatures::GroundCell& cell : disc.cells) {
        // Cells in the wall's own column, x = 4, are allowed; those from x = 5 on are hidden.
        EXPECT_LT(cell.x, 5) << cell.x << ", " << cell.z;
        nearSide = nearSide || cell.x <= 2;
    }
    // Without this, a disc with no cells at all would pass the loop above.
    EXPECT_TRUE(nearSide);
    ASSERT_EQ(scene.Lists().shakes.size(), 1u);
    EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 1.8f);
}

// The cut may follow only a disc that was really added. If it simply took the last strip in the
// list, or one of this boss's with the same width, it would trim an older lava floor when the list
// is full.
TEST(BehemothHazards, ARefusedDiscLeavesTheBossesOlderStripsUncut)
{
    TearScene scene;
    scene.FillWithLavaFloors();
    scene.Run(true);
    const auto& strips = scene.Lists().burningGround;
    ASSERT_EQ(strips.size(), creatures::kMaxBurningGround);
    for (const creatures::BurningGround& strip : strips) {
        EXPECT_EQ(strip.sight, 0);
        EXPECT_EQ(strip.cells.size(), 30u);
    }
    EXPECT_FALSE(scene.Lists().basaltColumns.empty());  // the rubble rises all the same
}

TEST(BehemothHazards, RubbleColumnsRiseRoundTheRiftOneAfterAnotherAndThrowNobody)
{
    struct Case {
        std::uint32_t count;
        std::size_t columns;
    };
    // The entry's count is held between 3 and 9: 1 is raised to 3, 20 is lowered to 9, and 6
    // passes unchanged.
    const Case cases[] = {{6, 6}, {1, 3}, {20, 9}};
    for (const Case& c : cases) {
        TearScene scene;
        scene.kind->boss.attacks[0].count = c.count;
        scene.Run(true);
        const auto& columns = scene.Lists().basaltColumns;
        ASSERT_EQ(columns.size(), c.columns) << c.count;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const creatures::BasaltColumn& column = columns[i];
            // Each column warns 0.08 longer than the one before it, which staggers the rise. With
            // nine columns the first warns for 0.15 and the last for 0.15 + 8 * 0.08 = 0.79.
            EXPECT_FLOAT_EQ(column.warningTime, 0.15f + 0.08f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(column.riseTime, 5.0f);
            EXPECT_FLOAT_EQ(column.standingTime, 7.0f);
            EXPECT_FLOAT_EQ(column.launch, 1.2f);
            EXPECT_FLOAT_EQ(column.radius, 2.4f);
            EXPECT_FLOAT_EQ(column.damage, 0.0f);
            EXPECT_FLOAT_EQ(column.position.y, kFloor);
            // Columns stay within 0.7 of the disc's radius, 5.6 blocks from the rift measured
            // flat; the small extra allows for float rounding.
            EXPECT_LE(std::hypot(column.position.x - 0.5f, column.position.z - 0.5f), 0.7f * 8.0f + 1e-3f);
        }
    }
}

TEST(BehemothHazards, WithoutAnEntryNoAttackAddsAnything)
{
    for (const std::uint8_t attack : {kMagmaCharge, kVoidGrasp, kAntimatter, kTearArena}) {
        StarScene scene = BehemothScene();
        scene.PlaceBoss();
        scene.Aim({0.5f, kFloor, 8.5f});
        // Each step gets a first pass and a later one, with a move of 3 blocks between them. That
        // is more than the two blocks after which the charge lays a strip, so the missing entry is
        // what keeps the lists empty.
        for (std::uint8_t step = 0; step < 3; ++step) {
            scene.Attack(attack, step);
            scene.Run(true);
            scene.Boss().position.z += 3.0f;
            scene.Run(false);
        }
        EXPECT_TRUE(scene.Lists().burningGround.empty()) << int{attack};
        EXPECT_TRUE(scene.Lists().basaltColumns.empty()) << int{attack};
        EXPECT_TRUE(scene.Lists().tornadoZones.empty()) << int{attack};
        EXPECT_TRUE(scene.Lists().shakes.empty()) << int{attack};
    }
}

}  // namespace
