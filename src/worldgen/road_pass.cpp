/*
 * Draws the planned roads into one 32 by 32 column of blocks. BuildRoads picks the roads near the
 * column, cuts them down to nearby segments and paves each block cell by its distance to the
 * nearest one, then sets lamp posts beside the roads. Both steps leave out ground covered by
 * cities and villages, and both find the ground by scanning the blocks themselves around the given
 * surface heights. Paving, bridges and lamps depend on world positions and distance along the
 * road, so neighbouring columns continue each other's work.
 */
#include "worldgen/road_pass.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "worldgen/cell_hash.h"
#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"
#include "worldgen/generation_access.h"
#include "worldgen/road_network.h"
#include "worldgen/structure_cells.h"

namespace {

constexpr int kEdge = 32;
// Measured from the middle line to the centre of a block cell; lamp posts use the same reach to
// keep off the paving.
constexpr float kPaveReach = 2.5f;
constexpr float kPathHalfWidth = 1.6f;  // cobbled middle; beyond it gravel edges and railings
constexpr float kPileReach = 1.0f;
constexpr float kPileSpacing = 6.0f;
// Covers both the paving reach of 2.5 and a lamp post, which stands 3.4 blocks from the line
// before its spot is rounded down to a block.
constexpr std::int32_t kRoadBoxMargin = 5;
constexpr float kSegmentMargin = 3.5f;
constexpr std::int32_t kCityClearance = 53;
constexpr std::int32_t kGroundScan = 30;
constexpr float kLampSpacing = 80.0f;
constexpr float kLampEndGap = 24.0f;
constexpr float kLampOffset = 3.4f;
constexpr std::uint32_t kPavingSalt = 0x2F8680EDu;

struct IdRange {
    int first;
    int last;
};

using BlockSet = std::array<bool, 256>;

// Both ends of a range belong to the set. The sets are built at compile time, so an id outside the
// 256 entries would not compile.
constexpr BlockSet MakeSet(std::initializer_list<IdRange> ranges)
{
    BlockSet set{};
    for (const IdRange& r : ranges) {
        for (int id = r.first; id <= r.last; ++id) set[static_cast<std::size_t>(id)] = true;
    }
    return set;
}

// Air, trees and small plants: looked through while finding the ground.
constexpr BlockSet kPassedOver = MakeSet({{0, 0}, {6, 7}, {9, 10}, {12, 17}, {19, 20}, {27, 28}, {32, 32},
                                          {34, 39}, {84, 89}, {119, 120}, {122, 123}, {125, 125}, {133, 136},
                                          {164, 164}, {166, 168}, {177, 178}});
// Trees, plants, kelp and sea grass: cleared above the road.
constexpr BlockSet kCleared = MakeSet({{6, 7}, {9, 10}, {12, 17}, {19, 20}, {27, 28}, {32, 32}, {34, 39},
                                       {60, 61}, {84, 89}, {119, 120}, {122, 123}, {125, 125}, {133, 136},
                                       {164, 164}, {166, 168}, {177, 178}});
// Built blocks, furniture and the like: never paved over.
constexpr BlockSet kNeverPaved = MakeSet({{29, 30}, {40, 40}, {42, 59}, {117, 118}, {132, 132}, {160, 161},
                                          {185, 188}, {194, 196}, {198, 213}, {219, 219}, {222, 222},
                                          {227, 249}});
// The never-paved blocks plus 8, 60, 61 and 163: a road may run over these four, but no lamp
// stands on them.
constexpr BlockSet kNoLampPost = MakeSet({{8, 8}, {29, 30}, {40, 40}, {42, 61}, {117, 118}, {132, 132},
                                          {160, 161}, {163, 163}, {185, 188}, {194, 196}, {198, 213},
                                          {219, 219}, {222, 222}, {227, 249}});

// Decides both where a bridge replaces paving and how far down its piles reach. Kelp and sea grass
// count, so a plant in the water does not end a pile early.
bool IsWaterLike(BlockId id)
{
    return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass || id == blocks::kToxicSludge;
}

struct Segment {
    float ax, az, bx, bz;  // relative to the column's corner
    float ga, gb;          // distance along the road at both ends
};

struct Obstacles {
    std::vector<CityPlanPtr> cities;
    PlacementList placements;

