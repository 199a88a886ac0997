/*
 * Drives the weather renderer against a fake device and checks which meshes it draws, how many
 * instances go out and where they sit. A typical test creates the GPU resources, fills the weather
 * state by hand, calls DrawPrecipitation and reads back the recorded draws. Creation has to come
 * first: it sizes the particle pools that the tests index into, and it supplies the mesh handles
 * by which a recorded draw is matched to a mesh slot. Other tests cover the lifetime of those
 * resources and the limits of the column mesh.
 */
#include "scene/weather_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "support/instanced_draws.h"
#include "support/mesh_tracking_device.h"

namespace {

// Hands out mesh handles like its base and keeps every instanced draw.
class WeatherRecordingDevice : public MeshTrackingDevice {
public:
    // Grows across calls and is not cleared here, so a test that draws twice sees both results in
    // order.
    std::vector<InstancedDraw> draws;

    // The instances arrive as a bare pointer and count, so they are copied; the tests read them
    // after the draw call has returned.
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        draws.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
};

struct Drawn {
    std::size_t slot;
    std::size_t count;
    // Minus the instance size, with a further 64 subtracted for glowing layers: 0.025 is sent as
    // -0.025 by ordinary rain and as -64.025 by cosmic rain.
    float w;
};

// The draws as (mesh slot, instance count, w of the first instance), in order.
std::vector<Drawn> DrawnSlots(const WeatherState& state, const WeatherRecordingDevice& device)
{
    std::vector<Drawn> out;
    for (const auto& draw : device.draws) {
        // One past the last valid slot means no match, so a draw with an unknown mesh fails the
        // caller's slot comparison.
        std::size_t slot = kWeatherMeshCount;
        for (std::size_t s = 0; s < kWeatherMeshCount; ++s) {
            if (state.meshes[s].vertexBuffer == draw.mesh) slot = s;
        }
        // Checked in the helper, so tests that use it also require that weather does not sway and
        // that no empty draw is sent. A failed EXPECT does not return, hence the guard on the
        // first instance below.
        EXPECT_EQ(draw.sway, 0.0f);
        EXPECT_FALSE(draw.instances.empty());
        out.push_back({slot, draw.instances.size(), draw.instances.empty() ? 0.0f : draw.instances[0].w});
    }
    return out;
}

// Meshes belong to a device and the particles to the state, so a release followed by a create on
// another device must replace the handles and leave the particles alone.
TEST(WeatherGpuResources, MeshesAreMadeAndReleasedWhilePoolsSurviveARendererSwitch)
{
    WeatherState state;
    CreateWeatherGpuResources(state, nullptr);
    EXPECT_TRUE(state.rainDrops.empty());  // no device: no pools, nothing falls

    WeatherRecordingDevice device;
    CreateWeatherGpuResources(state, &device);
    // A set drops duplicates, so its size equals the mesh count only if no two slots share a
    // handle.
    std::set<std::uint64_t> handles;
    for (const GpuMesh& mesh : state.meshes) {
        EXPECT_NE(mesh.vertexBuffer, 0u);
        handles.insert(mesh.vertexBuffer);
    }
    EXPECT_EQ(handles.size(), kWeatherMeshCount);
    EXPECT_EQ(state.rainDrops.size(), 5850u);
    EXPECT_EQ(state.snowflakes.size(), 4050u);
    EXPECT_EQ(state.sandGrains.size(), 3825u);
    // Capacity is checked here, not size: these vectors start without live entries but have their
    // room reserved up front.
    EXPECT_GE(state.splashes.capacity(), 400u);
    EXPECT_GE(state.instanceScratch.capacity(), 2600u);

    // A marker inside the live range; it would be lost if the second create refilled the pool.
    state.rainDrops[3].position = {1.0f, 2.0f, 3.0f};
    state.rainCount = 40;
    ReleaseWeatherGpuResources(state, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
    EXPECT_EQ(device.destroyed, kWeatherMeshCount);

    // A second device starts with no live meshes, so its count shows that the whole set was made
    // again.
    WeatherRecordingDevice next;
    CreateWeatherGpuResources(state, &next);
    EXPECT_EQ(next.liveMeshes.size(), kWeatherMeshCount);
    EXPECT_EQ(state.rainDrops[3].position.y, 2.0f);  // the weather continues where it was
    EXPECT_EQ(state.rainCount, 40u);

    // Without a device nothing can be destroyed, but the handles must still go to zero so that no
    // stale one is used later.
    ReleaseWeatherGpuResources(state, nullptr);  // the device is already gone
    for (const GpuMesh& mesh : state.meshes) EXPECT_EQ(mesh.vertexBuffer, 0u);
}

TEST(WeatherGpuResources, AColumnMeshIsEmptyOutsideOneTo32Cells)
{
    WeatherRecordingDevice device;
    // Zero and 33 lie just outside the accepted range; both give a mesh without indices.
    EXPECT_EQ(CreateBlockColumnMesh(device, 18, 0).indexCount, 0u);
    EXPECT_EQ(CreateBlockColumnMesh(device, 18, 33).indexCount, 0u);
    const GpuMesh one = CreateBlockColumnMesh(device, 18, 1);
    const GpuMesh eight = CreateBlockColumnMesh(device, 18, 8);
    // 6 faces * 2 triangles * 3 indices = 36.
    EXPECT_EQ(one.indexCount, 36u);  // a box: six faces of two triangles
    EXPECT_EQ(eight.indexCount, 36u);  // merged faces: the column is one taller box
}

struct RainCase {
    const char* name;
    float cosmicLevel, acid;
    std::vector<Drawn> draws;
};

// Cosmic rain takes its share of the live drops first, acid takes its share of what is left, and
// ordinary rain gets the remainder.
TEST(WeatherDrawing, TheDropsSplitIntoCosmicAcidAndOrdinaryRain)
{
    // In the last case 10 drops at 0.5 give 5 cosmic; half of the other 5 is 2.5, cut to 2 acid,
    // which leaves 3 ordinary. The counts still add up to 10. The rows also fix the draw order:
    // acid, ordinary, cosmic.
    const std::vector<RainCase> cases = {
        {"plain rain", 0.0f, 0.0f, {{kRainStreakMesh, 10, -0.025f}}},
        {"a full cosmic storm leaves no acid or ordinary rain", 1.0f, 1.0f, {{kCosmicRainMesh, 10, -64.025f}}},
        {"acid only", 0.0f, 1.0f, {{kAcidRainMesh, 10, -0.025f}}},
        {"half cosmic, half the rest acid", 0.5f, 0.5f,
         {{kAcidRainMesh, 2, -0.025f}, {kRainStreakMesh, 3, -0.025f}, {kCosmicRainMesh, 5, -64.025f}}},
    };
    for (const RainCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherRecordingDevice device;
        WeatherState state;
        CreateWeatherGpuResources(state, &device);
        state.rainCount = 10;
        // The x of a drop equals its pool index, so a recorded instance can be traced back to its
        // drop.
        for (std::uint32_t i = 0; i < 10; ++i) state.rainDrops[i].position = {static_cast<float>(i), 5.0f, 0.0f};
        state.cosmicLevel = c.cosmicLevel;
        state.acid = c.acid;
        DrawPrecipitation(state, &device);
        const std::vector<Drawn> drawn = DrawnSlots(state, device);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(drawn.size(), c.draws.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].slot, c.draws[i].slot) << i;
            EXPECT_EQ(drawn[i].count, c.draws[i].count) << i;
            EXPECT_FLOAT_EQ(drawn[i].w, c.draws[i].w) << i;
        }
        // Cosmic rain is the front of the pool: drop 0 is drawn by the last rain layer.
        if (c.cosmicLevel > 0.0f) {
            EXPECT_EQ(device.draws.back().instances[0].x, 0.0f);
        }
    }
}

