// A generator bound as a chunk worker's is, with one colossal definition whose region answers
// a given plan: `GenerateColumn` then carves it section by section in the deep pass, over the
// surface, and tidies it, exactly as the running game does.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "colossal/colossal_code.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/anillo.h"
#include "colossal/shapes/caldera.h"
#include "colossal/shapes/canon.h"
#include "colossal/shapes/cielo.h"
#include "colossal/shapes/columnata.h"
#include "colossal/shapes/crater.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/fosa.h"
#include "colossal/shapes/nido.h"
#include "colossal/shapes/raiz.h"
#include "colossal/shapes/roble.h"
#include "colossal/shapes/taller.h"
#include "core/hash.h"
#include "world/chunk_section.h"
#include "worldgen/world_generator.h"

using BoundPlanMaker = std::function<std::shared_ptr<const DungeonPlan>(WorldGenerator&, const ColossalDefinition&)>;

// Each built shape's structure at the site its hash test and worst-column benchmark use.
inline BoundPlanMaker PlanAtFixedSite(ColossalShape shape, std::int32_t seed)
{
    const std::uint32_t s = ColossalRollState(seed);
    return [shape, s](WorldGenerator& g, const ColossalDefinition& d) -> std::shared_ptr<const DungeonPlan> {
        switch (shape) {
        case kShapeRaiz: return PlanRaiz(g, d, 0, 0, 1200, 900, 210, s);
        case kShapeCielo: return PlanCielo(g, d, 0, 0, 2300, 1700, s);
        case kShapeAnillo: return PlanAnillo(g, d, 0, 0, 3100, 2500, s);
        case kShapeColumnata: return PlanColumnata(g, d, 0, 0, 1400, 3500, s);
        case kShapeCrater: return PlanCrater(g, d, 0, 0, 2700, 1900, s);
        case kShapeTaller: return PlanTaller(g, d, 0, 0, 5200, 3300, s);
        case kShapeCanon: return PlanCanon(g, d, 0, 0, 6100, 4200, s);
        case kShapeFerrocarril: return PlanFerrocarril(g, d, 0, 0, 4300, -1500, 220, s);
        case kShapeFosa: return PlanFosa(g, d, 0, 0, 3700, 5100, s);
        case kShapeRoble: return PlanRoble(g, d, 0, 0, 2400, -1800, s);
        case kShapeCaldera: return PlanCaldera(g, d, 0, 0, 3000, 2000, s);
        case kShapeNido: return PlanNido(g, d, -1, -2, -3129, -10182);
        default: return nullptr;
        }
    };
}

inline std::int32_t RegionOf(std::int32_t block)
{
    return block >= 0 ? block / kColossalRegionBlocks : -((kColossalRegionBlocks - 1 - block) / kColossalRegionBlocks);
}

struct BoundColossal {
    std::vector<ColossalDefinition> definitions;  // the one definition, at a stable address
    WorldGenerator generator;
    std::shared_ptr<const DungeonPlan> plan;

    // `attach` hands the generator its content (catalogue, dungeons) before the plan is made.
    BoundColossal(std::int32_t seed, const ColossalDefinition& definition, const BoundPlanMaker& makePlan,
                  const std::function<void(WorldGenerator&)>& attach = nullptr)
        : definitions{definition}, generator(seed)
    {
        if (attach)
            attach(generator);
        generator.colossal = MakeColossalCode(definitions);
        generator.settlementHook = true;  // props are stamped, as in a world with settlements
        plan = makePlan(generator, definitions.front());
        // Kept under the region its anchor lies in, where the collector looks for it, whatever
        // region the plan was made for (the railway's site lies south of its region's edge).
        if (plan != nullptr && plan->colossal != nullptr)
            generator.colossalPlanCache[ColossalStructureKey(RegionOf(plan->colossal->originX),
                                                             RegionOf(plan->colossal->originZ),
                                                             definitions.front().priority)] = plan;
    }
};

// Every slot of one column, owned.
struct OwnedColumn {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    std::array<ChunkSection*, kColumnSlotCount> sections{};

    OwnedColumn(std::int32_t cx, std::int32_t cz)
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
            sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
        }
    }
};

// Every block and the non-air count of each section, in slot order.
inline std::uint64_t ColumnBlocksHash(const OwnedColumn& column)
{
    std::uint64_t hash = kFnv64Offset;
    for (const auto& section : column.owned) {
        hash = Fnv1a64(section->blocks.data(), section->blocks.size() * sizeof(BlockId), hash);
        const std::int32_t nonAir = section->nonAirCount;
        hash = Fnv1a64(&nonAir, sizeof nonAir, hash);
    }
    return hash;
}
