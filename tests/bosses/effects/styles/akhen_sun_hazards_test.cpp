// The sun priest's hazards: the beam that ends at the first solid block and burns the floor in
// pieces as it sweeps, the scarabs that pour out over their step on the host and on a joined
// client alike (only the host's bite hurts), and the sandstorm's zone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "bosses/effects/styles/desert_boss_scene.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace {

using desert_testing::AddAttack;
using desert_testing::DesertScene;
using desert_testing::kAkhenSun;
using desert_testing::kStep;

// These ids have to match the ones the hazard code looks up. An attack started under another id
// would find no entry and add nothing, as the test on missing entries shows.
constexpr std::uint8_t kSunbeam = 74;
constexpr std::uint8_t kSandstorm = 76;
constexpr std::uint8_t kScarabs = 77;
constexpr float kFloor = DesertScene::kFloor;

// Height is left out on purpose. Beam ends lie a little above the floor, and the reaches checked
// below are distances along the ground.
float Distance2d(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The heading (radians, 0 along +z) of the strip's middle seen from the boss.
float StripHeading(const creatures::BurningGround& strip, const Vector3& from)
{
    // The two ends are averaged, so it does not matter which end of the strip comes first. Passing
    // x before z to atan2 makes +z zero and lets headings grow towards +x: a middle 8 blocks ahead
    // and 8 to the +x side gives about 0.785.
    return std::atan2(0.5f * (strip.start.x + strip.end.x) - from.x, 0.5f * (strip.start.z + strip.end.z) - from.z);
}

// Every test builds a fresh priest, for each case or run where it has several, so strips, scarabs,
// zones and counters never carry over into the next one.
struct Priest : DesertScene {
    Priest() : DesertScene(kAkhenSun) {}
};

// A sweep of 50 degrees over one second at a point 8 blocks ahead.
game::BossAttack& SetUpSunbeam(Priest& scene, const Vector3& strike = {0.5f, kFloor, 8.5f})
{
    // The returned reference points at the entry held by the scene's own boss kind, so it must not
    // outlive the scene.
    game::BossAttack& beam = AddAttack(*scene.kind, kSunbeam);
    beam.angle = 50.0f;
    beam.burn = 4.0f;
    beam.damage = 2.0f;
    scene.PlaceBoss();
    // Step 1 starts with its clock at 0 and lasts one second. Half a second is therefore the
    // middle of the sweep, where the beam points straight at the strike point.
    scene.Attack(kSunbeam, 1, 0.0f, 1.0f);
    scene.Aim(strike);
    return beam;
}

// Runs the step's passes through the hazard block, the step's clock moving before each.
void SweepFor(Priest& scene, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        // The clock moves first, so the first pass already sees one kStep of sweep and not the
        // very start. The test that stands a player on the first strip allows for exactly this.
        scene.Boss().attackElapsed += kStep;
        // Just the first pass is announced as a new step. Announcing it again would look like the
        // step starting over.
        scene.Hazards(pass == 0);
    }
}

