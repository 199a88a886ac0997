/*
 * Pins down what the adapter description holds with and without a display, a current GL context
 * and a pretended name in VELK_GPU_NAME. Tests that describe an adapter fix that variable first
 * through a scoped override, since a value inherited from the shell would change the result. The
 * description from a probe is compared with the one read from the current context. The text
 * helpers, which cut names and classify renderers and vendors, are checked without a display.
 */
#include "platform/gpu_description.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "display_fixture.h"
#include "platform/app_window.h"
#include "platform/gl_context.h"
#include "support/environment_value.h"

namespace {

// Sets or clears VELK_GPU_NAME for one test.
struct GpuNameOverride : testing_support::EnvironmentValue {
    explicit GpuNameOverride(const char* value) : EnvironmentValue("VELK_GPU_NAME", value) {}
};


TEST(GpuDescription, NameOverrideIsTheAdapterName)
{
    GpuNameOverride gpu("NVIDIA GeForce RTX 3060");
    const platform::GpuDescription description = platform::DescribeGpu();
    EXPECT_TRUE(description.found);
    EXPECT_EQ(description.name, "NVIDIA GeForce RTX 3060");
}

TEST(GpuDescription, LongNamesAreCutToWholeCharacters)
{
    // 126 ASCII bytes and a two-byte letter: the letter does not fit in 127.
    const std::string name = std::string(126, 'x') + "ñ" + "tail";
    GpuNameOverride gpu(name.c_str());
    const platform::GpuDescription description = platform::DescribeGpu();
    // The letter would take bytes 127 and 128, so the cut moves back to byte 126 and the tail goes
    // with it, instead of half a character being left at the end.
    EXPECT_EQ(description.name, std::string(126, 'x'));
    EXPECT_EQ(platform::CutUtf8(std::string(200, 'a'), 127).size(), 127u);
    // The text is three bytes long: a limit of 2 would split the accented letter and so leaves
    // only the first one, while a limit of 3 keeps both.
    EXPECT_EQ(platform::CutUtf8("añ", 2), "a");
    EXPECT_EQ(platform::CutUtf8("añ", 3), "añ");
    // The euro sign takes three bytes, so a limit of 2 has no room for even one whole character.
    EXPECT_EQ(platform::CutUtf8("€", 2), "");
}

TEST(GpuDescription, WithoutDisplayOrOverrideNothingIsFound)
{
    GpuNameOverride gpu("");
    const char* display = std::getenv("DISPLAY");
    // The value is copied before unsetenv, because the pointer from getenv need not stay valid
    // once the environment changes.
    const std::string savedDisplay = display != nullptr ? display : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland != nullptr ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");
    const platform::GpuDescription description = platform::DescribeGpu();
    // The display variables are put back right after the probe and before the checks, so that
    // later tests in this process find their display again.
    if (!savedDisplay.empty()) setenv("DISPLAY", savedDisplay.c_str(), 1);
    if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    EXPECT_FALSE(description.found);
    EXPECT_TRUE(description.name.empty());
    EXPECT_EQ(description.dedicatedMb, 0u);
    EXPECT_EQ(description.vendorId, 0u);
}

TEST(GpuDescription, ProbeReadsTheRendererAndSoftwareHasNoMemory)
{
    VELK_REQUIRE_DISPLAY();
    GpuNameOverride gpu(nullptr);
    const platform::GpuDescription description = platform::DescribeGpu();
    ASSERT_TRUE(description.found);
    EXPECT_FALSE(description.name.empty());
    EXPECT_LE(description.name.size(), platform::kGpuNameMaxBytes);
    // The probed name decides what else can be expected. A software renderer has no memory of its
    // own and no vendor to report; on real hardware both numbers depend on the machine, so they
    // are not checked.
    if (platform::IsSoftwareRenderer(description.name)) {
        EXPECT_EQ(description.dedicatedMb, 0u);
        EXPECT_EQ(description.vendorId, 0u);
    }
}

// The pretended name stands in for the name, never for the adapter's own one.
TEST(GpuDescription, AdapterNameIgnoresTheOverride)
{
    GpuNameOverride gpu("Pretended Card 9000");
    const platform::GpuDescription description = platform::DescribeGpu();
    EXPECT_EQ(description.name, "Pretended Card 9000");
    const char* display = std::getenv("DISPLAY");
    // Without DISPLAY there is no adapter name to read, yet the pretended name is still given.
    // With it, adapterName holds what was really probed and so must differ from the pretended one.
    if (display == nullptr || display[0] == '\0') {
        EXPECT_TRUE(description.adapterName.empty());
    } else {
        EXPECT_FALSE(description.adapterName.empty());
        EXPECT_NE(description.adapterName, "Pretended Card 9000");
    }
}

// Start-up reads the adapter from the main window's context instead of a probe window of its
// own: both must describe the same adapter, field for field.
TEST(GpuDescription, TheCurrentContextDescribesWhatTheProbeDescribes)
{
    VELK_REQUIRE_DISPLAY();
    GpuNameOverride gpu(nullptr);
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateMainWindow("Velk Orvane"));
    std::string error;
    platform::GlContext* context = platform::CreateGlContext(window, &error);
    ASSERT_NE(context, nullptr) << error;
    const platform::GpuDescription probed = platform::DescribeGpu();
    // The probe puts the window's context back as the current one.
    const platform::GpuDescription current = platform::DescribeCurrentGpu();
    // Context and window are released before the checks, because a failing ASSERT_TRUE returns
    // from the test at once and would skip the cleanup.
    platform::DestroyGlContext(context);
    window.Close();

