// The hazards of the four sky styles: when the tesla coils' fences rise (on the host and on a
// joined client fed the same boss, harmless there), when meteors and rocks fall, which ground the
// crash strip and the coil hops mark, the pulls of the tornadoes, the gulp and the maelstrom,
// and the marks left in the boss for its drawing and script.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/target_points.h"
#include "creatures/ai/point_patterns.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::EffectsBossScene;
using effects_testing::kStep;

constexpr float kFloor = EffectsBossScene::kFloor;

constexpr std::uint8_t kZephyros = 21;
constexpr std::uint8_t kOuroboros = 22;
constexpr std::uint8_t kKarybdis = 23;
constexpr std::uint8_t kThorkael = 24;

// The arc also serves as the unrelated entry in rows that test a missing one: the kind then has an
// attack, just not the one being run.
constexpr std::uint8_t kCelestialArc = 124;
constexpr std::uint8_t kTwinTornadoes = 126;
constexpr std::uint8_t kMeteorRain = 127;
constexpr std::uint8_t kWallClimb = 130;
constexpr std::uint8_t kRockRain = 131;
constexpr std::uint8_t kGulpSpit = 133;
constexpr std::uint8_t kMaelstrom = 134;
constexpr std::uint8_t kLightningStep = 137;
constexpr std::uint8_t kTeslaCoils = 138;
constexpr std::uint8_t kPlasmaJavelins = 139;
constexpr std::uint8_t kRingRoll = 148;

// A boss of one style run through the full pass: the host's script clock moves on by hand, a
// joined client's pass moves it itself.
struct SkyPass : AttackLookScene {
    // The style number picks which hazard block the full pass runs, and the joined flag decides
    // who moves the attack clock.
    explicit SkyPass(std::uint8_t style, bool joined = false)
    {
        kind->dungeon = style;
        creatures.joinedClient = joined ? 1 : 0;
    }
    void Step(float dt = kStep)
    {
        // The clock moves before the pass, so the pass sees the new time. It is left alone on a
        // client, whose own pass would otherwise make it run at double speed, and while no attack
        // is set.
        if (creatures.joinedClient == 0 && Boss().attackId != 0) Boss().attackElapsed += dt;
        Pass(dt);
    }
};

// A boss of one style whose hazard block the test calls by hand with the new-step flag it picks.
struct SkyBlock : EffectsBossScene {
    explicit SkyBlock(std::uint8_t style) { kind->dungeon = style; }
    // Takes the block as a function pointer, so one scene type serves all the styles. The clock is
    // not moved here.
    void Hazards(void (*block)(const game::CreatureEffects&), bool newStep, float dt = kStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        block(Effects(context, newStep, dt));
    }
    // Advances the step's clock pass by pass to `until`, the first pass with the new-step flag.
    void RunStep(void (*block)(const game::CreatureEffects&), float from, float until,
                 const std::function<void(float)>& afterPass)
    {
        Boss().attackElapsed = from;
        bool first = true;
        // The first pass runs at `from` itself, and `until` is left out. If `from` is not below
        // `until`, no pass runs and afterPass is never called.
        while (Boss().attackElapsed < until) {
            Hazards(block, first);
            afterPass(Boss().attackElapsed);
            // Later passes must look like the same step going on. Left set, the flag would make
            // each of them a fresh start.
            first = false;
            Boss().attackElapsed += kStep;
        }
    }
};

// The step-1 moments at which fences appear, for a tesla coils run from the given clock.
std::vector<float> FenceMoments(SkyPass& scene, float until)
{
    std::vector<float> moments;
    // Counts the fences already noted, so each is timed once. This relies on the list only growing
    // during the run: a fence that left it would hide a new one.
    std::size_t seen = 0;
    // The loop ends only because the clock moves, so an attack has to be set before this is
    // called; a host without one would stay here for good.
    while (scene.Boss().attackElapsed < until) {
        scene.Step();
        auto& fences = scene.Lists().fences;
        for (; seen < fences.size(); ++seen) moments.push_back(scene.Boss().attackElapsed);
    }
    return moments;
}