TEST(AkhenSunHazards, TheBeamBurnsAStripEachTimeItHasTurnedAFurtherTwelveHundredthsOfARadian)
{
    Priest scene;
    SetUpSunbeam(scene);
    SweepFor(scene, 60);
    const auto& strips = scene.Lists().burningGround;
    // 50 degrees is about 0.873 rad, so at 0.12 rad apart seven more strips could follow the
    // first. Each gap may overshoot by up to one pass of turning, which can cost one of them,
    // hence seven in all as the lower bound.
    ASSERT_GE(strips.size(), 7u);
    const float sweptPerPass = 50.0f * kRadiansPerDegree * kStep;
    // The sweep is centred on the strike point, so it begins half its angle to one side, at -25
    // degrees. The margin of two passes covers the clock having moved before the first strip is
    // laid.
    EXPECT_NEAR(StripHeading(strips[0], scene.Boss().position), -25.0f * kRadiansPerDegree, 2.0f * sweptPerPass);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const creatures::BurningGround& strip = strips[i];
        SCOPED_TRACE(i);
        // The strip's middle keeps the strike point's distance of 8 blocks at every heading, so
        // the fire follows an arc round the boss and not a straight line.
        EXPECT_NEAR(Distance2d((strip.start + strip.end) * 0.5f, scene.Boss().position), 8.0f, 1e-3f);
        EXPECT_NEAR(Distance2d(strip.start, strip.end), 2.6f, 1e-3f);
        EXPECT_FLOAT_EQ(strip.start.y, kFloor);
        EXPECT_FLOAT_EQ(strip.halfWidth, 1.1f);
        EXPECT_FLOAT_EQ(strip.total, 4.0f);
        // The 2 is the entry's damage. With the factors here a strip carries 10 * 2 * 0.15 = 3.
        EXPECT_NEAR(strip.damage, 10.0f * 2.0f * 0.15f, 1e-5f);
        EXPECT_EQ(strip.sourceId, 7);
        EXPECT_EQ(strip.sourceLevel, 10);
        EXPECT_FALSE(strip.cells.empty()) << "the floor under the strip burns";
        // The first strip has no predecessor to measure its turn from.
        if (i == 0) continue;
        const float turned = StripHeading(strip, scene.Boss().position) - StripHeading(strips[i - 1], scene.Boss().position);
        // A strip can be laid only when a pass runs, so the turn since the last one is at least
        // 0.12 rad and exceeds it by less than one pass of sweep. The 1e-4 absorbs rounding in the
        // headings.
        EXPECT_GE(turned, 0.12f - 1e-4f);
        EXPECT_LT(turned, 0.12f + sweptPerPass + 1e-4f);
    }
}

TEST(AkhenSunHazards, TheBeamEndsAtTheFirstSolidBlockAndABlockedBeamBurnsNothing)
{
    Priest scene;
    SetUpSunbeam(scene);
    // The wall must cover the whole sweep, or a strip could be laid past its edge. The boss stands
    // at z = 0.5, so at 25 degrees the beam crosses z = 4 about 1.6 blocks to the side, well
    // within the 12 on either hand.
    for (std::int32_t x = -12; x <= 12; ++x) {
        for (std::int32_t y = 64; y <= 68; ++y) scene.Put(x, y, 4, blocks::kStone);
    }
    SweepFor(scene, 60);
    EXPECT_TRUE(scene.Lists().burningGround.empty());
    // An empty list alone could also mean that no beam ran. The mark and the end point below show
    // that one did and that the wall stopped it.
    EXPECT_EQ(scene.Boss().boss.styleMarks.desert.beamBlocked, 1);
    const Vector3& end = scene.Boss().boss.attackPoint;
    // The block at z = 4 fills 4 up to 5, so flooring the end's z gives 4 only when the end lies
    // within the wall's layer.
    EXPECT_EQ(static_cast<std::int32_t>(std::floor(end.z)), 4) << "the end is the sample inside the wall";
}

TEST(AkhenSunHazards, TheBeamReachesItsStrikePointOrTwoBlocksAtLeast)
{
    struct Case {
        const char* what;
        Vector3 strike;
        float reach;
    };
    // The reach is the distance to the strike point with a minimum of 2: 8 stays 8, while a point
    // 1 block away still gives a beam 2 blocks long.
    const Case cases[] = {
        {"eight blocks out", {0.5f, kFloor, 8.5f}, 8.0f},
        {"one block out", {0.5f, kFloor, 1.5f}, 2.0f},
    };
    for (const Case& c : cases) {
        Priest scene;
        SetUpSunbeam(scene, c.strike);
        // The clock is set by hand and a single pass is run, so the turn is zero and the end lies
        // on the line to the strike point.
        scene.Boss().attackElapsed = 0.5f;  // the middle of the sweep: straight ahead
        scene.Hazards(true);
        const Vector3& end = scene.Boss().boss.attackPoint;
        EXPECT_NEAR(Distance2d(end, scene.Boss().position), c.reach, 1e-3f) << c.what;
        EXPECT_NEAR(end.y, kFloor + 0.1f, 1e-4f) << c.what;
        EXPECT_EQ(scene.Boss().boss.styleMarks.desert.beamBlocked, 0) << c.what;
        EXPECT_EQ(scene.Lists().burningGround.size(), 1u) << c.what << ": the first pass burns at once";
    }
}

