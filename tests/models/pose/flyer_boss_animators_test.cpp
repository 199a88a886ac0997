/*
 * Runs the animators of four flying bosses and compares single slots of the resulting pose with
 * worked-out values. Each boss has a builder that lists its bones and extra parts; Alert or
 * pose_test::Attack supplies the attack, step and time, and RunFrames carries a PoseState through
 * the animator. Most values ease towards a target, so the runs last several seconds before
 * anything is read. States start fresh for each case, and hover and orbit are checked against the
 * clock that the run leaves in the state.
 */
#include "core/vector_math.h"
#include "models/pose/boss_animators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "models/beast_pose_fixtures.h"
#include "models/pose/motion_math.h"

namespace {

using beast_pose_test::RunFrames;
using game::BoneId;

// The right-hand bone serves as the dragon's jaw, which the jaw test relies on when it removes
// that bone.
game::CreatureSpecies Dragon()
{
    game::CreatureSpecies dragon = beast_pose_test::Boss(
        game::BodyStyle::kFlyer, 0,
        {BoneId::kHead, BoneId::kHandR, BoneId::kFootR, BoneId::kFootL, BoneId::kFootBackR, BoneId::kFootBackL,
         BoneId::kTail, BoneId::kWingR, BoneId::kWingL});
    dragon.flight = 2;
    return dragon;
}

// Adds the alert flag to an ordinary attack. Tests that want a sleeping boss call
// pose_test::Attack directly, so the flag is what separates awake from asleep here.
PoseParams Alert(std::uint8_t attack, std::uint8_t step, float time, float length)
{
    PoseParams params = pose_test::Attack(attack, step, time, length);
    params.alert = 1;
    return params;
}

TEST(DragonFlight, OnTheGroundTheWingsFoldAndShortenWhileInTheAirTheySpread)
{
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        bool folded;
    };
    // Attack and step decide together: attack 36 is folded at step 4 but spread at step 1, so
    // neither number is enough alone.
    const Case cases[] = {
        {19, 1, true},   // perched
        {35, 0, true},   // on the ground
        {36, 4, true},   // the breath's ground version
        {40, 2, true},   // tail whip
        {42, 3, true},   // snap
        {0, 0, false},   // flying
        {36, 1, false},  // breathing in the air
        {38, 1, false},  // coming in to land
    };
    for (const Case& c : cases) {
        PoseState state = pose_test::FreshState();
        const ModelPose pose = RunFrames(AnimateDragonFlight, Dragon(), Alert(c.attack, c.step, 0.0f, 1.0f), 3.0f, state);
        const PartTransform& right = pose.slots[kSlotWingR];
        const PartTransform& left = pose.slots[kSlotWingL];
        if (c.folded) {
            EXPECT_NEAR(right.rotation.z, -0.55f, 1e-3f) << int(c.attack) << "/" << int(c.step);
            EXPECT_NEAR(right.rotation.y, 1.4f, 1e-3f) << int(c.attack) << "/" << int(c.step);
            EXPECT_NEAR(right.scale.x, 0.505f, 1e-3f) << int(c.attack);  // half length at full sweep
            // The z scale takes just two fifths of the shortening: 0.4 * 0.505 + 0.6 = 0.802,
            // while an unshortened wing gives 1.
            EXPECT_NEAR(right.scale.z, 0.4f * 0.505f + 0.6f, 1e-3f) << int(c.attack);
        } else {
            EXPECT_LT(std::fabs(right.rotation.y), 0.05f) << int(c.attack) << "/" << int(c.step);
            EXPECT_FLOAT_EQ(right.scale.x, 1.0f) << int(c.attack);
        }
        // The left wing mirrors the right by negating the y and z rotations, whether folded or
        // spread.
        EXPECT_FLOAT_EQ(left.rotation.y, -right.rotation.y);
        EXPECT_FLOAT_EQ(left.rotation.z, -right.rotation.z);
    }
}

