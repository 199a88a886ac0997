/*
 * Checks the render device that draws nothing: the handles and answers it gives callers, and how
 * it holds a loop to sixty frames a second. The pacing tests pass a clock made of two functions,
 * one to read the time and one to sleep until a deadline, so seconds of frames run without
 * waiting. Pacing happens in EndFrame: the first call sets the starting point, and later ones
 * sleep until a deadline derived from the frame before. One last test uses the real steady clock.
 */
#include "render/null_render_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

MeshData MeshOf(std::size_t vertexCount, std::size_t indexCount)
{
    // The contents stay value-initialised, because the tests depend on the two counts alone.
    MeshData data;
    data.vertices.resize(vertexCount);
    data.indices.resize(indexCount);
    return data;
}

TEST(NullRenderDevice, MeshHandlesDependOnlyOnTheIndices)
{
    struct Case {
        std::size_t vertices;
        std::size_t indices;
        bool dummy;
    };
    // Four vertices without indices give no buffers, while six indices without vertices give both
    // dummy handles, so a caller testing the handles sees a mesh exactly when there is something
    // to index.
    const Case cases[] = {{0, 0, false}, {4, 0, false}, {0, 6, true}, {4, 6, true}};
    NullRenderDevice device;
    for (const Case& c : cases) {
        GpuMesh mesh = device.CreateMesh(MeshOf(c.vertices, c.indices));
        SCOPED_TRACE(testing::Message() << c.vertices << " vertices, " << c.indices << " indices");
        EXPECT_EQ(mesh.indexCount, c.dummy ? c.indices : 0u);
        EXPECT_EQ(mesh.vertexBuffer, c.dummy ? NullRenderDevice::kDummyVertexBuffer : 0u);
        EXPECT_EQ(mesh.indexBuffer, c.dummy ? NullRenderDevice::kDummyIndexBuffer : 0u);
        EXPECT_EQ(mesh.shortIndices, 0);
        // Destroying resets the caller's handle, also for the meshes that never had buffers.
        device.DestroyMesh(mesh);
        EXPECT_EQ(mesh.vertexBuffer, 0u);
        EXPECT_EQ(mesh.indexBuffer, 0u);
        EXPECT_EQ(mesh.indexCount, 0u);
    }
}

TEST(NullRenderDevice, PaletteSlotsEndAt4095)
{
    NullRenderDevice device;
    // Slots run from 0 to 4095. A null page is accepted in a valid slot, and the largest unsigned
    // value, which -1 would turn into, is refused like 4096.
    const std::vector<std::uint8_t> page(kPalettePageBytes, 7);
    EXPECT_TRUE(device.SetModelPalette(0, page.data()));
    EXPECT_TRUE(device.SetModelPalette(4095, nullptr));
    EXPECT_FALSE(device.SetModelPalette(4096, page.data()));
    EXPECT_FALSE(device.SetModelPalette(0xFFFFFFFFu, page.data()));
}

TEST(NullRenderDevice, AnswersAsTheDeviceThatDrawsNothing)
{
    NullRenderDevice device;
    ASSERT_TRUE(device.Initialize(nullptr, 1280, 720, 1));
    EXPECT_EQ(device.Width(), 1280);
    EXPECT_EQ(device.Height(), 720);
    // A size of zero is stored as given, not raised to a minimum.
    device.Resize(0, 0);
    EXPECT_EQ(device.Width(), 0);
    EXPECT_EQ(device.GetBackendKind(), kBackendNull);
    EXPECT_EQ(device.GetGpuFrameMs(), -1.0f);
    const FrameStats stats = device.GetFrameStats();
    EXPECT_EQ(stats.drawCalls + stats.instancedDraws + stats.instances + stats.meshesCreated, 0u);
    EXPECT_EQ(stats.bytesUploaded + stats.triangles, 0u);
    EXPECT_TRUE(device.CreateGlyphTexture(nullptr, 0, 0));

    std::vector<std::uint8_t> pixels{1, 2, 3};
    std::uint32_t width = 9;
    std::uint32_t height = 9;
    // A failed capture leaves the pixels and both sizes as they were, so callers must go by the
    // result and not by the outputs.
    EXPECT_FALSE(device.CaptureFrame(pixels, width, height));
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(width, 9u);
    EXPECT_EQ(height, 9u);

    // The far origin is ignored: DrawingOrigin stays at zero.
    device.SetCameraWithOrigin(Matrix4{}, Vector3(1, 2, 3), Vector3(5000, 0, -7000));
    EXPECT_EQ(device.DrawingOrigin().x, 0.0f);
    EXPECT_EQ(device.DrawingOrigin().z, 0.0f);
}