// A joined client walks the beam from the strike point the host sent: a garbled or far one
// must neither hang the pass nor stretch the beam past 64 blocks.
TEST(AkhenSunHazards, AClientWalksNoBeamFromAGarbledStrikePointAndNoFartherThan64Blocks)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vector3 strike;
        bool beam;
    };
    // The rows split in two. A coordinate that is not finite must give no beam at all, while a
    // finite but huge one must give a beam that is cut short. 1e30 fits a float, but its square
    // does not, so a length worked out from squares would come out infinite.
    const Case cases[] = {
        {"not a number", {nan, kFloor, 8.5f}, false},
        {"infinitely far", {0.5f, kFloor, inf}, false},
        {"no height", {0.5f, nan, 8.5f}, false},
        {"far across", {0.5f, kFloor, 1e30f}, true},
        {"far behind", {-1e30f, kFloor, -1e30f}, true},
        {"far up", {0.5f, 1e30f, 8.5f}, true},
        {"far down", {0.5f, -1e30f, 8.5f}, true},
    };
    // A point no beam here should produce: if the end still reads 99 after the pass, nothing has
    // written it.
    const Vector3 untouched{99.0f, 99.0f, 99.0f};
    for (const Case& c : cases) {
        Priest scene;
        SetUpSunbeam(scene, c.strike);
        scene.AsJoinedClient();
        scene.Boss().boss.attackPoint = untouched;
        scene.RunAttack(1);  // the whole pass: beam, strips, their burning and the looks
        const Vector3& end = scene.Boss().boss.attackPoint;
        if (!c.beam) {
            EXPECT_FLOAT_EQ(end.x, untouched.x) << c.what;
            EXPECT_TRUE(scene.Lists().burningGround.empty()) << c.what;
            continue;
        }
        ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z)) << c.what;
        EXPECT_LE(Distance2d(end, scene.Boss().position), 64.0f + 1e-3f) << c.what;
        // Height gets its own bound because Distance2d ignores it. The extra 0.2 leaves room for
        // the end lying 0.1 above the floor.
        EXPECT_LE(std::fabs(end.y - kFloor), 64.0f + 0.2f) << c.what;
        EXPECT_TRUE(scene.creatures.playerHits.empty()) << c.what;
    }
}

