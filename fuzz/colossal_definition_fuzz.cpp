// Parses arbitrary bytes as a colossal definition file. No file a modder may write must crash
// the parser, and every definition it accepts must hold the ranges the planners rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "colossal/colossal_definitions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ColossalDefinition definition;
    std::string error;
    if (!ParseColossalDefinition(text, definition, error)) {
        if (error.empty())
            std::abort();  // a refusal always says why
        return 0;
    }
    const bool sound = !definition.id.empty() && definition.level >= 1 && definition.level <= 500 &&
                       definition.priority >= 1 && definition.priority <= 30 && definition.weight >= 0 &&
                       definition.weight <= 1000 && definition.chance >= 0 && definition.chance <= 100 &&
                       definition.minPeak >= 0 && definition.minPeak <= 240 &&
                       definition.platforms.size() <= kMaxColossalPlatforms &&
                       definition.fingers.size() <= kMaxCrownFingers && !definition.mound.empty() &&
                       definition.shape < kColossalShapeCount && definition.biomes != 0 &&
                       MakeRaizGeometry(definition).cavernColumns <= 16;
    if (!sound)
        std::abort();
    return 0;
}
