#include "worldgen/structure_cells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "content/world_gen_settings.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/plan_samples.h"
#include "worldgen/shared_plans.h"
#include "worldgen/city_plans.h"
#include "worldgen/colossal_queries.h"
#include "worldgen/village_layouts.h"

namespace {

constexpr std::uint32_t kSiteSalt = 958832070u;
constexpr std::uint32_t kVillageSalt = 0x61486587u;
constexpr std::uint32_t kPickSalt = 0x49722D44u;
constexpr std::uint32_t kRotationSalt = 0xB165F505u;
constexpr std::uint32_t kSitePercent = 55;
constexpr std::uint32_t kVillagePercent = 28;
constexpr std::int32_t kSiteMarginBlocks = 48;
// A city this close to a cell's square claims the cell.
constexpr std::int32_t kCityClaimBlocks = 68;
constexpr std::uint64_t kCellXBits = 0xFFFFFF;

constexpr float kMaxLandWater = 0.08f;
constexpr std::int32_t kSeaTopY = 64;
constexpr std::int32_t kMinFloorDepth = 9;     // the floor row must stand this high above y 0
constexpr std::int32_t kHeadroomBlocks = 16;   // free above the model below the height limit
constexpr std::array<std::int32_t, 7> kShoreShifts = {-12, -8, -4, 0, 4, 8, 12};
constexpr std::int32_t kBankLowest = 65;
constexpr std::int32_t kBankHighest = 70;
constexpr float kShoreWater = 0.3f;

bool IsFactionAllowedNearSpawn(const std::string& faction)
{
    return faction.empty() || faction == "explorers" || faction == "villagers";
}

// The footprint cell (lx, lz) that model cell (mx, mz) lands on when turned by `rotation`.
void ModelCellToFootprint(const StructureDefinition& definition, std::uint8_t rotation, std::int32_t mx,
                          std::int32_t mz, std::int32_t& lx, std::int32_t& lz)
{
    switch (rotation & 3u) {
        case 0: lx = mx; lz = mz; break;
        case 1: lx = definition.sizeZ - 1 - mz; lz = mx; break;
        case 2: lx = definition.sizeX - 1 - mx; lz = definition.sizeZ - 1 - mz; break;
        default: lx = mz; lz = definition.sizeX - 1 - mx; break;
    }
}

PlannedColumn SampleModelCell(const WorldGenerator& generator, const StructurePlacement& placement, std::int32_t mx,
                             std::int32_t mz)
{
    std::int32_t lx = 0;
    std::int32_t lz = 0;
    ModelCellToFootprint(*placement.definition, placement.rotation, mx, mz, lx, lz);
    return PlannedSample(generator, WrapAdd(placement.x0, lx), WrapAdd(placement.z0, lz));
}

// Copies the buildings of the cities near the cell that start in it; false when no city
// claims the cell.
bool TakeCityBuildings(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, PlacementList& out)
{
    const std::int64_t x0 = static_cast<std::int64_t>(cellX) * kStructureCellBlocks;
    const std::int64_t z0 = static_cast<std::int64_t>(cellZ) * kStructureCellBlocks;
    const std::int64_t x1 = x0 + kStructureCellBlocks - 1;
    const std::int64_t z1 = z0 + kStructureCellBlocks - 1;
    bool claimed = false;
    for (std::int32_t cz = FloorDiv64(z0 - kCityClaimBlocks, kCityCellBlocks);
         cz <= FloorDiv64(z1 + kCityClaimBlocks, kCityCellBlocks); ++cz) {
        for (std::int32_t cx = FloorDiv64(x0 - kCityClaimBlocks, kCityCellBlocks);
             cx <= FloorDiv64(x1 + kCityClaimBlocks, kCityCellBlocks); ++cx) {
            const CityPlanPtr city = CityPlanForCell(generator, cx, cz);
            if (city == nullptr || city->x + kCityClaimBlocks < x0 || x1 < city->x - kCityClaimBlocks ||
                city->z + kCityClaimBlocks < z0 || z1 < city->z - kCityClaimBlocks) {
                continue;
            }
            claimed = true;
            for (const StructurePlacement& building : city->buildings) {
                if (FloorDiv64(building.x0, kStructureCellBlocks) == cellX &&
                    FloorDiv64(building.z0, kStructureCellBlocks) == cellZ) {
                    out.push_back(building);
                }
            }
        }
    }
    return claimed;
}

// The weighted pick of a lone structure for a site, or null.
const StructureDefinition* PickLoneStructure(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ,
                                             BiomeId siteBiome, bool nearSpawn)
{
    const auto eligible = [&](const StructureDefinition& definition) {
        return (definition.biomeMask >> siteBiome & 1u) != 0 && !definition.villageOnly && definition.weight > 0 &&
               (!nearSpawn || IsFactionAllowedNearSpawn(definition.faction));
    };
    const std::vector<StructureDefinition>& catalogue = GetStructureDefinitions(generator);
    std::uint64_t total = 0;
    for (const StructureDefinition& definition : catalogue) {
        if (eligible(definition)) total += static_cast<std::uint64_t>(definition.weight);
    }
    if (total == 0) {
        return nullptr;
    }
    std::uint64_t pick = CellHash(cellX, cellZ, kPickSalt) % total;
    for (const StructureDefinition& definition : catalogue) {
        if (!eligible(definition)) continue;
        const std::uint64_t weight = static_cast<std::uint64_t>(definition.weight);
        if (pick < weight) return &definition;
        pick -= weight;
    }
    return nullptr;
}

}  // namespace

