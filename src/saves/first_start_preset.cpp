/*
 * Picks the graphics preset for the first start: a rule matching the card's name decides, and
 * dedicated memory decides when none matches.
 */
#include "saves/first_start_preset.h"

#include <cstdlib>

#include "saves/gpu_tiers.h"

namespace {

constexpr std::uint8_t kLowPreset = 1;
constexpr std::uint8_t kMediumPreset = 2;
constexpr std::uint8_t kHighPreset = 3;

// Dedicated video memory that decides when no rule names the card.
constexpr std::uint64_t kLowMemoryMb = 1024;
constexpr std::uint64_t kLowIntelMemoryMb = 2048;
constexpr std::uint64_t kHighMemoryMb = 3072;

// With 1,536 MB an Intel adapter gets the low preset and any other the medium one; from 3,072 MB
// on, both get the high one.
std::uint8_t PresetByMemory(std::uint64_t dedicatedMb, std::uint32_t vendorId)
{
    if (dedicatedMb < kLowMemoryMb || (vendorId == platform::kIntelVendorId && dedicatedMb < kLowIntelMemoryMb)) {
        return kLowPreset;
    }
    return dedicatedMb >= kHighMemoryMb ? kHighPreset : kMediumPreset;
}

}  // namespace

std::string GpuNameOverride(const std::string& adapterName)
{
    const char* pretended = std::getenv("VELK_GPU_NAME");
    if (pretended != nullptr && pretended[0] != '\0') {
        return pretended;
    }
    return adapterName;
}

std::uint8_t ChooseFirstStartPresetFor(const platform::GpuDescription& gpu, std::string& gpuText,
                                       const std::string& rulesPath, std::vector<std::string>& problems)
{
    if (!gpu.found) {
        // With no adapter found, `gpuText` keeps the caller's fallback.
        return kMediumPreset;
    }
    gpuText = gpu.adapterName + " (" + std::to_string(gpu.dedicatedMb) + " MB propios)";
    const std::string name = GpuNameOverride(gpu.adapterName);
    bool matched = false;
    // The returned preset counts only when `matched` comes back true.
    const std::uint8_t preset = LoadGpuTiers(rulesPath, name, matched, problems);
    if (matched) {
        // The text names the pretended card only when it differs from the real one.
        gpuText += name != gpu.adapterName ? ", por el nombre fingido " + name : std::string(", por nombre");
        return preset;
    }
    return PresetByMemory(gpu.dedicatedMb, gpu.vendorId);
}