// Host and client sweep the same beam from the same boss state; the player stands where the
// first strip burns.
TEST(AkhenSunHazards, AClientLaysTheSameFireAsTheHostButItsFireHurtsNobody)
{
    struct Run {
        std::vector<creatures::BurningGround> strips;
        std::size_t hits = 0;
    };
    // The heading of the first strip: the sweep's start at -25 degrees plus the turn of one pass,
    // since the clock moves before the first beam is worked out.
    const float first = -25.0f * kRadiansPerDegree + 50.0f * kRadiansPerDegree * kStep;
    // The boss stands at x and z 0.5, so this is 8 blocks from him along that heading, the middle
    // of the first strip.
    const Vector3 onFirstStrip{0.5f + 8.0f * std::sin(first), kFloor, 0.5f + 8.0f * std::cos(first)};
    Run runs[2];
    for (const bool joined : {false, true}) {
        Priest scene;
        SetUpSunbeam(scene);
        scene.PlaceLocalPlayer(onFirstStrip);
        if (joined) scene.AsJoinedClient();
        for (int pass = 0; pass < 60; ++pass) {
            // A joined client moves its step's clock itself, while on the host the script moves
            // it. Both must have swept equally far after 60 passes, or the strips compared below
            // would not pair up.
            if (joined) {
                scene.Pass();
            } else {
                scene.RunAttack(1);
            }
        }
        // The scene ends with this iteration, so its strips are copied out before they are lost.
        // Index 0 is the host and 1 the client.
        runs[joined ? 1 : 0] = Run{scene.Lists().burningGround, scene.creatures.playerHits.size()};
    }
    const Run& host = runs[0];
    const Run& client = runs[1];
    ASSERT_FALSE(host.strips.empty());
    ASSERT_EQ(client.strips.size(), host.strips.size());
    for (std::size_t i = 0; i < host.strips.size(); ++i) {
        EXPECT_NEAR(Distance2d(client.strips[i].start, host.strips[i].start), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(Distance2d(client.strips[i].end, host.strips[i].end), 0.0f, 1e-4f) << i;
        EXPECT_FLOAT_EQ(client.strips[i].damage, host.strips[i].damage) << i;
    }
    // The host's hits prove that the player really stood in the fire. Without them the client's
    // zero would show nothing.
    EXPECT_GT(host.hits, 0u);
    EXPECT_EQ(client.hits, 0u);
}

TEST(AkhenSunHazards, WithoutTheirEntriesTheBeamTheScarabsAndTheStormAddNothing)
{
    struct Case {
        const char* what;
        std::uint8_t attack;
        bool entry;
        bool aimed;
    };
    const Case cases[] = {
        {"beam without an entry", kSunbeam, false, true},
        {"beam without a strike point", kSunbeam, true, false},
        {"scarabs without an entry", kScarabs, false, true},
        {"storm without an entry", kSandstorm, false, true},
    };
    // When the entry is to be missing, another attack is added in its place, so the boss has a
    // list of attacks that lacks just the one being run.
    for (const Case& c : cases) {
        Priest scene;
        AddAttack(*scene.kind, c.entry ? c.attack : std::uint8_t{73});  // a boss with some attack
        scene.PlaceBoss();
        // The step starts a fifth of the way through, when scarabs with an entry would already be
        // due. An empty list then comes from the missing entry and not from the early hour.
        scene.Attack(c.attack, 1, 0.2f, 1.0f);
        if (c.aimed) scene.Aim({0.5f, kFloor, 8.5f});
        // Marks the beam's end, so a pass that writes it is noticed even when it lays no strip.
        scene.Boss().boss.attackPoint = Vector3{99.0f, 99.0f, 99.0f};
        scene.Hazards(true);
        EXPECT_TRUE(scene.Lists().burningGround.empty()) << c.what;
        EXPECT_TRUE(scene.Lists().scarabs.empty()) << c.what;
        EXPECT_TRUE(scene.Lists().sandstormZones.empty()) << c.what;
        EXPECT_FLOAT_EQ(scene.Boss().boss.attackPoint.x, 99.0f) << c.what;
    }
}

// --- scarabs -----------------------------------------------------------------------------------

struct ScarabRun {
    std::vector<std::uint8_t> released;  // the counter after each pass
    std::size_t records = 0;
    std::size_t hits = 0;
    // Stays at -1 if the twentieth never comes out, which lies far outside the progress the test
    // accepts.
    float progressAtLast = -1.0f;  // the step's progress in the pass that let the last one out
};

// A step of three seconds with `count` 10, the local player standing where the test says: on
// the host the clock moves as the script moves it, a joined client moves it itself.
ScarabRun RunScarabStep(bool joined, const Vector3& player, float seconds = 3.0f)
{
    Priest scene;
    game::BossAttack& entry = AddAttack(*scene.kind, kScarabs);
    entry.count = 10;
    entry.seconds = 6.0f;
    entry.damage = 0.5f;
    scene.PlaceBoss();
    scene.PlaceLocalPlayer(player);
    // The step lasts three seconds however long the run is. A run of two seconds stops two thirds
    // of the way through it.
    scene.Attack(kScarabs, 1, 0.0f, 3.0f);
    if (joined) scene.AsJoinedClient();
    ScarabRun run;
    // Adding a half rounds to the nearest whole pass. A plain cast would drop one whenever the
    // division lands just under a whole number.
    const int passes = static_cast<int>(seconds / kStep + 0.5f);
    for (int pass = 0; pass < passes; ++pass) {
        if (joined) {
            scene.Pass();
        } else {
            scene.RunAttack(1);
        }
        const std::uint8_t now = scene.Boss().boss.kindCounter;
        // Catches the first pass in which the counter reads 20, twice the entry's count of 10. The
        // empty check has to come first, because back() on an empty vector is undefined.
        if (now == 20 && (run.released.empty() || run.released.back() < 20))
            run.progressAtLast = scene.Boss().attackElapsed / scene.Boss().attackDuration;
        run.released.push_back(now);
    }
    const auto& scarabs = scene.Lists().scarabs;
    run.records = scarabs.size();
    for (const creatures::Scarab& s : scarabs) {
        EXPECT_FLOAT_EQ(s.damage, 10.0f * 0.5f);
        EXPECT_EQ(s.sourceId, 7);
        EXPECT_EQ(s.sourceLevel, 10);
    }
    run.hits = scene.creatures.playerHits.size();
    return run;
}

// The releases are spread evenly: of 20 scarabs, each is due a twentieth of the step after the one
// before, 0.15 s in a step of three seconds. The first is due at 0 and the last at 19/20, which is
// the 0.95 checked below.
TEST(AkhenSunHazards, TwiceTheCountOfScarabsPourOutOverTheStepOnTheHostAndOnAClient)
{
    const Vector3 farPlayer{0.5f, kFloor, 40.5f};  // near enough to see them, too far to be bitten
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "joined client" : "host");
        const ScarabRun run = RunScarabStep(joined, farPlayer);
        ASSERT_FALSE(run.released.empty());
        EXPECT_EQ(run.released.front(), 1) << "the first comes out in the first pass";
        EXPECT_EQ(run.released.back(), 20);
        EXPECT_EQ(run.records, 20u);
        // A release can be noticed up to one pass late, and one pass is kStep / 3 of this step's
        // progress.
        EXPECT_NEAR(run.progressAtLast, 0.95f, kStep / 3.0f + 1e-4f);
        for (std::size_t i = 1; i < run.released.size(); ++i)
            EXPECT_LE(run.released[i], run.released[i - 1] + 1) << "one at a time, pass " << i;
        EXPECT_EQ(run.hits, 0u);
    }
}

