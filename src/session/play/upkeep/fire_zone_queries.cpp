#include "session/play/upkeep/fire_zone_queries.h"

#include <string_view>

#include "world/settlement_buildings.h"
#include "world/world.h"
#include "worldgen/city_plans.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/road_network.h"
#include "worldgen/structure_cells.h"
#include "worldgen/world_column_source.h"

namespace {

// A village numbers its pieces in the low four bits of their keys, from 1 (the well is 0,
// as is a lone structure); a city building keeps its city's key.
constexpr std::uint64_t kVillageNumberMask = 0xF;
constexpr std::string_view kWellId = "well";
constexpr std::string_view kVillagersFaction = "villagers";
constexpr std::string_view kCityGuardsFaction = "city_guards";

bool HasVillageNumber(const StructurePlacement& piece)
{
    return (piece.key & kCityKeyBit) == 0 && (piece.key & kVillageNumberMask) != 0;
}

WorldGenerator* GeneratorOf(const World& world)
{
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    return source != nullptr ? &source->Generator() : nullptr;
}

// A city's area, its buildings and the roads that join the settlements, each widened by margin.
bool IsInSettlementArea(const World& world, std::int32_t x, std::int32_t z, std::int32_t margin)
{
    WorldGenerator* generator = GeneratorOf(world);
    if (generator == nullptr) return false;
    return IsInCity(*generator, x, z, margin) || IsNearRoad(*generator, x, z, static_cast<float>(margin));
}

bool DescribeDungeonPlan(const DungeonPlan& plan, FirePlanExtent& out)
{
    out = FirePlanExtent{plan.minX,      plan.minZ,      plan.maxX,      plan.maxZ,     plan.minY,
                         plan.maxY,      plan.entranceX, plan.entranceY, plan.entranceZ};
    return true;
}

}  // namespace

bool IsPlainSettlementPiece(const StructurePlacement& piece)
{
    if (HasVillageNumber(piece)) return false;
    const StructureDefinition* definition = piece.definition;
    if (definition == nullptr) return true;
    return !definition->villageOnly && definition->id != kWellId && definition->faction != kVillagersFaction &&
           definition->faction != kCityGuardsFaction;
}

FireZoneQueries SessionFireZoneQueries(const World& world)
{
    FireZoneQueries queries;
    queries.isInCity = [&world](std::int32_t x, std::int32_t z, std::int32_t margin) {
        return IsInSettlementArea(world, x, z, margin);
    };
    queries.isPlainPiece = IsPlainSettlementPiece;
    queries.describePlan = DescribeDungeonPlan;
    return queries;
}
