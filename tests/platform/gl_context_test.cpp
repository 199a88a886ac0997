/*
 * Checks the OpenGL context wrapper against real windows: a hidden window must be refused with an
 * error text, and a main window must give a core profile context that draws. The GL functions are
 * looked up by name through the wrapper, so the drawing test makes the window and its context
 * first and loads them afterwards. At the end the context is destroyed before its window is
 * closed.
 */
#include "platform/gl_context.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/app_window.h"
#include "display_fixture.h"

namespace {

// A few OpenGL numbers the test needs, from the published API.
constexpr unsigned kGlVersion = 0x1F02;
constexpr unsigned kGlMajorVersion = 0x821B;
constexpr unsigned kGlMinorVersion = 0x821C;
constexpr unsigned kGlContextProfileMask = 0x9126;
constexpr int kGlContextCoreProfileBit = 0x1;
constexpr unsigned kGlColorBufferBit = 0x4000;
constexpr unsigned kGlRgba = 0x1908;
constexpr unsigned kGlUnsignedByte = 0x1401;

using GetStringFn = const unsigned char* (*)(unsigned);
using GetIntegervFn = void (*)(unsigned, int*);
using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);
using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);

template <typename Fn>
Fn Load(const char* name)
{
    // The cast is unchecked, so Fn has to match the real signature of the named function. A null
    // result stays null, and the caller tests for that before the first call.
    return reinterpret_cast<Fn>(platform::GetGlProcAddress(name));
}

TEST(GlContext, WindowlessWindowHasNoContext)
{
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    std::string error;
    EXPECT_EQ(platform::CreateGlContext(window, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(GlContext, MainWindowGetsCore33ContextThatDraws)
{
    VELK_REQUIRE_DISPLAY();
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateMainWindow("Velk Orvane"));
    std::string error;
    platform::GlContext* context = platform::CreateGlContext(window, &error);
    ASSERT_NE(context, nullptr) << error;
    EXPECT_TRUE(platform::IsCoreGlContext(context));

    auto getString = Load<GetStringFn>("glGetString");
    auto getIntegerv = Load<GetIntegervFn>("glGetIntegerv");
    auto clearColor = Load<ClearColorFn>("glClearColor");
    auto clear = Load<ClearFn>("glClear");
    auto readPixels = Load<ReadPixelsFn>("glReadPixels");
    ASSERT_TRUE(getString && getIntegerv && clearColor && clear && readPixels);
    EXPECT_EQ(platform::GetGlProcAddress(""), nullptr);

    int major = 0;
    int minor = 0;
    int profile = 0;
    getIntegerv(kGlMajorVersion, &major);
    getIntegerv(kGlMinorVersion, &minor);
    getIntegerv(kGlContextProfileMask, &profile);
    // Major and minor are folded into one number: 3.3 gives 33 and 4.6 gives 46, which pass, while
    // 3.2 gives 32 and fails with the version string printed.
    EXPECT_GE(major * 10 + minor, 33) << getString(kGlVersion);
    EXPECT_NE(profile & kGlContextCoreProfileBit, 0);

    int width = 0;
    int height = 0;
    platform::GetGlDrawableSize(context, width, height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);

    // Clearing to a colour and reading a pixel back proves the context draws
    // into the window's surface.
    clearColor(1.0f, 0.0f, 0.0f, 1.0f);
    clear(kGlColorBufferBit);
    std::uint8_t pixel[4] = {};
    // The pixel is read before the buffers are swapped, because the content of the back buffer is
    // undefined after a swap. Full red comes back as 255 in an eight-bit channel.
    readPixels(10, 10, 1, 1, kGlRgba, kGlUnsignedByte, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    platform::SetGlSwapInterval(0);
    platform::SwapGlBuffers(context);

    // Null must be accepted as a way to have no current context, and the same context must be
    // usable again afterwards.
    EXPECT_TRUE(platform::MakeGlContextCurrent(nullptr));
    EXPECT_TRUE(platform::MakeGlContextCurrent(context));
    platform::DestroyGlContext(context);
    window.Close();
    EXPECT_EQ(window.hwnd, nullptr);
    EXPECT_FALSE(window.running);
}

}  // namespace
