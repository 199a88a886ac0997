// The generic boss attacks as the player sees them: the records their looks leave (frozen
// ground, the burrower's vortex, ice blocks, blasts) and only within the presentation range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/effects/attack_look_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::kStep;

// Puts a boss into a given step of an attack, runs the looks for a pass and counts the records and
// particles they leave. The path is the same in most tests: give the kind its attack entry, place
// the boss, set attack, step, elapsed time and duration, then call Pass. Each table row gets a
// scene of its own, because a look may act once per step and because what it leaves would mix with
// the next row's. The constants are the attack numbers that the looks choose by.
constexpr std::uint8_t kBreath = 8;
constexpr std::uint8_t kHowl = 9;
constexpr std::uint8_t kFrostHowl = 12;
constexpr std::uint8_t kBurrow = 21;
constexpr std::uint8_t kEmerge = 26;
constexpr std::uint8_t kSmash = 29;
constexpr std::uint8_t kSpikes = 33;
constexpr std::uint8_t kPounce = 7;

// The smash's icy blast is the only shake of 1.6 in its steps.
bool BlastedThisPass(const AttackLookScene& scene)
{
    for (const creatures::ShakeSource& shake : scene.creatures.bossEffects.shakes) {
        // The exact comparison works because 1.6f is stored as it is and never computed. Counting
        // blasts with this also needs the shakes of earlier passes to be gone, or one blast would
        // be counted again in the following pass.
        if (shake.strength == 1.6f) return true;
    }
    return false;
}

TEST(GenericAttackLooks, TheSmashBlastsOnceInThePassItsStrikeReachesATenthOfASecond)
{
    struct Case {
        const char* what;
        float startElapsed;  // of step 1 when the step is first seen
        int blasts;
    };
    // The blast belongs to the moment the elapsed time crosses 0.1. A step first seen at 0.15 is
    // already past it, so nothing is made up for afterwards.
    for (const Case& c : {Case{"a step seen from its start", 0.0f, 1}, Case{"a step first seen late", 0.15f, 0}}) {
        AttackLookScene scene;
        AddAttack(*scene.kind, kSmash);
        scene.PlaceBoss();
        scene.Attack(kSmash, 1, c.startElapsed, 1.0f);
        int blasts = 0;
        float blastAt = -1.0f;
        // This pass shows the step to the looks at its starting time, before the loop lets time
        // run, so the crossing of 0.1 happens while they are watching.
        scene.Pass();
        for (int pass = 0; pass < 40; ++pass) {
            scene.RunAttack(1);
            // The loop goes on after the first blast, so a second one in the same step would be
            // counted too.
            if (!BlastedThisPass(scene)) continue;
            ++blasts;
            blastAt = scene.Boss().attackElapsed;
        }
        EXPECT_EQ(blasts, c.blasts) << c.what;
        if (c.blasts == 0) continue;
        // Together these two lines pin the blast to a single pass: its elapsed time has reached
        // 0.1, and one step earlier it had not.
        EXPECT_GE(blastAt, 0.1f) << c.what;
        EXPECT_LT(blastAt - kStep, 0.1f) << c.what;
        EXPECT_FALSE(scene.Lists().frostPatches.empty()) << "the blast scorches rays of ground marks";
    }
}

TEST(GenericAttackLooks, SpikesRiseOutwardOneLaneEachAndTheLastOfSixteenBlocksAfterOneAndAEighthSeconds)
{
    struct Case {
        float elapsed;
        std::size_t spikes;  // per lane
    };
    // Spikes at 2.5, 4, ... 16 rise at 12 blocks a second: the tenth at (16 - 2.5) / 12 = 1.125 s.
    for (const Case& c : {Case{0.0f, 1}, Case{0.124f, 1}, Case{0.126f, 2}, Case{1.12f, 9}, Case{1.126f, 10},
                          Case{3.0f, 10}}) {
        AttackLookScene scene;
        game::BossAttack& spikes = AddAttack(*scene.kind, kSpikes);
        // The lane ends at 16, so with 1.5 blocks between spikes there are (16 - 2.5) / 1.5 + 1 =
        // 10, and waiting until 3 s adds none. The second spike is due after 1.5 / 12 = 0.125 s,
        // which lies between the cases 0.124 and 0.126.
        spikes.radius = 16.0f;
        spikes.count = 1;
        scene.PlaceBoss();
        scene.Attack(kSpikes, 1, c.elapsed, 5.0f);
        // One pass is enough even at 1.12 s: unlike the smash's blast, the spikes already due when
        // the step is first seen all rise at once.
        scene.Pass();
        // Each spike is a stack of three shrinking ice blocks.
        EXPECT_EQ(scene.Lists().debris.size(), 3 * c.spikes) << "at " << c.elapsed << " s";
    }
}

