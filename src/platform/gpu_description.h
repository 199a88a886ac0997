// Which graphics adapter the program renders on and its video memory, read from a hidden probe
// context or from the current one; start-up logs it and the first-start quality preset is chosen
// from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kGpuNameMaxBytes = 127;
inline constexpr std::uint32_t kIntelVendorId = 0x8086;
inline constexpr std::uint32_t kNvidiaVendorId = 0x10DE;
inline constexpr std::uint32_t kAmdVendorId = 0x1002;

// The graphics adapter the program renders on.
struct GpuDescription {
    std::string name;               // UTF-8, at most 127 bytes
    std::string adapterName;        // the adapter's own name, even where VELK_GPU_NAME stands in for it
    std::uint64_t dedicatedMb = 0;  // dedicated video memory in MB
    std::uint32_t vendorId = 0;     // PCI vendor identifier
    bool found = false;             // every other field is empty or 0 when false
};

// The adapter's description. The name is `VELK_GPU_NAME` when that is set and
// not empty; otherwise the OpenGL renderer string of a hidden probe context,
// when a display exists. The adapter name is always the probe's (empty without
// one), so callers can tell a pretended name from the real one. Memory and vendor come from the probe. A software
// renderer counts as having no dedicated memory. Holds no state.
GpuDescription DescribeGpu();
// The same description read from the OpenGL context current on the calling thread, so that no
// probe window and context are made once the program's own context exists. Without a current
// context only VELK_GPU_NAME can make it found.
GpuDescription DescribeCurrentGpu();

// True for the renderer strings of Mesa's software rasterisers.
bool IsSoftwareRenderer(std::string_view renderer);
// The vendor identifier named by an OpenGL vendor string; 0 when unknown.
std::uint32_t VendorIdFromGlVendor(std::string_view vendor);
// The longest prefix of a UTF-8 text that fits `maxBytes` without splitting a
// character.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace platform
