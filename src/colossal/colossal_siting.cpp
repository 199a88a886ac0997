/*
 * Decides which regions of the world hold a colossal structure, where it stands, and which planner
 * lays it out. ColossalPlanForRegion is the centre: it answers from the generator's cache or the
 * shared plans, otherwise rolls for the region and lets PlanColossal search a site and call the
 * shape's planner. Rolls and spots are hashed from seed, region and priority, so the same world
 * gives the same answer in any order of asking. Definitions are ranked by index: a site must keep
 * clear of those before it, which are planned first by recursion. The collectors and area tests
 * use cheap bounds to avoid planning regions that cannot matter.
 */
#include "colossal/colossal_siting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "colossal/colossal_plan.h"
#include "colossal/sea_site.h"
#include "colossal/shapes/anillo.h"
#include "colossal/shapes/atlantida.h"
#include "colossal/shapes/caldera.h"
#include "colossal/shapes/canon.h"
#include "colossal/shapes/cantera.h"
#include "colossal/shapes/cielo.h"
#include "colossal/shapes/ciudad.h"
#include "colossal/shapes/columnata.h"
#include "colossal/shapes/crater.h"
#include "colossal/shapes/dunas.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/forja.h"
#include "colossal/shapes/fosa.h"
#include "colossal/shapes/guarida.h"
#include "colossal/shapes/jotunn.h"
#include "colossal/shapes/maelstrom.h"
#include "colossal/shapes/nido.h"
#include "colossal/shapes/raiz.h"
#include "colossal/shapes/roble.h"
#include "colossal/shapes/santuario.h"
#include "colossal/shapes/taller.h"
#include "colossal/shapes/templo.h"
#include "content/world_gen_settings.h"
#include "core/vector_math.h"
#include "worldgen/city_plans.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/feature_builders.h"
#include "worldgen/shared_plans.h"
#include "worldgen/structure_cells.h"