// Takes a boss through the order the coils need: entry, place, aim, one wind-up pass, then step 1
// from clock 0. The wind-up pass can't be left out, since it stores the ring radius on which the
// coils stand.
void StartCoils(SkyPass& scene, std::uint32_t count, float delay)
{
    game::BossAttack& coils = AddAttack(*scene.kind, kTeslaCoils);
    coils.count = count;
    coils.delay = delay;
    coils.seconds = 6.0f;
    coils.radius = 5.0f;
    scene.PlaceBoss({8.5f, kFloor, 8.5f});
    scene.Aim({8.5f, kFloor, 14.5f});
    scene.Attack(kTeslaCoils, 0, 0.0f, 1.0f);
    scene.Pass();  // the wind-up's first pass fits the ring
    scene.Attack(kTeslaCoils, 1, 0.0f, 4.0f);
}

TEST(SkyStyleHazards, TeslaCoilFencesRiseAtTheSameMomentsOnHostAndClientAndHurtOnlyOnTheHost)
{
    SkyPass host(kThorkael);
    SkyPass client(kThorkael, true);
    // Four coils give three fences. The delay of 0.4 s is raised to 0.5 s, and the fences rise at
    // 1.7, 2.7 and 3.7 times that: 0.85, 1.35 and 1.85 s.
    for (SkyPass* scene : {&host, &client}) StartCoils(*scene, 4, 0.4f);
    const std::vector<float> hostMoments = FenceMoments(host, 2.2f);
    const std::vector<float> clientMoments = FenceMoments(client, 2.2f);
    const float expected[] = {0.85f, 1.35f, 1.85f};
    ASSERT_EQ(hostMoments.size(), 3u);
    ASSERT_EQ(clientMoments.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The tolerance is one pass, because a fence can rise only when a pass runs.
        EXPECT_NEAR(hostMoments[i], expected[i], kStep) << "host fence " << i;
        EXPECT_NEAR(clientMoments[i], expected[i], kStep) << "client fence " << i;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& a = host.Lists().fences[i];
        const auto& b = client.Lists().fences[i];
        EXPECT_NEAR(a.coilA.x, b.coilA.x, 1e-4f);
        EXPECT_NEAR(a.coilB.z, b.coilB.z, 1e-4f);
        EXPECT_FLOAT_EQ(a.remaining, b.remaining);
        // The client gets the same fence in the same place and for the same time, but with zero
        // damage.
        EXPECT_GT(a.damage, 0.0f);
        EXPECT_EQ(b.damage, 0.0f);
    }
    // A player standing in the middle of the first fence: shocked on the host only.
    for (SkyPass* scene : {&host, &client}) {
        const auto& fence = scene->Lists().fences[0];
        // Halfway between its two coils the player is on the fence's line. Earlier hits are
        // cleared first, so whatever is found afterwards came from this one pass.
        scene->PlaceLocalPlayer((fence.coilA + fence.coilB) * 0.5f);
        scene->creatures.playerHits.clear();
        scene->Step();
    }
    EXPECT_FALSE(host.creatures.playerHits.empty());
    EXPECT_TRUE(client.creatures.playerHits.empty());
}