// The player stands 2 blocks from the boss, so both runs have scarabs reaching him. The difference
// must lie in the damage alone.
TEST(AkhenSunHazards, OnlyTheHostsScarabsBiteForDamage)
{
    const Vector3 closePlayer{0.5f, kFloor, 2.5f};
    const ScarabRun host = RunScarabStep(false, closePlayer, 2.0f);
    const ScarabRun client = RunScarabStep(true, closePlayer, 2.0f);
    EXPECT_GT(host.hits, 0u);
    EXPECT_EQ(client.hits, 0u);
    // The counter tells how many came out and the list how many are left, so fewer records than
    // releases means that some have gone.
    EXPECT_LT(client.records, client.released.back()) << "the client's scarabs still spend their bites and go";
}

TEST(AkhenSunHazards, TheScarabCountIsClampedAndAFullListHoldsTheRestBack)
{
    struct Case {
        const char* what;
        std::uint32_t count;
        std::size_t alreadyAlive;
        std::uint8_t released;  // by the end of the step
    };
    // Twice the count comes out, after the count is held to 12 at most: 1 gives 2, while 12 and 40
    // both give 24. In the last row 20 are due, but the list has room for 3.
    const Case cases[] = {
        {"one", 1, 0, 2},
        {"the most an entry holds", 12, 0, 24},
        {"more than an entry holds", 40, 0, 24},
        {"a list with room for three", 10, 61, 3},
    };
    for (const Case& c : cases) {
        Priest scene;
        AddAttack(*scene.kind, kScarabs).count = c.count;
        scene.PlaceBoss();
        scene.Lists().scarabs.resize(c.alreadyAlive);
        scene.Attack(kScarabs, 1, 0.0f, 1.0f);
        for (int pass = 0; pass < 60; ++pass) {
            scene.Boss().attackElapsed += kStep;
            // Just the hazard block runs here, so the scarabs already in the list neither bite nor
            // go. The room stays what the case set, and the counter ends at 3 in the last row.
            scene.Hazards(pass == 0);
        }
        EXPECT_EQ(scene.Boss().boss.kindCounter, c.released) << c.what;
        EXPECT_LE(scene.Lists().scarabs.size(), creatures::kMaxScarabs) << c.what;
    }
}