namespace {

// Keeps forced answers apart from ordinary ones in the same cache, so this bit must stay unused by
// the structure keys.
constexpr std::uint64_t kForcedLookupBit = 1ull << 63;
// How far a box may stick out of its region and still be found by CollectColossalsNear. Sites lie
// 448 to 7744 blocks into a region, so footprint radii up to 863 fit: 7744 + 863 = 8607 = 8191 +
// 416.
constexpr std::int32_t kRegionReachMargin = 416;
constexpr std::int32_t kPeakGridStep = 256;
constexpr std::int32_t kPeakGridSpan = 7168;
constexpr std::int32_t kPeakMergeDistance = 768;
// Lower than any sampled height, so an empty slot sorts last and is the first to be replaced.
constexpr std::int32_t kNoPeak = -2147483647 - 1;
constexpr std::uint32_t kSiteCells = 225;
// Every site search of a region tries spots kSpotInset + 512 * (0..14) + (0..128) blocks into
// it on each axis, and the peak grid lies within the same span.
constexpr std::int32_t kSpotInset = 448;
// Comes to 7744, the farthest a searched spot lies into its region; the peak grid ends at 512 +
// 7168 = 7680. ColossalPlanBounds relies on both staying below it.
constexpr std::int32_t kSpotLast = kSpotInset + 512 * 14 + 128;

std::uint32_t Mix(std::uint32_t h)
{
    // Unsigned shifts and a multiplication that wraps, so that neighbouring regions get unrelated
    // values. Any change here moves the structures of every world.
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// Negative coordinates wrap to large unsigned values, which keeps the hash multiplications free of
// signed overflow.
std::uint32_t U(std::int32_t value) { return static_cast<std::uint32_t>(value); }

const std::vector<ColossalDefinition>& DefinitionsOf(const WorldGenerator& generator)
{
    // A static empty list, so that a generator without definitions can still be answered with a
    // reference that outlives the call.
    static const std::vector<ColossalDefinition> kNone;
    return generator.colossal.definitions != nullptr ? *generator.colossal.definitions : kNone;
}

bool BoxReaches(const DungeonPlan& plan, std::int32_t x, std::int32_t z, std::int32_t reach)
{
    // Edges count: a box ending at x = 90 is reached from x = 100 with reach 10.
    return plan.maxX >= x - reach && plan.minX <= x + reach && plan.maxZ >= z - reach && plan.minZ <= z + reach;
}

bool AreaMeets(const ColossalArea& area, std::int32_t minX, std::int32_t minZ, std::int32_t maxX, std::int32_t maxZ)
{
    return area.maxX >= minX && area.minX <= maxX && area.maxZ >= minZ && area.minZ <= maxZ;
}

// The roll of a definition in a region: under `chance` means the region may hold one.
std::uint32_t RegionRoll(std::int32_t priority, std::int32_t rx, std::int32_t rz, std::uint32_t rollState)
{
    // Priorities above 1 each get a salt of their own, so the kinds roll independently in one
    // region; 1 and below share the plain salt.
    const std::uint32_t salt = priority > 1 ? 0x09A62CD3u + U(priority) * 0x2AB0CFDFu : 0x09A62CD3u;
    // The roll is 0..99, so a chance of 25 passes for 0..24, and a chance of 100 passes in every
    // region.
    return Mix(salt ^ rollState * 0x9E3779B9u ^ U(rz) * 0xCB1AB31Fu ^ U(rx) * 0x8DA6B343u) % 100u;
}


bool WithinKm(const WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t x, std::int32_t z)
{
    const double dx = static_cast<double>(x) - generator.spawnX;
    const double dz = static_cast<double>(z) - generator.spawnZ;
    // Distance from spawn in thousands of blocks, divided by the world's zone scale: 6000 blocks
    // at scale 2 count as 3.
    const double km = std::sqrt(dx * dx + dz * dz) / 1000.0 / generator.Settings().zoneDistance;
    // The range is half open, so ranges that share a limit do not both take it: at 3, a range from
    // 3 accepts and a range up to 3 refuses.
    return km >= definition.kmMin && km < definition.kmMax;
}

struct PeakCandidate {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t height = kNoPeak;
};

// Keeps up to six separate summits. A sample within 768 blocks of a held one on both axes belongs
// to the same massif and can only raise it; any other takes the place of the lowest slot if it is
// higher.
void OfferPeak(std::array<PeakCandidate, 6>& candidates, std::int32_t x, std::int32_t z, std::int32_t h)
{
    for (PeakCandidate& c : candidates) {
        // Empty slots sit at (0, 0), so without the kNoPeak test they would swallow every summit
        // near the world's origin.
        if (c.height != kNoPeak && std::abs(c.x - x) <= kPeakMergeDistance && std::abs(c.z - z) <= kPeakMergeDistance) {
            if (h > c.height) c = {x, z, h};
            return;
        }
    }
    PeakCandidate* lowest = &candidates[0];
    for (PeakCandidate& c : candidates)
        if (c.height < lowest->height) lowest = &c;
    if (h > lowest->height) *lowest = {x, z, h};
}

// Climbs from the grid sample to the highest column near it, coarse then fine.
PeakCandidate RefinePeak(const WorldGenerator& generator, PeakCandidate best, std::int32_t x0, std::int32_t z0)
{
    // Pairs of step and range: 17 by 17 samples 32 apart, then 9 by 9 samples 8 apart round the
    // best of the first pass.
    constexpr std::array<std::array<std::int32_t, 2>, 2> kPasses = {{{32, 256}, {8, 32}}};
    for (const auto& pass : kPasses) {
        const std::int32_t step = pass[0];
        const std::int32_t range = pass[1];
        // The pass keeps the centre it started from; following `best` would shift the window in
        // the middle of the scan.
        const PeakCandidate centre = best;
        for (std::int32_t dz = -range; dz <= range; dz += step) {
            for (std::int32_t dx = -range; dx <= range; dx += step) {
                // Held inside the peak grid, so that a climb never carries the site towards the
                // region's border or into the next region.
                const std::int32_t x = std::clamp(centre.x + dx, x0, x0 + kPeakGridSpan);
                const std::int32_t z = std::clamp(centre.z + dz, z0, z0 + kPeakGridSpan);
                const std::int32_t h = generator.SampleColumnRaw(x, z, true).height;
                // Equal heights go to the lower x, then the lower z, so a plateau gives the same
                // summit whatever the scan order.
                if (h > best.height || (h == best.height && (x < best.x || (x == best.x && z < best.z))))
                    best = {x, z, h};
            }
        }
    }
    return best;
}

bool IsFlatShape(ColossalShape shape) { return shape == kShapeRoble || shape == kShapeDunas || shape == kShapeCantera; }

// The bound comes first because shifting a 64-bit mask by 64 or more is undefined; such biomes are
// in no mask.
bool InBiomeMask(std::uint64_t mask, BiomeId biome) { return biome < 64 && ((mask >> biome) & 1u) != 0; }

// The valle, desierto, volcan and bioma planners once the site is found and unclaimed.
std::shared_ptr<const DungeonPlan> PlanAtSite(WorldGenerator& generator, const ColossalDefinition& d,
                                              std::int32_t rx, std::int32_t rz, std::int32_t x, std::int32_t z,
                                              std::uint32_t s)
{
    // The last return of each group is its fallback: a valle shape without a line of its own is
    // laid out by PlanCielo, a volcan one by PlanCaldera and a bioma one by PlanRoble. A new shape
    // therefore needs its own line here.
    switch (d.site) {
    case kSiteValle:
        if (d.shape == kShapeTaller) return PlanTaller(generator, d, rx, rz, x, z, s);
        if (d.shape == kShapeCrater) return PlanCrater(generator, d, rx, rz, x, z, s);
        if (d.shape == kShapeCanon) return PlanCanon(generator, d, rx, rz, x, z, s);
        if (d.shape == kShapeColumnata) return PlanColumnata(generator, d, rx, rz, x, z, s);
        return PlanCielo(generator, d, rx, rz, x, z, s);
    case kSiteDesierto:
        return PlanTemplo(generator, d, rx, rz, x, z, s);
    case kSiteVolcan:
        if (d.shape == kShapeCiudad) return PlanCiudad(generator, d, rx, rz, x, z, s);
        return PlanCaldera(generator, d, rx, rz, x, z, s);
    default:
        break;
    }
    switch (d.shape) {
    case kShapeNido: return PlanNido(generator, d, rx, rz, x, z);
    case kShapeDunas: return PlanDunas(generator, d, rx, rz, x, z, s);
    case kShapeCantera: return PlanCantera(generator, d, rx, rz, x, z, s);
    case kShapeForja: return PlanForja(generator, d, rx, rz, x, z, s);
    case kShapeSantuario: return PlanSantuario(generator, d, rx, rz, x, z, s);
    case kShapeJotunn: return PlanJotunn(generator, d, rx, rz, x, z, s);
    case kShapeGuarida: return PlanGuarida(generator, d, rx, rz, x, z, s);
    default: return PlanRoble(generator, d, rx, rz, x, z, s);
    }
}

ColossalFootprintRef FootprintOf(const std::shared_ptr<const DungeonPlan>& shared)
{
    const DungeonPlan& plan = *shared;
    auto footprint = std::make_shared<ColossalFootprint>();
    // The footprint shares ownership, so the plan lives as long as anyone holds the footprint.
    footprint->plan = shared;
    footprint->id = plan.siteKey;
    footprint->minX = plan.minX;
    footprint->minY = plan.minY;
    footprint->minZ = plan.minZ;
    footprint->maxX = plan.maxX;
    footprint->maxZ = plan.maxZ;
    footprint->topHeight = plan.maxY;
    // Only a plan with a colossal record and a definition has an axis and section hints; for
    // others the details keep their defaults and hasDetails is not set here.
    if (const ColossalPlan* colossal = plan.colossal.get(); colossal != nullptr && colossal->definition != nullptr) {
        footprint->hasDetails = true;
        footprint->shapeCode = static_cast<std::uint8_t>(colossal->definition->shape);
        footprint->referenceHeight = colossal->baseY;
        // Half a block on from the anchor column's corner, so distances are measured from its
        // centre.
        footprint->axisX = static_cast<float>(colossal->originX) + 0.5f;
        footprint->axisZ = static_cast<float>(colossal->originZ) + 0.5f;
        footprint->slotReach = colossal->sectionReach;
        footprint->overallReach = colossal->sectionMaskReach;
        footprint->slotMask = colossal->sectionMask;
    }
    return footprint;
}

}  // namespace

bool ColossalRollPasses(const WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t rx,
                        std::int32_t rz, std::uint32_t rollState)
{
    // Cheap tests that need no terrain: dungeons switched off or a weight of 0 rule the kind out
    // before anything is sampled.
    return generator.Settings().dungeons && definition.weight != 0 &&
           RegionRoll(definition.priority, rx, rz, rollState) < U(definition.chance);
}

bool FindColossalPeak(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t definitionIndex,
                      std::int32_t rx, std::int32_t rz, std::int32_t& outX, std::int32_t& outZ,
                      std::int32_t& outHeight)
{
    // The grid starts 512 blocks into the region and takes 29 by 29 samples, 256 apart.
    const std::int32_t x0 = 8192 * rx + 512;
    const std::int32_t z0 = 8192 * rz + 512;
    // minPeak counts from height 64: a minPeak of 100 asks for columns at 164 or higher.
    const std::int32_t threshold = definition.minPeak + 64;
    std::array<PeakCandidate, 6> candidates{};
    for (std::int32_t z = z0; z <= z0 + kPeakGridSpan; z += kPeakGridStep) {
        for (std::int32_t x = x0; x <= x0 + kPeakGridSpan; x += kPeakGridStep) {
            const std::int32_t h = generator.SampleColumnRaw(x, z, true).height;
            if (h >= threshold) OfferPeak(candidates, x, z, h);
        }
    }
    // A full order by height, x and z, so the result does not hang on which slot a summit landed
    // in. Empty slots go last, which is why the loop below may stop at the first one.
    std::sort(candidates.begin(), candidates.end(), [](const PeakCandidate& a, const PeakCandidate& b) {
        if (a.height != b.height) return a.height > b.height;
        if (a.x != b.x) return a.x < b.x;
        return a.z < b.z;
    });
    for (const PeakCandidate& candidate : candidates) {
        if (candidate.height == kNoPeak) break;
        // Refined before the tests, since the climb can move the site by some 288 blocks and so
        // change its distance and its neighbours.
        const PeakCandidate best = RefinePeak(generator, candidate, x0, z0);
        if (!WithinKm(generator, definition, best.x, best.z)) continue;
        if (!IsColossalSiteClear(generator, best.x, best.z, definition.footprintRadius)) continue;
        // Asked last because it may have to plan every earlier definition of the region. A refused
        // summit gives way to the next highest.
        if (!IsColossalSiteUnclaimed(generator, definitionIndex, rx, rz, best.x, best.z, definition.footprintRadius))
            continue;
        outX = best.x;
        outZ = best.z;
        outHeight = best.height;
        return true;
    }
    return false;
}

ColossalRingVerdict TestColossalSiteRing(const ColossalDefinition& definition, std::int32_t x, std::int32_t z,
                                         const ColumnSampleAt& sampleAt)
{
    const bool wide = definition.site == kSiteValle || definition.site == kSiteVolcan;
    const float innerRadius = wide ? 100.0f : 50.0f;
    // Valle and volcan sites are judged out to their valley's radius, the others to 20 blocks
    // inside the footprint.
    const float outerRadius = wide ? static_cast<float>(definition.sky.valley)
                                   : static_cast<float>(definition.footprintRadius - 20);
    const bool testCentreBiome = definition.site == kSiteDesierto || definition.site == kSiteBioma;
    std::int32_t lowest = 2147483647;
    std::int32_t highest = -2147483647 - 1;
    std::int32_t lowOrWet = 0;
    constexpr double kTwoPiExact = 2.0 * kPiDouble;
    // One centre column, 8 on the inner ring and 16 on the outer: 25 samples at most, with the
    // centre first so that a bad one ends the test at once.
    const std::array<std::int32_t, 3> counts = {1, 8, 16};
    const std::array<float, 3> radii = {0.0f, innerRadius, outerRadius};
    for (std::size_t ring = 0; ring < counts.size(); ++ring) {
        const std::int32_t n = counts[ring];
        for (std::int32_t k = 0; k < n; ++k) {
            const double angle = kTwoPiExact * k / n;
            const auto sx = x + static_cast<std::int32_t>(std::trunc(std::cos(angle) * radii[ring]));
            const auto sz = z + static_cast<std::int32_t>(std::trunc(std::sin(angle) * radii[ring]));
            const PlannedColumn sample = sampleAt(sx, sz);
            // Trenches, holes and lava are no ground at all; water strength wets a column.
            if (sample.trench > 0.0f || sample.voidness > 0.5f || sample.lava > 0.5f)
                return ColossalRingVerdict::kNoFirmGround;
            // Only the centre must match the biome. A desierto site needs the column's own biome;
            // a bioma site also accepts its base biome.
            if (ring == 0 && testCentreBiome) {
                if (definition.site == kSiteDesierto && sample.biome != biome::kDesert)
                    return ColossalRingVerdict::kNoFirmGround;
                if (definition.site == kSiteBioma && !InBiomeMask(definition.biomes, sample.biome) &&
                    !InBiomeMask(definition.biomes, sample.baseBiome))
                    return ColossalRingVerdict::kNoFirmGround;
            }
            // A few low or wet columns at the rim are a shore or a dip; anywhere nearer they sink the site.
            if (sample.height < 65 || sample.water >= 0.5f) {
                ++lowOrWet;
                // A low or wet column in the first two rings refuses the site at once, so the
                // count is of rim columns only: four are forgiven, the fifth refuses. Forgiven
                // ones are left out of the height spread.
                if (ring != 2 || lowOrWet > 4) return ColossalRingVerdict::kNoFirmGround;
                continue;
            }
            lowest = std::min(lowest, sample.height);
            highest = std::max(highest, sample.height);
        }
    }
    const std::int32_t steepest = IsFlatShape(definition.shape) ? 24 : 64;
    // The limit itself passes: on a flat shape, heights 70 to 94 differ by 24 and are accepted, 70
    // to 95 are too steep.
    if (highest >= lowest && highest - lowest > steepest) return ColossalRingVerdict::kTooSteep;
    return ColossalRingVerdict::kPass;
}

std::shared_ptr<const DungeonPlan> ColossalPlanForRegion(WorldGenerator& generator, std::int32_t rx, std::int32_t rz,
                                                         std::int32_t definitionIndex, bool forced)
{
    const std::vector<ColossalDefinition>& definitions = DefinitionsOf(generator);
    if (definitionIndex < 0 || static_cast<std::size_t>(definitionIndex) >= definitions.size()) return nullptr;
    const ColossalDefinition& definition = definitions[static_cast<std::size_t>(definitionIndex)];
    // Forcing changes the answer only where this world already saw the region: elsewhere the
    // claim test and the region's own lookup share one plan instead of planning it twice.
    const bool seenBefore = generator.IsLegacyColossalRegion(rx, rz, definition.priority);
    const std::uint64_t key =
        ColossalStructureKey(rx, rz, definition.priority) | (forced && seenBefore ? kForcedLookupBit : 0u);
    // Null is cached too, so a region found empty is not searched again while its entry lasts.
    if (const auto hit = generator.colossalPlanCache.find(key); hit != generator.colossalPlanCache.end())
        return hit->second;
    MakeRoomInPlanCache(generator.colossalPlanCache, kColossalRegionCacheLimit);
    // The chunk workers' generators plan a region once between them.
    const std::shared_ptr<const DungeonPlan> plan =
        SharedPlanOr(generator, &SharedPlans::colossalRegions, key, [&]() -> std::shared_ptr<const DungeonPlan> {
            const std::uint32_t s = ColossalRollState(generator.seed);
            if (forced || !seenBefore) {
                if (ColossalRollPasses(generator, definition, rx, rz, s))
                    return PlanColossal(generator, definition, definitionIndex, rx, rz, s);
            }
            return nullptr;
        });
    // Planning can recurse into this method for earlier definitions and add to the cache, so the
    // entry is looked up afresh instead of through an iterator kept from before.
    generator.colossalPlanCache[key] = plan;
    return plan;
}

void CollectColossalsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t reach,
                          std::vector<std::shared_ptr<const DungeonPlan>>& out)
{
    const std::vector<ColossalDefinition>& definitions = DefinitionsOf(generator);
    const auto count = static_cast<std::int32_t>(definitions.size());
    if (count == 0) return;
    // A box can cross its region's border, hence the margin: x = 100 with reach 0 spans -316 to
    // 516 and so visits regions -1 and 0.
    for (std::int32_t rz = FloorDiv(z - reach - kRegionReachMargin, kColossalRegionBlocks);
         rz <= FloorDiv(z + reach + kRegionReachMargin, kColossalRegionBlocks); ++rz) {
        for (std::int32_t rx = FloorDiv(x - reach - kRegionReachMargin, kColossalRegionBlocks);
             rx <= FloorDiv(x + reach + kRegionReachMargin, kColossalRegionBlocks); ++rx) {
            for (std::int32_t index = 0; index < count; ++index) {
                // Planning a region is costly; a plan that cannot reach the square whatever
                // its site is never planned for this question.
                const ColossalArea bounds = ColossalPlanBounds(definitions[static_cast<std::size_t>(index)], rx, rz);
                if (!AreaMeets(bounds, x - reach, z - reach, x + reach, z + reach)) continue;
                std::shared_ptr<const DungeonPlan> plan = ColossalPlanForRegion(generator, rx, rz, index, false);
                // The bounds only said that some site could reach the square; the finished plan's
                // own box decides. Matches are appended, and `out` is not emptied here.
                if (plan != nullptr && BoxReaches(*plan, x, z, reach)) out.push_back(std::move(plan));
            }
        }
    }
}

