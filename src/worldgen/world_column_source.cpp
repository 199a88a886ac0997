/*
 * Puts a WorldGenerator behind the column source interface. The constructor copies the world's
 * parameters and the shared inputs into the generator; the methods then forward to it, turn its
 * samples and settings into plain result structs, or call the optional colossal hooks once they
 * are known to be set. The factory at the end builds one source per set of parameters and gives
 * them all the same shared plans.
 */
#include "worldgen/world_column_source.h"

#include <utility>

#include "content/world_gen_settings.h"
#include "worldgen/dungeon_furniture.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/plan_samples.h"
#include "worldgen/river_levels.h"
#include "worldgen/settlement_furniture.h"
#include "worldgen/shared_plans.h"
#include "worldgen/structure_cells.h"

WorldColumnSource::WorldColumnSource(const GenerationParams& params, const GeneratorInputs& inputs)
    : generator_(params.seed)
{
    generator_.structureCatalogue = inputs.catalogue;
    generator_.dungeonDefinitions = inputs.dungeonDefinitions;
    generator_.settingsOverride = inputs.settings;
    generator_.oreVeins = inputs.oreVeins;
    generator_.dungeonPlanner = inputs.dungeonPlanner;
    generator_.colossal = inputs.colossal;
    generator_.sharedPlans = inputs.sharedPlans;
    generator_.lowHeight = params.classicSurface != 0;
    generator_.settlementHook = params.hasHook != 0;
    generator_.SetSpawn(params.spawnX, params.spawnZ, params.cradleDistance);
    // Without legacy keys the setter is not called and the generator keeps the state it was built
    // with.
    if (params.legacyCellKeys) generator_.SetLegacyCellKeys(params.legacyCellKeys);
    generator_.colossalStages = params.colossalStages;
}

void WorldColumnSource::GenerateColumn(std::int32_t cx, std::int32_t cz,
                                       const std::array<ChunkSection*, kColumnSlotCount>& sections)
{
    generator_.GenerateColumn(cx, cz, sections);
}

// Fields are carried over one by one, so a new field of TerrainSample also needs a line here to be
// filled.
TerrainSample WorldColumnSource::SampleTerrain(std::int32_t x, std::int32_t z)
{
    const ColumnSample sample = generator_.SampleColumn(x, z);
    TerrainSample out;
    out.surfaceHeight = sample.height;
    out.biome = sample.biome;
    // The two measures the sampler's bank correction compares with 0.15 and 0.02.
    out.measureA = sample.voidness;
    out.measureB = sample.water;
    out.baseBiome = sample.baseBiome;
    out.temperature = sample.temperature;
    out.humidity = sample.humidity;
    out.snowLine = sample.snowLine;
    return out;
}

SpawnSearchShape WorldColumnSource::SpawnShape() const
{
    // Read through Settings() and not from the override given to the constructor, so the answer
    // matches what ZoneDistance reads.
    const WorldGenSettings& settings = generator_.Settings();
    SpawnSearchShape shape;
    shape.isDefault = settings.IsDefault();
    shape.shape = settings.shape;
    shape.edgeKm = settings.edgeKm;
    shape.islandKm = settings.islandKm;
    return shape;
}

void WorldColumnSource::SetSpawnArea(std::int32_t x, std::int32_t z, float cradleBlocks)
{
    generator_.SetSpawn(x, z, cradleBlocks);
}

float WorldColumnSource::ZoneDistance() const { return generator_.Settings().zoneDistance; }

// The leading :: is needed: inside the class the bare name finds this method, which does not take
// a generator.
void WorldColumnSource::FindVillagesNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                                         std::vector<StructurePlacement>& out)
{
    ::FindVillagesNear(generator_, x, z, radius, out);
}

void WorldColumnSource::CollectFurniturePlacements(std::int32_t x, std::int32_t z, std::int32_t radius,
                                                   std::vector<WorldFurniturePlacement>& out)
{
    std::vector<FurniturePlacement> pieces;
    CollectSettlementFurniture(generator_, x, z, radius, pieces);
    // Only the WorldFurniturePlacement part of each piece is moved out; whatever else a settlement
    // piece carries ends with the local list. Dungeon pieces need no such step and follow the
    // settlement ones.
    for (FurniturePlacement& piece : pieces) out.push_back(std::move(static_cast<WorldFurniturePlacement&>(piece)));
    CollectDungeonFurniture(generator_, x, z, radius, out);
}

std::int32_t WorldColumnSource::FindStructurePlansNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                                                      std::vector<std::shared_ptr<const DungeonPlan>>& out)
{
    const std::size_t before = out.size();
    ::FindStructurePlansNear(generator_, x, z, radius, out);
    // Counts only what this search added, which relies on the search appending: 3 plans before and
    // 5 after give 2.
    return static_cast<std::int32_t>(out.size() - before);
}

void WorldColumnSource::CollectColossalsNear(std::int32_t x, std::int32_t z, std::int32_t margin,
                                             std::vector<ColossalFootprintRef>& out)
{
    // Replaces the caller's list instead of adding to it, so without a hook the result is empty
    // and not left over from an earlier call.
    out.clear();
    if (generator_.colossal.collectFootprints != nullptr)
        generator_.colossal.collectFootprints(generator_, x, z, margin, out);
}

void WorldColumnSource::PlanAhead(std::int32_t x, std::int32_t z)
{
    if (generator_.colossal.collectNear == nullptr) return;
    // The list is dropped on return; the call matters only for what the hook leaves behind.
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    generator_.colossal.collectNear(generator_, x, z, kColossalPlanAheadReach, plans);
}

void WorldColumnSource::ReleaseThreadCaches()
{
    ReleaseRiverCaches();
    ReleasePlannedSamples();
}

BlockId WorldColumnSource::ColossalStageBlockAt(const ColossalFootprint& plan, std::int32_t stage, std::int32_t x,
                                                std::int32_t y, std::int32_t z, BlockId current) const
{
    // Without a plan or a hook the block stays as it was, so callers can pass every block through
    // here.
    if (plan.plan == nullptr || generator_.colossal.stageBlock == nullptr) return current;
    return generator_.colossal.stageBlock(*plan.plan, static_cast<std::uint32_t>(stage), x, y, z, current);
}

void WorldColumnSource::SetColossalStages(std::shared_ptr<const ColossalStageList> stages)
{
    // Replaces the list given at construction; the pointer is moved, so the list itself is not
    // copied.
    generator_.colossalStages = std::move(stages);
}

ColumnSourceFactory MakeWorldColumnSourceFactory(const GeneratorInputs& given)
{
    GeneratorInputs inputs = given;
    // Made once here and not inside the lambda, where each source would get plans of its own.
    // Plans that are passed in are kept, so several factories can share them.
    if (inputs.sharedPlans == nullptr) inputs.sharedPlans = std::make_shared<SharedPlans>();
    // Captured by value because the factory is used after this function has returned and its
    // locals are gone.
    return [inputs](const GenerationParams& params) -> std::unique_ptr<ColumnSource> {
        return std::make_unique<WorldColumnSource>(params, inputs);
    };
}