void CentreFootprint(StructurePlacement& placement, std::int32_t x, std::int32_t z)
{
    FootprintSize(*placement.definition, placement.rotation, placement.width, placement.depth);
    placement.x0 = WrapAdd(x, -(placement.width / 2));
    placement.z0 = WrapAdd(z, -(placement.depth / 2));
}

std::uint64_t StructureCellKeyBase(std::int32_t cellX, std::int32_t cellZ)
{
    return ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) & kCellXBits) << 36) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellZ)) << 4);
}

bool IsLegacyStructureCell(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    return generator.legacyCellKeys != nullptr &&
           std::binary_search(generator.legacyCellKeys->begin(), generator.legacyCellKeys->end(),
                              CellKey(cellX, cellZ));
}

namespace {

// Where a cell's village or lone structure would stand.
struct CellSite {
    std::int32_t x = 0;
    std::int32_t z = 0;
    BiomeId biome = biome::kPlains;
    bool legacy = false;
};

bool SiteRollPasses(std::uint32_t siteHash) { return siteHash % 100 < kSitePercent; }

// Where a cell's site lies, from its site hash.
void SitePoint(std::int32_t cellX, std::int32_t cellZ, std::uint32_t siteHash, std::int32_t& x, std::int32_t& z)
{
    x = WrapAdd(CellOrigin(cellX, kStructureCellBlocks), kSiteMarginBlocks + static_cast<std::int32_t>((siteHash >> 8) & 63u));
    z = WrapAdd(CellOrigin(cellZ, kStructureCellBlocks), kSiteMarginBlocks + static_cast<std::int32_t>((siteHash >> 16) & 63u));
}

bool VillageRollPasses(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    return generator.Settings().villages && CellHash(cellX, cellZ, kVillageSalt) % 100 < kVillagePercent;
}

// The first steps of planning a cell: false when it holds a city's buildings (appended to
// `out`) or has no site on land.
bool FindCellSite(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, PlacementList& out,
                  CellSite& site)
{
    if (GetStructureDefinitions(generator).empty()) {
        return false;
    }
    if (TakeCityBuildings(generator, cellX, cellZ, out)) {
        return false;
    }
    const std::uint32_t h = CellHash(cellX, cellZ, kSiteSalt);
    if (!SiteRollPasses(h)) {
        return false;
    }
    SitePoint(cellX, cellZ, h, site.x, site.z);
    site.biome = PlannedSample(generator, site.x, site.z).baseBiome;
    if (site.biome == biome::kOcean || site.biome == biome::kRiver) {
        return false;
    }
    site.legacy = IsLegacyStructureCell(generator, cellX, cellZ);
    return true;
}

// Whether a colossal structure keeps the cell's village or lone structure away (never in a
// cell an older world already had). It is asked last, once the cell's site holds something:
// siting the colossal structures of a region costs more than laying out a village.
bool ColossalClaimsCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, const CellSite& site)
{
    if (site.legacy) return false;
    const std::int32_t x0 = CellOrigin(cellX, kStructureCellBlocks);
    const std::int32_t z0 = CellOrigin(cellZ, kStructureCellBlocks);
    // The far corner of the outermost cells lies past the 32-bit range; clamp it there.
    const std::int32_t x1 = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(x0) + kStructureCellBlocks - 1, INT32_MAX));
    const std::int32_t z1 = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(z0) + kStructureCellBlocks - 1, INT32_MAX));
    return GeneratorColossalOccupiesArea(generator, x0, z0, x1, z1);
}

