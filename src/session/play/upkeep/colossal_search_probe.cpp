/*
 * Searches outward from the player's region for the nearest plan of one colossal definition and
 * turns the result into log lines. StepColossalSearchProbe waits for the run's step clock, then
 * ProbeColossalSearch logs what ColossalSearchLines returns. That function gives
 * SearchColossalRings two callbacks, one fetching a region's plan and one counting why a region
 * has none, so the ring walk itself never touches the world. A found plan goes on to
 * AppendFoundLines, which reads generated columns around the menhir of each boss arena for a place
 * to stand; otherwise the counted reasons are printed.
 */
#include "session/play/upkeep/colossal_search_probe.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr float kShownHeightOffset = 64.0f;  // heights are shown as the player reads them
constexpr const char* kMenhirPiece = "travel_menhir";
constexpr std::int32_t kMenhirBelowBox = 2;   // a menhir may stand this far under the arena's floor row
constexpr std::int32_t kSpotBelow = 3;        // the terrain read around the menhir, in rows
constexpr std::int32_t kSpotAbove = 4;
constexpr std::int32_t kSpotLastRing = 4;

// Floor keeps regions the same width on both sides of zero: -1 falls in region -1 and 8191 in
// region 0, where a plain cast would put both in 0.
std::int32_t RegionOf(float blocks) { return static_cast<std::int32_t>(std::floor(blocks / kColossalRegionBlocks)); }