// A count of 2 means four scarabs, due at 0, 0.25, 0.5 and 0.75 of the step. Halfway through,
// three are due at once.
TEST(AkhenSunHazards, HeldBackScarabsComeOutOnceThereIsRoom)
{
    Priest scene;
    AddAttack(*scene.kind, kScarabs).count = 2;
    scene.PlaceBoss();
    scene.Lists().scarabs.resize(creatures::kMaxScarabs);
    scene.Attack(kScarabs, 1, 0.5f, 1.0f);
    scene.Hazards(true);
    // The counter stands for scarabs that came out, not for those due. Were it to move on while
    // the list is full, the held back ones would be lost.
    EXPECT_EQ(scene.Boss().boss.kindCounter, 0);
    // Leaves room for exactly the three that are due. They all come out in one pass, so the usual
    // one at a time is a result of the spacing and not a limit on each pass.
    scene.Lists().scarabs.resize(creatures::kMaxScarabs - 3);
    scene.Boss().attackElapsed += kStep;
    scene.Hazards(false);
    EXPECT_EQ(scene.Boss().boss.kindCounter, 3) << "the three due by now";
}

// --- sandstorm ---------------------------------------------------------------------------------

TEST(AkhenSunHazards, TheSandstormBlowsRoundHimInEveryPassOfItsBlowingStep)
{
    struct Case {
        const char* what;
        std::uint8_t step;
        std::size_t alreadyBlowing;
        std::size_t zones;
    };
    // The zone belongs to step 1, and a list that already holds four takes no fifth.
    const Case cases[] = {
        {"blowing", 1, 0, 1},
        {"gathering", 0, 0, 0},
        {"beside three others", 1, 3, 4},
        {"beside four others", 1, 4, 4},
    };
    for (const Case& c : cases) {
        Priest scene;
        game::BossAttack& storm = AddAttack(*scene.kind, kSandstorm);
        storm.radius = 7.0f;
        storm.push = 6.0f;
        scene.PlaceBoss({3.5f, kFloor, -2.5f});
        scene.Lists().sandstormZones.resize(c.alreadyBlowing);
        scene.Attack(kSandstorm, c.step, 0.3f, 2.0f);
        // The pass is not announced as a new step, so a zone that was laid only at the step's
        // start would fail here.
        scene.Hazards(false);
        const auto& zones = scene.Lists().sandstormZones;
        ASSERT_EQ(zones.size(), c.zones) << c.what;
        // Where nothing was added, back() would be one of the filler zones, or undefined on the
        // empty list of the gathering case.
        if (c.zones <= c.alreadyBlowing) continue;
        EXPECT_FLOAT_EQ(zones.back().centre.x, 3.5f) << c.what;
        EXPECT_FLOAT_EQ(zones.back().centre.z, -2.5f) << c.what;
        EXPECT_FLOAT_EQ(zones.back().radius, 7.0f) << c.what;
        EXPECT_FLOAT_EQ(zones.back().push, 6.0f) << c.what;
    }
}

// One whole pass must leave exactly one zone on either side, so the client has to raise it itself
// from the boss's state and the attack's entry.
TEST(AkhenSunHazards, AJoinedClientRaisesItsOwnSandstorm)
{
    for (const bool joined : {false, true}) {
        Priest scene;
        AddAttack(*scene.kind, kSandstorm).radius = 7.0f;
        scene.PlaceBoss();
        scene.Attack(kSandstorm, 1, 0.3f, 2.0f);
        if (joined) scene.AsJoinedClient();
        scene.RunAttack(1);
        ASSERT_EQ(scene.Lists().sandstormZones.size(), 1u) << (joined ? "joined client" : "host");
        EXPECT_FLOAT_EQ(scene.Lists().sandstormZones[0].radius, 7.0f);
    }
}

}  // namespace