// The spread of one quantity over a few seconds of frames.
template <typename Read>
float SpreadOver(const game::CreatureSpecies& species, const PoseParams& params, Read read)
{
    PoseState state = pose_test::FreshState();
    // Two seconds of warm-up let the easing from a fresh state die away, which would otherwise
    // count as spread.
    RunFrames(AnimateDragonFlight, species, params, 2.0f, state);
    float lo = 1e9f;
    float hi = -1e9f;
    for (int i = 0; i < 120; ++i) {
        // The same state is carried from sample to sample, so the beat goes on, while the
        // parameters and with them the step's time stay fixed.
        const ModelPose pose = RunFrames(AnimateDragonFlight, species, params, beast_pose_test::kFrame, state);
        lo = std::min(lo, read(pose));
        hi = std::max(hi, read(pose));
    }
    return hi - lo;
}

TEST(DragonFlight, AFixedWingAngleStopsTheFlapAndTheBobOfBodyAndTail)
{
    const auto bob = [](const ModelPose& pose) { return pose.slots[kSlotBody].offset.y; };
    const auto tailLift = [](const ModelPose& pose) { return pose.slots[kSlotTail].rotation.x; };
    const auto wing = [](const ModelPose& pose) { return pose.slots[kSlotWingR].rotation.z; };
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        bool fixed;
    };
    for (const Case& c : {Case{0, 0, false}, Case{37, 2, true}, Case{38, 1, true}, Case{43, 1, true}}) {
        // Long steps hold their progress still, so only the beat could move the body.
        const PoseParams params = Alert(c.attack, c.step, 0.5f, 100.0f);
        if (c.fixed) {
            EXPECT_LT(SpreadOver(Dragon(), params, bob), 1e-4f) << int(c.attack);
            EXPECT_LT(SpreadOver(Dragon(), params, tailLift), 1e-4f) << int(c.attack);
            EXPECT_LT(SpreadOver(Dragon(), params, wing), 1e-4f) << int(c.attack);
        } else {
            // The flying case shows that the readers do pick up movement, which gives the
            // near-zero limits above their meaning.
            EXPECT_GT(SpreadOver(Dragon(), params, bob), 2.0f);
            EXPECT_GT(SpreadOver(Dragon(), params, wing), 0.5f);
        }
    }
}

TEST(DragonFlight, TheBreathSweepsTheHeadOverTheEntrysAngleWithinItsLimits)
{
    struct Case {
        std::optional<float> degrees;
        float halfAngle;
    };
    // The entry's angle is the full sweep in degrees, and half of it is used within 0.1 to 0.9
    // rad. 40 gives 20 degrees, 300 would give 2.62 rad and is cut to 0.9, and 4 would give 0.035
    // rad and is raised to 0.1. Without an entry the half angle is 30 degrees.
    const Case cases[] = {
        {std::nullopt, 30.0f * kPi / 180.0f},
        {40.0f, 20.0f * kPi / 180.0f},
        {300.0f, 0.9f},
        {4.0f, 0.1f},
    };
    for (const Case& c : cases) {
        game::CreatureSpecies dragon = Dragon();
        if (c.degrees) {
            game::BossAttack breath;
            // The kind has to equal the attack number passed to Alert below, as that is how the
            // entry belongs to the breath being played.
            breath.kind = 36;
            breath.angle = *c.degrees;
            dragon.boss.attacks.push_back(breath);
        }
        // The sweep runs from one side to the other over the step: time 0 of 2 s is the full
        // negative angle, time 2 the full positive one.
        for (auto [time, side] : {std::pair{0.0f, -1.0f}, std::pair{2.0f, 1.0f}}) {
            for (std::uint8_t step : {2, 6}) {
                PoseState state = pose_test::FreshState();
                const ModelPose pose = RunFrames(AnimateDragonFlight, dragon, Alert(36, step, time, 2.0f), 3.0f, state);
                // Head and body share the turn as 0.75 and 0.25, which add up to the whole half
                // angle. For 20 degrees, 0.349 rad, the head takes 0.262 and the body 0.087.
                EXPECT_NEAR(pose.slots[kSlotHead].rotation.y, 0.75f * side * c.halfAngle, 1e-4f)
                    << c.halfAngle << " step " << int(step);
                EXPECT_NEAR(pose.slots[kSlotBody].rotation.y, 0.25f * side * c.halfAngle, 1e-4f) << c.halfAngle;
            }
        }
    }
}

