// The bell's gameplay marks: a joined client's own beat count and wave ring, and the crystal
// columns of its room, found once on its first attack.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/effects/styles/beat_styles_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::BeatStyleScene;
using effects_testing::kCarillonStyle;
using effects_testing::kStep;

constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kToll = 108;
constexpr std::uint8_t kStaff = 109;
constexpr std::uint8_t kTempo = 110;
constexpr std::uint8_t kCounterNote = 111;
constexpr std::int32_t kFeet = 64;

// A joined client has no script moving the beat, so its hazard pass does. The clock returns to 0
// on the first pass of step 0 of the toll, staff or tempo; in other passes it runs on, whatever
// the attack.
TEST(CarillonEffects, AJoinedClientCountsTheBeatAndRestartsItWithEachBellAttack)
{
    struct Case {
        const char* what;
        bool joined;
        bool newStep;
        std::uint8_t attack;
        std::uint8_t step;
        bool tightTempo;  // low on health, with a tempo entry: half a second a beat
        float before;
        float after;
    };
    // A pass is 1/60 of a second. The normal tempo adds 0.025 beats, so a beat lasts two thirds of
    // a second; the tight tempo adds 1/30. The wrap subtracts 4096 and keeps the remainder:
    // 4095.98 + 0.0333 leaves about 0.0133, not 0.
    const Case cases[] = {
        {"a toll starts on a beat", true, true, kToll, 0, false, 37.4f, 0.0f},
        {"so does the staff", true, true, kStaff, 0, false, 37.4f, 0.0f},
        {"and the tempo", true, true, kTempo, 0, false, 37.4f, 0.0f},
        {"the toll's wind-up runs on", true, false, kToll, 0, false, 10.0f, 10.025f},
        {"a new step 1 is no new attack", true, true, kToll, 1, false, 10.0f, 10.025f},
        {"the counter-note is no bell attack", true, true, kCounterNote, 0, false, 10.0f, 10.025f},
        {"between attacks", true, false, 0, 0, false, 2.5f, 2.525f},
        {"tight tempo", true, false, 0, 0, true, 2.5f, 2.5f + 1.0f / 30.0f},
        {"wraps at 4096", true, false, kStunned, 0, true, 4095.98f, 4095.98f + 1.0f / 30.0f - 4096.0f},
        {"the host's script keeps it", false, true, kToll, 0, false, 37.4f, 37.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatStyleScene scene(kCarillonStyle, c.joined);
        if (c.tightTempo) AddAttack(*scene.kind, kTempo).from = 1;
        AddAttack(*scene.kind, kToll);
        scene.PlaceBoss();
        // Set after the boss is placed, because it is a share of that boss's own maximum.
        if (c.tightTempo) scene.Boss().stats.health = 0.5f * scene.Boss().stats.maxHealth;
        scene.Boss().boss.beatClock = c.before;
        scene.Attack(c.attack, c.step);
        scene.RunStyle(c.newStep);
        // Just below 4096 neighbouring floats lie about 0.00024 apart, so the small remainder
        // after the wrap is too coarse for an exact float comparison. The tolerance is still far
        // below the 0.025 of a normal pass, so a missed or doubled step fails.
        EXPECT_NEAR(scene.Boss().boss.beatClock, c.after, 1e-3f);
    }
}

TEST(CarillonEffects, AJoinedClientMeasuresTheRingItsWavesNeedWhenTheyStart)
{
    struct Case {
        const char* what;
        bool joined;
        std::uint8_t attack;
        std::uint8_t step;
        bool newStep;
        bool entry;
        std::uint8_t ahead;  // quarter blocks of free ground straight ahead (+z)
    };
    // Open floor: the ring holds the full radius, 12 from the entry or 15 without one.
    const Case cases[] = {
        {"toll", true, kToll, 1, true, true, 48},
        {"toll without an entry", true, kToll, 1, true, false, 60},
        {"tempo", true, kTempo, 1, true, true, 48},
        {"only when the step starts", true, kToll, 1, false, true, 0},
        {"not the wind-up", true, kToll, 0, true, true, 0},
        {"not the staff", true, kStaff, 1, true, true, 0},
        {"the host's script measures it", false, kToll, 1, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatStyleScene scene(kCarillonStyle, c.joined);
        if (c.entry) AddAttack(*scene.kind, c.attack).radius = 12.0f;
        // Keeps the kind from having no attacks at all in the row without an entry, where just the
        // one for the attack under test is absent.
        AddAttack(*scene.kind, kCounterNote);
        scene.PlaceBoss();
        scene.Attack(c.attack, c.step);
        scene.RunStyle(c.newStep);
        EXPECT_EQ(scene.Boss().boss.clearanceRing[0], c.ahead);
    }
}

struct Crystal {
    std::int32_t x;
    std::int32_t rise;  // above the boss's feet
    std::int32_t z;
    BlockId block = blocks::kSpireCrystalCyan;
};

// Copies the first crystalCount slots and no more, as slots past the count hold no found column.
std::vector<Vector3> FoundColumns(BeatStyleScene& scene)
{
    const creatures::BossState& state = scene.Boss().boss;
    return {state.crystalColumns.begin(), state.crystalColumns.begin() + state.crystalCount};
}

TEST(CarillonEffects, TheCrystalColumnsAreTheSeenCrystalsRoundTheBossInTurnOrder)
{
    struct Case {
        const char* what;
        std::vector<Crystal> crystals;
        bool wallAtX3 = false;  // a wall between the boss and x = 5
        std::vector<Vector3> columns;
    };
    // Every column found is expected at this height, 64 + 2 = 66, whether its crystal sits one or
    // three blocks above the feet.
    const float top = static_cast<float>(kFeet) + 2.0f;
    // Turn order is by angle, with straight ahead (+z) as 0: x = -10 is at -90 degrees, then z =
    // 10, x = 10 and last z = -10 at 180. The limit of six works in the order met, x first and
    // then z, before the sorting. So the seventh crystal, at (15, 0), is dropped although it is
    // nearer than the corners.
    const Case cases[] = {
        {"one", {{5, 1, 0}}, false, {{5.5f, top, 0.5f}}},
        {"the placed kind, three up", {{5, 3, 0, blocks::kSpireCrystalCyanPlaced}}, false, {{5.5f, top, 0.5f}}},
        {"four up is too high", {{5, 4, 0}}, false, {}},
        {"at the floor is too low", {{5, 0, 0}}, false, {}},
        {"3 apart: the first met only", {{5, 1, 0}, {5, 1, 3}}, false, {{5.5f, top, 0.5f}}},
        {"4 apart: both", {{5, 1, 0}, {5, 1, 4}}, false, {{5.5f, top, 4.5f}, {5.5f, top, 0.5f}}},
        {"behind a wall", {{5, 1, 0}}, true, {}},
        {"21 out is beyond the search", {{21, 1, 0}}, false, {}},
        {"in turn round the boss",
         {{10, 1, 0}, {-10, 1, 0}, {0, 1, 10}, {0, 1, -10}},
         false,
         {{-9.5f, top, 0.5f}, {0.5f, top, 10.5f}, {10.5f, top, 0.5f}, {0.5f, top, -9.5f}}},
        {"six at most",
         {{-15, 1, -15}, {-15, 1, 0}, {-15, 1, 15}, {0, 1, -15}, {0, 1, 15}, {15, 1, -15}, {15, 1, 0}},
         false,
         {{-14.5f, top, -14.5f}, {-14.5f, top, 0.5f}, {-14.5f, top, 15.5f}, {0.5f, top, 15.5f},
          {15.5f, top, -14.5f}, {0.5f, top, -14.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatStyleScene scene(kCarillonStyle);
        for (const Crystal& crystal : c.crystals) scene.Put(crystal.x, kFeet + crystal.rise, crystal.z, crystal.block);
        if (c.wallAtX3) {
            // Five blocks high from the feet up, in the same z row as the boss and the crystal, so
            // the straight view between them is blocked.
            for (std::int32_t y = kFeet; y <= kFeet + 4; ++y) scene.Put(3, y, 0, blocks::kStone);
        }
        AddAttack(*scene.kind, kToll);
        scene.PlaceBoss();
        scene.Attack(kToll, 0);
        scene.RunStyle(true);
        const std::vector<Vector3> found = FoundColumns(scene);
        // Stops the case on a wrong count, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(found.size(), c.columns.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_FLOAT_EQ(found[i].x, c.columns[i].x) << i;
            EXPECT_FLOAT_EQ(found[i].y, c.columns[i].y) << i;
            EXPECT_FLOAT_EQ(found[i].z, c.columns[i].z) << i;
        }
    }
}

// The first attack settles the columns for good, on a client as on a host. Crystals placed later
// are therefore not picked up.
TEST(CarillonEffects, TheColumnsAreSoughtOnTheFirstAttackOnlyAndNeverAgain)
{
    BeatStyleScene scene(kCarillonStyle, true);
    AddAttack(*scene.kind, kToll);
    scene.PlaceBoss();
    scene.Put(5, kFeet + 1, 0, blocks::kSpireCrystalCyan);
    // The crystal already stands in view and the pass counts as a new step, so nothing but the
    // missing attack can hold the search back.
    scene.RunStyle(true);
    EXPECT_EQ(scene.Boss().boss.crystalCount, 0) << "no attack yet";

    scene.Attack(kToll, 0);
    scene.RunStyle(true);
    EXPECT_EQ(scene.Boss().boss.crystalCount, 1) << "a client whose boss attacks first here looks too";

    // Ten blocks from the first crystal and in plain view, so a second search would raise the
    // count to 2.
    scene.Put(-5, kFeet + 1, 0, blocks::kSpireCrystalCyan);
    scene.Attack(kStaff, 0);
    scene.RunStyle(true);
    EXPECT_EQ(scene.Boss().boss.crystalCount, 1);
}

}  // namespace
