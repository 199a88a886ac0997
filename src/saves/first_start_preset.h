#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gpu_description.h"

// The name the graphics-card rules are matched against: VELK_GPU_NAME when it is set
// and not empty (a tester pretending to have another card), else the adapter name.
std::string GpuNameOverride(const std::string& adapterName);

// The preset (0 to 3) for the very first start on this adapter, from the rules file at
// `rulesPath` by the card's name, else by its dedicated memory. On entry `gpuText` holds
// the caller's fallback; on return it says what was found and how the preset was chosen.
std::uint8_t ChooseFirstStartPresetFor(const platform::GpuDescription& gpu, std::string& gpuText,
                                       const std::string& rulesPath, std::vector<std::string>& problems);