void CollectColossalFootprints(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t margin,
                               std::vector<ColossalFootprintRef>& out)
{
    // Replaces the caller's list, unlike CollectColossalsNear, which appends.
    out.clear();
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    CollectColossalsNear(generator, x, z, margin, plans);
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        out.push_back(ColossalFootprintOf(generator, plan));
    }
}

std::shared_ptr<const DungeonPlan> PlanColossal(WorldGenerator& generator, const ColossalDefinition& definition,
                                                std::int32_t definitionIndex, std::int32_t rx, std::int32_t rz,
                                                std::uint32_t rollState)
{
    // Each kind of site has its own search. The sea, buried ring and peak searches test the claims
    // of earlier definitions themselves; the shared spot search does not, so that branch tests
    // them after it.
    switch (definition.site) {
    case kSiteMar: {
        // The sea search tests the claim itself.
        std::int32_t x = 0;
        std::int32_t z = 0;
        if (!FindSeaSite(generator, definition, definitionIndex, rx, rz, rollState, x, z)) return nullptr;
        if (definition.shape == kShapeFosa) return PlanFosa(generator, definition, rx, rz, x, z, rollState);
        if (definition.shape == kShapeAtlantida) return PlanAtlantida(generator, definition, rx, rz, x, z, rollState);
        return PlanMaelstrom(generator, definition, rx, rz, x, z, rollState);
    }
    case kSiteTierra: {
        // The buried ring has a site search of its own, which tests the claim itself.
        std::int32_t x = 0;
        std::int32_t z = 0;
        if (!FindAnilloSite(generator, definition, definitionIndex, rx, rz, rollState, x, z)) return nullptr;
        return PlanAnillo(generator, definition, rx, rz, x, z, rollState);
    }
    case kSiteValle:
    case kSiteDesierto:
    case kSiteVolcan:
    case kSiteBioma: {
        std::int32_t x = 0;
        std::int32_t z = 0;
        // The settlements' claim test has mostly searched this site already: its cache answers.
        const bool cached = rollState == ColossalRollState(generator.seed) &&
                            !generator.IsLegacyColossalRegion(rx, rz, definition.priority);
        if (cached ? !ColossalSiteForRegion(generator, rx, rz, definitionIndex, x, z)
                   : !FindColossalSite(generator, definition, rx, rz, rollState, x, z, nullptr))
            return nullptr;
        // A claimed site ends the attempt: no other spot is tried, so the region goes without this
        // kind.
        if (!IsColossalSiteUnclaimed(generator, definitionIndex, rx, rz, x, z, definition.footprintRadius))
            return nullptr;
        return PlanAtSite(generator, definition, rx, rz, x, z, rollState);
    }
    // The remaining kinds of site stand on summits; the peak's height is passed on to their
    // planners.
    default: {
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::int32_t height = 0;
        if (!FindColossalPeak(generator, definition, definitionIndex, rx, rz, x, z, height)) return nullptr;
        if (definition.shape == kShapeFerrocarril)
            return PlanFerrocarril(generator, definition, rx, rz, x, z, height, rollState);
        return PlanRaiz(generator, definition, rx, rz, x, z, height, rollState);
    }
    }
}

