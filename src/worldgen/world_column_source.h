#pragma once

#include <memory>

#include "world/chunk_job_pool.h"
#include "world/column_source.h"
#include "worldgen/world_generator.h"

// What the program hands every generator from outside the terrain code: the loaded prefab
// structure list and dungeon definitions (null keeps the generator's empty fallbacks), the
// generation settings and ore veins (null: the built-in ones), the dungeon planner (empty: no
// dungeons), and the plans its generators share (null: each generator makes its own).
struct GeneratorInputs {
    const std::vector<StructureDefinition>* catalogue = nullptr;
    const std::vector<DungeonDefinition>* dungeonDefinitions = nullptr;
    const WorldGenSettings* settings = nullptr;
    const OreVeinSet* oreVeins = nullptr;
    DungeonPlanner dungeonPlanner;
    ColossalCode colossal;
    std::shared_ptr<SharedPlans> sharedPlans;
};

// How far round a point the colossal structures are planned ahead, in blocks: planning a
// region costs tens of milliseconds, which at walking pace is done minutes before its first
// column is wanted, on a worker with nothing else to do.
inline constexpr std::int32_t kColossalPlanAheadReach = 2048;

// The terrain generator behind the World's view of it. The World and each chunk
// worker build one of these from the generation parameters.
class WorldColumnSource final : public ColumnSource {
public:
    explicit WorldColumnSource(const GenerationParams& params, const GeneratorInputs& inputs = {});

    void GenerateColumn(std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections) override;
    TerrainSample SampleTerrain(std::int32_t x, std::int32_t z) override;
    SpawnSearchShape SpawnShape() const override;
    void SetSpawnArea(std::int32_t x, std::int32_t z, float cradleBlocks) override;
    float ZoneDistance() const override;
    void CollectFurniturePlacements(std::int32_t x, std::int32_t z, std::int32_t radius,
                                    std::vector<WorldFurniturePlacement>& out) override;
    void FindVillagesNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                          std::vector<StructurePlacement>& out) override;
    std::int32_t FindStructurePlansNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override;
    void CollectColossalsNear(std::int32_t x, std::int32_t z, std::int32_t margin,
                              std::vector<ColossalFootprintRef>& out) override;
    BlockId ColossalStageBlockAt(const ColossalFootprint& plan, std::int32_t stage, std::int32_t x, std::int32_t y,
                                 std::int32_t z, BlockId current) const override;
    void SetColossalStages(std::shared_ptr<const ColossalStageList> stages) override;
    // Plans the colossal structures of every region within kColossalPlanAheadReach of (x, z).
    void PlanAhead(std::int32_t x, std::int32_t z) override;
    // The calling thread's river levels and planned samples.
    void ReleaseThreadCaches() override;

    WorldGenerator& Generator() { return generator_; }

private:
    WorldGenerator generator_;
};

// The factory a World takes: one generator per thread from the current parameters. The
// program hands in its loaded lists, so every thread reads the one catalogue and the one set
// of dungeon definitions, and the dungeon planner from the layer above, copied into every
// generator. All the factory's generators share one set of plans (the inputs' own, else one
// made here), so a settlement or dungeon is planned once for the World and all its workers.
ColumnSourceFactory MakeWorldColumnSourceFactory(const GeneratorInputs& inputs = {});