// The number of coils is kept between 2 and 4, and n coils make n - 1 fences. A moment that has
// passed before the step's first pass is dropped and not made up for.
TEST(SkyStyleHazards, TeslaCoilFencesJoinNeighbouringCoilsAndAreNeverCaughtUp)
{
    struct Row {
        const char* what;
        std::uint32_t count;
        float delay;
        float startAt;  // the step's clock in its first pass
        std::vector<float> moments;
    };
    // The moments are the delay times 1.7, 2.7 and 3.7, so 0.8 s gives 0.8 × 1.7 = 1.36 s. Started
    // at 1.0 s, the fence due at 0.85 s is lost and the other two keep their times.
    const Row rows[] = {
        {"one coil asks for two: one fence", 1, 0.8f, 0.0f, {1.36f}},
        {"a short delay is half a second", 3, 0.1f, 0.0f, {0.85f, 1.35f}},
        {"five coils are four", 5, 0.5f, 0.0f, {0.85f, 1.35f, 1.85f}},
        {"a late start skips the moments passed", 4, 0.5f, 1.0f, {1.35f, 1.85f}},
    };
    for (const Row& row : rows) {
        SkyPass scene(kThorkael);
        StartCoils(scene, row.count, row.delay);
        // Replaces the zero clock that StartCoils left, so the first pass of step 1 already sees
        // the late time.
        scene.Boss().attackElapsed = row.startAt;
        // Running to 2.5 s goes past 4.7 × 0.5 = 2.35 s, where a fifth coil would have raised a
        // fourth fence.
        const std::vector<float> moments = FenceMoments(scene, 2.5f);
        ASSERT_EQ(moments.size(), row.moments.size()) << row.what;
        for (std::size_t i = 0; i < moments.size(); ++i) EXPECT_NEAR(moments[i], row.moments[i], kStep) << row.what;
        for (std::size_t i = 0; i < scene.Lists().fences.size(); ++i) {
            const auto& fence = scene.Lists().fences[i];
            const float r = scene.Boss().boss.attackRadius;
            const auto coil = [&](std::int32_t k) { return game::QuadPointAroundTarget(scene.Boss(), r, k); };
            // Fence i joins coils i and i + 1. In the late row the first fence never rose, so the
            // first one on the list joins coils 1 and 2.
            const std::int32_t last = static_cast<std::int32_t>(i) + (row.startAt > 0.0f ? 2 : 1);
            EXPECT_NEAR(fence.coilA.x, coil(last - 1).x, 1e-4f) << row.what;
            EXPECT_NEAR(fence.coilB.x, coil(last).x, 1e-4f) << row.what;
        }
    }
}

TEST(SkyStyleHazards, TeslaCoilsAndJavelinsNeedTheirEntry)
{
    SkyPass scene(kThorkael);
    // This entry belongs to neither attack tested below, so both look for theirs and find none.
    AddAttack(*scene.kind, kLightningStep);
    scene.PlaceBoss({8.5f, kFloor, 8.5f});
    scene.Aim({8.5f, kFloor, 14.5f});
    for (const std::uint8_t attack : {kTeslaCoils, kPlasmaJavelins}) {
        scene.Attack(attack, 0, 0.0f, 1.0f);
        scene.Pass();
        scene.Attack(attack, 1, 0.0f, 4.0f);
        // Enough passes for any fence to show itself, had one been due.
        for (std::int32_t i = 0; i < 200; ++i) scene.Step();
    }
    EXPECT_TRUE(scene.Lists().fences.empty());
    // A zero radius shows that even the wind-up fitted no ring.
    EXPECT_EQ(scene.Boss().boss.attackRadius, 0.0f);
    // Real landing points would lie round the aim at x 8.5, so an x of 0 means the point was never
    // written.
    for (const Vector3& p : scene.Boss().boss.styleMarks.sky.javelinPoints) EXPECT_EQ(p.x, 0.0f);
}

TEST(SkyStyleHazards, ThorkaelMarksWhereItsStepStartedWhereItsJavelinsLandAndTheGroundItHopsOver)
{
    SkyBlock scene(kThorkael);
    // The javelins go in first because the check below reads their entry as attacks[0].
    AddAttack(*scene.kind, kPlasmaJavelins).radius = 5.0f;
    AddAttack(*scene.kind, kTeslaCoils);
    scene.PlaceBoss({8.5f, kFloor, 8.5f});
    scene.Aim({8.5f, kFloor, 14.5f});

    scene.Attack(kLightningStep, 0);
    scene.Hazards(&game::ThorkaelHazards, true);
    EXPECT_FLOAT_EQ(scene.Boss().boss.attackStart.z, 8.5f);
    // The boss moves between the two passes. The second pass lacks the new-step flag and must keep
    // the old start at z 8.5 instead of taking 12.
    scene.Boss().position.z = 12.0f;
    scene.Hazards(&game::ThorkaelHazards, false);
    EXPECT_FLOAT_EQ(scene.Boss().boss.attackStart.z, 8.5f) << "kept after the step's first pass";

    scene.Attack(kPlasmaJavelins, 1);
    scene.Hazards(&game::ThorkaelHazards, true);
    const auto& points = scene.Boss().boss.styleMarks.sky.javelinPoints;
    for (std::int32_t i = 0; i < 3; ++i) {
        // Each landing point must match the shared geometry function for the same boss, entry and
        // index.
        const Vector3 expected = game::TriadPointAroundTarget(scene.Boss(), scene.kind->boss.attacks[0], scene.world, i);
        EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(i)].x, expected.x);
        EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(i)].z, expected.z);
    }

    // While it hops the ground within 2.1 blocks of its feet is marked: 13 cells of a 5 × 5 square.
    scene.Boss().position = {8.5f, kFloor, 8.5f};
    // From the centre of a cell, offsets up to 2 straight and 1 diagonal lie within 2.1 blocks,
    // while (2, 1) is 2.24 away and falls out: 1 + 4 + 4 + 4 = 13. Only steps 1 and 2 mark the
    // ground.
    for (const std::uint8_t step : {0, 1, 2, 3}) {
        // Cells pile up from pass to pass, so the list is emptied before each step is counted.
        scene.Lists().warningCells.clear();
        scene.Attack(kTeslaCoils, step, 5.0f, 6.0f);
        scene.Hazards(&game::ThorkaelHazards, false);
        EXPECT_EQ(scene.Lists().warningCells.size(), step == 1 || step == 2 ? 13u : 0u) << int(step);
        // The marks lie on the blocks under the floor, one below the level the boss stands on.
        for (const auto& cell : scene.Lists().warningCells) EXPECT_EQ(cell.y, 63);
    }
}