    // Cities block a square of 52 blocks each way from the centre. Villages' placements block
    // their footprint and one block around it: x0 = 10 with width 5 covers 9 to 15.
    bool Covers(std::int32_t wx, std::int32_t wz) const
    {
        for (const CityPlanPtr& city : cities) {
            if (std::abs(static_cast<std::int64_t>(wx) - city->x) < kCityClearance &&
                std::abs(static_cast<std::int64_t>(wz) - city->z) < kCityClearance) {
                return true;
            }
        }
        for (const StructurePlacement& p : placements) {
            if (static_cast<std::int64_t>(p.x0) - 1 <= wx && wx <= static_cast<std::int64_t>(p.x0) + p.width &&
                static_cast<std::int64_t>(p.z0) - 1 <= wz && wz <= static_cast<std::int64_t>(p.z0) + p.depth) {
                return true;
            }
        }
        return false;
    }
};

// FindGround starts no higher than topUsable, which leaves a layer above the ground it finds, and
// clearing stops at buildLimit.
struct ColumnHeights {
    std::int32_t topUsable;
    std::int32_t buildLimit;
};

// The first block below the scan start that is not air or plant, or -1.
std::int32_t FindGround(ColumnView column, int x, int z, std::int32_t surface, const ColumnHeights& heights)
{
    const std::int32_t bottom = std::max(surface - kGroundScan, 1);
    // Scans downwards and starts above the surface, so something standing higher than the given
    // height is found first. For a surface of 70 it looks from 100 down to 41.
    for (std::int32_t n = std::min(surface + kGroundScan, heights.topUsable); n > bottom; --n) {
        if (!kPassedOver[GetColumnBlock(column, x, n, z)]) return n;
    }
    return -1;
}

// Clears plants from `from` up to `to`: air is passed, any other block stops it.
void ClearAbove(ColumnView column, int x, int z, std::int32_t from, std::int32_t to)
{
    for (std::int32_t y = from; y <= to; ++y) {
        const BlockId id = GetColumnBlock(column, x, y, z);
        if (id == blocks::kAir) continue;
        // Stopping here leaves whatever lies above a solid block as it is, such as plants on an
        // overhang.
        if (!kCleared[id]) return;
        SetColumnBlock(column, x, y, z, blocks::kAir);
    }
}

// Here u is the distance from the road's middle line and g the distance along the road. Cells with
// no ground in the scanned range are left alone.
void PaveCell(ColumnView column, int x, int z, std::int32_t wx, std::int32_t wz, float u, float g,
              std::int32_t surface, const ColumnHeights& heights)
{
    const std::int32_t n = FindGround(column, x, z, surface, heights);
    if (n < 0) return;
    const BlockId ground = GetColumnBlock(column, x, n, z);
    if (IsWaterLike(ground)) {
        // The deck lies one block above the water, so the water below stays except where a pile
        // goes.
        SetColumnBlock(column, x, n + 1, z, blocks::kPlanks);
        const bool railing = u > kPathHalfWidth;
        if (railing) SetColumnBlock(column, x, n + 2, z, blocks::kFence);
        // Piles stand under the outer part of the deck in the first block of every 6 along the
        // road: g = 12.4 leaves 0.4 and gets one, g = 15 leaves 3 and does not. They replace water
        // downwards until another block or the bottom.
        if (u > kPileReach && std::fmod(g, kPileSpacing) < 1.0f && n > 0) {
            for (std::int32_t y = n; y >= 0 && IsWaterLike(GetColumnBlock(column, x, y, z)); --y) {
                SetColumnBlock(column, x, y, z, blocks::kWood);
            }
        }
        // Clearing starts above the railing where there is one, since the fence takes the block at
        // n + 2.
        const std::int32_t from = railing ? n + 3 : n + 2;
        ClearAbove(column, x, z, from, std::min(from + 6, heights.buildLimit));
        return;
    }
    if (kNeverPaved[ground]) return;
    // The hash uses only the block's position and a fixed salt, so the pattern is the same
    // whenever and in whatever order columns are made. The unsigned casts let negative coordinates
    // wrap.
    const std::uint32_t r = MixHash(static_cast<std::uint32_t>(wx) * 0x8DA6B343u ^
                                    static_cast<std::uint32_t>(n) * 0xD8163841u ^
                                    static_cast<std::uint32_t>(wz) * 0xCB1AB31Fu ^ kPavingSalt) %
                            100u;
    // In the middle 16 of 100 values give gravel and the rest cobblestone. At the edges 55 of 100
    // give gravel and the others keep the natural ground, which frays the border.
    if (u <= kPathHalfWidth) {
        SetColumnBlock(column, x, n, z, r < 16u ? blocks::kGravel : blocks::kCobblestone);
    } else if (r <= 54u) {
        SetColumnBlock(column, x, n, z, blocks::kGravel);
    }
    ClearAbove(column, x, z, n + 1, std::min(n + 7, heights.buildLimit));
}

void SetLampPost(ColumnView column, int x, int z, std::int32_t surface, std::int32_t heightLimit,
                 const ColumnHeights& heights)
{
    const std::int32_t n = FindGround(column, x, z, surface, heights);
    // The post fills n + 1 to n + 3, and this limit keeps one more layer free above the lantern.
    if (n < 0 || kNoLampPost[GetColumnBlock(column, x, n, z)] || n + 4 >= heightLimit) return;
    ClearAbove(column, x, z, n + 1, std::min(n + 7, heights.buildLimit));
    SetColumnBlock(column, x, n + 1, z, blocks::kFence);
    SetColumnBlock(column, x, n + 2, z, blocks::kFence);
    SetColumnBlock(column, x, n + 3, z, blocks::kLantern);
}

}  // namespace