struct SplashCase {
    const char* name;
    float cosmicLevel, acid;
    std::size_t slot;
    float w;
};

// One mesh serves all splashes at a time. Cosmic is preferred over acid even when both levels are
// equal, as in the last case.
TEST(WeatherDrawing, SplashesTakeTheColourOfTheStrongestRain)
{
    const std::vector<SplashCase> cases = {
        {"ordinary", 0.0f, 0.0f, kSplashMesh, -0.025f},
        {"acid", 0.0f, 0.6f, kAcidSplashMesh, -0.025f},
        {"cosmic wins over acid and glows", 0.6f, 0.6f, kCosmicSplashMesh, -64.025f},
    };
    for (const SplashCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherRecordingDevice device;
        WeatherState state;
        CreateWeatherGpuResources(state, &device);
        state.splashes.push_back({{1.0f, 2.0f, 3.0f}, {}, 0.2f});
        state.cosmicLevel = c.cosmicLevel;
        state.acid = c.acid;
        DrawPrecipitation(state, &device);
        const std::vector<Drawn> drawn = DrawnSlots(state, device);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].slot, c.slot);
        EXPECT_FLOAT_EQ(drawn[0].w, c.w);
    }
}

// Half the size is taken off x and z, so a grain of 0.08 at x 10 is sent as 9.96. The grain's y
// stays as it is.
TEST(WeatherDrawing, GrainsAndBubblesAreCentredOnTheirSize)
{
    WeatherRecordingDevice device;
    WeatherState state;
    CreateWeatherGpuResources(state, &device);
    state.sandCount = 1;
    state.sandGrains[0] = {{10.0f, 4.0f, -2.0f}, 1.0f, 0.0f, 0.08f};
    state.sandGrains[1] = {{99.0f, 99.0f, 99.0f}, 1.0f, 0.0f, 0.08f};  // behind the live count
    state.bubbles.push_back({{0.0f, -3.0f, 1.0f}, 1.0f, 0.0f, 0.1f, 0.0f});
    DrawPrecipitation(state, &device);
    const std::vector<Drawn> drawn = DrawnSlots(state, device);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].slot, kSandGrainMesh);
    EXPECT_EQ(drawn[0].count, 1u);
    const MeshInstance& grain = device.draws[0].instances[0];
    EXPECT_FLOAT_EQ(grain.x, 9.96f);
    EXPECT_FLOAT_EQ(grain.y, 4.0f);
    EXPECT_FLOAT_EQ(grain.z, -2.04f);
    EXPECT_FLOAT_EQ(grain.w, -0.08f);
    EXPECT_EQ(drawn[1].slot, kBubbleMesh);
    const MeshInstance& bubble = device.draws[1].instances[0];
    EXPECT_FLOAT_EQ(bubble.x, -0.05f);
    EXPECT_FLOAT_EQ(bubble.z, 0.95f);
    EXPECT_FLOAT_EQ(bubble.w, -64.1f);
}