// Unlike the coils' fences, meteors whose moment has passed all fall in the first pass, so a late
// start ends with the same number as one on time.
TEST(SkyStyleHazards, MeteorsFallAtTheirMomentsAndALateStartCatchesUp)
{
    struct Row {
        const char* what;
        bool entry;
        std::uint32_t count;
        float delay;
        float startAt;
        // Only the number of entries is compared; the values just show which meteors they are.
        std::vector<std::size_t> firstPass;  // meteors in the step's first pass
        float until;
        std::size_t total;
    };
    // Meteor i is due at i times the delay. At 1.2 s those due at 0, 0.5 and 1.0 s fall at once,
    // and the one at 1.5 s comes before the run ends at 1.53 s. Twenty are cut to 8, which at 0.25
    // s apart are all down by 1.75 s.
    const Row rows[] = {
        {"started late at 1.2 s", true, 8, 0.5f, 1.2f, {0, 1, 2}, 1.53f, 4},
        {"started on time", true, 8, 0.5f, 0.0f, {0}, 0.53f, 2},
        {"twenty are eight", true, 20, 0.25f, 0.0f, {0}, 3.0f, 8},
        {"without an entry five every half second", false, 0, 0.0f, 0.0f, {0}, 3.0f, 5},
    };
    for (const Row& row : rows) {
        SkyBlock scene(kZephyros);
        if (row.entry) {
            game::BossAttack& rain = AddAttack(*scene.kind, kMeteorRain);
            rain.count = row.count;
            rain.delay = row.delay;
        } else {
            // Without its own entry the rain still falls, with the fallback of five meteors, one
            // each half second.
            AddAttack(*scene.kind, kCelestialArc);
        }
        scene.PlaceBoss();
        const Vector3 strike{0.5f, kFloor, 12.5f};
        scene.Aim(strike);
        scene.Attack(kMeteorRain, 1, row.startAt, 4.0f);
        std::vector<std::size_t> perPass;
        // Notes the length of the list after each pass; the first number tells how many were
        // caught up.
        scene.RunStep(&game::ZephyrosHazards, row.startAt, row.until,
                      [&](float) { perPass.push_back(scene.Lists().hazards.size()); });
        ASSERT_FALSE(perPass.empty());
        EXPECT_EQ(perPass.front(), row.firstPass.size()) << row.what;
        EXPECT_EQ(scene.Lists().hazards.size(), row.total) << row.what;
        for (std::size_t i = 0; i < scene.Lists().hazards.size(); ++i) {
            const auto& meteor = scene.Lists().hazards[i];
            // A meteor's place depends on the strike point and its own index, not on when it was
            // made, so those caught up land where they would have landed on time.
            const Vector3 at = creatures::ScatterPointGolden(strike, 7u, static_cast<std::int32_t>(i));
            EXPECT_NEAR(meteor.landing.x, at.x, 1e-4f) << row.what << " meteor " << i;
            EXPECT_FLOAT_EQ(meteor.landing.y, kFloor) << row.what;
            EXPECT_FLOAT_EQ(meteor.start.y, kFloor + 26.0f) << row.what << ": no ceiling";
            EXPECT_FLOAT_EQ(meteor.flightTime, 1.0f);
            EXPECT_FLOAT_EQ(meteor.groundTime, 2.0f);
            EXPECT_FLOAT_EQ(meteor.radius, row.entry ? 5.0f : 2.5f) << row.what;
            EXPECT_FLOAT_EQ(meteor.damage, 10.0f);
        }
    }
}

