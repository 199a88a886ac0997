// Vulcanus's gameplay: the anvil found wherever the boss is (a dedicated server included), the
// hammer's crater and cracks, and the lava pool that keeps to the boss's floor without ever
// touching an older strip when the list refuses it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/effects/attack_effects_pass.h"
#include "bosses/effects/boss_effects_scene.h"
#include "bosses/choice/ground_attack_choice.h"
#include "bosses/effects/named_style_blocks.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::EffectsBossScene;

// As in the scenes below, an attack number names both an entry of the kind and the attack under
// way.
constexpr std::uint8_t kVulcanus = 13;
constexpr std::uint8_t kHammer = 91;
constexpr std::uint8_t kAnvil = 92;
// Also given to a boss as its only entry when a test needs the hammer to find none of its own.
constexpr std::uint8_t kLava = 95;
constexpr float kFloor = EffectsBossScene::kFloor;

// Calls Vulcanus's hazards directly for attack tests. The dedicated server tests go through
// UpdateAttackEffects instead, since they ask whether the whole pass still reaches the anvil
// search.
struct VulcanusScene : EffectsBossScene {
    VulcanusScene()
    {
        kind->dungeon = kVulcanus;
        // Fixes the arm's length, on which the expected anvil spots depend: 0.5 + 4 = 4.5 on one
        // side and 0.5 - 4 = -3.5 on the other.
        kind->voxelSize = 0.5f;  // no right hand: the arm reaches 8 voxels, 4 blocks
    }
    void Hazards(bool newStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::VulcanusHazards(Effects(context, newStep));
    }
    // Fills a solid box with both ends included. It starts at y 64, the first layer above the
    // floor blocks, so a top of 66 gives a wall three blocks high.
    void Wall(std::int32_t x0, std::int32_t x1, std::int32_t z0, std::int32_t z1, std::int32_t top)
    {
        for (std::int32_t x = x0; x <= x1; ++x)
            for (std::int32_t z = z0; z <= z1; ++z)
                for (std::int32_t y = 64; y <= top; ++y) Put(x, y, z, blocks::kStone);
    }
};

