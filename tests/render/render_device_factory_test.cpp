/*
 * Checks how a backend number becomes a render device, first by plain creation, then through the
 * startup path with fallback, then through a backend switch. Direct3D 11 is expected to fail
 * throughout, so the results depend on whether OpenGL can start. Tests on a hidden window expect
 * no graphics at all, while those on the shared window expect OpenGL and are skipped when that
 * window is null.
 */
#include "render/render_device_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/d3d11_render_device.h"
#include "render_test_scene.h"

namespace {

TEST(RenderDeviceFactory, MakesTheDeviceOfEachKnownKind)
{
    for (std::uint8_t kind : {kBackendD3D11, kBackendOpenGL, kBackendNull}) {
        std::unique_ptr<IRenderDevice> device = CreateRenderDevice(kind);
        // The cast makes a failure print the kind as a number, since a std::uint8_t streams as a
        // character.
        ASSERT_NE(device, nullptr) << int(kind);
        EXPECT_EQ(device->GetBackendKind(), kind);
        // No device has been initialized here, so -1 is the reading before any frame is timed.
        EXPECT_EQ(device->GetGpuFrameMs(), -1.0f);
    }
    for (std::uint8_t kind : {2, 4, 255}) {
        EXPECT_EQ(CreateRenderDevice(kind), nullptr) << int(kind);
    }
}

TEST(RenderDeviceFactory, Direct3DCannotStartHere)
{
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    D3D11RenderDevice device;
    EXPECT_FALSE(device.Initialize(&window, 1280, 720, 1));
    // The cube has 6 faces of 6 indices, 36 in all, so a count of 0 comes from the unstarted
    // device and not from an empty mesh.
    EXPECT_EQ(device.CreateMesh(render_test::MakeCube(3, 0, 15)).indexCount, 0u);
    EXPECT_FALSE(device.SetModelPalette(0, nullptr));
    EXPECT_FALSE(device.CreateGlyphTexture(nullptr, 0, 0));
    EXPECT_EQ(device.GetBackendKind(), kBackendD3D11);

    // It keeps the drawing origin it is handed, and SetCamera puts it back to zero.
    device.SetCameraWithOrigin(Matrix4{}, Vector3(1, 2, 3), Vector3(5000, 0, -7000));
    EXPECT_EQ(device.DrawingOrigin().x, 5000.0f);
    EXPECT_EQ(device.DrawingOrigin().z, -7000.0f);
    device.SetCamera(Matrix4{}, Vector3(1, 2, 3));
    EXPECT_EQ(device.DrawingOrigin().x, 0.0f);
}

TEST(RenderDeviceFactory, WithoutAnyGraphicsNeitherKindStarts)
{
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    for (std::uint8_t kind : {kBackendD3D11, kBackendOpenGL}) {
        std::vector<std::string> problems;
        EXPECT_EQ(CreateRenderDeviceWithFallback(kind, &window, 1280, 720, problems), nullptr);
        // The list stays empty even though both kinds failed: the null result alone reports that.
        EXPECT_TRUE(problems.empty());
    }
}

TEST(RenderDeviceFactory, ABackendSwitchWithoutGraphicsEndsOnTheNullDevice)
{
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    // 7 is not a known kind, yet a switch must still return a device. It is spelled as
    // std::uint8_t because a braced list in a range-for needs one element type.
    for (std::uint8_t kind : {kBackendD3D11, kBackendOpenGL, kBackendNull, std::uint8_t{7}}) {
        std::unique_ptr<IRenderDevice> device = CreateSwitchedRenderDevice(kind, &window, 1280, 720);
        ASSERT_NE(device, nullptr) << int(kind);
        EXPECT_EQ(device->GetBackendKind(), kBackendNull) << int(kind);
    }
}

TEST(RenderDeviceFactory, ABackendSwitchToDirectXGoesToOpenGLOnADisplay)
{
    platform::AppWindow* window = render_test::SharedWindow();
    if (window == nullptr) {
        GTEST_SKIP() << "no display";
    }
    std::unique_ptr<IRenderDevice> device = CreateSwitchedRenderDevice(kBackendD3D11, window, 1280, 720);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetBackendKind(), kBackendOpenGL);
    device.reset();
}

TEST(RenderDeviceFactory, DirectXFallsBackToOpenGLAndSaysSo)
{
    platform::AppWindow* window = render_test::SharedWindow();
    if (window == nullptr) {
        GTEST_SKIP() << "no display";
    }
    std::vector<std::string> problems;
    std::unique_ptr<IRenderDevice> device = CreateRenderDeviceWithFallback(kBackendD3D11, window, 1280, 720, problems);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetBackendKind(), kBackendOpenGL);
    // The whole list is compared, so rewording the message or adding a second line fails here.
    EXPECT_EQ(problems, std::vector<std::string>{"Gráficos: DirectX 11 no arrancó; se usa OpenGL 3.3"});
    // Releases the first device before the next is made on the same window; assignment alone would
    // create the new one while the old still existed.
    device.reset();

    // Asking for OpenGL directly starts it without a problem line.
    problems.clear();
    device = CreateRenderDeviceWithFallback(kBackendOpenGL, window, 1280, 720, problems);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetBackendKind(), kBackendOpenGL);
    EXPECT_TRUE(problems.empty());
}

}  // namespace