    ASSERT_TRUE(probed.found);
    EXPECT_TRUE(current.found);
    EXPECT_EQ(current.name, probed.name);
    EXPECT_EQ(current.adapterName, probed.adapterName);
    EXPECT_EQ(current.dedicatedMb, probed.dedicatedMb);
    EXPECT_EQ(current.vendorId, probed.vendorId);
}

// No window or context is made here, so the variable is the only source: a pretended name fills in
// found and name, while the adapter's own fields stay empty or zero in each case.
TEST(GpuDescription, WithoutACurrentContextOnlyThePretendedNameIsFound)
{
    const struct {
        const char* pretended;
        bool found;
    } cases[] = {{nullptr, false}, {"", false}, {"Pretended Card 9000", true}};
    for (const auto& c : cases) {
        // A new override is built on each pass and destroyed at its end, so two of them are never
        // alive at once.
        GpuNameOverride gpu(c.pretended);
        const platform::GpuDescription description = platform::DescribeCurrentGpu();
        EXPECT_EQ(description.found, c.found) << (c.pretended != nullptr ? c.pretended : "unset");
        EXPECT_EQ(description.name, c.found ? c.pretended : "");
        EXPECT_TRUE(description.adapterName.empty());
        EXPECT_EQ(description.dedicatedMb, 0u);
        EXPECT_EQ(description.vendorId, 0u);
    }
}

TEST(GpuDescription, SoftwareRenderersAndVendorsAreRecognised)
{
    const struct {
        const char* renderer;
        bool software;
    } renderers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
    };
    // The last row mentions LLVM but is a hardware renderer, so matching on that word alone would
    // give the wrong answer for it.
    for (const auto& r : renderers) {
        EXPECT_EQ(platform::IsSoftwareRenderer(r.renderer), r.software) << r.renderer;
    }
    const struct {
        const char* vendor;
        std::uint32_t id;
    } vendors[] = {
        {"NVIDIA Corporation", 0x10DE}, {"Intel", 0x8086},   {"Intel Open Source Technology Center", 0x8086},
        {"AMD", 0x1002},                {"ATI Technologies Inc.", 0x1002}, {"Mesa", 0},
        {"", 0},
    };
    // Different spellings of one vendor must lead to the same id, and a text that names no known
    // adapter vendor, such as Mesa, gives 0.
    for (const auto& v : vendors) {
        EXPECT_EQ(platform::VendorIdFromGlVendor(v.vendor), v.id) << v.vendor;
    }
}

}  // namespace