// Four spots are tried in a fixed order, ahead then behind and right before left. Each row blocks
// one more of them, so the result moves on to the next.
TEST(VulcanusAnvil, StandsAtTheFirstFreeSpotRoundItsRestEvenOnADedicatedServer)
{
    struct Row {
        const char* what;
        // Clutter beside a spot counts as well. The block at (5, 65, 6) begins 1.5 blocks beyond
        // the first spot's z of 4.5 and still rules it out.
        std::vector<Vector3> blocked;  // a block one above the floor at each spot
        // 1 means an anvil stands at anvilPoint; 2 means the search was made and found no room,
        // which is why the point is not compared in that row.
        std::uint8_t state;
        Vector3 anvil;
    };
    // The boss rests at (0.5, 64, 0.5) facing +z: its side is +x, the arm reaches 4 blocks.
    const Row rows[] = {
        {"open floor: ahead on its right", {}, 1, {4.5f, kFloor, 4.5f}},
        {"that spot cluttered: ahead on its left", {{5.0f, 65.0f, 6.0f}}, 1, {-3.5f, kFloor, 4.5f}},
        {"both ahead cluttered: behind on its right", {{5.0f, 65.0f, 6.0f}, {-2.0f, 66.0f, 3.0f}}, 1,
         {4.5f, kFloor, -3.5f}},
        {"all four cluttered: none, searched once",
         {{5.0f, 65.0f, 6.0f}, {-2.0f, 66.0f, 3.0f}, {6.0f, 64.0f, -2.0f}, {-3.0f, 64.0f, -4.0f}}, 2, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VulcanusScene scene;
        AddAttack(*scene.kind, kHammer);
        for (const Vector3& b : row.blocked)
            scene.Put(static_cast<std::int32_t>(b.x), static_cast<std::int32_t>(b.y), static_cast<std::int32_t>(b.z),
                      blocks::kStone);
        scene.PlaceBoss();
        // A dedicated server, its parked body far away: the pass shows nothing here.
        scene.creatures.noLocalPlayer = 1;
        scene.PlaceLocalPlayer({400.0f, kFloor, 400.0f});
        // Runs the full pass, because the case at hand is a server with no player near enough to
        // be shown anything, where the search must happen all the same.
        game::UpdateAttackEffects(scene.creatures, bosses_testing::kStep, scene.world, scene.species);
        const creatures::BossState& state = scene.Boss().boss;
        EXPECT_EQ(state.anvilState, row.state);
        if (row.state == 1) {
            EXPECT_NEAR(state.anvilPoint.x, row.anvil.x, 1e-4f);
            EXPECT_NEAR(state.anvilPoint.y, row.anvil.y, 1e-4f);
            EXPECT_NEAR(state.anvilPoint.z, row.anvil.z, 1e-4f);
        }
        // Clearing the clutter later changes nothing: the search is made once.
        for (const Vector3& b : row.blocked)
            scene.Put(static_cast<std::int32_t>(b.x), static_cast<std::int32_t>(b.y), static_cast<std::int32_t>(b.z),
                      blocks::kAir);
        game::UpdateAttackEffects(scene.creatures, bosses_testing::kStep, scene.world, scene.species);
        // The fourth row carries the weight here: with its spots open again, a repeated search
        // would turn 2 into 1.
        EXPECT_EQ(scene.Boss().boss.anvilState, row.state);
    }
}

// Joins the two halves: the effects pass writes the anvil's place into the boss's state, and the
// attack choice reads it from there as the point to walk to.
TEST(VulcanusAnvil, OnADedicatedServerTheBossThenWalksToTheAnvilItFound)
{
    VulcanusScene scene;
    AddAttack(*scene.kind, kAnvil);
    creatures::Creature& boss = scene.PlaceBoss();
    boss.body.onGround = 1;
    boss.chaseTimer = 10.0f;
    scene.creatures.noLocalPlayer = 1;
    // Has to run before the choice, since the anvil's state and point are filled in here.
    game::UpdateAttackEffects(scene.creatures, bosses_testing::kStep, scene.world, scene.species);
    ASSERT_EQ(boss.boss.anvilState, 1);
    game::BossStep step = scene.StepOf(boss);
    // The target is at x 0.5 while the first free spot on open floor is at x 4.5. Both have z 4.5,
    // so it is the x comparison that tells the anvil from the target.
    ASSERT_TRUE(game::ChooseGroundBossAttack(step, {0.5f, kFloor, 4.5f}, false));
    EXPECT_EQ(boss.attackId, kAnvil);
    EXPECT_FLOAT_EQ(boss.leapTarget.x, boss.boss.anvilPoint.x);
    EXPECT_FLOAT_EQ(boss.leapTarget.z, boss.boss.anvilPoint.z);
}

// The rows run in order on one scene, each starting from what the last one left, so they also show
// that the anvil keeps its place between steps.
TEST(VulcanusAnvil, TheAnvilAttackMovesItToItsStrikePointInItsFirstTwoSteps)
{
    VulcanusScene scene;
    AddAttack(*scene.kind, kAnvil);
    scene.PlaceBoss();
    // Marks the search as done, so an anvil that appears below can only come from the attack.
    scene.Boss().boss.anvilState = 2;  // searched before, no spot found
    struct Row {
        std::uint8_t step;
        bool aimed;
        std::uint8_t state;
        float anvilX;
    };
    // Each step aims one block farther: 3.5, 4.5, then 5.5. The anvil follows the first two and
    // stays at 4.5 in step 2. Without a strike point the first row leaves state 2 untouched.
    const Row rows[] = {{0, false, 2, 0.0f}, {0, true, 1, 3.5f}, {1, true, 1, 4.5f}, {2, true, 1, 4.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.step));
        scene.Attack(kAnvil, row.step);
        if (row.aimed) scene.Aim({3.5f + static_cast<float>(row.step), kFloor, 2.5f});
        scene.Hazards(true);
        EXPECT_EQ(scene.Boss().boss.anvilState, row.state);
        EXPECT_NEAR(scene.Boss().boss.anvilPoint.x, row.anvilX, 1e-4f);
    }
}

// Copies the far ends in list order, so that two runs can be compared index by index after their
// scenes are gone.
std::vector<Vector3> StripEnds(const creatures::BossEffectLists& lists)
{
    std::vector<Vector3> ends;
    for (const creatures::BurningGround& strip : lists.burningGround) ends.push_back(strip.end);
    return ends;
}

