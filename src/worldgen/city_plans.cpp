/*
 * Chooses where a city stands in its cell and lays out its buildings, market and guards.
 * CityPlanForCell answers from the generator's cache or has PlanCity search the cell for a fitting
 * site; FindCitiesNear gathers the plans whose cities may touch an area. PlanCity measures each
 * candidate's ground, sets the plan's position and key, and only then calls LayOutCity, which
 * depends on them. Buildings are recorded as pointers into the structure catalogue, so the
 * catalogue must stay in place as long as plans are in use.
 */
#include "worldgen/city_plans.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "content/world_gen_settings.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/plan_samples.h"
#include "worldgen/shared_plans.h"

namespace {

// A cell gets this many chances at a site before it is given up as cityless.
constexpr int kSiteTries = 16;
constexpr std::uint32_t kTrySaltBase = 0x9B8F0269u;
// Centres lie 160 to 1887 blocks from the cell's low corner on each axis.
constexpr std::int32_t kCentreMarginBlocks = 160;
constexpr std::uint32_t kCentreSpanBlocks = 1728;
// Five offsets per axis make a grid of 25 samples that reaches the rim of the flat square at 52.
constexpr std::array<std::int32_t, 5> kGroundOffsets = {-52, -26, 0, 26, 52};
constexpr float kMaxGroundWater = 0.08f;
constexpr std::int32_t kMinGroundHeight = 66;
constexpr float kMaxGroundVoid = 0.1f;
constexpr std::int32_t kMaxGroundSpanBlocks = 22;
// The city must leave this much room above its ground below the height limit.
constexpr std::int32_t kHeadroomBlocks = 48;
constexpr std::uint32_t kHouseSalt = 0x748EAB3Du;
// Only 24 bits of each cell coordinate go into a city's key.
constexpr std::uint64_t kCellBits = 0xFFFFFF;

// A plot reserved for one building: the signs of its quadrant, then its column and row there. The
// entry {+1, -1, 0, 1} is the plot at (11, -25) from the centre.
struct FixedPlot {
    int qx;
    int qz;
    int column;
    int row;
    std::string_view id;
};

constexpr std::array<FixedPlot, 6> kFixedPlots = {{
    {+1, -1, 0, 1, "city_smithy"},
    {+1, +1, 1, 0, "city_temple"},
    {-1, +1, 0, 1, "city_inn"},
    {-1, -1, 2, 2, "city_tower"},
    {+1, -1, 1, 0, "market_stall"},
    {-1, -1, 1, 0, "market_stall"},
}};

constexpr std::array<std::string_view, 2> kDesertHouses = {"house_desert", "city_house_desert"};
constexpr std::array<std::string_view, 2> kSnowyHouses = {"cabin_snow", "city_house_snowy"};
// The first house is listed twice, so two of the three picks land on it.
constexpr std::array<std::string_view, 3> kPlainsHouses = {"house_plains_small", "city_house_plains",
                                                           "house_plains_small"};

// Offsets are counted from the city's centre.
struct MarketPiece {
    std::string_view piece;
    std::string_view merchantKind;
    std::int32_t dx;
    std::int32_t dz;
    std::uint8_t facing;
};

constexpr std::array<MarketPiece, 4> kMarketCounters = {{
    {"merchant_counter_weapons", "weapons", -8, +9, 2},
    {"merchant_counter_armor", "armor", +9, +9, 2},
    {"merchant_counter_food", "food", -9, -9, 0},
    {"merchant_counter_materials", "materials", +8, -9, 0},
}};

// The ten guard stations: six on the walls, four inside the gates.
constexpr std::array<CityPoint, 10> kGuardStations = {{
    {+20, 8, +47},
    {-20, 8, +47},
    {+20, 8, -47},
    {-20, 8, -47},
    {+47, 8, 0},
    {-47, 8, 0},
    {+4, 1, +42},
    {-4, 1, +42},
    {+4, 1, -42},
    {-4, 1, -42},
}};

bool IsCityBiome(BiomeId id) { return id == biome::kPlains || id == biome::kSnowy || id == biome::kDesert; }

// The ground of a city site: the median height of 25 samples, or false when the site
// is wet, low, of another biome, void, too uneven or too high.
bool MeasureCityGround(const WorldGenerator& generator, std::int32_t x, std::int32_t z, BiomeId centreBiome,
                       std::int32_t& groundY)
{
    // A failed sample returns at once, so reaching the sort means that the array is full and no
    // leftover zero can distort the median.
    std::array<std::int32_t, kGroundOffsets.size() * kGroundOffsets.size()> heights{};
    std::size_t count = 0;
    // The outer offsets first: a site that fails is most often found out at its rim, and the
    // answer does not hang on the order.
    static constexpr std::array<std::size_t, kGroundOffsets.size()> kRimFirst = {0, 4, 2, 1, 3};
    for (const std::size_t j : kRimFirst) {
        for (const std::size_t i : kRimFirst) {
            const std::int32_t dx = kGroundOffsets[i];
            const std::int32_t dz = kGroundOffsets[j];
            const PlannedColumn sample = PlannedSample(generator, x + dx, z + dz);
            if (sample.water > kMaxGroundWater || sample.height < kMinGroundHeight ||
                sample.baseBiome != centreBiome || sample.voidness > kMaxGroundVoid) {
                return false;
            }
            heights[count++] = sample.height;
        }
    }
    std::sort(heights.begin(), heights.end());
    // The middle of 25 sorted heights is the one at index 12.
    const std::int32_t median = heights[heights.size() / 2];
    // A span of exactly 22 blocks still passes: heights from 66 to 88 are accepted, 66 to 89 are
    // not.
    if (heights.back() - heights.front() > kMaxGroundSpanBlocks ||
        median + kHeadroomBlocks >= generator.HeightLimit()) {
        return false;
    }
    groundY = median;
    return true;
}

// Adds buildings to a plan and numbers them. The number fills the low 8 bits that the plan's key
// leaves free. A layout makes at most 43 buildings, well under the 256 that fit; more than that
// would run into the bits of cellZ.
struct CityBuilder {
    CityPlan& plan;
    std::uint64_t number = 0;