// The cell's village, when its roll gives one and it can be laid out.
bool LayOutCellVillage(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, const CellSite& site,
                       PlacementList& out, bool stopOnceKept)
{
    if (!VillageRollPasses(generator, cellX, cellZ)) {
        return false;
    }
    return site.legacy ? LayOutLegacyVillage(generator, cellX, cellZ, site.x, site.z, site.biome, out, stopOnceKept)
                       : LayOutVillage(generator, cellX, cellZ, site.x, site.z, site.biome, out, stopOnceKept);
}

bool IsVillageWell(const StructurePlacement& placement)
{
    return placement.definition != nullptr && placement.definition->id == "well" && (placement.key & kCityKeyBit) == 0;
}

// Whether a lone structure could be a well, so a cell without a village could still hold one.
bool LoneWellPossible(const WorldGenerator& generator)
{
    const std::vector<StructureDefinition>& catalogue = GetStructureDefinitions(generator);
    return std::any_of(catalogue.begin(), catalogue.end(), [](const StructureDefinition& definition) {
        return definition.id == "well" && !definition.villageOnly && definition.weight > 0;
    });
}

// Whether a lone well, centred on the cell's site like a village's, covers the village well's
// footprint whichever way it faces: every well of the catalogue is square, of one size, and
// stands on land rather than on a shore.
bool LoneWellStandsOnTheVillageSpot(const WorldGenerator& generator)
{
    const StructureDefinition* village = FindStructureDefinition(generator, "well");
    if (village == nullptr || village->sizeX != village->sizeZ) return false;
    const std::vector<StructureDefinition>& catalogue = GetStructureDefinitions(generator);
    return std::all_of(catalogue.begin(), catalogue.end(), [village](const StructureDefinition& definition) {
        return definition.id != "well" ||
               (definition.sizeX == village->sizeX && definition.sizeZ == village->sizeX && !definition.shore);
    });
}

std::optional<StructurePlacement> WellIn(const PlacementList& list)
{
    const auto well = std::find_if(list.begin(), list.end(), IsVillageWell);
    return well != list.end() ? std::optional<StructurePlacement>(*well) : std::nullopt;
}

}  // namespace