bool FindColossalSite(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t rx,
                      std::int32_t rz, std::uint32_t rollState, std::int32_t& outX, std::int32_t& outZ,
                      ColossalSitingStats* stats)
{
    // Depends on the priority, so each kind walks the cells from its own start, while the offset
    // within a cell, hashed below without the priority, is the same for all kinds.
    const std::uint32_t h0 = Mix((U(definition.priority) * 0x2AB0CFDFu + 0x7A845F5Du) ^ U(rx) * 0x8DA6B343u ^
                                 rollState * 0x9E3779B9u ^ U(rz) * 0xCB1AB31Fu);
    // Every kind of a region tries the same spots, so their rings share centres and inner
    // columns: the thread's table of planned samples answers the repeats.
    const ColumnSampleAt sampleAt = [&generator](std::int32_t x, std::int32_t z) { return PlannedSample(generator, x, z); };
    std::vector<CityPlanPtr> cities;
    for (std::uint32_t i = 0; i < kSiteCells; ++i) {
        // 97 shares no factor with 225, so the walk scatters over the 15 by 15 cells instead of
        // circling through a few: from 0 it goes 97, 194, 66.
        const std::uint32_t m = (h0 + 97u * i) % kSiteCells;
        const std::uint32_t t = Mix((m + U(rx)) * 0x8DA6B343u ^ rollState * 0x9E3779B9u ^ U(rz) * 0xCB1AB31Fu ^
                                    0x2AB0CFDFu);
        // Cell 97 is column 7, row 6: x starts 448 + 3584 = 4032 blocks into the region and z 448
        // + 3072 = 3520, each plus 0 to 128 from different bits of the hash.
        const std::int32_t x = 8192 * rx + kSpotInset + 512 * static_cast<std::int32_t>(m % 15) + static_cast<std::int32_t>(t % 129);
        const std::int32_t z =
            8192 * rz + kSpotInset + 512 * static_cast<std::int32_t>(m / 15) + static_cast<std::int32_t>((t >> 8) % 129);
        if (stats != nullptr) ++stats->tries;
        // The tests run from cheap to costly: plain arithmetic, then up to 25 samples, then the
        // cities. Their order also decides which counter a refused spot falls under.
        if (!WithinKm(generator, definition, x, z)) {
            if (stats != nullptr) ++stats->outOfRange;
            continue;
        }
        // The nest stands in shallow sea off a cliff: its own test replaces the ring test.
        const ColossalRingVerdict verdict = definition.shape == kShapeNido
                                                ? (TestNidoSite(generator, definition, x, z, nullptr, nullptr)
                                                       ? ColossalRingVerdict::kPass
                                                       : ColossalRingVerdict::kNoFirmGround)
                                                : TestColossalSiteRing(definition, x, z, sampleAt);
        if (verdict != ColossalRingVerdict::kPass) {
            if (stats != nullptr) ++(verdict == ColossalRingVerdict::kTooSteep ? stats->tooSteep : stats->noFirmGround);
            continue;
        }
        cities.clear();
        // 16 blocks more than the footprint, so that a city does not stand right against the
        // structure.
        FindCitiesNear(generator, x, z, definition.footprintRadius + 16, cities);
        if (!cities.empty()) {
            if (stats != nullptr) ++stats->nearCity;
            continue;
        }
        outX = x;
        outZ = z;
        return true;
    }
    return false;
}

