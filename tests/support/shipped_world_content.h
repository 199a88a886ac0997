#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeons/world_generation_content.h"
#include "world/chunk_job_pool.h"
#include "world/danger_bands.h"
#include "support/temp_folder.h"

// The world generation content of the game's own mods/ folder, loaded once for the test
// program; a problem line fails the test that first asks for it. Header-only so that only the
// tests that generate worlds link the world generation libraries.
inline const WorldGenerationContent& ShippedWorldContent()
{
    static const WorldGenerationContent content = [] {
        WorldGenerationContent loaded;
        std::vector<std::string> problems;
        LoadWorldGenerationContent(loaded, (testing_support::SourceFolder() / "mods").string(), problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        return loaded;
    }();
    return content;
}

// What a chunk worker of a new world of the shipped content is given: `seed`, the spawn at the
// origin, the cradle of the shipped danger settings, the generation hook set (`hook`) and the
// new surface.
inline GenerationParams ShippedGenerationParams(std::int32_t seed, bool hook = true)
{
    GenerationParams params;
    params.seed = seed;
    params.cradleDistance = ShippedWorldContent().danger.cradleKm * kBlocksPerKm;
    params.hasHook = hook ? 1 : 0;
    params.classicSurface = 0;
    return params;
}