namespace {

// The lone structure of a cell without a village, before its footing is sought; null for none.
const StructureDefinition* ChooseLoneStructure(const WorldGenerator& generator, std::int32_t cellX,
                                               std::int32_t cellZ, const CellSite& site)
{
    if (!generator.Settings().structures) {
        return nullptr;
    }
    const double toX = static_cast<double>(site.x) - generator.spawnX;
    const double toZ = static_cast<double>(site.z) - generator.spawnZ;
    const double cradle = generator.cradleRadius;
    const bool nearSpawn = toX * toX + toZ * toZ < cradle * cradle;
    return PickLoneStructure(generator, cellX, cellZ, site.biome, nearSpawn);
}

// The village of the cell's site, else its lone structure where it fits, appended to `out`.
void PlanCellSite(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, const CellSite& site,
                  PlacementList& out)
{
    if (LayOutCellVillage(generator, cellX, cellZ, site, out, false)) {
        return;
    }
    const StructureDefinition* chosen = ChooseLoneStructure(generator, cellX, cellZ, site);
    if (chosen == nullptr) {
        return;
    }
    StructurePlacement placement;
    placement.definition = chosen;
    placement.rotation = static_cast<std::uint8_t>(CellHash(cellX, cellZ, kRotationSalt) & 3u);
    placement.key = StructureCellKeyBase(cellX, cellZ);
    placement.style = kNoStyle;
    const bool fits = chosen->shore ? FitStructureOnShore(generator, placement, site.x, site.z)
                                    : FitStructureOnLand(generator, placement, site.x, site.z);
    if (fits) {
        out.push_back(placement);
    }
}

}  // namespace

void PlanStructureCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, PlacementList& out)
{
    CellSite site;
    if (!FindCellSite(generator, cellX, cellZ, out, site)) {
        return;
    }
    const std::size_t start = out.size();
    PlanCellSite(generator, cellX, cellZ, site, out);
    if (out.size() > start && ColossalClaimsCell(generator, cellX, cellZ, site)) {
        out.resize(start);
    }
}

namespace {

// The well of the cell's village laid out, or of its lone well, for a cell whose rolls allow one.
std::optional<StructurePlacement> PlanVillageWell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    PlacementList village;
    CellSite site;
    if (!FindCellSite(generator, cellX, cellZ, village, site)) return std::nullopt;
    if (LayOutCellVillage(generator, cellX, cellZ, site, village, true)) {
        const std::optional<StructurePlacement> well = WellIn(village);
        return well && !ColossalClaimsCell(generator, cellX, cellZ, site) ? well : std::nullopt;
    }
    if (!LoneWellPossible(generator)) return std::nullopt;
    // Any other lone structure gives no road node, so its footing is not sought here.
    const StructureDefinition* lone = ChooseLoneStructure(generator, cellX, cellZ, site);
    if (lone == nullptr || lone->id != "well") return std::nullopt;
    PlacementList planned;
    StructuresOfCell(generator, cellX, cellZ, planned);
    return WellIn(planned);
}

}  // namespace

std::optional<StructurePlacement> VillageWellOfCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    const std::uint64_t key = CellKey(cellX, cellZ);
    if (auto planned = generator.structureCellCache.find(key); planned != generator.structureCellCache.end()) {
        return WellIn(*planned->second);
    }
    if (auto found = generator.villageWellCache.find(key); found != generator.villageWellCache.end()) {
        return found->second;
    }
    // Most cells roll no site or no village: their hashes settle it before any plan or sample.
    const bool mayHoldWell = SiteRollPasses(CellHash(cellX, cellZ, kSiteSalt)) &&
                             (VillageRollPasses(generator, cellX, cellZ) || LoneWellPossible(generator));
    std::optional<StructurePlacement> well;
    if (mayHoldWell) {
        well = SharedPlanOr(generator, &SharedPlans::villageWells, key, [&] {
            return PlanVillageWell(generator, cellX, cellZ);
        });
    }
    MakeRoomInPlanCache(generator.villageWellCache, kStructureCellCacheLimit);
    generator.villageWellCache.emplace(key, well);
    return well;
}

WellSpot VillageWellSpotOfCell(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ,
                               StructurePlacement& spot)
{
    const std::uint64_t key = CellKey(cellX, cellZ);
    if (generator.structureCellCache.contains(key) || generator.villageWellCache.contains(key)) {
        return WellSpot::kAsk;
    }
    const bool lone = LoneWellPossible(generator);
    if (lone && !LoneWellStandsOnTheVillageSpot(generator)) {
        return WellSpot::kAsk;
    }
    const std::uint32_t h = CellHash(cellX, cellZ, kSiteSalt);
    if (!SiteRollPasses(h) || (!lone && !VillageRollPasses(generator, cellX, cellZ))) {
        return WellSpot::kNone;
    }
    std::int32_t siteX = 0;
    std::int32_t siteZ = 0;
    SitePoint(cellX, cellZ, h, siteX, siteZ);
    std::optional<StructurePlacement> well = VillageWellSpot(generator, cellX, cellZ, siteX, siteZ);
    if (!well) {
        return WellSpot::kNone;
    }
    spot = *well;
    return WellSpot::kThereIfLaidOut;
}

void StructuresOfCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, PlacementList& out)
{
    const std::uint64_t key = CellKey(cellX, cellZ);
    auto found = generator.structureCellCache.find(key);
    if (found == generator.structureCellCache.end()) {
        MakeRoomInPlanCache(generator.structureCellCache, kStructureCellCacheLimit);
        std::shared_ptr<const PlacementList> list =
            SharedPlanOr(generator, &SharedPlans::structureCells, key, [&]() -> std::shared_ptr<const PlacementList> {
                auto planned = std::make_shared<PlacementList>();
                PlanStructureCell(generator, cellX, cellZ, *planned);
                return planned;
            });
        found = generator.structureCellCache.emplace(key, std::move(list)).first;
    }
    out.insert(out.end(), found->second->begin(), found->second->end());
}

namespace {

// Calls `take` with each placement of the cells the square of `radius` round (x, z) meets
// that covers part of it, skipping the cells `mayHold` refuses; stops when `take` says so.
template <typename MayHold, typename Take>
void VisitPlacementsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                         const MayHold& mayHold, const Take& take)
{
    const std::int64_t left = static_cast<std::int64_t>(x) - radius;
    const std::int64_t right = static_cast<std::int64_t>(x) + radius;
    const std::int64_t near = static_cast<std::int64_t>(z) - radius;
    const std::int64_t far = static_cast<std::int64_t>(z) + radius;
    PlacementList cell;
    for (std::int32_t cz = FloorDiv64(near, kStructureCellBlocks); cz <= FloorDiv64(far, kStructureCellBlocks); ++cz) {
        for (std::int32_t cx = FloorDiv64(left, kStructureCellBlocks); cx <= FloorDiv64(right, kStructureCellBlocks);
             ++cx) {
            if (!mayHold(cx, cz)) continue;
            cell.clear();
            StructuresOfCell(generator, cx, cz, cell);
            for (const StructurePlacement& placement : cell) {
                if (placement.x0 <= right && static_cast<std::int64_t>(placement.x0) + placement.width >= left &&
                    placement.z0 <= far && static_cast<std::int64_t>(placement.z0) + placement.depth >= near &&
                    !take(placement)) {
                    return;
                }
            }
        }
    }
}

// A styled placement comes only from a city's claim or a village; lone structures have none.
bool CellMayHoldVillageBuildings(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    if (GetStructureDefinitions(generator).empty()) return false;
    if (VillageRollPasses(generator, cellX, cellZ) && SiteRollPasses(CellHash(cellX, cellZ, kSiteSalt))) return true;
    PlacementList buildings;
    return TakeCityBuildings(generator, cellX, cellZ, buildings);
}

}  // namespace

void FindVillagesNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                      PlacementList& out)
{
    VisitPlacementsNear(
        generator, x, z, radius, [](std::int32_t, std::int32_t) { return true; },
        [&out](const StructurePlacement& placement) {
            out.push_back(placement);
            return true;
        });
}

bool VillageBuildingNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius)
{
    bool found = false;
    VisitPlacementsNear(
        generator, x, z, radius,
        [&generator](std::int32_t cx, std::int32_t cz) { return CellMayHoldVillageBuildings(generator, cx, cz); },
        [&found](const StructurePlacement& placement) {
            found = placement.style != kNoStyle;
            return !found;
        });
    return found;
}

