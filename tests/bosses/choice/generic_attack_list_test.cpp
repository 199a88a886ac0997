// The generic list of a boss without a kind: the once-per-fight opening, the howl once per
// phase while no minion stands, the stalk that alternates with breath and pounce, the moves at
// range, the close blow that waits for the double swipe, the ravage of trees and built blocks,
// the slam's odds, and the obstruction clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/choice/choice_scene.h"
#include "bosses/choice/generic_attack_list.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "world/block_ids.h"
#include "world/edit_lists.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::kBossFeet;

// Ends the running attack and lets every cool-down run out, as if much time had passed.
void EndAndRest(ChoiceScene& s)
{
    // Both steps are needed: ending the attack frees the boss to choose again, and zeroing the
    // cool-downs rules them out as the reason for a later refusal. What then still holds a move
    // back is longer-lived state such as attackOnce or musterMask.
    game::EndBossAttack(s.scene.StepOf(s.Boss()));
    s.Boss().boss.attackCooldowns.fill(0.0f);
}

struct OpeningCase {
    const char* name;
    std::vector<std::uint8_t> moves;
    std::uint8_t first;
};
void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }

class GenericOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(GenericOpening, RoarOrFrostHowlOpensOncePerFight)
{
    const OpeningCase& c = GetParam();
    // The scene starts without moves because the case keeps its moves in a vector, which cannot
    // become an initializer list. The loop adds them in the case's order, so the first one gets
    // entry 0.
    ChoiceScene s(std::initializer_list<std::uint8_t>{});
    for (const std::uint8_t move : c.moves) bosses_testing::BossScene::AddAttack(s.Species(), move);
    ASSERT_TRUE(s.Choose(ChoiceScene::Ahead(40.0f)));
    EXPECT_EQ(s.Boss().attackId, c.first);
    EXPECT_EQ(s.Boss().boss.attackOnce, 1);
    // The attack has ended and no cool-down is left, so the refusals here rest on attackOnce still
    // being 1. Three rounds show that the latch does not wear off after one refusal.
    for (int fight = 0; fight < 3; ++fight) {
        EndAndRest(s);
        EXPECT_FALSE(s.Choose(ChoiceScene::Ahead(40.0f)));
        EXPECT_EQ(s.Boss().attackId, 0);
    }
}

