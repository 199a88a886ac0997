/*
 * Checks the motes that rise above hot blocks, from finding the blocks to drawing the motes.
 * UpdateThermalEffects scans the ground in square cells of nine columns a side, keeps the sources
 * it finds under a key per cell, and spawns and ages the motes. The tests feed it an invented
 * ground through a block getter and count emitters, cells and motes. Drawing needs
 * InitThermalEffects with a device first and ReleaseThermalEffects with the same device
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "scene/thermal_effects.h"
#include "support/instanced_draws.h"
#include "support/mesh_tracking_device.h"

namespace {

constexpr BlockId kHotBlock = 132;

game::ThermalRules RulesWithOneSource(float height = 20.0f)
{
    game::ThermalRules rules;
    rules.sources.push_back({kHotBlock, 12.0f, height});
    return rules;
}

// Flat ground at y 63 with hot blocks at the columns the predicate picks.
template <typename Hot>
auto Ground(Hot hot)
{
    // The predicate is captured by value because the returned getter outlives this call. Hot
    // blocks lie in the top layer only, at y 63, with block 3 beneath and beside them and air
    // above.
    return [hot](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
        if (y > 63) return 0;
        if (y == 63 && hot(x, z)) return kHotBlock;
        return 3;
    };
}

// Keeps a copy of each instanced draw, because the instance pointer belongs to the caller and may
// not last beyond the call. Mesh tracking still comes from the base class.
class InstanceRecorder : public MeshTrackingDevice {
public:
    std::vector<InstancedDraw> draws;
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        draws.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
};

// Motes spawned over a number of seconds with the player standing still.
std::size_t MotesAfter(ThermalEffects& effects, game::BlockGetter getBlock, const game::ThermalRules& rules,
                       float seconds)
{
    // Long columns so nothing dies during the count.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
        UpdateThermalEffects(effects, 1.0f / 60.0f, getBlock, {4.5f, 64.0f, 4.5f}, rules);
    return effects.motes.size();
}

}  // namespace

TEST(ThermalEffects, OneSourceSpawnsNinePerSecondAndThirteenTwentyOne)
{
    struct Case {
        int sources;
        std::size_t perTenSeconds;
    };
    // One source gives 9 motes a second, and 13 and 30 both give 21, so the last case shows that
    // the rate has a ceiling.
    for (const Case& c : {Case{1, 90}, Case{13, 210}, Case{30, 210}}) {
        // The sources sit in the player's own cell (x, z in 0..8), nowhere else.
        const auto getter = Ground([n = c.sources](std::int32_t x, std::int32_t z) {
            // Numbers the columns of the cell row by row and takes the first n. With 13 that is
            // all nine of row z 0 and four of row z 1.
            return x >= 0 && x < 9 && z >= 0 && z < 9 && x + 9 * z < n;
        });
        ThermalEffects effects;
        const game::ThermalRules rules = RulesWithOneSource(500.0f);
        // One step scans the cell, then ten seconds of spawning.
        UpdateThermalEffects(effects, 0.0f, getter, {4.5f, 64.0f, 4.5f}, rules);
        // A step of zero time still scans the player's cell. The count holds all 30 sources even
        // where the spawn rate is capped.
        EXPECT_EQ(effects.emitterCount, c.sources);
        const std::size_t motes = MotesAfter(effects, getter, rules, 10.0f);
        EXPECT_NEAR(static_cast<double>(motes), static_cast<double>(c.perTenSeconds), 1.0) << c.sources;
    }
}

TEST(ThermalEffects, EmptySourcesEmptyTheMotesAtOnce)
{
    const auto getter = Ground([](std::int32_t x, std::int32_t z) { return x == 4 && z == 4; });
    ThermalEffects effects;
    MotesAfter(effects, getter, RulesWithOneSource(), 1.0f);
    ASSERT_FALSE(effects.motes.empty());
    // Rules without sources must wipe what earlier rules left behind within one step, rather than
    // let the motes live out their time.
    UpdateThermalEffects(effects, 1.0f / 60.0f, getter, {4.5f, 64.0f, 4.5f}, game::ThermalRules{});
    EXPECT_TRUE(effects.motes.empty());
    EXPECT_TRUE(effects.cells.empty());
    EXPECT_EQ(effects.emitterCount, 0);
}

TEST(ThermalEffects, CellsWithNegativeZKeepTheirOwnKeys)
{
    // Sources in two neighbouring cells of one negative-z row; each must keep its own entry.
    const auto getter = Ground([](std::int32_t x, std::int32_t z) { return (x == 4 || x == 13) && z == -5; });
    ThermalEffects effects;
    const game::ThermalRules rules = RulesWithOneSource();
    // Takes many steps because the neighbouring cells aren't all scanned in the first one.
    for (int i = 0; i < 100; ++i) UpdateThermalEffects(effects, 1.0f / 60.0f, getter, {4.5f, 64.0f, -4.5f}, rules);
    EXPECT_EQ(effects.emitterCount, 2);
    std::set<std::uint64_t> keys;
    for (std::int32_t cz = -3; cz <= 0; ++cz)
        for (std::int32_t cx = -1; cx <= 0; ++cx) keys.insert(ThermalCellKey(cx, cz));
    // Four values of z times two of x must give eight different keys; a clash would let one cell
    // overwrite the sources of another.
    EXPECT_EQ(keys.size(), 8u);
}

TEST(ThermalEffects, WalkingEightCellsAwayDropsTheSources)
{
    const auto getter = Ground([](std::int32_t x, std::int32_t z) { return x == 4 && z == 4; });
    ThermalEffects effects;
    const game::ThermalRules rules = RulesWithOneSource();
    for (int i = 0; i < 100; ++i) UpdateThermalEffects(effects, 1.0f / 60.0f, getter, {4.5f, 64.0f, 4.5f}, rules);
    EXPECT_EQ(effects.emitterCount, 1);
    // Moves 72 blocks, eight cells of nine, in one step. The entry of the old cell has to go in
    // that same step, and its source with it.
    UpdateThermalEffects(effects, 1.0f / 60.0f, getter, {4.5f + 72.0f, 64.0f, 4.5f}, rules);
    EXPECT_EQ(effects.cells.count(ThermalCellKey(0, 0)), 0u);
    EXPECT_EQ(effects.emitterCount, 0);
}

TEST(ThermalEffects, PlainMotesAndSparksLiveByTheColumnHeight)
{
    ThermalEffects effects;
    const game::FoundThermalSource source{0, 0, 64, kHotBlock, 12.0f, 20.0f};
    for (int i = 0; i < 2000; ++i) SpawnThermalMote(effects, source, 4.0f);
    ASSERT_EQ(effects.motes.size(), 2000u);
    std::size_t sparks = 0;
    for (const ThermalMote& mote : effects.motes) {
        if (mote.spark) {
            ++sparks;
            // For a column height of 20 the sparks live 3 to 7, which is 0.15 to 0.35 of the
            // height, and plain motes 14 to 20, or 0.7 to 1. The small margins allow for float
            // rounding.
            EXPECT_GE(mote.lifetime, 3.0f - 1e-4f);
            EXPECT_LE(mote.lifetime, 7.0f + 1e-4f);
            EXPECT_GE(mote.kind, 1);
        } else {
            EXPECT_GE(mote.lifetime, 14.0f - 1e-4f);
            EXPECT_LE(mote.lifetime, 20.0f + 1e-4f);
            EXPECT_EQ(mote.kind, 0);
        }
    }
    // The share of sparks is random. Over 2000 independent draws at 0.3 the spread is about 0.01,
    // so a margin of 0.05 leaves plenty of room.
    EXPECT_NEAR(static_cast<double>(sparks) / 2000.0, 0.3, 0.05);
    // Brings the attempts to 4000, beyond the limit, so further spawns must be dropped and the
    // list must not grow.
    for (int i = 0; i < 2000; ++i) SpawnThermalMote(effects, source, 4.0f);
    EXPECT_EQ(effects.motes.size(), kMaxThermalMotes);
}

TEST(ThermalEffects, FreshMoteRisesAtSixPointFourAndMotesVanishAtTheCamera)
{
    ThermalEffects effects;
    ThermalMote mote;
    mote.lifetime = 100.0f;
    mote.height = 20.0f;
    mote.lift = 12.0f;
    mote.size = 0.2f;
    mote.age = 0.0f;
    effects.motes.push_back(mote);
    // An air-only world offers no sources, so the mote placed by hand remains the only one.
    const auto air = [](std::int32_t, std::int32_t, std::int32_t) -> BlockId { return 0; };
    UpdateThermalEffects(effects, 0.01f, air, {}, RulesWithOneSource());
    // A hundredth of a second adds 0.064 to the age, which is thus the distance risen and not a
    // time. Lifetimes are measured in the same unit.
    EXPECT_NEAR(effects.motes[0].age, 0.064f, 1e-5f);

    InstanceRecorder device;
    InitThermalEffects(effects, &device);
    effects.motes[0].age = 5.0f;
    // Rebuilds the place where the mote is drawn: its base raised by its age, and set off sideways
    // along its spiral. The angle is read after the update, which may have turned it.
    const Vector3 p{effects.motes[0].x + std::cos(effects.motes[0].angle) * effects.motes[0].spiralRadius,
                    effects.motes[0].y + 5.0f,
                    effects.motes[0].z + std::sin(effects.motes[0].angle) * effects.motes[0].spiralRadius};
    DrawThermalEffects(effects, &device, p);  // the camera inside the mote
    // A mote at the camera is left out, and with nothing remaining no draw call is made.
    EXPECT_TRUE(device.draws.empty());
    DrawThermalEffects(effects, &device, {p.x + 10.0f, p.y, p.z});
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_LT(device.draws[0].instances[0].w, 0.0f);
    ReleaseThermalEffects(effects, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
}