bool IsInCity(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t margin)
{
    const std::int64_t reach = static_cast<std::int64_t>(margin) + kCityHalfExtentBlocks;
    const CityPlanPtr city = CityPlanForCell(generator, FloorDiv64(x, kCityCellBlocks), FloorDiv64(z, kCityCellBlocks));
    if (city != nullptr && std::abs(static_cast<std::int64_t>(x) - city->x) <= reach &&
        std::abs(static_cast<std::int64_t>(z) - city->z) <= reach) {
        return true;
    }
    PlacementList cell;
    StructuresOfCell(generator, FloorDiv64(x, kStructureCellBlocks), FloorDiv64(z, kStructureCellBlocks), cell);
    for (const StructurePlacement& placement : cell) {
        const std::int64_t px0 = placement.x0;
        const std::int64_t pz0 = placement.z0;
        if (px0 - margin <= x && x < px0 + placement.width + margin && pz0 - margin <= z &&
            z < pz0 + placement.depth + margin) {
            return true;
        }
    }
    return false;
}

bool FitStructureOnLand(const WorldGenerator& generator, StructurePlacement& placement, std::int32_t x, std::int32_t z)
{
    const StructureDefinition& definition = *placement.definition;
    CentreFootprint(placement, x, z);
    // The corners, the middles of the edges and the centre. Ground found too uneven among the
    // first points stays too uneven with the rest, so the search stops there; the points
    // farthest apart come first, as they differ most (the answer does not hang on the order).
    static constexpr std::array<std::array<std::int32_t, 2>, 9> kPoints = {
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}}};
    std::array<std::int32_t, 9> heights{};
    std::size_t count = 0;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    for (const auto& [i, j] : kPoints) {
        const PlannedColumn sample = PlannedSample(generator, WrapAdd(placement.x0, i * (placement.width - 1) / 2),
                                                           WrapAdd(placement.z0, j * (placement.depth - 1) / 2));
        if (sample.water > kMaxLandWater || sample.height <= kSeaTopY) {
            return false;
        }
        heights[count++] = sample.height;
        lowest = std::min(lowest, sample.height);
        highest = std::max(highest, sample.height);
        if (highest - lowest > definition.maxUnevenness) {
            return false;
        }
    }
    std::sort(heights.begin(), heights.end());
    placement.y = heights[heights.size() / 2];
    return placement.y - definition.floorY >= kMinFloorDepth &&
           static_cast<std::int64_t>(placement.y) + definition.sizeY + kHeadroomBlocks < generator.HeightLimit();
}

bool FitStructureOnShore(const WorldGenerator& generator, StructurePlacement& placement, std::int32_t x,
                         std::int32_t z)
{
    const StructureDefinition& definition = *placement.definition;
    // World (x, z) step of the model's z axis under each rotation.
    static constexpr std::array<std::array<std::int32_t, 2>, 4> kModelForward = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    const std::uint8_t first = placement.rotation;
    for (std::uint8_t turn = 1; turn <= 4; ++turn) {
        const std::uint8_t rotation = static_cast<std::uint8_t>((first + turn) & 3u);
        StructurePlacement candidate = placement;
        candidate.rotation = rotation;
        for (std::int32_t shift : kShoreShifts) {
            CentreFootprint(candidate, WrapAdd(x, shift * kModelForward[rotation][0]),
                            WrapAdd(z, shift * kModelForward[rotation][1]));
            const std::int32_t middle = definition.sizeX / 2;
            const PlannedColumn bank = SampleModelCell(generator, candidate, middle, definition.sizeZ - 1);
            if (bank.height < kBankLowest || bank.height > kBankHighest || bank.water > kShoreWater) {
                continue;
            }
            const auto isWater = [](const PlannedColumn& sample) {
                return sample.height <= kSeaTopY || sample.water > kShoreWater;
            };
            if (!isWater(SampleModelCell(generator, candidate, middle, 0)) ||
                !isWater(SampleModelCell(generator, candidate, middle, definition.sizeZ / 3))) {
                continue;
            }
            candidate.y = std::max(bank.height, kBankLowest);
            placement = candidate;
            return true;
        }
    }
    return false;
}