TEST(GenericAttackLooks, SpikesFreezeOneNarrowLanePerLaneAndNeverMoreThanFive)
{
    struct Case {
        std::uint32_t count;
        std::size_t lanes;
    };
    // Up to five, the entry's count is the number of lanes; a count of 9 is cut to 5.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{9, 5}}) {
        AttackLookScene scene;
        game::BossAttack& spikes = AddAttack(*scene.kind, kSpikes);
        spikes.count = c.count;
        spikes.radius = 16.0f;
        scene.PlaceBoss();
        // The lanes are frozen in step 0, ahead of the spikes, which rise in step 1. The 0.8 given
        // here is the length of this step and comes back in the lanes' lifetime below.
        scene.Attack(kSpikes, 0, 0.0f, 0.8f);
        scene.Pass();
        const auto& lanes = scene.Lists().frostRings;
        ASSERT_EQ(lanes.size(), c.lanes) << c.count;
        // Lanes 0.32 rad apart, centred on the facing; each lasts until its spikes have passed.
        const float first = -0.32f * static_cast<float>(c.lanes - 1) / 2.0f;
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            // Three lanes face -0.32, 0 and 0.32; five run from -0.64 to 0.64.
            EXPECT_NEAR(lanes[i].facing, first + 0.32f * static_cast<float>(i), 1e-5f);
            // A half angle of 0.07 makes a lane 0.14 wide, which leaves free ground of 0.18 rad
            // between neighbours 0.32 apart.
            EXPECT_NEAR(lanes[i].coneCos, std::cos(0.07f), 1e-6f);
            EXPECT_FLOAT_EQ(lanes[i].innerRadius, 2.0f);
            // The time for the spikes to travel, the step before them and a reserve: 1.125 + 0.8 +
            // 1.5 = 3.425 s.
            EXPECT_NEAR(lanes[i].remaining, 13.5f / 12.0f + 0.8f + 1.5f, 1e-5f);
        }
    }
}

TEST(GenericAttackLooks, FrozenGroundOfBreathAndHowlOnlyWithAnEntryAndWithinNinetySixBlocks)
{
    struct Case {
        const char* what;
        std::uint8_t attack;
        bool entry;
        float playerDistance;
        std::size_t zones;
    };
    const Case cases[] = {
        {"breath at 96 blocks", kBreath, true, 96.0f, 1},
        {"breath at 96.01 blocks", kBreath, true, 96.01f, 0},
        {"breath without an entry", kBreath, false, 5.0f, 0},
        {"frost howl", kFrostHowl, true, 5.0f, 1},
        {"frost howl without an entry", kFrostHowl, false, 5.0f, 0},
        {"plain howl", kHowl, true, 5.0f, 0},
    };
    for (const Case& c : cases) {
        AttackLookScene scene;
        if (c.entry) {
            game::BossAttack& entry = AddAttack(*scene.kind, c.attack);
            entry.radius = 6.0f;
            // This value becomes the zone's lifetime in seconds, as the check of remaining shows.
            entry.ice = 5.0f;
        } else {
            // The kind still has an attack, just not the one being performed, so the row tests the
            // missing entry and not an empty attack list.
            AddAttack(*scene.kind, kPounce);
        }
        scene.PlaceBoss();
        // The boss stands at x 0.5, so the offset makes playerDistance the true distance. The
        // limit includes 96 itself.
        scene.PlaceLocalPlayer({0.5f + c.playerDistance, effects_testing::EffectsBossScene::kFloor, 0.5f});
        scene.Attack(c.attack, 1);
        scene.Pass();
        ASSERT_EQ(scene.Lists().frostRings.size(), c.zones) << c.what;
        if (c.zones == 0) continue;
        const creatures::FrostRing& zone = scene.Lists().frostRings[0];
        EXPECT_FLOAT_EQ(zone.remaining, 5.0f) << c.what;
        EXPECT_FALSE(zone.cells.empty()) << c.what;
        // A cone cosine of -1 covers the full circle; a greater one narrows the zone to a fan.
        EXPECT_EQ(zone.coneCos > -1.0f, c.attack == kBreath) << "the breath freezes a fan, the howl a disc";
        // A repeat of the same step freezes nothing more.
        scene.Pass();
        EXPECT_EQ(scene.Lists().frostRings.size(), c.zones) << c.what;
    }
}

