#pragma once

#include <memory>

#include "world/chunk_job_pool.h"
#include "world/column_source.h"
#include "worldgen/world_generator.h"

// The terrain generator behind the World's view of it. The World and each chunk
// worker build one of these from the generation parameters.
class WorldColumnSource final : public ColumnSource {
public:
    explicit WorldColumnSource(const GenerationParams& params, DungeonPlanner dungeonPlanner = {});

    void GenerateColumn(std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections) override;
    TerrainSample SampleTerrain(std::int32_t x, std::int32_t z) override;
    SpawnSearchShape SpawnShape() const override;
    void SetSpawnArea(std::int32_t x, std::int32_t z, float cradleBlocks) override;
    float ZoneDistance() const override;
    void FindVillagesNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                          std::vector<StructurePlacement>& out) override;
    std::int32_t FindStructurePlansNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override;

    WorldGenerator& Generator() { return generator_; }

private:
    WorldGenerator generator_;
};

// The factory a World takes: one generator per thread from the current parameters.
// The dungeon planner, from the layer above, is copied into every generator.
ColumnSourceFactory MakeWorldColumnSourceFactory(DungeonPlanner dungeonPlanner = {});
