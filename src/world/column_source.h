#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/chunk_section.h"
#include "world/colossal_footprint.h"
#include "world/colossal_stages.h"
#include "world/settlement_buildings.h"

// What the World needs of the terrain generator, which sits in a layer above it:
// the generator layer implements this interface and hands one to the World.

// The fields of a generated column sample that the spawn search reads.
struct TerrainSample {
    std::int32_t surfaceHeight = 0;
    std::uint8_t biome = 0;  // 0 ocean, 2 plains, 3 forest, 7 river, 9 desert, ...
    // The two coastal measures the sampler compares with 0.15 and 0.02.
    float measureA = 0.0f;
    float measureB = 0.0f;
    // The climate under the zone biome, read by the weather.
    std::uint8_t baseBiome = 0;  // 0..10: 4 swamp, 6 snowy, 9 desert, ...
    float temperature = 0.0f;    // -1..1
    float humidity = 0.0f;       // -1..1
    std::int32_t snowLine = 88;  // y from which the surface counts as snowy
};

// The world-generation settings the spawn search depends on.
struct SpawnSearchShape {
    bool isDefault = true;  // every setting at its default
    std::int32_t shape = 0;  // 0 normal, 1 island, 2 flat
    float edgeKm = 62.0f;
    float islandKm = 1.5f;
};

inline constexpr std::int32_t kSpawnShapeIsland = 1;

// One furniture piece a structure or settlement places: its name, origin and box.
struct WorldFurniturePlacement {
    std::string piece;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t facing = 0;
    std::uint8_t width = 1;
    std::uint8_t depth = 1;
    std::uint8_t height = 1;
};

class ColumnSource {
public:
    virtual ~ColumnSource() = default;

    // Fills every non-null section of column (cx, cz); null slots are left alone.
    virtual void GenerateColumn(std::int32_t cx, std::int32_t cz,
                                const std::array<ChunkSection*, kColumnSlotCount>& sections) = 0;
    // Samples one block column of the generated terrain; reads no loaded column.
    virtual TerrainSample SampleTerrain(std::int32_t x, std::int32_t z) = 0;
    // The settings in force for this world's generation.
    virtual SpawnSearchShape SpawnShape() const = 0;

    // Further questions of the World; a source without structures answers "none".
    // Stores the spawn and the cradle radius for structure planning, emptying its plan caches.
    virtual void SetSpawnArea(std::int32_t /*x*/, std::int32_t /*z*/, float /*cradleBlocks*/) {}
    // The divisor of distances from the spawn used by zone levels.
    virtual float ZoneDistance() const { return 1.0f; }
    // Appends the furniture of the structure plans and settlements near (x, z) within radius.
    virtual void CollectFurniturePlacements(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*radius*/,
                                            std::vector<WorldFurniturePlacement>& /*out*/)
    {
    }
    // Appends the village buildings of the 160-block cells that come within radius of (x, z).
    virtual void FindVillagesNear(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*radius*/,
                                  std::vector<StructurePlacement>& /*out*/)
    {
    }
    // Appends the dungeon plans whose bounds meet the square of half-size radius around
    // (x, z) and gives how many it appended; none while there are no dungeons.
    virtual std::int32_t FindStructurePlansNear(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*radius*/,
                                                std::vector<std::shared_ptr<const DungeonPlan>>& /*out*/)
    {
        return 0;
    }
    // Fills out, emptied first, with the colossal plans a square around (x, z) widened by margin reaches.
    virtual void CollectColossalsNear(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*margin*/,
                                      std::vector<ColossalFootprintRef>& out)
    {
        out.clear();
    }
    // The block a plan's shape puts at (x, y, z) in a stage; current for a shape without stages.
    virtual BlockId ColossalStageBlockAt(const ColossalFootprint& /*plan*/, std::int32_t /*stage*/,
                                         std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*z*/,
                                         BlockId current) const
    {
        return current;
    }
    // Takes the stage list a stage change published, so that columns generated from now on follow it.
    virtual void SetColossalStages(std::shared_ptr<const ColossalStageList> /*stages*/) {}
    // Makes now the costly plans that the columns round block column (x, z) will ask for, so
    // that they find them made; a source without such plans has nothing to make.
    virtual void PlanAhead(std::int32_t /*x*/, std::int32_t /*z*/) {}
    // Gives back what the calling thread keeps to generate faster (its tables of samples and
    // levels); the next column makes them again. A source without such tables keeps nothing.
    virtual void ReleaseThreadCaches() {}
};