// A clock that moves only when the device sleeps or the test says so, and keeps every
// deadline the device slept until.
struct FakeClock {
    double now = 100.0;
    std::vector<double> sleeps;

    PacingClock Clock()
    {
        // Both functions hold a pointer to this clock, so it must outlive the device and stay in
        // place. The tests declare it first, which destroys it last.
        return {[this] { return now; }, [this](double deadline) {
                    sleeps.push_back(deadline);
                    // A deadline already past must not turn the time back.
                    now = std::max(now, deadline);
                }};
    }
};

TEST(NullRenderDevice, FirstFrameEndDoesNotWait)
{
    FakeClock fake;
    NullRenderDevice device(fake.Clock());
    ASSERT_TRUE(device.Initialize(nullptr, 1, 1, 1));
    device.EndFrame();
    EXPECT_TRUE(fake.sleeps.empty());
}

TEST(NullRenderDevice, PacesEachFrameToASixtiethOfASecondAfterThePreviousOne)
{
    struct Case {
        double frameWork;  // seconds between one frame's end and the next frame end
        bool sleeps;
    };
    // A frame lasts about 0.01667 s. Work of 0.010 leaves 0.00667 to sleep, 0.0163 leaves 0.00037,
    // under the half-millisecond limit, and 0.020 is already late.
    const Case cases[] = {
        {0.0, true},      // an idle loop waits the whole frame
        {0.010, true},    // the rest of a short frame
        {0.0163, false},  // less than half a millisecond left: not worth a sleep
        {0.020, false},   // a long frame is not slowed further
    };
    for (const Case& c : cases) {
        FakeClock fake;
        NullRenderDevice device(fake.Clock());
        ASSERT_TRUE(device.Initialize(nullptr, 1, 1, 1));
        // This call gives the next one a frame end to measure from; the first never sleeps.
        device.EndFrame();
        const double firstEnd = fake.now;
        fake.now += c.frameWork;
        device.EndFrame();
        if (c.sleeps) {
            ASSERT_EQ(fake.sleeps.size(), 1u) << c.frameWork;
            EXPECT_NEAR(fake.sleeps[0], firstEnd + 1.0 / 60.0, 1e-9) << c.frameWork;
        } else {
            EXPECT_TRUE(fake.sleeps.empty()) << c.frameWork;
        }
    }
}

TEST(NullRenderDevice, AnIdleLoopRunsSixtyFramesASecondOnItsClock)
{
    FakeClock fake;
    NullRenderDevice device(fake.Clock());
    ASSERT_TRUE(device.Initialize(nullptr, 1, 1, 1));
    device.EndFrame();
    const double start = fake.now;
    for (int frame = 0; frame < 120; ++frame) {
        device.BeginFrame(0, 0, 0);
        device.EndFrame();
    }
    // 120 frames of 1/60 s make 2 s, and the clock moves through sleeps alone.
    EXPECT_NEAR(fake.now - start, 2.0, 1e-6);
}

TEST(NullRenderDevice, SleepsThatWakeLateStillGiveSixtyFramesASecond)
{
    // Whole-millisecond sleeps wake after their deadline: paced from each late wake, 120 idle
    // frames took 2.07 s (58 a second); paced from the deadlines, they take 2 s.
    struct Case {
        double lateWake;
        double seconds;  // for 120 idle frames
    };
    // Small delays do not add up, since deadlines follow one another and just the last late wake
    // shows in the total. A delay of 0.030 is longer than a frame, so pacing starts again from the
    // late wake instead of rushing to catch up: 120 frames of about 0.0467 s take 5.6 s.
    const Case cases[] = {{0.0006, 2.0 + 0.0006}, {0.004, 2.0 + 0.004}, {0.030, 120 * (1.0 / 60.0 + 0.030)}};
    for (const Case& c : cases) {
        FakeClock fake;
        NullRenderDevice device({[&fake] { return fake.now; },
                                 [&fake, late = c.lateWake](double deadline) { fake.now = std::max(fake.now, deadline + late); }});
        ASSERT_TRUE(device.Initialize(nullptr, 1, 1, 1));
        device.EndFrame();
        const double start = fake.now;
        for (int frame = 0; frame < 120; ++frame)
            device.EndFrame();
        EXPECT_NEAR(fake.now - start, c.seconds, 1e-6) << "waking " << c.lateWake << " s late";
    }
}

TEST(NullRenderDevice, TheSteadyClockSleepsUntilTheDeadline)
{
    const PacingClock clock = SteadyPacingClock();
    const double deadline = clock.nowSeconds() + 0.003;
    clock.sleepUntil(deadline);
    // Waking late is allowed, waking early is not, so there is no upper bound that a busy machine
    // could break.
    EXPECT_GE(clock.nowSeconds(), deadline);
}

}  // namespace
