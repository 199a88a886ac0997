/*
 * Adds stairwells, traps, secret rooms and junction pillars to a dungeon plan whose rooms and
 * walkway cells are already laid out, and marks the cells that stand apart from everything else.
 * Candidates are tested as inclusive boxes against the rooms, wells, rails and cells of the plan.
 * AddStairwells removes cells and shifts the corridor ranges, so it has to run before anything
 * that keeps cell indices. AddSupportsAndPillars reads the wells, traps and secret rooms and sizes
 * its marks by the cell list, so it belongs last. Traps, secret rooms, marked cells and junctions
 * also widen the plan's bounding box.
 */
#include "dungeons/corridor_features.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "core/random.h"

namespace {

constexpr std::uint64_t kTrapStreamMix = 0xD6E8FEB86659FD93ull;
constexpr std::uint64_t kTrapStreamSalt = 0x7A9B;
// A corridor gets a stairwell only when its two ends differ by exactly this height.
constexpr std::int32_t kLevelStep = 14;
constexpr std::int32_t kMinRunCells = 7;

// Inclusive ranges [a0, a1] and [b0, b1] overlap.
bool Overlap(std::int32_t a0, std::int32_t a1, std::int32_t b0, std::int32_t b1) { return a0 <= b1 && b0 <= a1; }

struct IBox {
    std::int32_t x0, y0, z0, x1, y1, z1;
};

// Both ends of a box belong to it, so two boxes that share one layer touch, while boxes side by
// side do not.
bool Touches(const IBox& a, const IBox& b)
{
    return Overlap(a.x0, a.x1, b.x0, b.x1) && Overlap(a.y0, a.y1, b.y0, b.y1) && Overlap(a.z0, a.z1, b.z0, b.z1);
}

// A room's upper bounds are exclusive and so already name the wall behind it; just the lower ones
// move out by one. A room from 10 to 15 has the cells 10 to 14 and gives 9 to 15.
template <typename R>
IBox WallBox(const R& r)
{
    return {r.minX - 1, r.minY - 1, r.minZ - 1, r.maxX, r.maxY, r.maxZ};
}

// Here centre and radius are both inclusive, so the wall adds one on either side.
IBox StairwellBox(const DungeonStairwell& s)
{
    return {s.centreX - s.radius - 1, s.lowY - 1, s.centreZ - s.radius - 1,
            s.centreX + s.radius + 1, s.topY,     s.centreZ + s.radius + 1};
}

// The walkway cells by 8 x 8 column buckets, for the searches of the cells within 7 columns of
// a cell: those lie in its bucket or the eight round it. Bucket coordinates wrap as the cell
// differences do, so the outermost cells find the same neighbours.
class CellBuckets {
public:
    // Sorting by bucket and then by index lets Any find a bucket with a binary search and visit
    // its cells in rising order. The entries are indices into the given list, so that list must
    // not change while the buckets are in use.
    explicit CellBuckets(const std::vector<Vector3i>& cells)
    {
        entries_.reserve(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            entries_.push_back({KeyOf(Bucket(cells[i].x), Bucket(cells[i].z)), static_cast<std::int32_t>(i)});
        }
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.key != b.key ? a.key < b.key : a.index < b.index;
        });
    }

    // Calls `visit(j)` for the cells j of the bucket of (x, z) and of the buckets round it
    // (`around` false: its own bucket alone), in rising j within each bucket, until it
    // answers true. True when it did.
    template <typename Visit>
    bool Any(std::int32_t x, std::int32_t z, bool around, Visit&& visit) const
    {
        const std::uint32_t bx = Bucket(x);
        const std::uint32_t bz = Bucket(z);
        const std::uint32_t reach = around ? 1u : 0u;
        for (std::uint32_t dz = 0; dz <= 2 * reach; ++dz) {
            for (std::uint32_t dx = 0; dx <= 2 * reach; ++dx) {
                // Subtracting the reach may wrap below zero; the mask brings the result back to a
                // valid bucket number.
                const std::uint64_t key = KeyOf((bx + dx - reach) & kBucketMask, (bz + dz - reach) & kBucketMask);
                auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                           [](const Entry& e, std::uint64_t k) { return e.key < k; });
                for (; it != entries_.end() && it->key == key; ++it) {
                    if (visit(it->index)) return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr int kBucketBits = 3;
    static constexpr std::uint32_t kBucketMask = (1u << (32 - kBucketBits)) - 1u;
    struct Entry {
        std::uint64_t key;
        std::int32_t index;
    };
    // The cast before the shift makes the numbering run on across zero: x = -1 falls in the
    // highest bucket, and the masked neighbour after that is bucket 0, which holds x = 0 to 7.
    static std::uint32_t Bucket(std::int32_t v) { return static_cast<std::uint32_t>(v) >> kBucketBits; }
    // Each bucket number fits its own 32-bit half, so two buckets cannot share a key.
    static std::uint64_t KeyOf(std::uint32_t bx, std::uint32_t bz) { return static_cast<std::uint64_t>(bx) << 32 | bz; }

    std::vector<Entry> entries_;
};

bool AnyRoomTouches(const DungeonPlan& plan, const IBox& box, bool withSecretRooms)
{
    for (const DungeonRoom& r : plan.rooms) {
        if (Touches(WallBox(r), box)) return true;
    }
    if (withSecretRooms) {
        for (const DungeonSecretRoom& r : plan.secretRooms) {
            if (Touches(WallBox(r), box)) return true;
        }
    }
    return false;
}

bool AnyStairwellTouches(const DungeonPlan& plan, const IBox& box)
{
    for (const DungeonStairwell& s : plan.stairwells) {
        if (Touches(StairwellBox(s), box)) return true;
    }
    return false;
}

// Some rail cell (k = -1 .. count) passes the test.
template <typename F>
bool AnyRailCell(const DungeonPlan& plan, F&& test)
{
    for (const DungeonRail& rail : plan.rails) {
        for (std::int32_t k = -1; k <= rail.count; ++k) {
            if (test(rail.x + k * rail.dx, rail.y, rail.z + k * rail.dz)) return true;
        }
    }
    return false;
}

// The height is ignored, so a sloping step passes as well. dx and dz are written even when the
// answer is false.
bool IsUnitStep(const Vector3i& a, const Vector3i& b, std::int32_t& dx, std::int32_t& dz)
{
    dx = b.x - a.x;
    dz = b.z - a.z;
    return std::abs(dx) + std::abs(dz) == 1;
}

bool StepIs(const Vector3i& a, const Vector3i& b, std::int32_t dx, std::int32_t dz)
{
    return b.x - a.x == dx && b.z - a.z == dz;
}

void TakeIntoPlanBox(DungeonPlan& plan, const IBox& b)
{
    plan.minX = std::min(plan.minX, b.x0), plan.minY = std::min(plan.minY, b.y0), plan.minZ = std::min(plan.minZ, b.z0);
    plan.maxX = std::max(plan.maxX, b.x1), plan.maxY = std::max(plan.maxY, b.y1), plan.maxZ = std::max(plan.maxZ, b.z1);
}

// Tries one stairwell at centre index zi of corridor k; on success rebuilds the cells.
bool TryStairwell(DungeonPlan& plan, std::int32_t k, const std::vector<DungeonCorridor>& corridors,
                  std::int32_t bossCorridor, std::int32_t zi, std::int32_t r, std::int32_t dx, std::int32_t yA,
                  std::int32_t yB)
{
    const std::int32_t first = corridors[k].firstCell;
    const std::int32_t end = corridors[k].endCell;
    const std::int32_t u = r;
    const Vector3i centre = plan.cells[zi];
    DungeonStairwell well;
    well.centreX = centre.x;
    well.centreZ = centre.z;
    well.radius = r;
    well.lowY = std::min(yA, yB);
    well.highY = std::max(yA, yB);
    well.topY = well.highY + 6;
    well.alongZ = dx == 0 ? 1 : 0;
    // The landings are the two cells just outside the stretch that is cut out, set to the heights
    // of the corridor's ends.
    Vector3i a = plan.cells[zi - u - 1];
    a.y = yA;
    Vector3i b = plan.cells[zi + u + 1];
    b.y = yB;
    well.upper = yA == well.highY ? a : b;
    well.lower = yA == well.highY ? b : a;

    const IBox clear{centre.x - r - 2, well.lowY - 2, centre.z - r - 2, centre.x + r + 2, well.highY + 7, centre.z + r + 2};
    if (AnyRoomTouches(plan, clear, false) || AnyStairwellTouches(plan, clear)) return false;
    const auto n = static_cast<std::int32_t>(plan.cells.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const Vector3i& c = plan.cells[i];
        // Cells outside this corridor are tested with their full surroundings. The corridor's own
        // cells next to the cut are let through, since they lead into the well; its other cells
        // must not come back through the well's footprint.
        if (i < first || i >= end) {
            if (Touches({c.x - 3, c.y - 1, c.z - 3, c.x + 3, c.y + 5, c.z + 3}, clear)) return false;
        } else if (i < zi - u - 3 || i > zi + u + 3) {
            if (std::abs(c.x - centre.x) <= r + 2 && std::abs(c.z - centre.z) <= r + 2 && c.y - 1 <= well.topY &&
                well.lowY - 1 <= c.y + 5) {
                return false;
            }
        }
    }

    // Without a boss corridor the range is empty, and the test below cannot match.
    const std::int32_t bossFirst = bossCorridor >= 0 ? corridors[bossCorridor].firstCell : 0;
    const std::int32_t bossEnd = bossCorridor >= 0 ? corridors[bossCorridor].endCell : 0;
    // The remaining slope is levelled to yA before the well and yB after it, so moved cells can
    // meet passages they missed before. Another corridor's cell within 3 columns may cross at the
    // same height, unless it is the boss corridor's, but not 1 to 6 blocks above or below. A cell
    // moved to 40 is refused beside one at 44 and accepted beside one at 47.
    for (std::int32_t i = first + 1; i < end - 1; ++i) {
        if (i > zi - u - 1 && i < zi + u + 1) continue;
        const Vector3i& c = plan.cells[i];
        const std::int32_t y = i <= zi - u - 1 ? yA : yB;
        if (y == c.y) continue;
        for (std::int32_t j = 0; j < n; ++j) {
            if (j >= first && j < end) continue;
            const Vector3i& o = plan.cells[j];
            if (std::abs(o.x - c.x) > 3 || std::abs(o.z - c.z) > 3) continue;
            const std::int32_t dy = std::abs(o.y - y);
            if (dy >= 1 && dy <= 6) return false;
            if (dy == 0 && j >= bossFirst && j < bossEnd) return false;
        }
        if (AnyRoomTouches(plan, {c.x - 2, y - 1, c.z - 2, c.x + 2, y + 4, c.z + 2}, false)) return false;
    }

    // Copies the cells without the 2u + 1 from zi - u to zi + u, which is 17 for radius 8. The
    // order of the rest stays, so later indices just move down by that number.
    std::vector<Vector3i> cells;
    cells.reserve(plan.cells.size() - static_cast<std::size_t>(2 * u + 1));
    cells.insert(cells.end(), plan.cells.begin(), plan.cells.begin() + first);
    for (std::int32_t i = first; i <= zi - u - 1; ++i) cells.push_back({plan.cells[i].x, yA, plan.cells[i].z});
    for (std::int32_t i = zi + u + 1; i < end; ++i) cells.push_back({plan.cells[i].x, yB, plan.cells[i].z});
    cells.insert(cells.end(), plan.cells.begin() + end, plan.cells.end());
    plan.cells = std::move(cells);
    plan.stairwells.push_back(well);
    return true;
}

}  // namespace

// Replaces the slope of a suitable corridor by a round stairwell and splits the corridor into two
// entries, one before the well and one after it. The ranges must lie in rising order in the cell
// list, because later ones are shifted along. The boss corridor itself is left alone, but its
// index can change, and so the caller gets it back.
void AddStairwells(DungeonPlan& plan, std::vector<DungeonCorridor>& corridors, std::int32_t& bossCorridor)
{
    std::vector<std::int32_t> usedHeights;
    for (std::size_t k = 0; k < corridors.size(); ++k) {
        if (static_cast<std::int32_t>(k) == bossCorridor) continue;
        const std::int32_t first = corridors[k].firstCell;
        const std::int32_t end = corridors[k].endCell;
        if (end > static_cast<std::int32_t>(plan.cells.size()) || end < first + 8) continue;
        const std::int32_t yA = plan.cells[first].y;
        const std::int32_t yB = plan.cells[end - 1].y;
        if (std::abs(yA - yB) != kLevelStep) continue;
        const std::int32_t highY = std::max(yA, yB);
        // One stairwell for each upper height is enough; further corridors between the same two
        // levels keep their slopes.
        if (std::find(usedHeights.begin(), usedHeights.end(), highY) != usedHeights.end()) continue;

        // o is the last cell before the first change of height and p the first cell after the last
        // one. Without a change there is no slope to replace.
        std::int32_t o = -1;
        std::int32_t p = -1;
        for (std::int32_t i = first; i + 1 < end; ++i) {
            if (plan.cells[i + 1].y == plan.cells[i].y) continue;
            if (o < 0) o = i;
            p = i + 1;
        }
        if (o < 0) continue;
        std::int32_t dx = 0;
        std::int32_t dz = 0;
        if (!IsUnitStep(plan.cells[o], plan.cells[o + 1], dx, dz)) continue;
        // Grows the longest straight stretch round the start of the slope, ignoring heights.
        std::int32_t lo = o;
        while (lo > first && StepIs(plan.cells[lo - 1], plan.cells[lo], dx, dz)) --lo;
        std::int32_t hi = o;
        while (hi + 1 < end && StepIs(plan.cells[hi], plan.cells[hi + 1], dx, dz)) ++hi;
        // The slope has to end on that same straight stretch, since the well is entered and left
        // along one line.
        if (p > hi) continue;

        bool onRail = false;
        for (std::int32_t i = first; i < end && !onRail; ++i) {
            const Vector3i& c = plan.cells[i];
            // A rail in the same column rules the corridor out at any height, because levelling
            // would change the floor under or over it.
            onRail = AnyRailCell(plan, [&](std::int32_t x, std::int32_t, std::int32_t z) { return x == c.x && z == c.z; });
        }
        if (onRail) continue;

        bool placed = false;
        // The larger radius is tried first. It needs hi - lo of at least 22, the smaller one 20,
        // which leaves room for the landings and two more cells at each end.
        for (std::int32_t r = 8; r >= 7 && !placed; --r) {
            const std::int32_t u = r;
            if (hi - lo < 2 * u + 6) continue;
            const std::int32_t low = lo + u + 3;
            const std::int32_t high = hi - u - 3;
            const std::int32_t middle = (low + high) / 2;
            const std::int32_t tries = std::min(high - low, 8) + 1;
            for (std::int32_t t = 0; t < tries && !placed; ++t) {
                // Searches outwards from the middle with offsets 0, 1, -1, 2, -2 and so on, at
                // most nine places.
                const std::int32_t offset = t % 2 == 1 ? (t + 1) / 2 : -(t / 2);
                const std::int32_t zi = middle + offset;
                if (zi < low || zi > high) continue;
                if (!TryStairwell(plan, static_cast<std::int32_t>(k), corridors, bossCorridor, zi, r, dx, yA, yB)) {
                    continue;
                }
                placed = true;
                const std::int32_t removed = 2 * u + 1;
                // The plan's cells are already shortened here, so the ranges must follow. With a
                // corridor from 100 to 150, zi = 125 and radius 8, 17 cells are gone: this entry
                // becomes 100 to 117, the new one 117 to 133, and later entries move down by 17.
                // They are shifted before the insertion, so the new entry is not shifted itself.
                corridors[k].endCell = zi - u;
                for (std::size_t later = k + 1; later < corridors.size(); ++later) {
                    corridors[later].firstCell -= removed;
                    corridors[later].endCell -= removed;
                }
                corridors.insert(corridors.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                 DungeonCorridor{zi - u, end - removed});
                if (bossCorridor > static_cast<std::int32_t>(k)) ++bossCorridor;
                usedHeights.push_back(highY);
                ++k;  // the new entry is the stairwell's lower half
            }
        }
    }
}

// The bounds are inclusive. A walkway cell counts with one column round it and from one below its
// floor to four above. Cells at skipY are passed over, but rooms and wells count at any height.
bool BoxTouchesPlan(const DungeonPlan& plan, std::int32_t minX, std::int32_t minZ, std::int32_t maxX,
                    std::int32_t maxZ, std::int32_t minY, std::int32_t maxY, std::int32_t skipY)
{
    for (const Vector3i& c : plan.cells) {
        if (c.y == skipY) continue;
        if (c.x + 1 >= minX && c.x - 1 <= maxX && c.z + 1 >= minZ && c.z - 1 <= maxZ && c.y + 4 >= minY &&
            c.y - 1 <= maxY) {
            return true;
        }
    }
    const IBox box{minX, minY, minZ, maxX, maxY, maxZ};
    return AnyRoomTouches(plan, box, true) || AnyStairwellTouches(plan, box);
}

// Picks at most one feature, a secret room or a trap, for each long straight run. The random
// stream is seeded from the site key, so the same plan gets the same features. How many numbers a
// run draws depends on what was tested and placed before, so an added or moved draw changes the
// runs after it.
void PlaceTrapsAndSecretRooms(DungeonPlan& plan)
{
    if (plan.definition == nullptr || plan.definition->flood == kDungeonFloodAll) return;
    XorShift32 rng;
    rng.Seed(plan.siteKey * kTrapStreamMix ^ kTrapStreamSalt);
    const std::int32_t floors = plan.definition->floors;
    // Two floors allow 6 traps and 2 secret rooms; from three floors on the limits stay at 8 and
    // 2.
    const std::size_t trapLimit = static_cast<std::size_t>(std::clamp(2 * floors + 2, 0, 8));
    const std::size_t secretLimit = static_cast<std::size_t>(std::clamp(floors, 0, 2));

    struct Run {
        std::int32_t first, length, dx, dz;
    };
    std::vector<Run> runs;
    const auto n = static_cast<std::int32_t>(plan.cells.size());
    // Collects level, straight runs of at least seven cells. The search goes on from the last cell
    // of a run, so a corner cell can belong to the runs on both sides.
    for (std::int32_t i = 0; i + 1 < n;) {
        std::int32_t dx = 0;
        std::int32_t dz = 0;
        if (!IsUnitStep(plan.cells[i], plan.cells[i + 1], dx, dz) || plan.cells[i + 1].y != plan.cells[i].y) {
            ++i;
            continue;
        }
        std::int32_t j = i + 1;
        while (j + 1 < n && StepIs(plan.cells[j], plan.cells[j + 1], dx, dz) && plan.cells[j + 1].y == plan.cells[j].y) {
            ++j;
        }
        if (j - i + 1 >= kMinRunCells) runs.push_back({i, j - i + 1, dx, dz});
        i = j;
    }

    for (const Run& run : runs) {
        const std::uint32_t pick = rng.Next();
        // Takes one of the three middle cells: in a run of seven these are cells 2, 3 and 4
        // counted from 0, so the feature stays clear of the run's ends.
        const Vector3i cell =
            plan.cells[run.first + run.length / 2 + static_cast<std::int32_t>(pick % 3u) - 1];
        const std::int32_t x = cell.x;
        const std::int32_t y = cell.y;
        const std::int32_t z = cell.z;
        if (AnyRailCell(plan, [&](std::int32_t rx, std::int32_t ry, std::int32_t rz) {
                return ry == y && std::abs(rx - x) <= 2 && std::abs(rz - z) <= 2;
            })) {
            continue;
        }
        const std::int32_t s = (rng.Next() & 1u) != 0 ? 1 : -1;
        const std::int32_t dx = run.dx;
        const std::int32_t dz = run.dz;

        // The limit is tested first, so no number is drawn for this choice once the secret rooms
        // are used up.
        if (plan.secretRooms.size() < secretLimit && rng.Unit() < 0.3f) {
            DungeonSecretRoom room;
            // (sx, sz) points sideways from the run. The room reaches from 3 to 7 columns that way
            // and 2 each way along the run. For a run along x at (100, 100) with s = 1 the corners
            // are (98, 97) and (102, 93), which gives x 98 to 103 and z 93 to 98 with exclusive
            // upper bounds.
            const std::int32_t sx = s * dz;
            const std::int32_t sz = -s * dx;
            const std::int32_t ax = x + 3 * sx - 2 * dx;
            const std::int32_t az = z + 3 * sz - 2 * dz;
            const std::int32_t bx = x + 7 * sx + 2 * dx;
            const std::int32_t bz = z + 7 * sz + 2 * dz;
            room.minX = std::min(ax, bx);
            room.maxX = std::max(ax, bx) + 1;
            room.minZ = std::min(az, bz);
            room.maxZ = std::max(az, bz) + 1;
            room.minY = y;
            room.maxY = y + 4;
            room.centre = {x + 6 * s * dz, y, z - 6 * s * dx};
            // The three by three patch of wall lies two columns to the side, between the walkway
            // and the room. It is stored column by column from the bottom up, so index 4 is its
            // middle.
            for (std::int32_t k = -1; k <= 1; ++k) {
                for (std::int32_t h = 0; h <= 2; ++h) {
                    room.wall[static_cast<std::size_t>((k + 1) * 3 + h)] = {x + 2 * s * dz + k * dx, y + h,
                                                                            z - 2 * s * dx + k * dz};
                }
            }
            // The box includes the room's walls. When it touches something the room is dropped,
            // and the run can still get a trap.
            if (!BoxTouchesPlan(plan, room.minX - 1, room.minZ - 1, room.maxX, room.maxZ, room.minY - 1, room.maxY,
                                kNoSkippedHeight)) {
                plan.secretRooms.push_back(room);
                continue;
            }
        }
        if (plan.traps.size() >= trapLimit) continue;
        if (rng.Unit() > 0.8f) continue;
        const std::uint32_t roll = rng.Next() % 100u;
        std::uint8_t kind = 0;
        // In a mine the roll gives kind 0 or 1 in equal shares; elsewhere the kinds 0 to 3 take
        // 28, 27, 25 and 20 of a hundred.
        if (plan.definition->style == kDungeonStyleMine) {
            kind = roll >= 50 ? 1 : 0;
        } else {
            kind = roll < 28 ? 0 : roll < 55 ? 1 : roll < 80 ? 2 : 3;
        }
        // Kind 0 asks for free space from five to two blocks below the walkway and turns into kind
        // 1 where something is there.
        if (kind == 0 && BoxTouchesPlan(plan, x - 2, z - 2, x + 2, z + 2, y - 5, y - 2, y)) kind = 1;
        plan.traps.push_back({kind, x, y, z, dx, dz, s});
    }

    for (const DungeonSecretRoom& r : plan.secretRooms) TakeIntoPlanBox(plan, WallBox(r));
    for (const DungeonTrap& t : plan.traps) TakeIntoPlanBox(plan, {t.x - 3, t.y - 4, t.z - 3, t.x + 3, t.y + 4, t.z + 3});
}

// Marks go to stretches with nothing near them, pillars to places where two corridors cross on one
// level. Afterwards the plan has one mark per cell, 1 by default and 2 for an isolated stretch.
void AddSupportsAndPillars(DungeonPlan& plan, const std::vector<DungeonCorridor>& corridors, std::int32_t bossCorridor)
{
    const auto n = static_cast<std::int32_t>(plan.cells.size());
    // Corridor numbers are stored plus one, so 0 means a cell outside the corridors. Without a
    // boss corridor, given as -1, bossId is 0 as well and excludes nothing further.
    std::vector<std::int32_t> ids(plan.cells.size(), 0);
    std::vector<std::uint8_t> ends(plan.cells.size(), 0);
    for (std::size_t k = 0; k < corridors.size(); ++k) {
        const std::int32_t first = std::clamp(corridors[k].firstCell, 0, n);
        const std::int32_t end = std::clamp(corridors[k].endCell, 0, n);
        if (end <= first) continue;
        for (std::int32_t i = first; i < end; ++i) ids[i] = static_cast<std::int32_t>(k) + 1;
        ends[first] = 1;
        ends[end - 1] = 1;
    }
    const std::int32_t bossId = bossCorridor + 1;
    plan.cellMarks.assign(plan.cells.size(), 1);

    auto trapNear = [&](const Vector3i& c, std::int32_t xz, std::int32_t dy) {
        for (const DungeonTrap& t : plan.traps) {
            if (std::abs(t.x - c.x) <= xz && std::abs(t.z - c.z) <= xz && std::abs(t.y - c.y) <= dy) return true;
        }
        return false;
    };
    auto railNear = [&](const Vector3i& c, std::int32_t xz) {
        return AnyRailCell(plan, [&](std::int32_t x, std::int32_t y, std::int32_t z) {
            return std::abs(x - c.x) <= xz && std::abs(z - c.z) <= xz && std::abs(y - c.y) <= 1;
        });
    };

    const CellBuckets buckets(plan.cells);
    std::vector<std::uint8_t> isolated(plan.cells.size(), 0);
    for (std::int32_t i = 0; i < n; ++i) {
        if (ids[i] == 0 || ends[i] != 0) continue;
        const Vector3i& c = plan.cells[i];
        const IBox around{c.x - 3, c.y - 1, c.z - 3, c.x + 3, c.y + 5, c.z + 3};
        if (AnyRoomTouches(plan, around, true) || AnyStairwellTouches(plan, around) || trapNear(c, 3, 4) ||
            railNear(c, 2)) {
            continue;
        }
        // A cell of another corridor, or of none, within 6 columns and 7 blocks of height spoils
        // the isolation. The bucket search covers 7 columns, so it misses none of them.
        const bool crowded = buckets.Any(c.x, c.z, true, [&](std::int32_t j) {
            const Vector3i& o = plan.cells[j];
            return ids[j] != ids[i] && std::abs(o.x - c.x) <= 6 && std::abs(o.z - c.z) <= 6 &&
                   std::abs(o.y - c.y) <= 7;
        });
        isolated[i] = crowded ? 0 : 1;
    }
    for (std::int32_t i = 0; i < n;) {
        if (isolated[i] == 0) {
            ++i;
            continue;
        }
        std::int32_t j = i;
        while (j < n && isolated[j] != 0 && ids[j] == ids[i]) ++j;
        // Only stretches of four or more isolated cells in one corridor get the mark; three in a
        // row stay at 1.
        if (j - i >= 4) std::fill(plan.cellMarks.begin() + i, plan.cellMarks.begin() + j, std::uint8_t{2});
        i = j;
    }

    auto crossingCandidate = [&](std::int32_t i) { return ids[i] != 0 && ids[i] != bossId && ends[i] == 0; };
    for (std::int32_t i = 0; i < n; ++i) {
        if (!crossingCandidate(i)) continue;
        const Vector3i c = plan.cells[i];
        // The first later cell of another corridor at the same place.
        std::int32_t other = 0;
        // Cells at the same x and z share a bucket, so searching one is enough, and its rising
        // order makes the first hit the earliest cell. Asking for j > i looks at each pair once.
        buckets.Any(c.x, c.z, false, [&](std::int32_t j) {
            const Vector3i& o = plan.cells[j];
            if (j > i && crossingCandidate(j) && ids[j] != ids[i] && o.x == c.x && o.y == c.y && o.z == c.z) {
                other = ids[j];
            }
            return other != 0;
        });
        if (other == 0) continue;
        const IBox around{c.x - 4, c.y - 1, c.z - 4, c.x + 4, c.y + 5, c.z + 4};
        if (AnyRoomTouches(plan, around, true) || AnyStairwellTouches(plan, around) || trapNear(c, 6, 4) ||
            railNear(c, 5)) {
            continue;
        }
        bool nearJunction = false;
        for (const Vector3i& j : plan.junctions) {
            // Of several crossings within 10 columns and 7 blocks of height the first in cell
            // order wins, so two sets of pillars do not stand in each other's way.
            nearJunction = nearJunction ||
                           (std::abs(j.x - c.x) <= 10 && std::abs(j.z - c.z) <= 10 && std::abs(j.y - c.y) <= 7);
        }
        if (nearJunction) continue;
        // Within 7 cells in each direction there may be just the two crossing corridors, and these
        // on the crossing's own level.
        const bool clean = !buckets.Any(c.x, c.z, true, [&](std::int32_t j) {
            const Vector3i& o = plan.cells[j];
            if (std::abs(o.x - c.x) > 7 || std::abs(o.y - c.y) > 7 || std::abs(o.z - c.z) > 7) return false;
            return !((ids[j] == ids[i] || ids[j] == other) && o.y == c.y);
        });
        if (!clean) continue;
        plan.junctions.push_back(c);
        static constexpr std::int32_t kCorners[4][2] = {{-3, -3}, {-3, 3}, {3, -3}, {3, 3}};
        for (const auto& corner : kCorners) {
            const std::int32_t px = c.x + corner[0];
            const std::int32_t pz = c.z + corner[1];
            // A corner is left empty when a walkway passes within two columns of it. Where two
            // straight corridors cross, both run three columns away from the corners, so the four
            // pillars stand; a bend close by can cost one of them.
            const bool blocked = buckets.Any(px, pz, true, [&](std::int32_t j) {
                const Vector3i& o = plan.cells[j];
                return o.y == c.y && std::abs(o.x - px) <= 2 && std::abs(o.z - pz) <= 2;
            });
            if (!blocked) plan.boxes.push_back({px, c.y, pz, px + 1, c.y + 5, pz + 1, kBoxSolidPillar});
        }
    }

    // The box grows after the marks and junctions are final, by the same surroundings that were
    // tested for them above.
    for (std::int32_t i = 0; i < n; ++i) {
        const Vector3i& c = plan.cells[i];
        if (plan.cellMarks[i] == 2) TakeIntoPlanBox(plan, {c.x - 3, c.y - 1, c.z - 3, c.x + 3, c.y + 5, c.z + 3});
    }
    for (const Vector3i& j : plan.junctions) TakeIntoPlanBox(plan, {j.x - 4, j.y - 1, j.z - 4, j.x + 4, j.y + 5, j.z + 4});
}