// Expects surface to hold 32 * 32 heights, with x running fastest.
void BuildRoads(WorldGenerator& generator, std::int32_t x0, std::int32_t z0,
                const std::array<ChunkSection*, kColumnSlotCount>& sections, const std::int32_t* surface)
{
    // One road cell is enough for a column whose corner is a multiple of 32, since 256 is too;
    // roads just across the cell border are in its list as well.
    const std::shared_ptr<const RoadList> cellRoads =
        RoadsOfCell(generator, FloorDiv(x0, kRoadCellBlocks), FloorDiv(z0, kRoadCellBlocks));
    RoadList roads;
    for (const RoadPathPtr& road : *cellRoads) {
        if (static_cast<std::int64_t>(road->maxX) + kRoadBoxMargin >= x0 &&
            static_cast<std::int64_t>(road->minX) - kRoadBoxMargin <= static_cast<std::int64_t>(x0) + kEdge &&
            static_cast<std::int64_t>(road->maxZ) + kRoadBoxMargin >= z0 &&
            static_cast<std::int64_t>(road->minZ) - kRoadBoxMargin <= static_cast<std::int64_t>(z0) + kEdge) {
            roads.push_back(road);
        }
    }
    // Leaves before the city and village searches, which are needed only where a road comes near.
    if (roads.empty()) return;

    Obstacles obstacles;
    FindCitiesNear(generator, x0 + kEdge / 2, z0 + kEdge / 2, kEdge, obstacles.cities);
    FindVillagesNear(generator, x0 + kEdge / 2, z0 + kEdge / 2, kEdge, obstacles.placements);

    const float fx0 = static_cast<float>(x0);
    const float fz0 = static_cast<float>(z0);
    const float low = -kSegmentMargin;
    const float high = static_cast<float>(kEdge) + kSegmentMargin;
    std::vector<Segment> segments;
    for (const RoadPathPtr& road : roads) {
        for (std::size_t i = 1; i < road->points.size(); ++i) {
            // Positions are taken relative to the column's corner, so they can be compared with
            // cell centres directly.
            const Segment s{road->points[i - 1].x - fx0, road->points[i - 1].z - fz0, road->points[i].x - fx0,
                            road->points[i].z - fz0, road->lengths[i - 1], road->lengths[i]};
            // The margin of 3.5 is wider than the paving reach, so a segment dropped here could
            // not have paved any cell.
            if (std::min(s.ax, s.bx) <= high && std::max(s.ax, s.bx) >= low && std::min(s.az, s.bz) <= high &&
                std::max(s.az, s.bz) >= low) {
                segments.push_back(s);
            }
        }
    }

    ColumnView column = ColumnOrigin(sections.data());
    const std::int32_t heightLimit = generator.HeightLimit();
    const ColumnHeights heights{heightLimit - 2, heightLimit - 1};
    for (int z = 0; z < kEdge; ++z) {
        for (int x = 0; x < kEdge; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float cz = static_cast<float>(z) + 0.5f;
            float bestSq = 0.0f;
            float along = 0.0f;
            bool found = false;
            for (const Segment& s : segments) {
                const float dx = s.bx - s.ax;
                const float dz = s.bz - s.az;
                const float lengthSq = dx * dx + dz * dz;
                // A segment of zero length would divide by zero, so its first end is used.
                float t = lengthSq > 0.0f ? ((cx - s.ax) * dx + (cz - s.az) * dz) / lengthSq : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const float ex = s.ax + t * dx - cx;
                const float ez = s.az + t * dz - cz;
                const float d2 = ex * ex + ez * ez;
                if (!found || d2 < bestSq) {
                    found = true;
                    bestSq = d2;
                    // The place along the road is interpolated between the segment's ends: from 40
                    // to 48 with t = 0.25 it is 42. It drives the spacing of the bridge piles.
                    along = s.ga + t * (s.gb - s.ga);
                }
            }
            if (!found) continue;
            const float u = std::sqrt(bestSq);
            // The distance is tested before the obstacles, so their lists are searched only for
            // cells a road would pave.
            if (u > kPaveReach) continue;
            const std::int32_t wx = x0 + x;
            const std::int32_t wz = z0 + z;
            if (obstacles.Covers(wx, wz)) continue;
            PaveCell(column, x, z, wx, wz, u, along, surface[z * kEdge + x], heights);
        }
    }

    for (const RoadPathPtr& road : roads) {
        // Lamps stand every 80 blocks and keep more than 24 from the far end: a road of 200 gets
        // them at 80 and 160, one of 104 gets none.
        for (float at = kLampSpacing; at < road->length - kLampEndGap && road->length - kLampEndGap > kLampSpacing;
             at += kLampSpacing) {
            float heading = 0.0f;
            const RoadPoint p = road->PointAt(at, &heading);
            // The road runs along (sin, cos) of the heading, so (cos, -sin) is at right angles to
            // it. On a road heading towards +z the lamp stands 3.4 blocks to the +x side.
            const double px = std::floor(static_cast<double>(p.x + std::cos(heading) * kLampOffset));
            const double pz = std::floor(static_cast<double>(p.z - std::sin(heading) * kLampOffset));
            const double lx = px - x0;
            const double lz = pz - z0;
            // The spot is worked out in world coordinates and kept only if it falls in this
            // column, so a lamp near a border is set by one column and not by two.
            if (lx < 0.0 || lx >= kEdge || lz < 0.0 || lz >= kEdge) continue;
            const int x = static_cast<int>(lx);
            const int z = static_cast<int>(lz);
            if (obstacles.Covers(x0 + x, z0 + z)) continue;
            bool onRoad = false;
            // The road's own course is tested as well as the others, because at a bend or a
            // junction the offset spot can land on paving.
            for (const RoadPathPtr& other : roads) {
                if (other->DistanceTo(static_cast<float>(px) + 0.5f, static_cast<float>(pz) + 0.5f) <= kPaveReach) {
                    onRoad = true;
                    break;
                }
            }
            if (onRoad) continue;
            SetLampPost(column, x, z, surface[z * kEdge + x], heightLimit, heights);
        }
    }
}