bool IsColossalSiteClear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t reach)
{
    // Settlements first: they turn most peaks away, and cost far less than laying out the
    // dungeons round a site. The answer is the same in any order.
    if (VillageBuildingNear(generator, x, z, reach)) return false;
    std::vector<CityPlanPtr> cities;
    FindCitiesNear(generator, x, z, reach, cities);
    if (!cities.empty()) return false;
    // Widened by 100 blocks, since a dungeon belonging to a neighbouring cell can extend into the
    // reach.
    for (std::int32_t cz = FloorDiv(z - reach - 100, kDungeonCellBlocks);
         cz <= FloorDiv(z + reach + 100, kDungeonCellBlocks); ++cz) {
        for (std::int32_t cx = FloorDiv(x - reach - 100, kDungeonCellBlocks);
             cx <= FloorDiv(x + reach + 100, kDungeonCellBlocks); ++cx) {
            // Most cells' dungeons cannot reach the site whatever their layout; those are not laid out.
            if (OrdinaryDungeonReaches(generator, cx, cz, x, z, reach)) return false;
            const DungeonPlanPtr trench = TrenchDungeonPlanAt(generator, cx, cz, false);
            if (trench != nullptr && BoxReaches(*trench, x, z, reach)) return false;
        }
    }
    return true;
}