    void Add(const StructureDefinition& definition, std::int32_t x0, std::int32_t z0, std::int32_t width,
             std::int32_t depth, std::int32_t y, std::uint8_t rotation)
    {
        StructurePlacement placement;
        placement.definition = &definition;
        placement.x0 = x0;
        placement.z0 = z0;
        placement.width = width;
        placement.depth = depth;
        placement.y = y;
        placement.rotation = rotation;
        // Numbers follow the order of adding, so reordering the layout, or a definition missing
        // from the catalogue, changes the keys of later buildings.
        placement.key = plan.key | number++;
        plan.buildings.push_back(placement);
    }

    // A building on the plot at (xoff, zoff) from the centre, turned to face the centre.
    void AddOnPlot(const StructureDefinition& definition, std::int32_t xoff, std::int32_t zoff)
    {
        std::uint8_t rotation = 0;
        // The smaller offset picks the axis, which is the nearer of the two centre streets. The
        // plot at (11, 25) goes by the sign of xoff and gets rotation 1; the one at (25, 11) goes
        // by zoff and gets 2. Plots on the diagonal go by xoff.
        if (std::abs(xoff) <= std::abs(zoff)) {
            rotation = xoff > 0 ? 1 : 3;
        } else {
            rotation = zoff > 0 ? 2 : 0;
        }
        std::int32_t width = 0;
        std::int32_t depth = 0;
        // The footprint depends on the rotation, so it is asked for only once that is settled.
        FootprintSize(definition, rotation, width, depth);
        // Half the size is taken off to centre the building. A width of 7 at offset 11 covers 8 to
        // 14.
        Add(definition, plan.x + xoff - width / 2, plan.z + zoff - depth / 2, width, depth, plan.groundY, rotation);
        if (definition.id == "city_tower") {
            plan.towerTop = {plan.x + xoff, plan.groundY + definition.sizeY - definition.floorY - 3, plan.z + zoff};
            plan.hasTower = 1;
        }
    }
};

std::string_view ManorId(BiomeId id)
{
    if (id == biome::kDesert) return "city_manor_desert";
    if (id == biome::kSnowy) return "city_manor_snowy";
    return "city_manor_plains";
}

// Draws by the plot's world position, so a plot gets the same house whatever was placed before it.
// A house missing from the catalogue falls back to the first of its list; the result is null when
// that is missing too.
const StructureDefinition* PickHouse(const WorldGenerator& generator, BiomeId id, std::int32_t x, std::int32_t z)
{
    const std::string_view* list = kPlainsHouses.data();
    std::size_t size = kPlainsHouses.size();
    if (id == biome::kDesert) {
        list = kDesertHouses.data();
        size = kDesertHouses.size();
    } else if (id == biome::kSnowy) {
        list = kSnowyHouses.data();
        size = kSnowyHouses.size();
    }
    const StructureDefinition* house = FindStructureDefinition(generator, list[CellHash(x, z, kHouseSalt) % size]);
    return house != nullptr ? house : FindStructureDefinition(generator, list[0]);
}

// Null means that the plot is free for a house.
const FixedPlot* FixedPlotAt(int qx, int qz, int column, int row)
{
    for (const FixedPlot& plot : kFixedPlots) {
        if (plot.qx == qx && plot.qz == qz && plot.column == column && plot.row == row) {
            return &plot;
        }
    }
    return nullptr;
}

void LayOutCity(const WorldGenerator& generator, CityPlan& plan)
{
    CityBuilder builder{plan};
    // A structure missing from the catalogue is left out, and the rest of the city is still laid
    // out.
    if (const StructureDefinition* well = FindStructureDefinition(generator, "well")) {
        builder.Add(*well, plan.x - well->sizeX / 2, plan.z - well->sizeZ / 2, well->sizeX, well->sizeZ, plan.groundY,
                    0);
    }

    // Four quadrants of 3 x 3 plots 14 blocks apart; the plot at the corner of the square is left free.
    std::array<bool, 2> manorSide = {false, false};
    for (int qz : {-1, +1}) {
        for (int qx : {-1, +1}) {
            // Rows must run upward: the manor is placed at row 1, and row 2 relies on the flag set
            // there.
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (row == 0 && column == 0) {
                        continue;
                    }
                    // Columns and rows 0, 1 and 2 lie 11, 25 and 39 blocks from the centre lines.
                    const std::int32_t xoff = qx * (column * 14 + 11);
                    const std::int32_t zoff = qz * (row * 14 + 11);
                    bool& hasManor = manorSide[qx > 0 ? 1 : 0];
                    // Each side with positive z gets a manor at z 32, midway between rows 1 and 2.
                    if (qz > 0 && column == 2 && row == 1) {
                        const StructureDefinition* manor = FindStructureDefinition(generator, ManorId(plan.biome));
                        if (manor != nullptr) {
                            // Width and depth are swapped because rotations 1 and 3 are quarter
                            // turns.
                            const std::int32_t width = manor->sizeZ;
                            const std::int32_t depth = manor->sizeX;
                            builder.Add(*manor, plan.x + qx * 39 - width / 2, plan.z + 32 - depth / 2, width, depth,
                                        plan.groundY, qx > 0 ? 1 : 3);
                            hasManor = true;
                        }
                    }
                    // Row 0 has already received its ordinary building when the flag is set.
                    // Without a manor in the catalogue the flag stays false and both plots get
                    // houses.
                    if (qz > 0 && column == 2 && hasManor) {
                        continue;  // the manor takes rows 1 and 2
                    }
                    const StructureDefinition* building = nullptr;
                    // A reserved plot whose building is missing stays empty; no house takes its
                    // place.
                    if (const FixedPlot* fixed = FixedPlotAt(qx, qz, column, row)) {
                        building = FindStructureDefinition(generator, fixed->id);
                    } else {
                        building = PickHouse(generator, plan.biome, plan.x + xoff, plan.z + zoff);
                    }
                    if (building != nullptr) {
                        builder.AddOnPlot(*building, xoff, zoff);
                    }
                }
            }
        }
    }

    // Market pieces stand on the ground, one block above its level.
    const std::int32_t marketY = plan.groundY + 1;
    for (const MarketPiece& counter : kMarketCounters) {
        FurniturePlacement piece;
        piece.piece = counter.piece;
        piece.merchantKind = counter.merchantKind;
        piece.x = plan.x + counter.dx;
        piece.y = marketY;
        piece.z = plan.z + counter.dz;
        piece.facing = counter.facing;
        // The counters are two blocks wide; the board below leaves width and depth at their
        // defaults.
        piece.width = 2;
        piece.depth = 1;
        piece.height = 2;
        plan.furniture.push_back(piece);
    }
    FurniturePlacement board;
    board.piece = "bounty_board";
    board.x = plan.x;
    board.y = marketY;
    board.z = plan.z + 9;
    board.facing = 2;
    board.height = 2;
    plan.furniture.push_back(board);

    for (const CityPoint& station : kGuardStations) {
        // Stations become world positions here. A height of 8 puts a guard on top of the wall
        // walk, whose surface is 7 above the ground.
        plan.guardStations.push_back({plan.x + station.x, plan.groundY + station.y, plan.z + station.z});
    }
    // Runs after the stations are filled in, since it reads them back from the plan. Add changes
    // only the building list, so the loop over the stations stays valid.
    if (const StructureDefinition* post = FindStructureDefinition(generator, "city_guard_post")) {
        for (const CityPoint& station : plan.guardStations) {
            builder.Add(*post, station.x, station.z, 1, 1, station.y, 0);
        }
    }
}

}  // namespace