TEST(GenericAttackLooks, TheEmergingBurrowerPullsOnlyOnceHalfASecondOfItsFirstStepHasPassed)
{
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        float elapsed;
        bool vortex;
    };
    // The limit itself does not pull yet: 0.5 s gives nothing, 0.51 s does. Step 1 pulls from its
    // start, step 2 no longer, and the burrowing attack never does in the step tried here.
    const Case cases[] = {
        {kEmerge, 0, 0.5f, false}, {kEmerge, 0, 0.51f, true}, {kEmerge, 1, 0.0f, true},
        {kEmerge, 2, 0.0f, false}, {kBurrow, 1, 1.0f, false},
    };
    for (const Case& c : cases) {
        AttackLookScene scene;
        // The kind gets a pounce entry only, yet the vortex appears: unlike the frozen ground, it
        // does not depend on an entry for the attack.
        AddAttack(*scene.kind, kPounce);
        scene.PlaceBoss();
        scene.Attack(c.attack, c.step, c.elapsed, 2.0f);
        scene.Pass();
        const auto& zones = scene.Lists().vortexZones;
        ASSERT_EQ(zones.size(), c.vortex ? 1u : 0u) << int(c.attack) << " step " << int(c.step) << " at " << c.elapsed;
        if (!c.vortex) continue;
        EXPECT_FLOAT_EQ(zones[0].radius, 14.0f);
        EXPECT_FLOAT_EQ(zones[0].pull, 4.0f);
        EXPECT_FLOAT_EQ(zones[0].centre.z, 0.5f);
    }
}

TEST(GenericAttackLooks, NoMoreThanFourVorticesPullInOneStep)
{
    AttackLookScene scene;
    AddAttack(*scene.kind, kEmerge);
    for (int i = 0; i < 6; ++i) {
        creatures::Creature& boss = scene.AddBoss(0, {0.5f + 3.0f * static_cast<float>(i), 64.0f, 0.5f});
        // Set field by field, since six bosses must be in the attack at once. Step 1 pulls from
        // its first moment, so each of them would make a vortex and the limit alone brings six
        // down to four.
        boss.attackId = kEmerge;
        boss.attackStep = 1;
        boss.attackDuration = 2.0f;
    }
    scene.Pass();
    EXPECT_EQ(scene.Lists().vortexZones.size(), 4u);
}

TEST(GenericAttackLooks, APounceOfTheIcyKindBarksWithAnIceBurstThePlainOneOnlyBarks)
{
    struct Case {
        std::uint8_t step;
        std::size_t ice;
    };
    // Species and entry are the same in both rows; the step number alone decides between the icy
    // pounce and the plain one.
    for (const Case& c : {Case{6, 16}, Case{2, 0}}) {
        AttackLookScene scene;
        AddAttack(*scene.kind, kPounce);
        scene.PlaceBoss();
        scene.Attack(kPounce, c.step, 0.0f, 1.0f);
        scene.Pass();
        EXPECT_EQ(scene.CountParticlesOf(blocks::kBlueIce), c.ice) << "step " << int(c.step);
    }
}

TEST(GenericAttackLooks, WingedMovesThrowTheirBurstsOnTheirOwnStepsAndADragonSoarsWithoutWisps)
{
    struct Case {
        const char* what;
        std::uint8_t flight;  // 1 roc, 2 dragon
        std::uint8_t attack;
        std::uint8_t step;
        BlockId colour;
        std::size_t count;
    };
    constexpr std::uint8_t kSoar = 13;
    constexpr std::uint8_t kDive = 14;
    constexpr std::uint8_t kGrab = 15;
    constexpr std::uint8_t kPerch = 19;
    // The rows come in pairs where it matters: the dive's impact bursts in step 3 and not in step
    // 2, and the soaring rows differ only in flight, so the missing wisps can only come from that
    // value.
    const Case cases[] = {
        {"the dive's impact", 1, kDive, 3, blocks::kSand, 26},
        {"no impact while diving", 1, kDive, 2, blocks::kSand, 0},
        {"the grab's catch", 1, kGrab, 2, blocks::kDarkStone, 14},
        {"the perch's landing", 1, kPerch, 1, blocks::kStone, 12},
        {"a roc's wing wisp", 1, kSoar, 0, blocks::kBubbleCoralPlaced, 5},
        {"no wisps off a dragon", 2, kSoar, 0, blocks::kBubbleCoralPlaced, 0},
    };
    for (const Case& c : cases) {
        AttackLookScene scene;
        scene.kind->movementType = game::MovementType::kAir;
        scene.kind->flight = c.flight;
        AddAttack(*scene.kind, c.attack);
        scene.PlaceBoss({0.5f, effects_testing::EffectsBossScene::kFloor + 12.0f, 0.5f});
        scene.Attack(c.attack, c.step, 0.0f, 1.0f);
        scene.Pass();
        // Only particles of the row's block are counted, so other bursts in the same pass do not
        // disturb the result.
        EXPECT_EQ(scene.CountParticlesOf(c.colour), c.count) << c.what;
    }
}

}  // namespace