TEST(WeatherDrawing, ADustDevilFadesInFromNothingAndShowsAllItsGrainsMidLife)
{
    WeatherRecordingDevice device;
    WeatherState state;
    CreateWeatherGpuResources(state, &device);
    state.dustDevils.push_back({{0.0f, 10.0f, 0.0f}, {}, 0.0f, 30.0f, 3.0f, 8.0f});
    DrawPrecipitation(state, &device);
    EXPECT_TRUE(device.draws.empty());  // at age 0 every grain is below the size floor

    // The first call recorded nothing, so the draws read below come from this second call alone.
    state.dustDevils[0].age = 10.0f;
    DrawPrecipitation(state, &device);
    const std::vector<Drawn> drawn = DrawnSlots(state, device);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].slot, kDustDevilMesh);
    EXPECT_EQ(drawn[0].count, 150u);
    EXPECT_FLOAT_EQ(drawn[0].w, -0.07f);  // the bottom grain at full fade
    for (const MeshInstance& grain : device.draws[0].instances) {
        EXPECT_GE(grain.y, 10.0f);
        // The devil stands at y 10 and is 8 high; its grains stay below the top at 18.
        EXPECT_LT(grain.y, 18.0f);
    }
}

struct BoltCase {
    const char* name;
    float age;
    std::size_t thickBoxes, thinBoxes;  // 0 and 0: no draw at all
};

// A bolt is drawn twice along the same path, as thick boxes and as a thinner core with closer
// spacing. Its age decides whether it shows at all.
TEST(WeatherDrawing, BoltsFlickerAndSeparatorsBreakThePolyline)
{
    // NaN compares unequal even to itself, so a separator cannot be found with ==. It ends one
    // polyline, and no segment may start or end at it.
    const float separator = std::numeric_limits<float>::quiet_NaN();
    // A 1-block segment, a separator, then a branch segment far shorter than either spacing.
    const std::vector<Vector3> points = {
        {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {separator, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {5.0f, 0.1f, 0.0f}};
    // The 1-block segment yields 1 thick and 4 thin boxes. The 0.1-block branch still yields one
    // of each, which makes 2 and 5.
    const std::vector<BoltCase> cases = {
        {"fresh", 0.0f, 1 + 1, 4 + 1},
        {"between the flickers", 0.13f, 0, 0},
        {"second flicker", 0.2f, 2, 5},
        {"fading out", 0.3f, 0, 0},
    };
    for (const BoltCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherRecordingDevice device;
        WeatherState state;
        CreateWeatherGpuResources(state, &device);
        state.bolts.push_back({points, c.age});
        DrawPrecipitation(state, &device);
        const std::vector<Drawn> drawn = DrawnSlots(state, device);
        if (c.thickBoxes == 0) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].slot, kBoltThickMesh);
        EXPECT_EQ(drawn[0].count, c.thickBoxes);
        // Thick boxes measure 0.9 and core boxes 0.32, both with the glow offset of 64.
        EXPECT_FLOAT_EQ(drawn[0].w, -64.9f);
        EXPECT_EQ(drawn[1].slot, kBoltCoreMesh);
        EXPECT_EQ(drawn[1].count, c.thinBoxes);
        EXPECT_FLOAT_EQ(drawn[1].w, -64.32f);
        // Boxes are centred on the path; the branch box sits at its own start, not joined back.
        const MeshInstance& first = device.draws[0].instances[0];
        // The first box is centred on the path's start at (0, 1, 0): 0 - 0.45 = -0.45 and 1 - 0.45
        // = 0.55.
        EXPECT_FLOAT_EQ(first.x, -0.45f);
        EXPECT_FLOAT_EQ(first.y, 0.55f);
        // Boxes follow the order of the points, so the last one belongs to the branch that starts
        // at (5, 0, 0).
        const MeshInstance& branch = device.draws[0].instances.back();
        EXPECT_FLOAT_EQ(branch.x, 4.55f);
        EXPECT_FLOAT_EQ(branch.y, -0.45f);
    }
}

TEST(WeatherDrawing, NothingIsDrawnWithoutADeviceOrWithoutWeather)
{
    WeatherState state;
    // Gives the call something to draw, so that only the null device can be the reason for drawing
    // nothing.
    state.bubbles.push_back({});
    DrawPrecipitation(state, nullptr);  // must not touch anything

    WeatherRecordingDevice device;
    WeatherState calm;
    CreateWeatherGpuResources(calm, &device);
    DrawPrecipitation(calm, &device);
    EXPECT_TRUE(device.draws.empty());
}

}  // namespace
