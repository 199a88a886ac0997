#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "dungeons/world_generation_content.h"

// The world generation content of the shipped mods/ folder (VELK_SOURCE_DIR, else the
// working folder), loaded once for the benchmark program.
inline const WorldGenerationContent& ShippedGeneration()
{
    static const WorldGenerationContent content = [] {
        const char* source = std::getenv("VELK_SOURCE_DIR");
        WorldGenerationContent loaded;
        std::vector<std::string> problems;
        LoadWorldGenerationContent(loaded, std::string(source != nullptr ? source : ".") + "/mods", problems);
        return loaded;
    }();
    return content;
}
