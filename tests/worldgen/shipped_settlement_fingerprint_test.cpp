// The settlements of a world saved today regenerate block for block after a content change that
// is not about their shape (who lives in a building, what its chests hold): the columns round
// the spawn, the first village and the first city of the shipped content keep the fingerprints
// they had when these were taken (print them again with VELK_PRINT_FINGERPRINTS).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "column_fixture.h"
#include "shipped_generator.h"
#include "content/world_gen_settings.h"
#include "colossal/generation_inputs.h"
#include "support/shipped_world_content.h"
#include "worldgen/city_plans.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/feature_builders.h"
#include "worldgen/road_network.h"
#include "worldgen/structure_cells.h"
#include "worldgen/world_column_source.h"
#include "world/world_coords.h"

namespace {

constexpr std::int32_t kSeed = 20261;

void ExpectFingerprint(const char* name, std::uint64_t actual, std::uint64_t expected)
{
    if (std::getenv("VELK_PRINT_FINGERPRINTS") != nullptr)
        std::printf("%s 0x%016llXull\n", name, static_cast<unsigned long long>(actual));
    EXPECT_EQ(actual, expected) << name;
}

// The columns under every footprint of the list, each once, in a fixed order.
ColumnList ColumnsUnder(const PlacementList& placements, std::size_t cap)
{
    std::set<std::pair<std::int32_t, std::int32_t>> columns;
    for (const StructurePlacement& p : placements) {
        for (std::int32_t cz = FloorDiv(p.z0, 32); cz <= FloorDiv(p.z0 + p.depth - 1, 32); ++cz)
            for (std::int32_t cx = FloorDiv(p.x0, 32); cx <= FloorDiv(p.x0 + p.width - 1, 32); ++cx)
                columns.emplace(cx, cz);
    }
    ColumnList list(columns.begin(), columns.end());
    if (list.size() > cap) list.resize(cap);
    return list;
}

// The placements of the first cell, nearest the origin, whose list `wanted` accepts.
template <typename Wanted>
PlacementList FirstCellWith(WorldGenerator& generator, Wanted wanted)
{
    for (std::int32_t ring = 0; ring < 24; ++ring) {
        for (std::int32_t z = -ring; z <= ring; ++z) {
            for (std::int32_t x = -ring; x <= ring; ++x) {
                if (std::max(std::abs(x), std::abs(z)) != ring) continue;
                PlacementList list;
                StructuresOfCell(generator, x, z, list);
                if (wanted(list)) return list;
            }
        }
    }
    return {};
}

TEST(ShippedSettlementFingerprint, TheSpawnTheFirstVillageAndTheFirstCityKeepTheirBlocks)
{
    ShippedGenerator shipped(kSeed);
    WorldGenerator& generator = shipped.Generator();

    ColumnList spawn;
    for (std::int32_t cz = -1; cz <= 1; ++cz)
        for (std::int32_t cx = -1; cx <= 1; ++cx) spawn.emplace_back(cx, cz);
    ExpectFingerprint("spawn", FingerprintOfColumns(generator, spawn), 0x60E63AA68CA5C4BDull);

    const PlacementList village = FirstCellWith(generator, [](const PlacementList& list) {
        return list.size() >= 4 && list.front().definition != nullptr && list.front().definition->id == "well" &&
               (list.front().key & kCityKeyBit) == 0;
    });
    ASSERT_FALSE(village.empty());
    ExpectFingerprint("village", FingerprintOfColumns(generator, ColumnsUnder(village, 12)), 0x183A95969197C1B6ull);

    const PlacementList city = FirstCellWith(generator, [](const PlacementList& list) {
        return !list.empty() && (list.front().key & kCityKeyBit) != 0;
    });
    ASSERT_FALSE(city.empty());
    ExpectFingerprint("city", FingerprintOfColumns(generator, ColumnsUnder(city, 12)), 0xBA673BBD21C32FB6ull);
}

// A dungeon's first column, taken by a generator that has planned nothing yet, makes every plan
// round it (the village wells and roads, the cities, the dungeon itself, the river levels); the
// columns made then and after keep their blocks however those plans are found.
TEST(ShippedSettlementFingerprint, TheFirstDungeonSitesKeepTheirBlocksWhenTheirFirstColumnMakesThePlans)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> corners;
    {
        ShippedGenerator probe(kSeed);
        for (std::int32_t z = -3; z < 3 && corners.size() < 2; ++z) {
            for (std::int32_t x = -3; x < 3 && corners.size() < 2; ++x) {
                if (const DungeonPlanPtr plan = DungeonPlanAt(probe.Generator(), x, z, false))
                    corners.emplace_back(FloorDiv(plan->minX, 32), FloorDiv(plan->minZ, 32));
            }
        }
    }
    ASSERT_EQ(corners.size(), 2u);
    std::uint64_t hash = kFnv64Offset;
    for (const auto& [cx, cz] : corners) {
        ShippedGenerator fresh(kSeed);
        const ColumnList columns{{cx, cz}, {cx + 1, cz}, {cx, cz + 1}, {cx + 1, cz + 1}};
        hash ^= FingerprintOfColumns(fresh.Generator(), columns);
        hash *= 0x100000001B3ull;
    }
    ExpectFingerprint("dungeon sites", hash, 0xD6EE9EF67FC7E7C6ull);
}