// Crater and cracks share one list and are told apart by the lava flag: 0 for the crater that
// hurts, nonzero for a crack that only glows.
TEST(VulcanusHammer, TheBlowBurnsACraterAndCracksTheGroundAsFarAsItIsOpen)
{
    struct Row {
        const char* what;
        bool entry;
        float burn;
        bool wallAhead;  // a wall half a block ahead of the blow
        std::size_t craters;
        std::size_t cracks;
    };
    const Row rows[] = {
        {"open floor", true, 4.0f, false, 1, 6},
        {"no burn seconds: no crater", true, 0.0f, false, 0, 6},
        {"a wall ahead: the crack running into it is too short", true, 4.0f, true, 1, 5},
        {"no entry: nothing", false, 4.0f, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VulcanusScene scene;
        if (row.entry) {
            game::BossAttack& entry = AddAttack(*scene.kind, kHammer);
            entry.radius = 6.0f;
            entry.burn = row.burn;
            entry.damage = 2.0f;
        } else {
            AddAttack(*scene.kind, kLava);
        }
        // The near face is at z 5, half a block past the blow at 4.5. The crack heading that way
        // is cut below the 1.5 blocks a crack needs and is left out, so five of six remain.
        if (row.wallAhead) scene.Wall(-8, 8, 5, 6, 66);
        scene.PlaceBoss();
        // Step 0 takes the strike point as the hammer point, and step 2 is the blow that burns
        // there. Both calls are needed to follow the point from wind-up to impact.
        scene.Attack(kHammer, 0);
        scene.Aim({0.5f, kFloor, 4.5f});
        scene.Hazards(true);
        scene.Attack(kHammer, 2);
        scene.Hazards(true);
        std::size_t craters = 0;
        std::size_t cracks = 0;
        for (const creatures::BurningGround& strip : scene.Lists().burningGround) {
            if (strip.lava == 0) {
                ++craters;
                // 0.4 of the entry's radius of 6.
                EXPECT_NEAR(strip.halfWidth, 2.4f, 1e-4f);
                // The boss's 10 times the entry's 2 times 0.15 makes 3.
                EXPECT_NEAR(strip.damage, 10.0f * 2.0f * 0.15f, 1e-4f) << "the boss's damage times the entry's";
                EXPECT_NEAR(strip.start.z, 4.5f, 1e-4f) << "at the hammer point";
            } else {
                ++cracks;
                EXPECT_EQ(strip.damage, 0.0f) << "cracks only glow";
                EXPECT_GE(std::hypot(strip.end.x - 0.5f, strip.end.z - 4.5f), 1.5f);
                if (row.wallAhead) {
                    EXPECT_LT(strip.end.z, 5.0f);
                }
            }
            EXPECT_EQ(strip.sourceId, 7);
        }
        EXPECT_EQ(craters, row.craters);
        EXPECT_EQ(cracks, row.cracks);
        EXPECT_NEAR(scene.Boss().boss.styleMarks.forge.hammerPoint.z, 4.5f, 1e-4f) << "kept without an entry too";
    }
}

// The pattern depends on the boss's id and on nothing that changes between runs, so a repeat with
// id 7 must match exactly while id 8 must differ.
TEST(VulcanusHammer, EachBossCracksTheGroundItsOwnWayAndAlwaysTheSame)
{
    const auto cracks = [](std::int32_t id) {
        VulcanusScene scene;
        // A long reach spreads the ends apart, so a different direction shows as a clear distance.
        AddAttack(*scene.kind, kHammer).radius = 20.0f;
        scene.PlaceBoss().id = id;
        scene.Attack(kHammer, 2);
        scene.Aim({0.5f, kFloor, 4.5f});
        scene.Hazards(true);
        return StripEnds(scene.Lists());
    };
    const std::vector<Vector3> first = cracks(7);
    const std::vector<Vector3> again = cracks(7);
    const std::vector<Vector3> other = cracks(8);
    // Equal sizes are required first, as the loop uses one index for the three lists.
    ASSERT_EQ(first.size(), again.size());
    ASSERT_EQ(first.size(), other.size());
    float moved = 0.0f;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(first[i].x, again[i].x);
        EXPECT_FLOAT_EQ(first[i].z, again[i].z);
        // Keeps the largest shift between matching ends: one crack that clearly moved is enough,
        // and others may happen to lie close together.
        moved = std::max(moved, std::hypot(first[i].x - other[i].x, first[i].z - other[i].z));
    }
    EXPECT_GT(moved, 1.0f);
}

