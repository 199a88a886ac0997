#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "bench_source_dir.h"
#include "dungeons/world_generation_content.h"

// The shipped mods/ folder: VELK_SOURCE_DIR's when set, else the one of the source tree this
// program was built from, so a bench run from any folder reads the game's own data.
inline std::string ShippedDataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return std::string(source != nullptr ? source : BenchSourceDir()) + "/mods";
}

// The world generation content of the shipped mods/ folder with the problems its load met,
// loaded once for the benchmark program.
struct ShippedGenerationLoad {
    WorldGenerationContent content;
    std::vector<std::string> problems;
};

inline const ShippedGenerationLoad& ShippedGenerationLoaded()
{
    static const ShippedGenerationLoad load = [] {
        ShippedGenerationLoad loaded;
        LoadWorldGenerationContent(loaded.content, ShippedDataFolder(), loaded.problems);
        return loaded;
    }();
    return load;
}

inline const WorldGenerationContent& ShippedGeneration() { return ShippedGenerationLoaded().content; }

// Empty when the shipped structures and dungeons loaded; else why not, for SkipWithError: a
// bench that times dungeons or cities of an empty catalogue would only say it found none.
inline std::string ShippedGenerationFault()
{
    const ShippedGenerationLoad& load = ShippedGenerationLoaded();
    if (!load.content.structures.empty() && !load.content.dungeons.empty()) return {};
    std::string fault = "no structures or dungeons loaded from " + ShippedDataFolder();
    if (!load.problems.empty()) fault += ": " + load.problems.front();
    return fault;
}
