// The shipped colossal kinds as a new world meets them: for each of three seeds a structure
// opens within 4 km of the spawn, and each shape stands in the 3 x 3 regions round the spawn
// of one seed at least. The world, its spawn search and its generator are the game's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "dungeons/world_generation_content.h"
#include "support/shipped_world_content.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeeds[] = {1337, 20261, 424242};
constexpr double kNearestEntranceBlocks = 4000.0;

// The first eight kinds hold the first priorities; the fourteen of the second half have their
// own rule.
constexpr std::int32_t kLastFirstPriority = 8;

const std::vector<ColossalDefinition>& ShippedColossals()
{
    static const std::vector<ColossalDefinition> definitions = [] {
        std::vector<ColossalDefinition> loaded;
        std::vector<std::string> problems;
        LoadColossalDefinitions((testing_support::SourceFolder() / "mods").string(), problems, loaded);
        EXPECT_TRUE(problems.empty()) << problems.front();
        return loaded;
    }();
    return definitions;
}

struct Standing {
    std::string id;
    std::int32_t rx = 0;
    std::int32_t rz = 0;
    double blocks = 0.0;  // from the spawn to the entrance
};

// Every structure of the 3 x 3 regions round the spawn of a new world of `seed`.
std::vector<Standing> StandingRoundTheSpawn(std::int32_t seed)
{
    WorldBindings bindings;
    bindings.makeColumnSource =
        MakeWorldColumnSourceFactory(MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    bindings.dangerBands = &ShippedWorldContent().danger;
    bindings.workerThreads = 0;
    bindings.drawn = false;
    World world(seed, 0, std::move(bindings));
    // The game names its furniture to the generator, which then plans as the game's does.
    world.SetFurnitureNameLookup([](std::string_view) { return std::uint16_t{0}; });
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    EXPECT_NE(source, nullptr);
    if (source == nullptr) return {};
    WorldGenerator& generator = source->Generator();
    const double spawnX = world.spawnPoint.x;
    const double spawnZ = world.spawnPoint.z;
    const auto homeX = static_cast<std::int32_t>(std::floor(spawnX / kColossalRegionBlocks));
    const auto homeZ = static_cast<std::int32_t>(std::floor(spawnZ / kColossalRegionBlocks));
    std::vector<Standing> standing;
    for (std::int32_t rz = homeZ - 1; rz <= homeZ + 1; ++rz) {
        for (std::int32_t rx = homeX - 1; rx <= homeX + 1; ++rx) {
            for (std::int32_t index = 0; index < static_cast<std::int32_t>(ShippedColossals().size()); ++index) {
                const ColossalDefinition& d = ShippedColossals()[static_cast<std::size_t>(index)];
                if (d.priority > kLastFirstPriority) continue;
                const auto plan = ColossalPlanForRegion(generator, rx, rz, index, false);
                if (plan == nullptr) continue;
                standing.push_back({d.id, rx, rz, std::hypot(plan->entranceX - spawnX, plan->entranceZ - spawnZ)});
            }
        }
    }
    return standing;
}

TEST(ShippedColossalSiting, EachShapeStandsNearTheSpawnOfOneSeedAndOneOpensWithin4Km)
{
    std::vector<const ColossalDefinition*> firstEight;
    for (const ColossalDefinition& d : ShippedColossals())
        if (d.priority <= kLastFirstPriority) firstEight.push_back(&d);
    ASSERT_EQ(firstEight.size(), 8u);
    std::vector<int> seedsHolding(firstEight.size(), 0);
    for (const std::int32_t seed : kSeeds) {
        const std::vector<Standing> standing = StandingRoundTheSpawn(seed);
        double nearest = 1e30;
        std::string line;  // the nearest of each shape
        for (const ColossalDefinition* kind : firstEight) {
            const ColossalDefinition& d = *kind;
            const Standing* best = nullptr;
            for (const Standing& one : standing)
                if (one.id == d.id && (best == nullptr || one.blocks < best->blocks)) best = &one;
            if (best == nullptr) continue;
            nearest = std::min(nearest, best->blocks);
            char part[96];
            std::snprintf(part, sizeof part, " %s %.2f", d.id.c_str(), best->blocks / 1000.0);
            line += part;
        }
        std::printf("seed %d, km from the spawn:%s\n", seed, line.c_str());
        EXPECT_LT(nearest, kNearestEntranceBlocks) << "seed " << seed << ":" << line;
        for (std::size_t index = 0; index < firstEight.size(); ++index) {
            for (const Standing& one : standing) {
                if (one.id == firstEight[index]->id) {
                    ++seedsHolding[index];
                    break;
                }
            }
        }
    }
    for (std::size_t index = 0; index < firstEight.size(); ++index)
        EXPECT_GE(seedsHolding[index], 1) << firstEight[index]->id << " stands round no seed's spawn";
}

}  // namespace