// The generator's own catalogue goes first; the common one serves generators that have none.
const std::vector<StructureDefinition>& GetStructureDefinitions(const WorldGenerator& generator)
{
    return generator.structureCatalogue != nullptr ? *generator.structureCatalogue : StructureCatalogue();
}

// Searches from the front, so the first of two definitions with the same id wins. The result
// points into the catalogue and is null for an unknown id.
const StructureDefinition* FindStructureDefinition(const WorldGenerator& generator, std::string_view id)
{
    for (const StructureDefinition& definition : GetStructureDefinitions(generator)) {
        if (definition.id == id) {
            return &definition;
        }
    }
    return nullptr;
}

CityPlanPtr PlanCity(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    // With no structures to place there is no city, and the site search is skipped.
    if (GetStructureDefinitions(generator).empty()) {
        return nullptr;
    }
    const std::int32_t originX = CellOrigin(cellX, kCityCellBlocks);
    const std::int32_t originZ = CellOrigin(cellZ, kCityCellBlocks);
    // The first try that passes wins. Each try has its own salt, so the sites are drawn separately
    // yet come out the same on each run.
    for (int i = 0; i < kSiteTries; ++i) {
        const std::uint32_t h = CellHash(cellX, cellZ, SeriesSalt(kTrySaltBase, static_cast<std::uint32_t>(i)));
        const std::int32_t x = originX + kCentreMarginBlocks + static_cast<std::int32_t>((h >> 4) % kCentreSpanBlocks);
        const std::int32_t z = originZ + kCentreMarginBlocks + static_cast<std::int32_t>((h >> 15) % kCentreSpanBlocks);
        const PlannedColumn centre = PlannedSample(generator, x, z);
        // One sample at the centre rejects most unfit biomes before the 25 samples are spent. It
        // allows no void at all, whereas the grid tolerates up to 0.1.
        if (!IsCityBiome(centre.baseBiome) || centre.voidness > 0.0f || centre.lava > 0.0f) {
            continue;
        }
        std::int32_t groundY = 0;
        if (!MeasureCityGround(generator, x, z, centre.baseBiome, groundY)) {
            continue;
        }
        auto plan = std::make_shared<CityPlan>();
        plan->x = x;
        plan->z = z;
        plan->groundY = groundY;
        plan->biome = centre.baseBiome;
        // cellX takes bits 32 to 55 and cellZ bits 8 to 31, with the low 8 left for building
        // numbers. Going through an unsigned 32-bit value and the mask turns cell -1 into 0xFFFFFF
        // instead of spreading its sign over the other fields.
        plan->key = kCityKeyBit | ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) & kCellBits) << 32) |
                    ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellZ)) & kCellBits) << 8);
        LayOutCity(generator, *plan);
        return plan;
    }
    return nullptr;
}