bool IsColossalSiteUnclaimed(WorldGenerator& generator, std::int32_t definitionIndex, std::int32_t rx,
                             std::int32_t rz, std::int32_t x, std::int32_t z, std::int32_t reach)
{
    // Only earlier definitions are asked, so the recursion through ColossalPlanForRegion always
    // ends: index 0 has nobody to ask. Reordering the definitions changes who gives way.
    for (std::int32_t earlier = 0; earlier < definitionIndex; ++earlier) {
        // Forced, so that an earlier kind holds its ground even where this world gets no plan of
        // it.
        const std::shared_ptr<const DungeonPlan> plan = ColossalPlanForRegion(generator, rx, rz, earlier, true);
        if (plan != nullptr && BoxReaches(*plan, x, z, reach + 16)) return false;
    }
    return true;
}

// Gives the searched site without planning the structure. It knows nothing of claims, so a site
// reported here may still be refused by PlanColossal.
bool ColossalSiteForRegion(WorldGenerator& generator, std::int32_t rx, std::int32_t rz, std::int32_t definitionIndex,
                           std::int32_t& outX, std::int32_t& outZ)
{
    const std::vector<ColossalDefinition>& definitions = DefinitionsOf(generator);
    if (definitionIndex < 0 || static_cast<std::size_t>(definitionIndex) >= definitions.size()) return false;
    const ColossalDefinition& definition = definitions[static_cast<std::size_t>(definitionIndex)];
    const std::uint64_t key = ColossalStructureKey(rx, rz, definition.priority);
    auto hit = generator.colossalSiteCache.find(key);
    if (hit == generator.colossalSiteCache.end()) {
        MakeRoomInPlanCache(generator.colossalSiteCache, kColossalSiteCacheLimit);
        // The chunk workers' generators search a region's site once between them.
        const ColossalSiteSpot spot = SharedPlanOr(generator, &SharedPlans::colossalSites, key, [&] {
            ColossalSiteSpot found;
            const std::uint32_t s = ColossalRollState(generator.seed);
            std::int32_t x = 0;
            std::int32_t z = 0;
            // The roll comes first because it needs no terrain and spares most of the searches
            // when the chance is low.
            if (ColossalRollPasses(generator, definition, rx, rz, s) &&
                !generator.IsLegacyColossalRegion(rx, rz, definition.priority) &&
                FindColossalSite(generator, definition, rx, rz, s, x, z, nullptr))
                found = {x, z};
            return found;
        });
        hit = generator.colossalSiteCache.emplace(key, spot).first;
    }
    // A failed search is stored as well, marked in x, so it is not repeated; the outputs are left
    // untouched then.
    if (hit->second.x == kNoColossalSite) return false;
    outX = hit->second.x;
    outZ = hit->second.z;
    return true;
}