TEST(DragonFlight, TheJawOpensOnlyWhereTheDragonHasOne)
{
    game::CreatureSpecies jawless = Dragon();
    // An index of -1 marks the bone as absent, and the jaw slot must then stay exactly at 0
    // instead of opening to 0.55.
    jawless.boneIndex[static_cast<std::size_t>(BoneId::kHandR)] = -1;
    PoseState withJaw = pose_test::FreshState();
    PoseState without = pose_test::FreshState();
    const PoseParams breath = Alert(36, 2, 1.0f, 2.0f);
    EXPECT_NEAR(RunFrames(AnimateDragonFlight, Dragon(), breath, 3.0f, withJaw).slots[kSlotHandR].rotation.x, 0.55f, 1e-3f);
    EXPECT_FLOAT_EQ(RunFrames(AnimateDragonFlight, jawless, breath, 3.0f, without).slots[kSlotHandR].rotation.x, 0.0f);
}

game::CreatureSpecies Kukulcan()
{
    game::CreatureSpecies serpent = beast_pose_test::Boss(game::BodyStyle::kFlyer, 11,
                                                          {BoneId::kHead, BoneId::kHandR, BoneId::kHandL,
                                                           BoneId::kTail, BoneId::kWingR, BoneId::kWingL});
    // Eight body segments, each 2 units further along negative z than the one before, so the last
    // sits at -16.
    for (std::uint32_t segment = 1; segment <= 8; ++segment)
        beast_pose_test::AddExtra(serpent, game::SegmentExtraSlot(segment), {0, 10, -2.0f * segment});
    return serpent;
}

// Positions in state.bossSmooth that the Kukulcan tests read directly. They have to agree with the
// entries AnimateKukulcan writes, so a new order there must be repeated here.
constexpr std::size_t kKukulcanWave = 0;
constexpr std::size_t kKukulcanBank = 12;

TEST(Kukulcan, ASpeedBelowOneCountsAsOneForTheWave)
{
    struct Case {
        float speed;
        float wave;  // 0.2 v + 0.1 with v = h / max(speed, 1), at most 1
    };
    // The horizontal speed is hypot(0.3, 0.4) = 0.5. A species speed of 2 gives v = 0.25 and a
    // wave of 0.15; a speed of 0.2 counts as 1, so v = 0.5 and the wave is 0.2. Dividing by 0.2
    // itself would reach the cap of 1 and give 0.3.
    for (const Case& c : {Case{0.2f, 0.2f}, Case{1.0f, 0.2f}, Case{0.5f, 0.2f}, Case{0.25f, 0.2f}, Case{2.0f, 0.15f}}) {
        game::CreatureSpecies serpent = Kukulcan();
        serpent.speed = c.speed;
        PoseParams params = Alert(0, 0, 0.0f, 1.0f);
        params.velocity = {0.3f, 0.0f, 0.4f};  // 0.5 blocks/s across
        PoseState state = pose_test::FreshState();
        RunFrames(AnimateKukulcan, serpent, params, 4.0f, state);
        EXPECT_NEAR(state.bossSmooth[kKukulcanWave], c.wave, 1e-3f) << c.speed;
    }
}