// With no strike point the hammer point comes from the boss's own reach: 0.5 + 1.68 = 2.18 on open
// floor. The wall's near face is at z 2, so the point has to stop at or before it while staying
// ahead of the feet.
TEST(VulcanusHammer, WithoutAStrikePointTheHammerFallsWhereTheArmReachesShortOfWalls)
{
    struct Row {
        const char* what;
        bool wall;  // two blocks ahead; the arm reaches 1.68 beyond the feet
        float least;
        float most;
    };
    const Row rows[] = {{"open floor", false, 2.17f, 2.19f}, {"a wall in the way", true, 0.6f, 2.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VulcanusScene scene;
        AddAttack(*scene.kind, kHammer);
        if (row.wall) scene.Wall(-2, 2, 2, 2, 66);
        scene.PlaceBoss();
        scene.Attack(kHammer, 1);
        scene.Hazards(true);
        const float z = scene.Boss().boss.styleMarks.forge.hammerPoint.z;
        EXPECT_GE(z, row.least);
        EXPECT_LE(z, row.most);
        scene.Attack(kHammer, 3);
        // A strike point that turns up after the blow, far off at z 9.5, must not drag the mark
        // along.
        scene.Aim({0.5f, kFloor, 9.5f});
        scene.Hazards(true);
        EXPECT_FLOAT_EQ(scene.Boss().boss.styleMarks.forge.hammerPoint.z, z) << "after the blow it stays where it fell";
    }
}

// Compares the column only and ignores the height, which is enough on this flat floor.
bool HasCell(const creatures::GroundCells& cells, std::int32_t x, std::int32_t z)
{
    for (const creatures::GroundCell& cell : cells)
        if (cell.x == x && cell.z == z) return true;
    return false;
}

// When the list refuses the new pool, its last strip is still an older one. Marking that strip or
// trimming its cells as if it had just been added is the mistake the second row would catch.
TEST(VulcanusLava, ThePoolKeepsToTheFloorTheBossSeesAndARefusedPoolTouchesNoOlderStrip)
{
    struct Row {
        const char* what;
        bool listFull;  // of long lava floors, this boss's older pool of the same reach last
    };
    const Row rows[] = {{"the pool is added", false}, {"the pool is refused", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VulcanusScene scene;
        game::BossAttack& entry = AddAttack(*scene.kind, kLava);
        entry.radius = 8.0f;
        entry.seconds = 200.0f;
        entry.damage = 0.5f;
        scene.Wall(-3, 3, 4, 4, 67);  // a wall 3.5 blocks ahead hides the floor behind it
        scene.PlaceBoss();
        // Matches the new pool in reach, kind and owner, so neither of these is enough to tell it
        // from the pool being added.
        creatures::BurningGround older;
        older.halfWidth = 8.0f;
        older.remaining = older.total = 150.0f;
        older.lava = 1;
        older.sourceId = 7;
        // One cell lies behind the wall and one on open floor. Trimming this strip by what the
        // boss sees would drop the first and leave fewer than two.
        older.cells = {{0, 63, 6}, {0, 63, -6}};
        if (row.listFull) scene.Lists().burningGround.assign(creatures::kMaxBurningGround, older);
        scene.Attack(kLava, 1);
        scene.Hazards(true);
        const std::vector<creatures::BurningGround>& strips = scene.Lists().burningGround;
        ASSERT_FALSE(strips.empty());
        const creatures::BurningGround& last = strips.back();
        if (row.listFull) {
            EXPECT_EQ(strips.size(), creatures::kMaxBurningGround);
            EXPECT_EQ(last.sight, 0) << "the older pool keeps its flag";
            EXPECT_EQ(last.cells.size(), 2u) << "and its cells";
        } else {
            ASSERT_EQ(strips.size(), 1u);
            EXPECT_EQ(last.sight, 1);
            EXPECT_NEAR(last.damage, 5.0f, 1e-4f);
            // Both cells have their middle 6 blocks from the boss in z, well within the radius of
            // 8, so only the wall can account for the difference.
            EXPECT_TRUE(HasCell(last.cells, 0, -6)) << "open floor behind the boss";
            EXPECT_FALSE(HasCell(last.cells, 0, 6)) << "the floor behind the wall";
        }
    }
}

// The cracks take their timing from the length of the wind-up, 1.5 seconds here: they grow for
// just that long and last 0.4 more, 1.9 in total.
TEST(VulcanusLava, TheWarningCracksGrowOverTheWindUpAndOutlastItBriefly)
{
    VulcanusScene scene;
    AddAttack(*scene.kind, kLava).radius = 10.0f;
    scene.PlaceBoss();
    scene.Attack(kLava, 0, 0.0f, 1.5f);
    scene.Hazards(true);
    // Refers to the live list, so the count after the second call would show any strip added by
    // it.
    const std::vector<creatures::BurningGround>& strips = scene.Lists().burningGround;
    EXPECT_EQ(strips.size(), 10u);
    for (const creatures::BurningGround& strip : strips) {
        EXPECT_EQ(strip.lava, 1);
        EXPECT_EQ(strip.damage, 0.0f);
        EXPECT_NEAR(strip.total, 1.9f, 1e-4f);
        EXPECT_NEAR(strip.rampIn, 1.5f, 1e-4f);
    }
    scene.Hazards(false);
    EXPECT_EQ(strips.size(), 10u) << "once per step";
}

}  // namespace