ColossalArea ColossalPlanBounds(const ColossalDefinition& definition, std::int32_t rx, std::int32_t rz)
{
    const std::int32_t r = definition.footprintRadius;
    const std::int32_t x0 = kColossalRegionBlocks * rx;
    const std::int32_t z0 = kColossalRegionBlocks * rz;
    // Covers every spot the search could pick, widened by the footprint: radius 300 in region 0
    // gives 148 to 8044 on each axis.
    return {x0 + kSpotInset - r, z0 + kSpotInset - r, x0 + kSpotLast + r, z0 + kSpotLast + r};
}

bool HasColossalFootprintSite(const ColossalDefinition& definition)
{
    const ColossalSite site = definition.site;
    // The sites found by the shared spot search, the only ones ColossalSiteForRegion can answer
    // for.
    return site == kSiteValle || site == kSiteDesierto || site == kSiteVolcan || site == kSiteBioma;
}

// Tests squares round the searched sites, not finished plans, so asking is much cheaper than
// planning. It can answer true for a site whose structure later gives way to an earlier
// definition.
bool ColossalOccupiesArea(WorldGenerator& generator, std::int32_t minX, std::int32_t minZ, std::int32_t maxX,
                          std::int32_t maxZ)
{
    const std::vector<ColossalDefinition>& definitions = DefinitionsOf(generator);
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        const ColossalDefinition& definition = definitions[index];
        if (!HasColossalFootprintSite(definition)) continue;
        const std::int32_t r = definition.footprintRadius;
        // Widened by the definition's own radius, as a site just across a region border can still
        // cover part of the area.
        for (std::int32_t rz = FloorDiv(minZ - r, kColossalRegionBlocks); rz <= FloorDiv(maxZ + r, kColossalRegionBlocks);
             ++rz) {
            for (std::int32_t rx = FloorDiv(minX - r, kColossalRegionBlocks);
                 rx <= FloorDiv(maxX + r, kColossalRegionBlocks); ++rx) {
                // The site search is the costly part: skipped where no site could cover the area.
                if (!AreaMeets(ColossalPlanBounds(definition, rx, rz), minX, minZ, maxX, maxZ)) continue;
                std::int32_t sx = 0;
                std::int32_t sz = 0;
                // The square's edges count as covered, so an area that only touches the footprint
                // is occupied.
                if (ColossalSiteForRegion(generator, rx, rz, static_cast<std::int32_t>(index), sx, sz) &&
                    sx + r >= minX && sx - r <= maxX && sz + r >= minZ && sz - r <= maxZ)
                    return true;
            }
        }
    }
    return false;
}