TEST(Kukulcan, TheBankFollowsTheTurnWithinItsLimitAndAStillFrameLeavesIt)
{
    struct Case {
        float turnPerSecond;
        float bank;
    };
    // The bank is 0.35 per rad/s of turn, held within 0.6 either way: a turn of 5 would give 1.75
    // and ends at 0.6.
    for (const Case& c : {Case{1.0f, 0.35f}, Case{-1.0f, -0.35f}, Case{5.0f, 0.6f}, Case{-5.0f, -0.6f}}) {
        PoseParams params = Alert(0, 0, 0.0f, 1.0f);
        params.hasWorldYaw = 1;
        PoseState state = pose_test::FreshState();
        ModelPose pose;
        // The animator is called directly because the yaw has to change on every frame, while
        // RunFrames takes one fixed set of parameters. The pose is therefore reset by hand each
        // time.
        for (int i = 0; i < 240; ++i) {
            params.worldYaw = WrapAngle(c.turnPerSecond * beast_pose_test::kFrame * static_cast<float>(i));
            ResetModelPose(pose);
            AnimateKukulcan(Kukulcan(), params, beast_pose_test::kFrame, state, pose);
        }
        EXPECT_NEAR(state.bossSmooth[kKukulcanBank], c.bank, 0.01f) << c.turnPerSecond;
        // A frame of no time sees no turn rate and moves nothing.
        const float before = state.bossSmooth[kKukulcanBank];
        // The yaw jumps by 1 rad while no time passes, so a rate taken as change over time would
        // divide by zero. The finite check on the head makes sure that no such value gets into the
        // pose.
        params.worldYaw += 1.0f;
        ResetModelPose(pose);
        AnimateKukulcan(Kukulcan(), params, 0.0f, state, pose);
        EXPECT_FLOAT_EQ(state.bossSmooth[kKukulcanBank], before);
        EXPECT_TRUE(std::isfinite(pose.slots[kSlotHead].rotation.y));
    }
}

TEST(Kukulcan, AsleepItCoilsWithFoldedWingsAndTheStunnedSerpentDrops)
{
    PoseState sleeping = pose_test::FreshState();
    // Without the alert flag the serpent sleeps, and five seconds let the fold settle at its full
    // 1.1 rad.
    const ModelPose coiled = RunFrames(AnimateKukulcan, Kukulcan(), pose_test::Attack(0, 0, 0.0f, 1.0f), 5.0f, sleeping);
    EXPECT_NEAR(coiled.slots[kSlotWingR].rotation.z, -1.1f, 1e-3f);
    EXPECT_NEAR(coiled.slots[kSlotWingL].rotation.z, 1.1f, 1e-3f);

    PoseState stunned = pose_test::FreshState();
    const ModelPose down = RunFrames(AnimateKukulcan, Kukulcan(), Alert(6, 0, 0.0f, 2.0f), 3.0f, stunned);
    // Six lower, give or take the hover wave.
    EXPECT_NEAR(down.slots[kSlotBody].offset.y, -6.0f, 0.61f);
    EXPECT_NEAR(down.slots[kSlotWingR].rotation.z, -1.1f, 1e-3f);
}

game::CreatureSpecies Zephyros()
{
    game::CreatureSpecies lord = beast_pose_test::Boss(game::BodyStyle::kFlyer, 21,
                                                       {BoneId::kHead, BoneId::kHandR, BoneId::kHandL,
                                                        BoneId::kTail, BoneId::kWingR, BoneId::kWingL});
    // The stones use the right-hand leg slots and rest at x = 6, 12 and 18, so each one has its
    // own distance from the body's axis.
    for (std::uint32_t stone = 1; stone <= 3; ++stone)
        beast_pose_test::AddExtra(lord, game::LegExtraSlot(stone, false), {6.0f * stone, 12, 3});
    return lord;
}

TEST(Zephyros, TheStonesRiseWhileGatheredAndHideOnlyOnceScattered)
{
    struct Case {
        std::uint8_t step;
        float time;
        float rise;  // 40 times the gather
        bool hidden;
    };
    // The rise belongs to the gather, which grows over step 0, and the hiding to the scatter in
    // step 1. By step 2 both are gone and the stones are back at full size.
    const Case cases[] = {
        {0, 0.0f, 0.0f, false},
        {0, 1.0f, 40.0f, false},   // fully gathered at the end of the wind-up
        {1, 0.5f, 0.0f, true},     // thrown
        {2, 0.5f, 0.0f, false},    // the scatter has faded again
    };
    for (const Case& c : cases) {
        PoseState state = pose_test::FreshState();
        const ModelPose pose = RunFrames(AnimateZephyros, Zephyros(), Alert(127, c.step, c.time, 1.0f), 6.0f, state);
        // Read after the run, since the last pose was made with the clock the run ended on. Each
        // stone's hover is shifted by 2.1 rad against the one before, so they do not bob together.
        const float c13 = 1.3f * state.clock;
        for (std::uint32_t stone = 1; stone <= 3; ++stone) {
            const PartTransform& slot = pose.slots[kFirstExtraPoseSlot + game::LegExtraSlot(stone, false)];
            const float wave = 2.0f * std::sin(c13 + 2.1f * static_cast<float>(stone));
            EXPECT_NEAR(slot.offset.y, wave + c.rise, 0.05f) << int(c.step) << " stone " << stone;
            // Hidden means shrunk to a hundredth, not to zero.
            EXPECT_FLOAT_EQ(slot.scale.x, c.hidden ? 0.01f : 1.0f) << int(c.step) << " stone " << stone;
        }
    }
}