// The last case stores move 12 ahead of move 5 and still expects 5, so the order of preference
// comes from the generic list and not from the order of the species' entries.
INSTANTIATE_TEST_SUITE_P(Cases, GenericOpening,
                         ::testing::Values(OpeningCase{"Roar", {5}, 5}, OpeningCase{"FrostHowl", {12}, 12},
                                           OpeningCase{"RoarBeforeFrostHowl", {12, 5}, 5}),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST(GenericList, TheHowlCallsThePackOncePerPhaseWhileNoMinionStands)
{
    ChoiceScene s({9});
    // Set to 1 so that the check for 0 below proves the howl itself clears the flag, which lets a
    // stalk come next.
    s.Boss().boss.stalkDone = 1;
    ASSERT_TRUE(s.Choose(ChoiceScene::Ahead(10.0f)));
    EXPECT_EQ(s.Boss().attackId, 9);
    EXPECT_EQ(s.Boss().boss.stalkDone, 0);

    EndAndRest(s);
    s.Boss().boss.musterMask = 1;  // the pack was called in phase 0
    EXPECT_FALSE(s.Choose(ChoiceScene::Ahead(10.0f)));
    // The mask holds one bit per phase. With musterMask at 1 the bit of phase 0 is taken, and half
    // health puts the boss in phase 1, whose bit is still clear, so the howl may start again.
    s.Boss().stats.health = 0.5f * s.Boss().stats.maxHealth;  // phase 1: a new call
    EXPECT_TRUE(s.Choose(ChoiceScene::Ahead(10.0f)));
    EXPECT_EQ(s.Boss().attackId, 9);

    EndAndRest(s);
    // With the mask empty the phase no longer stands in the way, so the refusal below can be put
    // down to the living minion.
    s.Boss().boss.musterMask = 0;
    // A copy of the boss is enough for a minion: it keeps the boss's half health, so it counts as
    // standing. It needs an id of its own, and summonTag must carry the boss's id to tie it to
    // this pack.
    creatures::Creature wolf = s.Boss();
    wolf.id = s.Boss().id + 100;
    wolf.summonTag = s.Boss().id;
    s.scene.creatures.creatures.push_back(wolf);
    EXPECT_FALSE(s.Choose(ChoiceScene::Ahead(10.0f))) << "one of its pack still stands";
}

struct StalkCase {
    const char* name;
    std::vector<std::uint8_t> moves;  // pounce: from 8 to 25 blocks
    std::uint8_t stalkDone;
    float distance;
    std::uint8_t attack;
};
void PrintTo(const StalkCase& c, std::ostream* out) { *out << c.name; }

class GenericStalk : public ::testing::TestWithParam<StalkCase> {};

TEST_P(GenericStalk, TwoStalksFollowEachOtherOnlyCloseWithNothingElseReady)
{
    const StalkCase& c = GetParam();
    ChoiceScene s(std::initializer_list<std::uint8_t>{});
    for (const std::uint8_t move : c.moves) {
        game::BossAttack& entry = bosses_testing::BossScene::AddAttack(s.Species(), move);
        // The band goes on each entry, the stalk's included. The stalk does not use the lower end,
        // as it starts at 2 blocks, and it stretches the upper one by 8: 25 + 8 = 33, so 33.5 is
        // too far.
        entry.min = 8.0f;
        entry.max = 25.0f;
    }
    s.Boss().boss.stalkDone = c.stalkDone;
    // The result is not checked because some cases expect no move; attackId tells both outcomes
    // apart, with 0 for none.
    s.Choose(ChoiceScene::Ahead(c.distance));
    EXPECT_EQ(s.Boss().attackId, c.attack);
    // A pounce hands the turn back to the stalk by clearing the flag.
    if (c.attack == 7) EXPECT_EQ(s.Boss().boss.stalkDone, 0);
}

// In the third case the pounce cannot start at 2 blocks, being below its minimum of 8, yet its
// being ready is enough to hold back a second stalk. Without the pounce entry, the same distance
// and flag give the stalk.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericStalk,
    ::testing::Values(StalkCase{"FirstStalk", {11, 7}, 0, 10.0f, 11},
                      StalkCase{"PounceAfterAStalk", {11, 7}, 1, 10.0f, 7},
                      StalkCase{"NoSecondStalkWhileAPounceIsReady", {11, 7}, 1, 2.0f, 0},
                      StalkCase{"SecondStalkCloseWithNothingElse", {11}, 1, 2.0f, 11},
                      StalkCase{"NoSecondStalkFarAway", {11}, 1, 10.0f, 0},
                      StalkCase{"StalkOnlyWithinItsRangeAndEight", {11}, 0, 33.5f, 0}),
    [](const ::testing::TestParamInfo<StalkCase>& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    std::uint8_t move;  // entry from 8 to 25 blocks
    float distance;
    float rise;
    bool wall;  // a stone wall between the boss and the target
    bool starts;
};
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class GenericRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(GenericRange, MovesAtRangeNeedTheirBandTheirHeightAndASightLine)
{
    const RangeCase& c = GetParam();
    ChoiceScene s({c.move});
    s.Entry(0).min = 8.0f;
    s.Entry(0).max = 25.0f;
    // The stalk counts as done so that a move which takes turns with it, such as the pounce, is
    // free to start. A refusal then comes from the band, the height or the wall.
    s.Boss().boss.stalkDone = 1;
    if (c.wall) {
        // The wall is seven blocks wide and seven high at z = 4, well short of the target at 12
        // blocks, so a sight line cannot pass beside or over it.
        for (std::int32_t x = -3; x <= 3; ++x)
            for (std::int32_t y = 64; y <= 70; ++y) s.scene.Put(x, y, 4, blocks::kStone);
    }
    EXPECT_EQ(s.Choose(ChoiceScene::Ahead(c.distance, c.rise)), c.starts);
    EXPECT_EQ(s.Boss().attackId, c.starts ? c.move : 0);
}

// The cases bracket the limits: 7.5 and 25.5 lie half a block outside the band from 8 to 25. The
// height allowed differs by move: the pounce takes a rise of 2 but not 2.5, the charge refuses 4,
// and the magnet still starts at 5.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericRange,
    ::testing::Values(RangeCase{"ChargeInBand", 3, 12.0f, 0.0f, false, true},
                      RangeCase{"ChargeTooClose", 3, 7.5f, 0.0f, false, false},
                      RangeCase{"ChargeTooFar", 3, 25.5f, 0.0f, false, false},
                      RangeCase{"ChargeTooHigh", 3, 12.0f, 4.0f, false, false},
                      RangeCase{"ChargeBehindAWall", 3, 12.0f, 0.0f, true, false},
                      RangeCase{"PounceInBand", 7, 12.0f, 2.0f, false, true},
                      RangeCase{"PounceTooHigh", 7, 12.0f, 2.5f, false, false},
                      RangeCase{"MagnetHigherUp", 165, 12.0f, 5.5f, false, true},
                      RangeCase{"MagnetBehindAWall", 165, 12.0f, 0.0f, true, false}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(GenericList, TheBreathReachesFromItsAttackPointOutToMostOfItsRadius)
{
    ChoiceScene s({8});
    s.Entry(0).radius = 10.0f;
    s.Boss().boss.stalkDone = 1;
    // The breath is measured from the attack point, not from the boss's centre, so the test
    // distances are built on this offset. With a radius of 10, 8.4 blocks past the point is in
    // range and 8.6 is not. The farther target goes first because a refused choice leaves the boss
    // free for the second.
    const float origin = game::AttackPointDistance(s.scene.StepOf(s.Boss()));
    EXPECT_FALSE(s.Choose(ChoiceScene::Ahead(origin + 8.6f)));
    EXPECT_TRUE(s.Choose(ChoiceScene::Ahead(origin + 8.4f)));
    EXPECT_EQ(s.Boss().attackId, 8);
}

TEST(GenericList, ACoolingDoubleSwipeLeavesNoBlowEvenWithASwipeReady)
{
    ChoiceScene both({1, 2});
    // The entry's cooldown is the full length, while attackCooldowns[1] is the time left on the
    // same entry. Here the double swipe has 2 s to go and the swipe at entry 0 is ready, yet the
    // boss waits.
    both.Entry(1).cooldown = 4.0f;
    both.Boss().boss.attackCooldowns[1] = 2.0f;
    EXPECT_FALSE(both.Choose(ChoiceScene::Ahead(1.0f)));
    EXPECT_EQ(both.Boss().attackId, 0);
    both.Boss().boss.attackCooldowns[1] = 0.0f;
    ASSERT_TRUE(both.Choose(ChoiceScene::Ahead(1.0f)));
    EXPECT_EQ(both.Boss().attackId, 2);
    EXPECT_EQ(both.Boss().attackVariant, 1);
    // The swing runs as long as the whole attack, so the two times must be set together.
    EXPECT_FLOAT_EQ(both.Boss().swingTime, both.Boss().attackDuration);

    ChoiceScene swipe({1});
    ASSERT_TRUE(swipe.Choose(ChoiceScene::Ahead(1.0f)));
    EXPECT_EQ(swipe.Boss().attackId, 1);
    EXPECT_FALSE(ChoiceScene({1}).Choose(ChoiceScene::Ahead(2.0f))) << "beyond its reach of 1.7 blocks";
}

TEST(GenericList, ARavagingBossStuckBeforeATreeSwipesAtItsTrunk)
{
    for (const bool ravage : {true, false}) {
        for (const float stuck : {0.5f, 0.35f}) {
            ChoiceScene s({1});
            s.Species().boss.ravage = ravage;
            // A trunk of five blocks in column (0, 2). The blow aims at the middle of that column,
            // which gives 0.5 and 2.5 below.
            for (std::int32_t y = 64; y < 69; ++y) s.scene.Put(0, y, 2, blocks::kWood);
            s.Boss().stuckTime = stuck;
            // The stuck times 0.5 and 0.35 lie on either side of the 0.4 s limit. The target at 12
            // blocks is out of the swipe's reach, so a swipe that starts here must be meant for
            // the trunk.
            const bool fells = ravage && stuck > 0.4f;
            EXPECT_EQ(s.Choose(ChoiceScene::Ahead(12.0f)), fells) << ravage << " " << stuck;
            EXPECT_EQ(s.Boss().boss.treeTarget, fells ? 1 : 0);
            if (fells) {
                EXPECT_EQ(s.Boss().attackId, 1);
                EXPECT_FLOAT_EQ(s.Boss().boss.blockTarget.x, 0.5f);
                EXPECT_FLOAT_EQ(s.Boss().boss.blockTarget.z, 2.5f);
                EXPECT_FLOAT_EQ(s.Boss().swingTime, s.Boss().attackDuration);
            }
        }
    }
}

TEST(GenericList, ARavagingBossHeldUpTearsDownWhatWasBuiltNearIt)
{
    ChoiceScene s({1});
    s.Species().boss.ravage = true;
    s.scene.Put(1, 64, 1, blocks::kPlanks);
    // Placing the plank does not make it count as built; the edit list is what tells a built block
    // from natural ground, so both calls are needed.
    RecordBlockEdit(s.scene.world.blocks.editLists, 1, 64, 1, blocks::kPlanks);
    s.Boss().boss.obstructedTime = 0.9f;
    EXPECT_FALSE(s.Choose(ChoiceScene::Ahead(12.0f))) << "not held up long enough";
    // The clock also moves inside Choose and can lose half a step there, so the value sits a
    // little above one second instead of right on it.
    s.Boss().boss.obstructedTime = 1.05f;
    ASSERT_TRUE(s.Choose(ChoiceScene::Ahead(12.0f)));
    EXPECT_EQ(s.Boss().attackId, 1);
    EXPECT_EQ(s.Boss().boss.builtTarget, 1);
    // Starting the blow empties the clock, so the boss has to be held up anew before it tears down
    // another block.
    EXPECT_EQ(s.Boss().boss.obstructedTime, 0.0f);
    EXPECT_FLOAT_EQ(s.Boss().boss.blockTarget.x, 1.5f);
    EXPECT_FLOAT_EQ(s.Boss().boss.blockTarget.y, 64.5f);
    EXPECT_FLOAT_EQ(s.Boss().boss.blockTarget.z, 1.5f);
}

TEST(GenericList, TheObstructionClockGrowsCloseAndHiddenAndFadesInTheOpen)
{
    // Without moves nothing can start, which leaves the clock as the one thing to observe.
    ChoiceScene s({});
    // The target two blocks ahead behind a wall one block ahead.
    for (std::int32_t x = -2; x <= 2; ++x)
        for (std::int32_t y = 64; y <= 68; ++y) s.scene.Put(x, y, 1, blocks::kStone);
    s.Choose(ChoiceScene::Ahead(2.5f));
    EXPECT_FLOAT_EQ(s.Boss().boss.obstructedTime, bosses_testing::kStep);

    ChoiceScene open({});
    open.Boss().boss.obstructedTime = 1.0f;
    open.Choose(ChoiceScene::Ahead(2.5f));
    // The clock fades at half the rate at which it grows, so one step in the open takes away only
    // half of what a hidden step adds.
    EXPECT_FLOAT_EQ(open.Boss().boss.obstructedTime, 1.0f - 0.5f * bosses_testing::kStep);
    // A target far overhead within reach holds the boss up as well.
    open.Choose(ChoiceScene::Ahead(1.0f, 4.0f));
    // The same scene goes on, so the sum keeps the earlier fade: minus half a step, then plus a
    // whole one.
    EXPECT_FLOAT_EQ(open.Boss().boss.obstructedTime, 1.0f - 0.5f * bosses_testing::kStep + bosses_testing::kStep);
}

struct BeatCase {
    const char* name;
    bool inForge;
    double clock;
    float windup;
    // The result has three values: -1 outside a forge, where no hammers apply, 1 when the slam
    // would land on a hammer, and 0 when it would miss.
    std::int32_t beat;
};
void PrintTo(const BeatCase& c, std::ostream* out) { *out << c.name; }

class SlamBeats : public ::testing::TestWithParam<BeatCase> {};

TEST_P(SlamBeats, TheSlamLandsOnTheForgeHammers)
{
    const BeatCase& c = GetParam();
    // For "OnTheBeat" the slam lands at 0.078 + 0 + 0.22 = 0.298, which is 0.01 s after the hammer
    // at 0.288, so the result is 1. "JustBeforeTheBeat" lands at 0.278, just as close but early,
    // and gives 0: the window opens at the hammer and not before it.
    EXPECT_EQ(game::SlamBeat(c.inForge, c.clock, c.windup, bosses_testing::kStep), c.beat);
}

// Hammers fall at t = 0.6 k + 0.288; the slam lands windup + 0.22 s after it starts.
INSTANTIATE_TEST_SUITE_P(Cases, SlamBeats,
                         ::testing::Values(BeatCase{"NoForge", false, 0.078, 0.0f, -1},
                                           BeatCase{"OnTheBeat", true, 0.078, 0.0f, 1},
                                           BeatCase{"JustAfterTheBeat", true, 0.068 + 0.03, 0.0f, 1},
                                           BeatCase{"OffTheBeat", true, 0.068 + 0.2, 0.0f, 0},
                                           BeatCase{"WindupShiftsIt", true, 0.078 - 0.45, 0.45f, 1},
                                           BeatCase{"NextHammer", true, 0.078 + 0.6, 0.0f, 1},
                                           BeatCase{"JustBeforeTheBeat", true, 0.068 - 0.01, 0.0f, 0}),
                         [](const ::testing::TestParamInfo<BeatCase>& info) { return std::string(info.param.name); });

// A seed whose next draw of the creature world lies between the two odds.
std::uint32_t SeedDrawingBetween(creatures::CreatureWorld& creatures, float low, float high)
{
    // The search has no upper end, so the range must be wide enough for some seed to hit it; with
    // low not below high it would never return.
    for (std::uint32_t seed = 1;; ++seed) {
        creatures.seed = seed;
        const float r = creatures.RandomUnit();
        // The seed returned is the one set before the draw. The caller has to store it again,
        // since the world's generator has already been used here.
        if (r > low && r < high) return seed;
    }
}

TEST(GenericList, OutsideAForgeTheSlamIsLikelyOnlyWithinReachWithABlowAtHand)
{
    struct Case {
        std::vector<std::uint8_t> moves;
        float distance;
        bool slams;
    };
    // A draw of 0.3: below the 0.45 of a boss within reach with a blow, above 0.6 × dt.
    for (const Case& c : {Case{{4, 1}, 1.0f, true}, Case{{4}, 1.0f, false}, Case{{4, 1}, 3.0f, false}}) {
        ChoiceScene s(std::initializer_list<std::uint8_t>{});
        // The radius of 5 keeps the target within the slam's own range in each case, even at 3
        // blocks, so what differs is the reach of the blow and whether there is one.
        for (const std::uint8_t move : c.moves) bosses_testing::BossScene::AddAttack(s.Species(), move).radius = 5.0f;
        // This works while the slam's roll is the first draw Choose makes from the creature world;
        // another draw before it would take the chosen number.
        s.scene.creatures.seed = SeedDrawingBetween(s.scene.creatures, 0.25f, 0.35f);
        s.Choose(ChoiceScene::Ahead(c.distance));
        EXPECT_EQ(s.Boss().attackId == 4, c.slams) << c.distance << " " << c.moves.size();
        if (c.slams) {
            // The strike is marked just ahead of the boss.
            EXPECT_EQ(s.Boss().attackAnimating, 1);
            EXPECT_NEAR(s.Boss().leapTarget.z, kBossFeet.z + 0.9f * s.Species().width, 1e-4f);
        }
    }
}

}  // namespace