void CountColossalSiting(WorldGenerator& generator, std::int32_t rx, std::int32_t rz, std::int32_t definitionIndex,
                         ColossalSitingStats& stats)
{
    const std::vector<ColossalDefinition>& definitions = DefinitionsOf(generator);
    if (definitionIndex < 0 || static_cast<std::size_t>(definitionIndex) >= definitions.size()) return;
    const ColossalDefinition& definition = definitions[static_cast<std::size_t>(definitionIndex)];
    const float zoneDistance = generator.Settings().zoneDistance;
    // Scaled back to real kilometres, the reverse of the division in WithinKm, so the report shows
    // distances as walked.
    stats.kmMin = definition.kmMin * zoneDistance;
    stats.kmMax = definition.kmMax * zoneDistance;
    ++stats.regions;
    const std::uint32_t s = ColossalRollState(generator.seed);
    // The branches exclude each other: every region counted adds to exactly one of withPlan,
    // legacy, noRoll, siteTaken and noSite.
    if (ColossalPlanForRegion(generator, rx, rz, definitionIndex, false) != nullptr) {
        ++stats.withPlan;
    } else if (generator.IsLegacyColossalRegion(rx, rz, definition.priority)) {
        ++stats.legacy;
    } else if (!ColossalRollPasses(generator, definition, rx, rz, s)) {
        ++stats.noRoll;
    } else if (definition.site == kSiteValle || definition.site == kSiteDesierto || definition.site == kSiteVolcan ||
               definition.site == kSiteBioma) {
        std::int32_t x = 0;
        std::int32_t z = 0;
        // The search runs again without the cache, this time to count its refusals. Finding a site
        // although there is no plan is counted as taken by another structure.
        ++(FindColossalSite(generator, definition, rx, rz, s, x, z, &stats) ? stats.siteTaken : stats.noSite);
    } else {
        ++stats.noSite;
    }
}

std::string ColossalSiteStats(const ColossalSitingStats& stats)
{
    char text[768];
    // The arguments follow the order of the sentence, so rewording it means moving them too. A
    // text longer than the buffer is cut, still ending in a terminator.
    std::snprintf(text, sizeof text,
                  "de %u regiones, %u con una, %u ya vistas en este mundo (ahí no sale), %u sin su tirada, %u con "
                  "sitio que pisa otra colosal, %u sin sitio; de %u sitios de valle mirados: %u fuera de su distancia "
                  "(de %.0f a %.0f km del origen), %u sin tierra firme (mar, agua, fosa, lava o grieta), %u con mucha "
                  "cuesta, %u junto a una ciudad o un bastión",
                  stats.regions, stats.withPlan, stats.legacy, stats.noRoll, stats.siteTaken, stats.noSite, stats.tries,
                  stats.outOfRange, static_cast<double>(stats.kmMin), static_cast<double>(stats.kmMax),
                  stats.noFirmGround, stats.tooSteep, stats.nearCity);
    return text;
}

ColossalFootprintRef ColossalFootprintOf(WorldGenerator& generator, const std::shared_ptr<const DungeonPlan>& plan)
{
    if (plan == nullptr) return nullptr;
    ColossalFootprintRef& cached = generator.colossalFootprintCache[plan->siteKey];
    // Rebuilt when the key now stands for another plan object, for instance one planned again
    // after the plan cache made room; otherwise the same footprint is handed out each time.
    if (cached == nullptr || cached->plan != plan) cached = FootprintOf(plan);
    return cached;
}