TEST(Zephyros, TheStonesOrbitAboutTheBodyKeepingTheirDistance)
{
    const game::CreatureSpecies lord = Zephyros();
    PoseState state = pose_test::FreshState();
    const ModelPose pose = RunFrames(AnimateZephyros, lord, Alert(0, 0, 0.0f, 1.0f), 2.0f, state);
    for (std::uint32_t stone = 1; stone <= 3; ++stone) {
        const game::ExtraSlot slot = game::LegExtraSlot(stone, false);
        // extraIndex holds the part's position plus one, hence the subtraction. A slot's offset is
        // a move away from this rest position, so the two are added to find where the stone is.
        const Vector3 rest = lord.parts[static_cast<std::size_t>(lord.extraIndex[slot] - 1)].offset;
        const Vector3 moved = pose.slots[kFirstExtraPoseSlot + slot].offset;
        const float x = rest.x + moved.x;
        const float z = rest.z + moved.z;
        // Distance is measured in x and z alone, because the hover moves y. The check after it is
        // needed as well, since a stone that stayed put would also keep its distance.
        EXPECT_NEAR(std::hypot(x, z), std::hypot(rest.x, rest.z), 1e-3f) << stone;
        EXPECT_GT(std::fabs(moved.x), 0.1f) << stone;  // 1.2 rad round after two seconds
    }
}

game::CreatureSpecies Aethelgard()
{
    game::CreatureSpecies star = beast_pose_test::Boss(game::BodyStyle::kFlyer, 27,
                                                       {BoneId::kHead, BoneId::kTail, BoneId::kWingR, BoneId::kWingL});
    // Two pairs of extra parts, with the left one of each pair at positive x.
    for (std::uint32_t leg = 1; leg <= 2; ++leg)
        for (bool left : {false, true})
            beast_pose_test::AddExtra(star, game::LegExtraSlot(leg, left), {left ? 4.0f : -4.0f, 10, -1});
    return star;
}

TEST(Aethelgard, AsleepItFoldsItsMainWingsAndTurnsSlowly)
{
    PoseState state = pose_test::FreshState();
    const ModelPose pose = RunFrames(AnimateAethelgard, Aethelgard(), pose_test::Attack(0, 0, 0.0f, 1.0f), 12.0f, state);
    // The rest value approaches 1 at rate 1, so twelve seconds leave it within 1e-5.
    EXPECT_NEAR(pose.slots[kSlotWingR].rotation.z, -1.3f, 1e-3f);
    EXPECT_NEAR(pose.slots[kSlotWingL].rotation.z, 1.3f, 1e-3f);
    // The body turns at 0.25 rad per second of the clock, about 3 rad after twelve seconds, and
    // fmod keeps the expected angle within one turn.
    EXPECT_NEAR(pose.slots[kSlotBody].rotation.y, std::fmod(0.25f * state.clock, kTwoPi), 1e-3f);
    EXPECT_NEAR(pose.slots[kSlotBody].offset.y, 0.0f, 1e-3f);

    PoseState awake = pose_test::FreshState();
    const ModelPose open = RunFrames(AnimateAethelgard, Aethelgard(), Alert(151, 1, 0.0f, 2.0f), 3.0f, awake);
    // A bound instead of an exact angle, because an awake wing keeps beating; -0.5 is still well
    // clear of the folded -1.3.
    EXPECT_GT(open.slots[kSlotWingR].rotation.z, -0.5f);  // spread and beating
}

}  // namespace