TEST(SkyStyleHazards, AMeteorHangsUnderTheCeilingAndAFullListTakesNoMore)
{
    SkyBlock scene(kZephyros);
    AddAttack(*scene.kind, kMeteorRain).count = 3;
    scene.PlaceBoss();
    const Vector3 strike{0.5f, kFloor, 12.5f};
    scene.Aim(strike);
    // The blocks have to stand in the column where the first meteor will land, so its landing
    // point is worked out in advance and rounded down to a cell.
    const Vector3 first = creatures::ScatterPointGolden(strike, 7u, 0);
    const auto x = static_cast<std::int32_t>(std::floor(first.x));
    const auto z = static_cast<std::int32_t>(std::floor(first.z));
    // The underside of this block is at y 74, so the meteor starts half a block below it, at 73.5,
    // instead of 26 above the floor.
    scene.Put(x, 64 + 10, z, blocks::kStone);
    scene.Put(x, 64 + 5, z, blocks::kLeaves);  // leaves do not hold a meteor up
    scene.Attack(kMeteorRain, 1, 0.0f, 4.0f);
    scene.Hazards(&game::ZephyrosHazards, true);
    ASSERT_EQ(scene.Lists().hazards.size(), 1u);
    EXPECT_FLOAT_EQ(scene.Lists().hazards[0].start.y, 74.0f - 0.5f);

    // Fills the list to its limit with blank hazards, which also replaces the first meteor. At 2 s
    // into a new step the catch-up has meteors to add, and none may go past the limit.
    scene.Lists().hazards.assign(creatures::kMaxFallingHazards, creatures::FallingHazard{});
    scene.Attack(kMeteorRain, 1, 2.0f, 4.0f);
    scene.Hazards(&game::ZephyrosHazards, true);
    EXPECT_EQ(scene.Lists().hazards.size(), creatures::kMaxFallingHazards);
}

TEST(SkyStyleHazards, RocksFallBesideTheCirclingSerpentUnlessItIsOnItsAim)
{
    struct Row {
        const char* what;
        float serpentZ;  // the aim is at z 8.5, x 8.5
        std::uint32_t count;
        float seconds;
        std::size_t firstPass;
        std::size_t byFourSeconds;
    };
    // The rocks fall at seconds / count apart, with at least 0.2 s between them and at most 12 in
    // all. 6 / 12 = 0.5 s gives 8 by the end, from 0 to 3.5 s. 1 / 12 = 0.08 s is raised to 0.2 s,
    // and the twelfth falls at 2.2 s.
    const Row rows[] = {
        {"0.8 blocks from its aim: none", 9.3f, 8, 6.0f, 0, 0},
        {"twenty are twelve, one each half second", 2.5f, 20, 6.0f, 1, 8},
        {"a short rain is one each 0.2 s at least", 2.5f, 12, 1.0f, 1, 12},
    };
    for (const Row& row : rows) {
        SkyBlock scene(kOuroboros);
        game::BossAttack& rain = AddAttack(*scene.kind, kRockRain);
        rain.count = row.count;
        rain.seconds = row.seconds;
        rain.radius = 3.0f;
        scene.PlaceBoss({8.5f, kFloor, row.serpentZ});
        const Vector3 strike{8.5f, kFloor, 8.5f};
        scene.Aim(strike);
        scene.Attack(kRockRain, 1, 0.0f, 8.0f);
        // 99 stands for not yet noted; no row expects that many rocks, so the first pass alone
        // writes it.
        std::size_t first = 99;
        // The run stops just short of 4 s, where the ninth rock of the second row would be due.
        scene.RunStep(&game::OuroborosHazards, 0.0f, 3.99f, [&](float) {
            if (first == 99) first = scene.Lists().hazards.size();
        });
        EXPECT_EQ(first, row.firstPass) << row.what;
        EXPECT_EQ(scene.Lists().hazards.size(), row.byFourSeconds) << row.what;
        const float distance = std::fabs(row.serpentZ - strike.z);
        for (const auto& rock : scene.Lists().hazards) {
            const float out = std::hypot(rock.landing.x - strike.x, rock.landing.z - strike.z);
            // The rocks land 1.5 blocks farther from the aim than the serpent is: 6 + 1.5 = 7.5
            // here. In the first row the list is empty and this loop checks nothing.
            EXPECT_NEAR(out, distance + 1.5f, 1e-3f) << row.what;
            // The serpent is on the -z side of the aim, a bearing of pi. The rocks land 0.5 rad
            // back from it, at about 2.64.
            EXPECT_NEAR(std::atan2(rock.landing.x - strike.x, rock.landing.z - strike.z), std::atan2(0.0f, -1.0f) - 0.5f,
                        1e-3f)
                << row.what << ": turned from the serpent's bearing";
            EXPECT_FLOAT_EQ(rock.landing.y, kFloor);
            EXPECT_FLOAT_EQ(rock.start.y, kFloor + 22.0f);
            EXPECT_FLOAT_EQ(rock.groundTime, 3.0f);
            EXPECT_FLOAT_EQ(rock.size, 1.6f);
        }
    }
}