// Returns null for a cell without a city. That answer is cached as well, so the costly search of
// up to 16 sites is not repeated while the entry stays.
CityPlanPtr CityPlanForCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    const std::uint64_t key = CellKey(cellX, cellZ);
    if (auto found = generator.cityPlanCache.find(key); found != generator.cityPlanCache.end()) {
        return found->second;
    }
    MakeRoomInPlanCache(generator.cityPlanCache, kCityPlanCacheLimit);
    // With cities switched off the planner is not called, and the null is stored under the cell's
    // key like any other answer.
    CityPlanPtr plan = generator.Settings().cities ? SharedPlanOr(generator, &SharedPlans::cities, key, [&] {
        return PlanCity(generator, cellX, cellZ);
    }) : nullptr;
    generator.cityPlanCache.emplace(key, plan);
    return plan;
}

// Appends to `out` without clearing it, so the caller decides whether results accumulate.
void FindCitiesNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                    std::vector<CityPlanPtr>& out)
{
    // Kept in 64 bits, because adding the reach to a coordinate near the end of the range would
    // overflow 32.
    const std::int64_t reach = static_cast<std::int64_t>(radius) + kCityHalfExtentBlocks;
    // Flooring rather than truncating puts negative coordinates in the right cell: -1 belongs to
    // cell -1, not 0.
    const std::int32_t cellX0 = FloorDiv64(static_cast<std::int64_t>(x) - reach, kCityCellBlocks);
    const std::int32_t cellX1 = FloorDiv64(static_cast<std::int64_t>(x) + reach, kCityCellBlocks);
    const std::int32_t cellZ0 = FloorDiv64(static_cast<std::int64_t>(z) - reach, kCityCellBlocks);
    const std::int32_t cellZ1 = FloorDiv64(static_cast<std::int64_t>(z) + reach, kCityCellBlocks);
    // 64-bit counters let the loops end even if the last cell is the largest 32-bit value.
    for (std::int64_t cellZ = cellZ0; cellZ <= cellZ1; ++cellZ) {
        for (std::int64_t cellX = cellX0; cellX <= cellX1; ++cellX) {
            CityPlanPtr plan =
                CityPlanForCell(generator, static_cast<std::int32_t>(cellX), static_cast<std::int32_t>(cellZ));
            // A cell in range may hold a city far from the area, so each centre is checked too.
            // The test is a square, not a circle, and includes its edge.
            if (plan != nullptr && std::abs(static_cast<std::int64_t>(plan->x) - x) <= reach &&
                std::abs(static_cast<std::int64_t>(plan->z) - z) <= reach) {
                out.push_back(std::move(plan));
            }
        }
    }
}