template <typename... Args>
std::string Format(const char* pattern, Args... args)
{
    // Longer text is cut to 1023 characters. The arguments go through C varargs, so strings must
    // come in as const char* and each type must match its pattern.
    char text[1024];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

double Shown(std::int32_t y) { return static_cast<double>(static_cast<float>(y) - kShownHeightOffset); }

bool IsWaterLike(BlockId id) { return IsWaterBlock(id) || id == blocks::kKelp || id == blocks::kSeaGrass; }

// Ground a player may stand on: not air, water, lava, passable or furniture.
bool IsFirmFloor(BlockId id)
{
    return id != blocks::kAir && !IsWaterLike(id) && id != blocks::kMagma && !IsPassableBlock(id) &&
           id != blocks::kFurniture && id != blocks::kFurnitureLight;
}

// Names a cell for the line that reports no standing place. Passable blocks and furniture also
// read as SÓLIDO here, although IsFirmFloor refuses them.
const char* CellName(BlockId id)
{
    if (id == blocks::kAir) return "aire";
    if (IsWaterLike(id)) return "AGUA";
    if (id == blocks::kMagma) return "LAVA";
    return "SÓLIDO";
}

// The generated (carved) column from the menhir's lowest to its highest row read.
struct SpotColumn {
    std::vector<BlockId> blocks;
    std::int32_t lowY = 0;
    BlockId At(std::int32_t y) const
    {
        // A row outside the slice reads as air, so it can pass as headroom but never as floor,
        // because IsFirmFloor rejects air.
        const std::int32_t i = y - lowY;
        return i >= 0 && static_cast<std::size_t>(i) < blocks.size() ? blocks[static_cast<std::size_t>(i)]
                                                                      : blocks::kAir;
    }
};

SpotColumn ReadSpotColumn(World& world, std::int32_t x, std::int32_t z, std::int32_t menhirY)
{
    SpotColumn column;
    // One extra row at each end serves the floor and headroom checks: for a menhir at 70 the scan
    // tries 67 to 74 and looks at 66 to 75.
    column.lowY = menhirY - kSpotBelow - 1;
    world.GeneratedColumnSlice(x, z, column.lowY, menhirY + kSpotAbove + 1, column.blocks);
    return column;
}

// The first cell of a column with air in it and above it and firm ground below.
bool FindStandingCell(const SpotColumn& column, std::int32_t menhirY, bool skipMenhirCell, std::int32_t& out)
{
    // Goes from the bottom up, so the lowest fitting cell wins. When nothing fits, out keeps its
    // old value.
    for (std::int32_t y = menhirY - kSpotBelow; y <= menhirY + kSpotAbove; ++y) {
        // The menhir's own cell is no place to stand, whatever the generated column holds there.
        // Neighbouring columns pass false, since the menhir is not in them.
        if (skipMenhirCell && y == menhirY)
            continue;
        if (column.At(y) == blocks::kAir && column.At(y + 1) == blocks::kAir && IsFirmFloor(column.At(y - 1))) {
            out = y;
            return true;
        }
    }
    return false;
}

const PlannedFurniture* MenhirInArena(const DungeonPlan& plan, const DungeonRoom& arena)
{
    for (const PlannedFurniture& piece : plan.pieces) {
        if (std::strcmp(piece.name, kMenhirPiece) != 0)
            continue;
        // The upper x and z bounds are exclusive, while both height bounds are inclusive. With
        // minY at 40, a menhir at 38 still belongs to the arena and one at 37 does not.
        if (piece.x >= arena.minX && piece.x < arena.maxX && piece.z >= arena.minZ && piece.z < arena.maxZ &&
            piece.y >= arena.minY - kMenhirBelowBox && piece.y <= arena.maxY)
            return &piece;
    }
    return nullptr;
}

std::string SafeSpotLine(World& world, const DungeonPlan& plan, const DungeonRoom& arena)
{
    const PlannedFurniture* menhir = MenhirInArena(plan, arena);
    if (menhir == nullptr)
        return "SONDA arena segura: sin Menhir en la arena; el centro de la sala, arriba, es su suelo";
    const SpotColumn own = ReadSpotColumn(world, menhir->x, menhir->z, menhir->y);
    std::int32_t y = 0;
    // The menhir's own column is tried first; the rings below run only if it fails. Each loop
    // tests found, so the first hit ends all three and the spot comes from the closest ring that
    // has one.
    bool found = FindStandingCell(own, menhir->y, true, y);
    std::int32_t x = menhir->x;
    std::int32_t z = menhir->z;
    for (std::int32_t ring = 1; ring <= kSpotLastRing && !found; ++ring) {
        for (std::int32_t dz = -ring; dz <= ring && !found; ++dz) {
            for (std::int32_t dx = -ring; dx <= ring && !found; ++dx) {
                if (std::max(std::abs(dx), std::abs(dz)) != ring)
                    continue;
                const SpotColumn column = ReadSpotColumn(world, menhir->x + dx, menhir->z + dz, menhir->y);
                if (FindStandingCell(column, menhir->y, false, y)) {
                    found = true;
                    x = menhir->x + dx;
                    z = menhir->z + dz;
                }
            }
        }
    }
    if (found)
        return Format("SONDA arena segura: /tp %d %.0f %d (junto a su Menhir; comprobada en la talla: aire y suelo "
                      "firme)",
                      x, Shown(y), z);
    // Without a spot, y holds nothing useful, so the line falls back to the menhir's own position
    // and names the three cells around it to show what is in the way.
    return Format("SONDA arena segura: /tp %d %.0f %d (junto a su Menhir; ¡SIN HUECO SEGURO en la talla a 4 del "
                  "Menhir!: debajo %s, la celda %s, encima %s)",
                  menhir->x, Shown(menhir->y), menhir->z, CellName(own.At(menhir->y - 1)),
                  CellName(own.At(menhir->y)), CellName(own.At(menhir->y + 1)));
}

std::vector<PlanRoomBox> RoomBoxes(const DungeonPlan& plan)
{
    std::vector<PlanRoomBox> rooms;
    rooms.reserve(plan.rooms.size());
    for (const DungeonRoom& room : plan.rooms)
        rooms.push_back({room.kind, room.minX, room.minY, room.minZ, room.maxX, room.maxY, room.maxZ});
    return rooms;
}

std::int32_t DefinitionIndex(const std::vector<ColossalDefinition>& definitions, std::string_view id)
{
    for (std::size_t i = 0; i < definitions.size(); ++i)
        if (definitions[i].id == id)
            return static_cast<std::int32_t>(i);
    return -1;
}

WorldGenerator* GeneratorOf(World& world)
{
    // Gives null when the world's columns come from another kind of source; callers must handle
    // that.
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    return source != nullptr ? &source->Generator() : nullptr;
}

void AppendFoundLines(std::vector<std::string>& lines, World& world, std::string_view id, const DungeonPlan& plan,
                      const ColossalRingSearch& search, double ms)
{
    const Vector3 centre = ColossalPlanCentre(plan);
    const std::string idText(id);
    const char* name = plan.definition != nullptr && !plan.definition->name.empty() ? plan.definition->name.c_str()
                                                                                     : "?";
    const std::vector<PlanRoomBox> rooms = RoomBoxes(plan);
    const std::int32_t level =
        world.ZoneLevelOfPlan({plan.entranceX, plan.entranceY, plan.entranceZ}, plan.colossal != nullptr, rooms);
    lines.push_back(Format("SONDA colosal busca: %s «%s» boca %d %.0f %d (a %.1f km; región %d %d), nivel %d; %u "
                           "regiones en %.0f ms",
                           idText.c_str(), name, plan.entranceX, Shown(plan.entranceY), plan.entranceZ,
                           static_cast<double>(search.distance) / 1000.0, RegionOf(centre.x), RegionOf(centre.z), level,
                           search.regionsAsked, ms));
    for (const DungeonRoom& room : plan.rooms) {
        // A plan may hold several boss rooms or none; each one adds its bounds and then its own
        // safe spot line.
        if (room.kind != kRoomBoss)
            continue;
        lines.push_back(Format("SONDA colosal busca: arena %d %.0f %d a %d %.0f %d (centro %d %.0f %d)", room.minX,
                               Shown(room.minY), room.minZ, room.maxX, Shown(room.maxY), room.maxZ,
                               (room.minX + room.maxX) / 2, Shown((room.minY + room.maxY) / 2),
                               (room.minZ + room.maxZ) / 2));
        lines.push_back(SafeSpotLine(world, plan, room));
    }
}

}  // namespace