// The strip is 28 cells long and 7 across when whole. During the drop its share of the length is
// the step's progress, but never under 0.3.
TEST(SkyStyleHazards, TheCrashStripGrowsThroughTheDropAndIsWholeWhenItLands)
{
    struct Row {
        const char* what;
        std::uint8_t step;
        float elapsed;
        std::size_t cells;  // columns along × across, each marked once per pass
    };
    // At the start 0.3 × 28 = 8.4 reaches into a ninth row, which makes 63 cells; half way 14 rows
    // make 98, and the end has 196. Landing keeps the strip whole at clock 0, while the climb
    // marks nothing.
    const Row rows[] = {
        {"the drop's start: 0.3 of the length", 2, 0.0f, 9 * 7},
        {"half way", 2, 1.0f, 14 * 7},
        {"the drop's end", 2, 2.0f, 28 * 7},
        {"landed", 3, 0.0f, 28 * 7},
        {"climbing", 1, 1.0f, 0},
    };
    for (const Row& row : rows) {
        SkyBlock scene(kOuroboros);
        AddAttack(*scene.kind, kWallClimb);
        scene.PlaceBoss({8.5f, kFloor, 8.5f});
        scene.Aim({8.5f, kFloor, 8.5f});
        scene.Attack(kWallClimb, row.step, row.elapsed, 2.0f);
        scene.Hazards(&game::OuroborosHazards, false);
        EXPECT_EQ(scene.Lists().warningCells.size(), row.cells) << row.what;
    }
}

TEST(SkyStyleHazards, TheRingRollShakesEveryPassAndRumblesEveryFewTenths)
{
    SkyBlock scene(kOuroboros);
    AddAttack(*scene.kind, kRingRoll);
    scene.PlaceBoss();
    for (const std::uint8_t step : {0, 1, 2}) {
        // Emptied for each step, because the check is for exactly one shake from a single pass.
        scene.Lists().shakes.clear();
        scene.Attack(kRingRoll, step);
        scene.Hazards(&game::OuroborosHazards, false);
        ASSERT_EQ(scene.Lists().shakes.size(), step == 0 ? 0u : 1u);
        if (step != 0) {
            EXPECT_FLOAT_EQ(scene.Lists().shakes[0].strength, 0.35f);
            EXPECT_FLOAT_EQ(scene.Lists().shakes[0].radius, 90.0f);
        }
        // The countdown is checked in step 1 alone; for step 2 the test looks only at the shake.
        if (step == 1) EXPECT_FLOAT_EQ(scene.Boss().boss.emitTimer, 0.45f) << "the rumble's countdown restarts once heard";
    }
}