// The roads each cell round the spawn holds, in their order, with every point: the road planner
// learns which villages stand only where a road could start or end, and must find the same roads.
TEST(ShippedSettlementFingerprint, TheRoadsOfTheCellsRoundTheSpawnStayTheSame)
{
    ShippedGenerator shipped(kSeed);
    std::uint64_t hash = kFnv64Offset;
    std::size_t roads = 0;
    for (std::int32_t cz = -4; cz < 4; ++cz) {
        for (std::int32_t cx = -4; cx < 4; ++cx) {
            const std::shared_ptr<const RoadList> list = RoadsOfCell(shipped.Generator(), cx, cz);
            const std::uint64_t count = list->size();
            hash = Fnv1a64(&count, sizeof count, hash);
            for (const RoadPathPtr& road : *list) {
                hash = Fnv1a64(&road->key, sizeof road->key, hash);
                hash = Fnv1a64(road->points.data(), road->points.size() * sizeof(RoadPoint), hash);
            }
            roads += list->size();
        }
    }
    EXPECT_GT(roads, 8u);
    ExpectFingerprint("roads", hash, 0x196CBA625A722990ull);
}

// What the hashes of a cell tell the road planner of its well, before any layout, holds once the
// cell is planned: no well where they say none can stand, and a well only on the spot they give,
// for villages and lone wells alike.
TEST(ShippedSettlementFingerprint, AWellSpotToldByTheHashesIsWhereTheCellsWellStands)
{
    ShippedGenerator told(kSeed);
    ShippedGenerator planned(kSeed);
    std::size_t spots = 0;
    std::size_t wells = 0;
    for (std::int32_t cz = -12; cz < 12; ++cz) {
        for (std::int32_t cx = -12; cx < 12; ++cx) {
            StructurePlacement spot;
            const WellSpot answer = VillageWellSpotOfCell(told.Generator(), cx, cz, spot);
            const std::optional<StructurePlacement> well = VillageWellOfCell(planned.Generator(), cx, cz);
            wells += well ? 1 : 0;
            if (answer == WellSpot::kNone) {
                EXPECT_FALSE(well) << cx << ", " << cz;
            } else if (answer == WellSpot::kThereIfLaidOut) {
                ++spots;
                if (well) {
                    EXPECT_EQ(std::tie(well->x0, well->z0, well->width, well->depth),
                              std::tie(spot.x0, spot.z0, spot.width, spot.depth))
                        << cx << ", " << cz;
                }
            }
        }
    }
    EXPECT_GT(wells, 10u);
    EXPECT_GT(spots, wells) << "some spots the hashes give hold no well once laid out";
}

}  // namespace
