/*
 * Follows liquid effects from the world to the screen: a scan of a chunk finds emitters, emitters
 * spawn particles, updates move them and turn some into others, and a draw shows those near the
 * eye. LiquidEffects carries the state between these steps, with scanned chunks in chunks,
 * particles in liveParticles and splash rings and drop marks in rings. Most tests call one step
 * directly and read those lists; others go through UpdateLiquidEffects, which scans and simulates
 * together. Spawning is random, so rates and shares are averaged over many steps and compared
 * within a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "models/draw/liquid_effects.h"
#include "models/model_library.h"
#include "support/mesh_tracking_device.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

// Three neighbouring slot bits, beginning with the slot that holds y zero. Both kinds of test
// world pass this mask when they add their columns.
constexpr std::uint32_t kLowSlots = (1u << kSlotOfYZero) | (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));

// A lake with its surface block at y 60 and waterfalls five blocks high standing in it.
World LakeWithFalls(std::initializer_list<std::pair<int, int>> falls)
{
    World world;
    // The lambda below captures this vector by value, so it does not depend on how long the
    // initializer list's storage lives.
    std::vector<std::pair<int, int>> columns(falls);
    for (int cz = -1; cz <= 0; ++cz)
        for (int cx = -1; cx <= 0; ++cx)
            world_testing::AddColumn(
                world, cx, cz,
                [columns](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
                    if (y < 50) return blocks::kStone;
                    if (y <= 60) return blocks::kWater;
                    for (const auto& [fx, fz] : columns)
                        if (x == fx && z == fz && y <= 65) return blocks::kWater;
                    return blocks::kAir;
                },
                kLowSlots);
    return world;
}

// Counts model draws and batches and drops their arguments; the test that uses it asks only how
// many there were.
class ModelRecorder : public MeshTrackingDevice {
public:
    int modelDraws = 0;
    int batches = 0;
    void DrawModel(const GpuMesh&, const Matrix4&, std::uint32_t) override { ++modelDraws; }
    void BeginModelBatch() override { ++batches; }
};

// Adds a tiny model with two filled voxels and returns its id. The caller still has to upload it
// before drawing.
std::uint16_t SmallModel(ModelLibrary& library, const std::string& name)
{
    VoxelModel model;
    model.Allocate(2, 2, 2, 64);
    model.SetVoxel(0, 0, 0, 1);
    model.SetVoxel(1, 1, 1, 2);
    return library.AddGenerated(name, model);
}

// Any id but kNoLiquidModel will do, since a splash just has to find its frames present. The tests
// that call this never draw, so 7 need not be a real model.
void GiveSplashModels(LiquidEffects& effects)
{
    for (auto& frames : effects.splashModelIds) frames.fill(7);
    effects.splatModelId = 7;
}

}  // namespace

TEST(LiquidEffects, StillLakeMakesNoEmitters)
{
    World world = LakeWithFalls({});
    LiquidEffects effects;
    // Two seconds in steps of a sixtieth, long enough for nearby chunks to be scanned and for any
    // emitter to show itself in particles.
    for (int i = 0; i < 120; ++i) UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {4.5f, 61.0f, 4.5f}, false);
    for (const auto& [key, chunk] : effects.chunks) EXPECT_TRUE(chunk.emitters.empty());
    EXPECT_TRUE(effects.liveParticles.empty());
}

// One falling column gives five emitters: one at its own foot without a direction, and one on each
// of its four sides. The foot's y is 60.84 because the water in the surface block reaches 0.84 of
// its height.
TEST(LiquidEffects, FiveHighWaterfallFoamsAroundItsFoot)
{
    World world = LakeWithFalls({{5, 5}});
    LiquidChunk chunk;
    ScanLiquidChunk(world, 0, 0, 61, chunk);
    ASSERT_EQ(chunk.emitters.size(), 5u);
    int directed = 0;
    for (const LiquidEmitter& e : chunk.emitters) {
        EXPECT_FLOAT_EQ(e.fall, 5.0f);
        EXPECT_FLOAT_EQ(e.y, 60.84f);
        EXPECT_FALSE(e.lava);
        if (e.dirX == 0.0f && e.dirZ == 0.0f) {
            EXPECT_FLOAT_EQ(e.x, 5.5f);  // the column's own foot
            EXPECT_FLOAT_EQ(e.z, 5.5f);
            continue;
        }
        ++directed;
        // 0.45 towards the fall, thrown away from it.
        EXPECT_NEAR(e.x - 5.5f, e.dirX * 0.55f, 1e-5f);
        EXPECT_NEAR(e.z - 5.5f, e.dirZ * 0.55f, 1e-5f);
    }
    EXPECT_EQ(directed, 4);
}

// Runs 2000 seconds of emission and compares spawns a second with the expected averages. The
// rarest kind, mist, still comes to about 3000 spawns, so its 3 percent band is some 90 wide to
// either side.
TEST(LiquidEffects, FallOfFiveSpawnsItsAverageRates)
{
    struct Rate {
        std::uint8_t type;
        double perSecond;
    };
    const Rate rates[] = {{kWaterFoam, 8.75}, {kWaterBubble, 3.75}, {kWaterMist, 1.5}, {kWaterDrop, 5.0}};
    LiquidEffects effects;
    LiquidEmitter emitter;
    emitter.fall = 5.0f;
    std::array<int, kLiquidParticleTypes> spawned{};
    const int steps = 60 * 2000;
    for (int i = 0; i < steps; ++i) {
        EmitLiquidParticles(effects, emitter, 1.0f / 60.0f, false);
        for (const LiquidParticle& p : effects.liveParticles) ++spawned[p.type];
        // Emptied after each step so that a particle is counted once and the list cannot fill up
        // and hold back new ones.
        effects.liveParticles.clear();
    }
    for (const Rate& r : rates) EXPECT_NEAR(spawned[r.type] / 2000.0, r.perSecond, r.perSecond * 0.03) << int(r.type);

    // Reduced: foam only, at 4f.
    LiquidEffects reduced;
    std::array<int, kLiquidParticleTypes> few{};
    for (int i = 0; i < steps; ++i) {
        EmitLiquidParticles(reduced, emitter, 1.0f / 60.0f, true);
        for (const LiquidParticle& p : reduced.liveParticles) ++few[p.type];
        reduced.liveParticles.clear();
    }
    // The numbers fit f = fall / 4, here 1.25: reduced foam at 4f is 5 a second, against 7f = 8.75
    // at full detail.
    EXPECT_NEAR(few[kWaterFoam] / 2000.0, 5.0, 0.15);
    EXPECT_EQ(few[kWaterBubble] + few[kWaterMist] + few[kWaterDrop], 0);
}

// A liquid chunk is 8 cells wide, so x 5 and x 13 fall into different chunks, and z -3 into row
// -1. If the sign of a negative z spread into the x part of the key, both chunks would share one
// map entry and five emitters would be left instead of ten.
TEST(LiquidEffects, ChunksOfOneNegativeZRowKeepTheirOwnEmitters)
{
    // Two falls in chunks (0, -1) and (1, -1): one key each, so both chunks keep their five.
    World world = LakeWithFalls({{5, -3}, {13, -3}});
    LiquidEffects effects;
    // A whole second of updates comes before the count, so the test does not rely on one update
    // scanning both chunks.
    for (int i = 0; i < 60; ++i) UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {8.5f, 61.0f, -4.5f}, false);
    std::size_t emitters = 0;
    for (const auto& [key, chunk] : effects.chunks) emitters += chunk.emitters.size();
    EXPECT_EQ(emitters, 10u);
    EXPECT_NE(LiquidChunkKey(0, -1), LiquidChunkKey(1, -1));
    EXPECT_NE(LiquidChunkKey(-1, 0), LiquidChunkKey(0, -1));
}

TEST(LiquidEffects, WalkingAwayDropsChunksAndComingBackRescans)
{
    World world = LakeWithFalls({{5, 5}});
    LiquidEffects effects;
    for (int i = 0; i < 60; ++i) UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {4.5f, 61.0f, 4.5f}, false);
    ASSERT_EQ(effects.chunks.count(LiquidChunkKey(0, 0)), 1u);
    // A single update 48 blocks away has to drop the chunk; otherwise the map would keep growing
    // as the player walks.
    UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {4.5f + 48.0f, 61.0f, 4.5f}, false);
    EXPECT_EQ(effects.chunks.count(LiquidChunkKey(0, 0)), 0u);
    UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {4.5f, 61.0f, 4.5f}, false);
    ASSERT_EQ(effects.chunks.count(LiquidChunkKey(0, 0)), 1u);  // nearest first
    // The subscript would insert an empty chunk if the key were missing, so the count is asserted
    // first.
    EXPECT_EQ(effects.chunks[LiquidChunkKey(0, 0)].emitters.size(), 5u);
}

// The ring sizes fit scale * (1 + 0.35 * strength): 2 * 1.35 = 2.7 and 2 * 1.0175 = 2.035.
// Strength zero is a case of its own, with the small style at 0.6 of the scale and no droplets. A
// quiet splash keeps the full ring size but throws no droplets.
TEST(LiquidEffects, SplashRingAndDropletsByStrength)
{
    struct Case {
        float strength;
        bool quiet;
        float ringSize;  // for scale 2
        std::size_t droplets;
        std::uint8_t style;
    };
    const Case cases[] = {
        {1.0f, false, 2.7f, 6, kSplashFull},
        {0.05f, false, 2.035f, 2, kSplashFull},
        {0.0f, false, 1.2f, 0, kSplashSmall},
        {1.0f, true, 2.7f, 0, kSplashQuiet},
    };
    for (const Case& c : cases) {
        LiquidEffects effects;
        GiveSplashModels(effects);
        ASSERT_TRUE(SpawnLiquidSplash(effects, 1.0f, 60.84f, 1.0f, false, c.strength, 2.0f, 0.5f, c.quiet));
        ASSERT_EQ(effects.rings.size(), 1u);
        EXPECT_NEAR(effects.rings[0].size, c.ringSize, 1e-5f);
        EXPECT_EQ(effects.rings[0].style, c.style);
        EXPECT_EQ(effects.liveParticles.size(), c.droplets) << c.strength;
        for (const LiquidParticle& p : effects.liveParticles) {
            EXPECT_EQ(p.type, kWaterDrop);
            // Droplets land on the surface they were thrown from, so their floor is the y of the
            // splash.
            EXPECT_FLOAT_EQ(p.floorY, 60.84f);
        }
    }
}

// Two kinds of refusal are told apart. Missing frames return false, so the caller knows that
// nothing can be shown. A full ring list returns true but adds neither a ring nor droplets.
TEST(LiquidEffects, SplashRefusedWithoutItsFramesAndFullRingsAddNothing)
{
    LiquidEffects effects;
    EXPECT_FALSE(SpawnLiquidSplash(effects, 0.0f, 0.0f, 0.0f, false, 1.0f, 1.0f, 1.0f, false));
    EXPECT_TRUE(effects.rings.empty());
    GiveSplashModels(effects);
    // Just the lava row is broken. The water row stays complete, so the last splash gets past the
    // frame check and reaches the ring limit.
    effects.splashModelIds[1][4] = kNoLiquidModel;  // lava lacks its last frame
    EXPECT_FALSE(SpawnLiquidSplash(effects, 0.0f, 0.0f, 0.0f, true, 1.0f, 1.0f, 1.0f, false));
    effects.rings.resize(kMaxSplashRings);
    EXPECT_TRUE(SpawnLiquidSplash(effects, 0.0f, 0.0f, 0.0f, false, 1.0f, 1.0f, 1.0f, false));
    EXPECT_EQ(effects.rings.size(), kMaxSplashRings);
    EXPECT_TRUE(effects.liveParticles.empty());
}

// A drop hangs at its start for a random delay of 0.08 to 0.25 seconds, then falls to the given
// floor and is replaced by a mark 0.01 above it, which keeps the mark clear of the surface.
TEST(LiquidEffects, WaterDropHangsFallsAndLeavesAShrinkingMark)
{
    World world;  // nothing loaded: no emitters, only the drop
    LiquidEffects effects;
    GiveSplashModels(effects);
    SpawnLiquidDrop(effects, 0.5f, 64.0f, 0.5f, 62.0f, false, 0.8f);
    ASSERT_EQ(effects.liveParticles.size(), 1u);
    const float delay = effects.liveParticles[0].delay;
    EXPECT_GE(delay, 0.08f);
    EXPECT_LE(delay, 0.25f);
    float t = 0.0f;
    // Stopping one step early keeps the simulated time below the delay, so the drop must still be
    // at its starting height.
    while (t < delay - 1.0f / 60.0f) {
        UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {100.0f, 0.0f, 100.0f}, false);
        t += 1.0f / 60.0f;
    }
    EXPECT_FLOAT_EQ(effects.liveParticles[0].y, 64.0f);  // still hanging
    // Ends as soon as the drop is gone, so the mark is looked at right after it was made; 120
    // steps are an upper limit in case the drop never lands.
    for (int i = 0; i < 120 && !effects.liveParticles.empty(); ++i)
        UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {100.0f, 0.0f, 100.0f}, false);
    EXPECT_TRUE(effects.liveParticles.empty());
    ASSERT_EQ(effects.rings.size(), 1u);
    EXPECT_EQ(effects.rings[0].kind, kSplashMark);
    EXPECT_FLOAT_EQ(effects.rings[0].y, 62.01f);
}

// One lava drop in five is expected to be an ember and the rest smoke. An ember must start
// downwards, hence the negative vy.
TEST(LiquidEffects, LavaDropsAreMostlySmoke)
{
    LiquidEffects effects;
    int embers = 0;
    for (int i = 0; i < 5000; ++i) {
        // Cleared first, so index 0 is the drop spawned in this round.
        effects.liveParticles.clear();
        SpawnLiquidDrop(effects, 0.0f, 0.0f, 0.0f, 0.0f, true, 0.0f);
        if (effects.liveParticles[0].type == kLavaEmber) {
            ++embers;
            EXPECT_LT(effects.liveParticles[0].vy, 0.0f);
        }
    }
    EXPECT_NEAR(embers / 5000.0, 0.2, 0.02);
}

TEST(LiquidEffects, ParticlesWithoutAModelAreSimulatedButNeverDrawn)
{
    ModelLibrary library;
    ModelRecorder device;
    LiquidEffects effects;
    effects.modelIds[kWaterFoam] = SmallModel(library, "foam");
    // The foam mesh has to be uploaded before DrawLiquidEffects can draw it. Mist keeps its
    // default id and so has no model.
    library.UploadPending(&device);
    LiquidEmitter emitter;
    emitter.x = emitter.z = 0.5f;
    emitter.y = 60.84f;
    SpawnLiquidParticle(effects, emitter, kWaterFoam);
    SpawnLiquidParticle(effects, emitter, kWaterMist);  // its model is missing
    World world;
    UpdateLiquidEffects(effects, 0.1f, world, {0.5f, 61.0f, 0.5f}, false);
    // Both particles outlive the step of 0.1 seconds, so the single draw below comes from the
    // missing model and not from a particle that expired.
    EXPECT_EQ(effects.liveParticles.size(), 2u);
    DrawLiquidEffects(effects, &device, library, {0.5f, 62.0f, 0.5f});
    EXPECT_EQ(device.batches, 1);
    EXPECT_EQ(device.modelDraws, 1);
    // Beyond 32 blocks nothing is drawn at all.
    DrawLiquidEffects(effects, &device, library, {40.5f, 62.0f, 0.5f});
    // The counter runs on across both calls, so staying at 1 means that the second call, 40 blocks
    // away, drew nothing.
    EXPECT_EQ(device.modelDraws, 1);
}

// The bubble becomes its pop in the same slot of the list, with a new lifetime of 0.3. An ember is
// appended in about half the rounds, so the list size minus one is 0 or 1 and can simply be added
// up.
TEST(LiquidEffects, LavaBubblePopsAndSometimesThrowsAnEmber)
{
    LiquidEffects effects;
    World world;
    int embers = 0;
    for (int i = 0; i < 400; ++i) {
        effects.liveParticles.clear();
        LiquidParticle bubble;
        bubble.type = kLavaBubble;
        // Shorter than one step of about 0.0167 seconds, so the first update already ends the
        // bubble.
        bubble.lifetime = 0.01f;
        effects.liveParticles.push_back(bubble);
        UpdateLiquidEffects(effects, 1.0f / 60.0f, world, {1000.0f, 0.0f, 1000.0f}, false);
        ASSERT_EQ(effects.liveParticles[0].type, kLavaBubblePop);
        EXPECT_FLOAT_EQ(effects.liveParticles[0].lifetime, 0.3f);
        embers += static_cast<int>(effects.liveParticles.size()) - 1;
    }
    EXPECT_NEAR(embers / 400.0, 0.5, 0.08);
}

// Which magma cells bubble has to depend on their position and not on chance, or the bubbles would
// jump about whenever a chunk is scanned again. Two scans of the same chunk are therefore compared
// emitter by emitter.
TEST(LiquidEffects, OpenMagmaBubblesAtTheSameFifthOfItsCells)
{
    World world;
    world_testing::AddColumn(
        world, 0, 0,
        [](std::int32_t y) -> BlockId {
            if (y < 50) return blocks::kStone;
            return y <= 60 ? blocks::kMagma : blocks::kAir;
        },
        kLowSlots);
    std::size_t bubbling = 0;
    for (std::int32_t cz = 0; cz < 4; ++cz) {
        for (std::int32_t cx = 0; cx < 4; ++cx) {
            LiquidChunk first;
            LiquidChunk again;
            ScanLiquidChunk(world, cx, cz, 61, first);
            ScanLiquidChunk(world, cx, cz, 61, again);
            ASSERT_EQ(first.emitters.size(), again.emitters.size());
            for (std::size_t i = 0; i < first.emitters.size(); ++i) {
                EXPECT_FLOAT_EQ(first.emitters[i].x, again.emitters[i].x);
                EXPECT_FLOAT_EQ(first.emitters[i].z, again.emitters[i].z);
                EXPECT_TRUE(first.emitters[i].lava);
                // These emitters have no fall; that and the lava flag tell them from the foot of a
                // waterfall.
                EXPECT_FLOAT_EQ(first.emitters[i].fall, 0.0f);
                EXPECT_FLOAT_EQ(first.emitters[i].y, 61.0f);  // magma's surface is the block top
                EXPECT_FLOAT_EQ(first.emitters[i].light, 1.0f);
            }
            bubbling += first.emitters.size();
        }
    }
    // 16 chunks of 64 open cells, at most six emitters each: about one cell in five bubbles.
    EXPECT_GT(bubbling, 40u);
    // The upper bound is the limit of six emitters times the 16 chunks.
    EXPECT_LE(bubbling, 96u);
}

// Foam grows with the height of the fall at 1.75 a second per block, up to six blocks: 2 gives
// 3.5, 6 gives 10.5, and 12 gives 10.5 as well. Without that limit a tall fall would flood the
// particle list.
TEST(LiquidEffects, LongFallsRateAsSix)
{
    struct Case {
        float fall;
        double foamPerSecond;
    };
    for (const Case& c : {Case{12.0f, 10.5}, Case{6.0f, 10.5}, Case{2.0f, 3.5}}) {
        LiquidEffects effects;
        LiquidEmitter emitter;
        emitter.fall = c.fall;
        int foam = 0;
        for (int i = 0; i < 60 * 1000; ++i) {
            EmitLiquidParticles(effects, emitter, 1.0f / 60.0f, false);
            for (const LiquidParticle& p : effects.liveParticles) foam += p.type == kWaterFoam ? 1 : 0;
            effects.liveParticles.clear();
        }
        EXPECT_NEAR(foam / 1000.0, c.foamPerSecond, c.foamPerSecond * 0.04) << c.fall;
    }
}