// One expected pull zone, or none. The numbers after `zones` are compared only when a zone exists,
// so rows without one leave them at zero.
struct ZoneRow {
    const char* what;
    std::uint8_t style;
    std::uint8_t attack;
    std::uint8_t step;
    bool entry;
    std::size_t zones;
    creatures::TornadoKind kind;
    float radius;
    float pull;
    float swirl;
    float coneCos;
    float low;
    float high;
};

TEST(SkyStyleHazards, PullZonesOfTheTornadoesTheGulpAndTheMaelstrom)
{
    // The entry's angle of 60 degrees is the whole cone, so its edge lies 30 degrees off the axis.
    // A coneCos of -1 in the other rows is the cosine of 180 degrees, which leaves no direction
    // out.
    const float cos30 = std::cos(30.0f * 3.14159265f / 180.0f);
    // The tornadoes need their entry, while the gulp falls back to radius 16 and pull 6 and the
    // maelstrom to 30 and 5. The opening gulp draws at 0.35 of its pull: 6 × 0.35 = 2.1. The
    // tornadoes keep a radius of 6 though the entry says 16.
    const ZoneRow rows[] = {
        {"tornadoes sweeping", kZephyros, kTwinTornadoes, 1, true, 2, creatures::TornadoKind::kTwinTornado, 6.0f, 8.0f,
         0.7f, -1.0f, -2.0f, 14.0f},
        {"tornadoes winding up", kZephyros, kTwinTornadoes, 0, true, 0, {}, 0, 0, 0, 0, 0, 0},
        {"tornadoes without an entry", kZephyros, kTwinTornadoes, 1, false, 0, {}, 0, 0, 0, 0, 0, 0},
        {"the gulp opening draws at 0.35", kKarybdis, kGulpSpit, 0, true, 1, creatures::TornadoKind::kGulpCone, 16.0f,
         2.1f, 0.0f, cos30, -10.0f, 10.0f},
        {"the gulp drinking", kKarybdis, kGulpSpit, 1, true, 1, creatures::TornadoKind::kGulpCone, 16.0f, 6.0f, 0.0f,
         cos30, -10.0f, 10.0f},
        {"the gulp without an entry", kKarybdis, kGulpSpit, 1, false, 1, creatures::TornadoKind::kGulpCone, 16.0f, 6.0f,
         0.0f, cos30, -10.0f, 10.0f},
        {"the spit pulls nothing", kKarybdis, kGulpSpit, 3, true, 0, {}, 0, 0, 0, 0, 0, 0},
        {"the maelstrom turning", kKarybdis, kMaelstrom, 1, true, 1, creatures::TornadoKind::kMaelstrom, 16.0f, 8.0f,
         1.1f, -1.0f, -25.5f, 25.5f},
        {"the maelstrom without an entry", kKarybdis, kMaelstrom, 1, false, 1, creatures::TornadoKind::kMaelstrom,
         30.0f, 5.0f, 1.1f, -1.0f, -25.5f, 25.5f},
    };
    for (const ZoneRow& row : rows) {
        SkyBlock scene(row.style);
        if (row.entry) {
            game::BossAttack& entry = AddAttack(*scene.kind, row.attack);
            entry.radius = 16.0f;
            // The gulp's pull equals its fallback, so its rows with and without an entry expect
            // the same numbers; the maelstrom's 8 differs from its fallback of 5.
            entry.pull = row.attack == kGulpSpit ? 6.0f : 8.0f;
            entry.angle = 60.0f;
            entry.seconds = 6.0f;
        } else {
            AddAttack(*scene.kind, kCelestialArc);
        }
        scene.PlaceBoss({8.5f, kFloor, 8.5f});
        scene.Aim({8.5f, kFloor, 16.5f});
        scene.Attack(row.attack, row.step, 1.0f, 6.0f);
        scene.Hazards(row.style == kZephyros ? &game::ZephyrosHazards : &game::KarybdisHazards, false);
        const auto& zones = scene.Lists().tornadoZones;
        // The count is checked first, since the loop below would pass on an empty list without
        // testing anything.
        ASSERT_EQ(zones.size(), row.zones) << row.what;
        for (const auto& zone : zones) {
            EXPECT_EQ(zone.kind, row.kind) << row.what;
            EXPECT_EQ(zone.ownerId, 7) << row.what;
            EXPECT_FLOAT_EQ(zone.radius, row.radius) << row.what;
            EXPECT_NEAR(zone.pull, row.pull, 1e-5f) << row.what;
            EXPECT_FLOAT_EQ(zone.swirl, row.swirl) << row.what;
            EXPECT_NEAR(zone.coneCos, row.coneCos, 1e-5f) << row.what;
            EXPECT_FLOAT_EQ(zone.bandLow, row.low) << row.what;
            EXPECT_FLOAT_EQ(zone.bandHigh, row.high) << row.what;
        }
    }
}