bool ColossalSearchProbeDue(ColossalSearchProbeRun& run)
{
    if (run.done)
        return false;
    // Adds a fixed sixtieth of a second per call, so the delay counts steps and not wall time:
    // about 360 calls. Once done is set, the clock no longer moves.
    run.stepSeconds += kColossalProbeStepSeconds;
    if (run.stepSeconds <= kColossalProbeDelaySeconds)
        return false;
    run.done = true;
    return true;
}

Vector3 ColossalPlanCentre(const DungeonPlan& plan)
{
    // Height is left at 0 because the search compares horizontal distances only. A box from x 100
    // to 300 has its centre at 200.
    return {0.5f * static_cast<float>(plan.minX + plan.maxX), 0.0f, 0.5f * static_cast<float>(plan.minZ + plan.maxZ)};
}

ColossalRingSearch SearchColossalRings(float x, float z, const ColossalRegionPlan& planFor,
                                       const ColossalRegionMiss& noPlan)
{
    ColossalRingSearch search;
    const std::int32_t rx0 = RegionOf(x);
    const std::int32_t rz0 = RegionOf(z);
    // The stop test runs only between rings, so a ring once begun is finished. With a plan 9,000
    // blocks away, ring 2 is still walked because its bound is 8,192, and ring 3 is not because
    // its bound is 16,384.
    for (std::int32_t ring = 0; ring <= kColossalSearchLastRing; ++ring) {
        // Ring k lies at least (k − 1) region widths away: a nearer plan cannot be beaten there.
        if (ring >= 2 && search.best != nullptr &&
            search.distance < static_cast<float>(ring - 1) * kColossalRegionBlocks)
            break;
        for (std::int32_t dz = -ring; dz <= ring; ++dz) {
            for (std::int32_t dx = -ring; dx <= ring; ++dx) {
                // Keeps only the border of the square, so no region is asked twice: ring 2 asks 16
                // of its 25 cells, and a search through ring 11 asks 529 regions in all.
                if (std::max(std::abs(dx), std::abs(dz)) != ring)
                    continue;
                ++search.regionsAsked;
                std::shared_ptr<const DungeonPlan> plan = planFor(rx0 + dx, rz0 + dz);
                if (plan == nullptr) {
                    noPlan(rx0 + dx, rz0 + dz);
                    continue;
                }
                const Vector3 centre = ColossalPlanCentre(*plan);
                const float distance = std::hypot(centre.x - x, centre.z - z);
                // The first plan is taken whatever its distance, as distance starts at 0. After
                // that only a strictly nearer one replaces it, so on a tie the earlier region
                // stays.
                if (search.best == nullptr || distance < search.distance) {
                    search.best = std::move(plan);
                    search.distance = distance;
                }
            }
        }
    }
    return search;
}

std::vector<std::string> ColossalSearchLines(World& world, const std::vector<ColossalDefinition>& definitions, std::string_view id,
                                             const Vector3& position)
{
    const std::string idText(id);
    const std::int32_t index = DefinitionIndex(definitions, id);
    // An unknown id ends here, before any region is planned; index is therefore valid in both
    // callbacks.
    if (index < 0)
        return {Format("SONDA colosal busca: no hay ninguna ficha «%s» (mods/dungeons/colosales)", idText.c_str())};
    WorldGenerator* generator = GeneratorOf(world);
    ColossalSitingStats stats;
    const auto started = std::chrono::steady_clock::now();
    const ColossalRingSearch search = SearchColossalRings(
        position.x, position.z,
        [&](std::int32_t rx, std::int32_t rz) {
            // With no generator each region counts as having no plan, so the search runs through
            // all its rings and ends in the line for nothing found.
            return generator != nullptr ? ColossalPlanForRegion(*generator, rx, rz, index, false) : nullptr;
        },
        [&](std::int32_t rx, std::int32_t rz) {
            // Called just for regions that gave no plan. The totals are printed only when the
            // whole search finds nothing.
            if (generator != nullptr)
                CountColossalSiting(*generator, rx, rz, index, stats);
        });
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::vector<std::string> lines;
    if (search.best != nullptr) {
        // The plan is passed by reference; search holds the shared pointer that keeps it alive
        // during the call.
        AppendFoundLines(lines, world, id, *search.best, search, ms);
        return lines;
    }
    lines.push_back(Format("SONDA colosal busca: ninguna «%s» a menos de 88 km (%u regiones, %.0f ms): %s",
                           idText.c_str(), search.regionsAsked, ms, ColossalSiteStats(stats).c_str()));
    return lines;
}

void ProbeColossalSearch(World& world, std::string_view id, const Vector3& position)
{
    // The line goes in as an argument, not as the pattern, so a percent sign in a definition's
    // name or id is printed as it is.
    for (const std::string& line : ColossalSearchLines(world, ColossalDefinitions(), id, position))
        LogPrintf("%s", line.c_str());
}

void StepColossalSearchProbe(ColossalSearchProbeRun& run, World& world, const Vector3& position)
{
    if (!ColossalSearchProbeDue(run))
        return;
    // Read on the due step, when run.done is already set: an empty value means this run makes no
    // search at all.
    static const std::string id = ProbeVariableValue("VELK_SONDA_COLOSAL_BUSCA");
    if (!id.empty())
        ProbeColossalSearch(world, id, position);
}
