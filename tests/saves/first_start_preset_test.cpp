/*
 * Checks how a first preset is chosen from a graphics card description, a rules file and the
 * VELK_GPU_NAME variable. The tests set or clear the variable, build a description and pass it to
 * a helper that writes the same rules into a temporary folder before asking. They compare the
 * preset number, the text about the card and the problems, because the three together show whether
 * a rule, the dedicated memory or neither decided.
 */
#include "saves/first_start_preset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/environment_value.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Sets or clears VELK_GPU_NAME for one test.
struct PretendedGpuName : testing_support::EnvironmentValue {
    explicit PretendedGpuName(const char* value) : EnvironmentValue("VELK_GPU_NAME", value) {}
};


// Both name fields get the same text, so a pretended name can only come from the environment. The
// found mark is set by hand; the test without an adapter uses a default description instead.
platform::GpuDescription Adapter(const char* name, std::uint64_t dedicatedMb, std::uint32_t vendorId)
{
    platform::GpuDescription gpu;
    gpu.name = name;
    gpu.adapterName = name;
    gpu.dedicatedMb = dedicatedMb;
    gpu.vendorId = vendorId;
    gpu.found = true;
    return gpu;
}

// The third rule has a preset name that is not accepted, and it stands last on purpose. "Some
// Card" matches neither earlier rule, so the search reaches it and reports one problem, while an
// RTX card stops at the first rule and reports none.
constexpr const char* kRules = R"({"rules": [
    {"preset": "high", "match": ["rtx"]},
    {"preset": "minimal", "match": ["intel(r) hd"]},
    {"preset": "turbo", "match": ["turbo"]}
]})";

// 255 is no preset that a test expects, so an unset answer shows. The text is filled in beforehand
// because the chooser may leave it alone, which the test without an adapter relies on.
struct Choice {
    std::uint8_t preset = 255;
    std::string text = "tarjeta desconocida";
    std::vector<std::string> problems;
};

Choice Choose(const platform::GpuDescription& gpu)
{
    TempFolder folder;
    const std::string path = folder.File("world/gpu_tiers.json");
    EXPECT_TRUE(WriteBytes(path, kRules));
    Choice choice;
    choice.preset = ChooseFirstStartPresetFor(gpu, choice.text, path, choice.problems);
    return choice;
}

const std::vector<std::string> kBadPresetProblem = {
    "world/gpu_tiers.json: 'preset' debe ser minimal, low, medium o high"};

TEST(FirstStartPreset, UnnamedCardsGoByDedicatedMemory)
{
    PretendedGpuName gpuName(nullptr);
    // Each limit is tested from both sides: 1023 MB gives 1 and 1024 gives 2, 3071 gives 2 and
    // 3072 gives 3. Intel cards need 2048 MB for preset 2, so 1536 MB gives them 1 although it
    // lies in the range that gives an AMD card 2.
    const struct {
        std::uint64_t mb;
        std::uint32_t vendor;
        std::uint8_t preset;
    } cases[] = {
        {512, platform::kNvidiaVendorId, 1}, {1023, platform::kAmdVendorId, 1}, {1024, platform::kAmdVendorId, 2},
        {3071, platform::kAmdVendorId, 2},   {3072, platform::kAmdVendorId, 3}, {1536, platform::kIntelVendorId, 1},
        {2048, platform::kIntelVendorId, 2}, {3072, platform::kIntelVendorId, 3}, {0, 0, 1},
    };
    for (const auto& c : cases) {
        const Choice choice = Choose(Adapter("Some Card", c.mb, c.vendor));
        EXPECT_EQ(choice.preset, c.preset) << c.mb << " MB, vendor " << c.vendor;
        EXPECT_EQ(choice.text, "Some Card (" + std::to_string(c.mb) + " MB propios)");
        EXPECT_EQ(choice.problems, kBadPresetProblem);
    }
}

TEST(FirstStartPreset, RuleByTheAdaptersOwnName)
{
    // An empty variable counts as no pretended name, just like a cleared one. The cast is needed
    // because a bare nullptr and a string literal would not give the list a single element type.
    for (const char* pretended : {static_cast<const char*>(nullptr), ""}) {
        PretendedGpuName gpuName(pretended);
        const Choice choice = Choose(Adapter("NVIDIA GeForce RTX 3060", 6144, platform::kNvidiaVendorId));
        EXPECT_EQ(choice.preset, 3);
        EXPECT_EQ(choice.text, "NVIDIA GeForce RTX 3060 (6144 MB propios), por nombre");
        EXPECT_TRUE(choice.problems.empty());
    }
}

TEST(FirstStartPreset, RuleByAPretendedName)
{
    PretendedGpuName gpuName("Intel(R) HD Graphics 620");
    // The memory alone would give the high preset; the rule for the pretended card decides.
    const Choice choice = Choose(Adapter("NVIDIA GeForce GTX 1080", 8192, platform::kNvidiaVendorId));
    EXPECT_EQ(choice.preset, 0);
    // The text still names the real card and its memory, with the pretended name only as the
    // reason for the choice.
    EXPECT_EQ(choice.text, "NVIDIA GeForce GTX 1080 (8192 MB propios), por el nombre fingido Intel(R) HD Graphics 620");
    EXPECT_EQ(GpuNameOverride("Other"), "Intel(R) HD Graphics 620");
}

TEST(FirstStartPreset, NoAdapterGivesMediumAndKeepsTheText)
{
    PretendedGpuName gpuName(nullptr);
    const Choice choice = Choose(platform::GpuDescription());
    EXPECT_EQ(choice.preset, 2);
    EXPECT_EQ(choice.text, "tarjeta desconocida");
    // The unusable third rule goes unreported here, unlike for a named card that matches nothing.
    EXPECT_TRUE(choice.problems.empty());
    EXPECT_EQ(GpuNameOverride("Adapter"), "Adapter");
}

}  // namespace