TEST(SkyStyleHazards, AFullTornadoListStopsTheZonesAndTheTwinsSweepOppositeWays)
{
    SkyBlock scene(kZephyros);
    game::BossAttack& twins = AddAttack(*scene.kind, kTwinTornadoes);
    twins.seconds = 6.0f;
    scene.PlaceBoss({8.5f, kFloor, 8.5f});
    scene.Aim({8.5f, kFloor, 16.5f});
    scene.Attack(kTwinTornadoes, 1, 0.0f, 6.0f);
    scene.Hazards(&game::ZephyrosHazards, false);
    ASSERT_EQ(scene.Lists().tornadoZones.size(), 2u);
    // The sign of this gap tells which twin is on the +x side; the boss looks along +z, so x runs
    // across his view.
    const float startGap = scene.Lists().tornadoZones[0].centre.x - scene.Lists().tornadoZones[1].centre.x;
    // Without this the new zones would be added after the old ones, and indexes 0 and 1 would
    // still give the first pass.
    scene.Lists().tornadoZones.clear();
    // The clock equals the step's length, the far end of the sweep.
    scene.Boss().attackElapsed = 6.0f;
    scene.Hazards(&game::ZephyrosHazards, false);
    const float endGap = scene.Lists().tornadoZones[0].centre.x - scene.Lists().tornadoZones[1].centre.x;
    // The product is negative only if the gap changed its sign, which means the twins swapped
    // sides.
    EXPECT_LT(startGap * endGap, 0.0f) << "they cross over the aim";

    // With one place left, one of the two tornadoes is added and the other is dropped.
    scene.Lists().tornadoZones.assign(creatures::kMaxTornadoZones - 1, creatures::TornadoZone{});
    scene.Hazards(&game::ZephyrosHazards, false);
    EXPECT_EQ(scene.Lists().tornadoZones.size(), creatures::kMaxTornadoZones);

    SkyBlock maw(kKarybdis);
    AddAttack(*maw.kind, kMaelstrom);
    maw.PlaceBoss();
    maw.Attack(kMaelstrom, 1);
    // The maelstrom's single zone must respect the same limit when no place is left at all.
    maw.Lists().tornadoZones.assign(creatures::kMaxTornadoZones, creatures::TornadoZone{});
    maw.Hazards(&game::KarybdisHazards, false);
    EXPECT_EQ(maw.Lists().tornadoZones.size(), creatures::kMaxTornadoZones);
}

TEST(SkyStyleHazards, TheCelestialArcKeepsWhereItsBeamEnds)
{
    SkyBlock scene(kZephyros);
    AddAttack(*scene.kind, kCelestialArc);
    scene.PlaceBoss({8.5f, kFloor, 8.5f});
    scene.Attack(kCelestialArc, 1);
    scene.Hazards(&game::ZephyrosHazards, false);
    // A z of 0 is the untouched mark, as a beam from this boss would end beyond his own z of 8.5.
    EXPECT_EQ(scene.Boss().boss.styleMarks.presence.beamEnd.z, 0.0f) << "no aim, no beam";
    scene.Aim({8.5f, kFloor, 20.5f});
    scene.Hazards(&game::ZephyrosHazards, false);
    // Taken as a copy, so the pass after the attack ends can't change the value it is compared
    // with.
    const Vector3 end = scene.Boss().boss.styleMarks.presence.beamEnd;
    EXPECT_GT(end.z, 8.5f);
    // Attack 0 means that none is running. The block still runs, and must leave the stored beam
    // end alone.
    scene.Attack(0, 0);
    scene.Hazards(&game::ZephyrosHazards, false);
    EXPECT_FLOAT_EQ(scene.Boss().boss.styleMarks.presence.beamEnd.z, end.z) << "kept after the attack";
}

}  // namespace
