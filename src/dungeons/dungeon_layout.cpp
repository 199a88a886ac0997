/*
 * Turns a dungeon definition and a site into a plan: a stair down from the surface, an entrance
 * room, a boss room, a treasure room, ordinary rooms and the corridors between them. LayoutDungeon
 * runs the steps in a fixed order on one work record, whose plan, corridor list and protected cell
 * count are shared by the helpers. One random stream, seeded from the site key and world seed,
 * feeds the boss angle, then the room placement, then the extra loops, so the draw order is part
 * of the result. A layout that cannot reach its boss or treasure room gives a null plan, and
 * PlanDungeon may then try again with other options.
 */
#include "dungeons/dungeon_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/random.h"
#include "core/vector_math.h"
#include "dungeons/corridor_features.h"
#include "dungeons/dungeon_furnishing.h"

namespace {

constexpr std::uint64_t kLayoutStreamMix = 0x9E3779B97F4A7C15ull;
// Positions in the plan's room list, fixed by the order in which LayoutDungeon appends: entrance
// 0, boss 1, treasure 2, ordinary rooms after that.
constexpr std::int32_t kBossRoom = 1;
constexpr std::int32_t kTreasureRoom = 2;
constexpr std::int32_t kLevelStepBlocks = 14;
constexpr std::int32_t kMaxDropBlocks = 60;
constexpr std::int32_t kTopBelowLowestBlocks = 10;
constexpr std::int32_t kTopBelowSurfaceBlocks = 14;
constexpr std::int32_t kLandingEverySteps = 6;
constexpr std::int32_t kMaxSpread = 56;
constexpr float kBossRingShare = 0.7f;
constexpr std::int32_t kBossHalfSize = 12;
constexpr std::int32_t kBossHeight = 12;
constexpr float kTreasureReach = 22.0f;
constexpr std::int32_t kTreasureSize = 9;
constexpr std::int32_t kTreasureHeight = 6;
constexpr std::int32_t kEntranceHeight = 5;
constexpr std::int32_t kRoomTries = 40;
constexpr std::int32_t kRoomMargin = 5;
constexpr std::int32_t kEntranceMargin = 6;
constexpr std::int32_t kSingleFloorShift = 20;
// Starting value of the cheapest-pair search; a pair has to cost less than this to be chosen.
constexpr float kNoPairCost = 1e8f;
constexpr float kLevelCost = 25.0f;
constexpr float kLoopCost = 34.0f;
constexpr float kLoopChance = 0.2f;
constexpr float kKeyLevelScore = 400.0f;
constexpr std::int32_t kMinRailRun = 22;
constexpr std::size_t kMaxRails = 2;
constexpr std::int32_t kCeilingRaise = 2;
constexpr std::int32_t kBossCeilingBelowSurface = 4;
constexpr std::int32_t kBossMaxHeight = 18;

std::int32_t Sign(std::int32_t v) { return (v > 0) - (v < 0); }

// The centre may fall on a half: a room from 0 to 9 has its centre at 4.5. Callers that need a
// block coordinate truncate or round it.
float CentreX(const DungeonRoom& r) { return static_cast<float>(r.minX + r.maxX) * 0.5f; }
float CentreZ(const DungeonRoom& r) { return static_cast<float>(r.minZ + r.maxZ) * 0.5f; }

// Interior boxes closer than `margin` blocks in x and z and `marginY` in y.
bool WithinMargin(const DungeonRoom& a, const DungeonRoom& b, std::int32_t margin, std::int32_t marginY)
{
    // Strict comparisons let a gap of exactly `margin` pass: with margin 5, a room ending at 10
    // and another starting at 15 do not conflict.
    return a.minX - margin < b.maxX && b.minX - margin < a.maxX && a.minZ - margin < b.maxZ &&
           b.minZ - margin < a.maxZ && a.minY - marginY < b.maxY && b.minY - marginY < a.maxY;
}

// The room reaches the column of the entrance stair (at any height).
bool ReachesStair(const DungeonRoom& r, std::int32_t x, std::int32_t z, const DungeonRoom& entrance)
{
    // The z range runs from just before the stair head to the entrance room, so it covers the
    // whole descent whether or not landings have stretched it.
    return r.minX - 3 < x + 2 && x - 2 < r.maxX + 3 && r.minZ - 3 < entrance.minZ && z - 2 < r.maxZ + 3;
}

// Moves a room along x clear of the entrance room, towards side s.
void ShiftClearOfEntrance(DungeonRoom& r, const DungeonRoom& entrance, std::int32_t s)
{
    // Distance that leaves exactly the margin. With the entrance ending at 5, the room starting at
    // 2 and s = 1, d is 5 - 2 + 6 = 9, so the room then starts at 11. Zero or less means it is
    // already clear.
    const std::int32_t d = (s > 0 ? entrance.maxX - r.minX : r.maxX - entrance.minX) + kEntranceMargin;
    if (d <= 0) return;
    r.minX += s * d;
    r.maxX += s * d;
}

// Inclusive boxes touch.
bool BoxesTouch(std::int32_t ax0, std::int32_t ay0, std::int32_t az0, std::int32_t ax1, std::int32_t ay1,
                std::int32_t az1, const DungeonRoom& r)
{
    // A room's walls count as part of it: the interior starts at min, so min - 1 is the lower
    // wall, while max is already the upper wall.
    return ax0 <= r.maxX && r.minX - 1 <= ax1 && ay0 <= r.maxY && r.minY - 1 <= ay1 && az0 <= r.maxZ &&
           r.minZ - 1 <= az1;
}

// Flat distance between the centres, with one level of difference weighing as much as 25 blocks,
// so near rooms on the same floor are joined first.
float PairCost(const DungeonRoom& a, const DungeonRoom& b)
{
    const float dx = CentreX(a) - CentreX(b);
    const float dz = CentreZ(a) - CentreZ(b);
    return std::sqrt(dx * dx + dz * dz) + kLevelCost * static_cast<float>(std::abs(a.level - b.level));
}

bool IsEdge(const std::vector<std::pair<std::int32_t, std::int32_t>>& edges, std::int32_t i, std::int32_t j)
{
    for (const auto& e : edges) {
        if ((e.first == i && e.second == j) || (e.first == j && e.second == i)) return true;
    }
    return false;
}

// Grows an inclusive box around whatever it is given. The first Take overwrites the placeholder
// corners, so the origin does not slip into the bounds.
struct Box {
    std::int32_t x0 = 0, y0 = 0, z0 = 0, x1 = -1, y1 = -1, z1 = -1;
    bool empty = true;

    void Take(std::int32_t ax0, std::int32_t ay0, std::int32_t az0, std::int32_t ax1, std::int32_t ay1, std::int32_t az1)
    {
        if (empty) {
            x0 = ax0, y0 = ay0, z0 = az0, x1 = ax1, y1 = ay1, z1 = az1;
            empty = false;
            return;
        }
        x0 = std::min(x0, ax0), y0 = std::min(y0, ay0), z0 = std::min(z0, az0);
        x1 = std::max(x1, ax1), y1 = std::max(y1, ay1), z1 = std::max(z1, az1);
    }
};

// Rounds half away from zero, then clamps to lo .. hi (hi wins when they cross).
std::int32_t RoundClamped(float v, std::int32_t lo, std::int32_t hi)
{
    auto r = static_cast<std::int32_t>(std::round(v));
    r = std::max(r, lo);
    return std::min(r, hi);
}

// Appends the stair cells from the surface down, one block lower per step towards +z. Landings add
// three flat cells after steps 6, 12 and so on: a drop of 14 ends at z + 20 with them and at z +
// 14 without.
void AddStair(DungeonPlan& plan, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t drop, bool landings)
{
    if (!landings) {
        for (std::int32_t i = 0; i <= drop; ++i) plan.cells.push_back({x, y - i, z + i});
        return;
    }
    std::int32_t counter = z;
    for (std::int32_t i = 0; i <= drop; ++i) {
        plan.cells.push_back({x, y - i, counter});
        // `i < drop` keeps a landing off the last step, so the last cell appended is the foot of
        // the stair, whose z LayoutDungeon reads to place the entrance room.
        if (i > 0 && i < drop && i % kLandingEverySteps == 0) {
            plan.cells.push_back({x, y - i, counter + 1});
            plan.cells.push_back({x, y - i, counter + 2});
            counter += 3;
            plan.cells.push_back({x, y - i, counter});
        }
        if (i != drop) ++counter;
    }
}

// Straight flat runs of walkway cells, longest first; equal runs keep their order.
struct CellRun {
    std::size_t first = 0;
    std::size_t length = 0;
};

// Scans the cell list for neighbours that keep the same direction and height. Steps on a slope,
// and jumps from one corridor to the next, break a run.
std::vector<CellRun> StraightRuns(const std::vector<Vector3i>& cells)
{
    std::vector<CellRun> runs;
    std::size_t i = 0;
    while (i + 1 < cells.size()) {
        const Vector3i& a = cells[i];
        const Vector3i& b = cells[i + 1];
        const std::int32_t dx = b.x - a.x;
        const std::int32_t dz = b.z - a.z;
        if (b.y != a.y || std::abs(dx) + std::abs(dz) != 1) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j + 1 < cells.size() && cells[j + 1].x - cells[j].x == dx && cells[j + 1].z - cells[j].z == dz &&
               cells[j + 1].y == a.y) {
            ++j;
        }
        runs.push_back({i, j - i + 1});
        // Resumes on the last cell of the run, so a corner cell belongs to both the run that ends
        // there and the one that starts there.
        i = j;
    }
    // Equal lengths fall back to the run start, so every machine lays the same rails.
    std::stable_sort(runs.begin(), runs.end(), [](const CellRun& p, const CellRun& q) {
        return p.length != q.length ? p.length > q.length : p.first < q.first;
    });
    return runs;
}

// Lays up to two rails on the longest flat runs. The runs come sorted by length, so the first one
// that is too short ends the search.
void PlaceRails(DungeonPlan& plan)
{
    for (const CellRun& run : StraightRuns(plan.cells)) {
        if (plan.rails.size() >= kMaxRails || run.length < static_cast<std::size_t>(kMinRailRun)) break;
        // Two cells are left free at either end: a run of 22 starts its rail on the third cell and
        // counts 18. The minimum length also guarantees that the fourth cell exists.
        const Vector3i& third = plan.cells[run.first + 2];
        const Vector3i& fourth = plan.cells[run.first + 3];
        const auto n = static_cast<std::uint32_t>(plan.rails.size());
        DungeonRail rail;
        rail.x = third.x;
        rail.y = third.y;
        rail.z = third.z;
        rail.dx = fourth.x - third.x;
        rail.dz = fourth.z - third.z;
        rail.count = static_cast<std::int32_t>(run.length) - 4;
        // The side comes from the site key, bit 3 for the first rail and bit 10 for the second, so
        // it takes nothing from the layout stream.
        rail.side = ((plan.siteKey >> (3u + 7u * n)) & 1u) != 0 ? 1 : -1;
        plan.rails.push_back(rail);
    }
}

// Raises entrance and ordinary rooms by two blocks where no walkway is in the way; a refused room
// keeps its height and its ceilingRaise. The first pass measures the rooms before any is raised,
// so the reach of a cell does not depend on the room order.
void RaiseCeilings(DungeonPlan& plan)
{
    // How close a walkway may come to a raised ceiling: 1 block beside a room, else 2.
    std::vector<std::int32_t> reach(plan.cells.size(), 2);
    for (std::size_t c = 0; c < plan.cells.size(); ++c) {
        const Vector3i& p = plan.cells[c];
        for (const DungeonRoom& r : plan.rooms) {
            if (BoxesTouch(p.x - 3, p.y - 1, p.z - 3, p.x + 3, p.y + 5, p.z + 3, r)) {
                reach[c] = 1;
                break;
            }
        }
    }
    for (DungeonRoom& r : plan.rooms) {
        if (r.kind != kRoomEntrance && r.kind != kRoomOrdinary) continue;
        bool refused = false;
        for (std::size_t c = 0; c < plan.cells.size() && !refused; ++c) {
            const Vector3i& p = plan.cells[c];
            const std::int32_t m = reach[c];
            // A cell blocks the raise when it lies over or beside the room and its height range
            // meets the ceiling. Cells well below the old ceiling, such as those of a corridor at
            // floor level, pass the last test.
            refused = p.x - m <= r.maxX && r.minX - 1 <= p.x + m && p.z - m <= r.maxZ && r.minZ - 1 <= p.z + m &&
                      p.y <= r.maxY + kCeilingRaise && r.maxY <= p.y + 3 + m;
        }
        if (refused) continue;
        r.maxY += kCeilingRaise;
        r.ceilingRaise = kCeilingRaise;
    }
}

// Raises the boss ceiling as far as the ground above allows, up to 18 blocks over the floor,
// stopping short of rooms and walkways that lie higher.
void RaiseBossRoom(DungeonPlan& plan, std::int32_t lowestSurfaceY)
{
    DungeonRoom& boss = plan.rooms[kBossRoom];
    std::int32_t limit = std::min(lowestSurfaceY - kBossCeilingBelowSurface, boss.minY + kBossMaxHeight);
    for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
        if (i == kBossRoom) continue;
        const DungeonRoom& o = plan.rooms[i];
        const bool overlaps = o.minX - 1 <= boss.maxX && boss.minX - 1 <= o.maxX && o.minZ - 1 <= boss.maxZ &&
                              boss.minZ - 1 <= o.maxZ;
        // A room overhead pulls the limit down to three blocks under its floor: one whose minY is
        // 40 caps the boss ceiling at 37. Rooms that end below the present ceiling do not count.
        if (overlaps && o.maxY >= boss.maxY) limit = std::min(limit, o.minY - 3);
    }
    for (const Vector3i& c : plan.cells) {
        const bool near = c.x >= boss.minX - 4 && c.x <= boss.maxX + 3 && c.z >= boss.minZ - 4 && c.z <= boss.maxZ + 3;
        if (near && c.y + 5 >= boss.maxY) limit = std::min(limit, c.y - 3);
    }
    // A gain of less than two blocks is dropped and the room keeps its height.
    if (limit >= boss.maxY + kCeilingRaise) boss.maxY = limit;
    // Measured from ten blocks above the floor, so the unraised height of 12 already gives 2 and
    // the full height of 18 gives 8.
    boss.ceilingRaise = boss.maxY - boss.minY - 10;
}

// Picks the ordinary room farthest from the boss and the one that holds the key, and lists the
// boss doors that need it. It runs after the corridors are dug and the unconnected rooms dropped,
// because it stores room and door indices.
void FindKeyRoom(DungeonLayoutWork& work, const std::vector<std::pair<std::int32_t, std::int32_t>>& edges)
{
    DungeonPlan& plan = *work.plan;
    const auto count = static_cast<std::int32_t>(plan.rooms.size());
    constexpr std::int32_t boss = kBossRoom;
    std::vector<std::uint8_t> reached(plan.rooms.size(), 0);
    std::vector<std::int32_t> queue{0};
    reached[0] = 1;
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::int32_t at = queue[q];
        for (const auto& e : edges) {
            const std::int32_t other = e.first == at ? e.second : (e.second == at ? e.first : -1);
            // The search from the entrance does not step into the boss room, so a room counts as
            // reached only if the player can get there without passing the boss doors.
            if (other < 0 || other == boss || reached[static_cast<std::size_t>(other)] != 0) continue;
            reached[static_cast<std::size_t>(other)] = 1;
            queue.push_back(other);
        }
    }

    const DungeonRoom& bossRoom = plan.rooms[boss];
    float bestFar = -1.0f;
    float bestKey = -1.0f;
    std::int32_t ordinary = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const DungeonRoom& r = plan.rooms[static_cast<std::size_t>(i)];
        if (r.kind != kRoomOrdinary) continue;
        ++ordinary;
        const float dx = CentreX(r) - CentreX(bossRoom);
        const float dz = CentreZ(r) - CentreZ(bossRoom);
        // Squared flat distance plus 400 per level, so one floor of difference weighs as much as
        // 20 blocks.
        const float score = kKeyLevelScore * static_cast<float>(std::abs(r.level - bossRoom.level)) + dx * dx + dz * dz;
        if (plan.farthestRoom < 0 || score > bestFar) {
            plan.farthestRoom = i;
            bestFar = score;
        }
        // farthestRoom accepts any ordinary room, whereas the key room must also be reachable
        // without the boss room. Ties keep the earlier room.
        if (reached[static_cast<std::size_t>(i)] != 0 && (plan.keyRoom < 0 || score > bestKey)) {
            plan.keyRoom = i;
            bestKey = score;
        }
    }
    if (!plan.doors.empty() && ordinary >= 2 && plan.keyRoom >= 0) {
        for (std::size_t d = 0; d < plan.doors.size(); ++d) {
            const auto index = static_cast<std::int32_t>(d);
            if (plan.doors[d].room != boss) continue;
            // The two doors of the boss and treasure corridor are left out, so the boss side of
            // the treasure passage is not listed as a boss door.
            if (index == work.bossTreasureDoors[0] || index == work.bossTreasureDoors[1]) continue;
            plan.bossDoors.push_back(index);
        }
    }
    // Without a listed boss door there is nothing for a key to open, so the key room is cleared;
    // farthestRoom keeps its value.
    if (plan.bossDoors.empty()) plan.keyRoom = -1;
}

// Digs the boss and treasure corridor and notes its index and doors. DigCorridor appends exactly
// two doors on success, so they sit at the old door count and the one after it.
bool DigBossTreasure(DungeonLayoutWork& work)
{
    const auto doorsBefore = static_cast<std::int32_t>(work.plan->doors.size());
    if (!DigCorridor(work, kBossRoom, kTreasureRoom)) return false;
    work.bossTreasureCorridor = static_cast<std::int32_t>(work.corridors.size()) - 1;
    work.bossTreasureDoors[0] = doorsBefore;
    work.bossTreasureDoors[1] = doorsBefore + 1;
    return true;
}

// Drops room `index`, moving every later door room and edge index down by one.
void RemoveRoom(DungeonPlan& plan, std::vector<std::pair<std::int32_t, std::int32_t>>& edges, std::int32_t index)
{
    plan.rooms.erase(plan.rooms.begin() + index);
    for (DungeonDoor& d : plan.doors) {
        // No door names the dropped room itself, because doors are added only for corridors that
        // were dug and a room is dropped only when none reached it.
        if (d.room > index) --d.room;
    }
    for (auto& e : edges) {
        if (e.first > index) --e.first;
        if (e.second > index) --e.second;
    }
}

// Grows a tree of corridors from the entrance by taking the cheapest open pair each round, then
// adds a few loops. It returns false when the boss or treasure room cannot be joined; ordinary
// rooms that stay unconnected are removed instead.
bool ConnectRooms(DungeonLayoutWork& work, bool connectTreasureFirst, XorShift32& rng)
{
    DungeonPlan& plan = *work.plan;
    constexpr std::int32_t treasure = kTreasureRoom;
    if (connectTreasureFirst) {
        if (!DigBossTreasure(work)) return false;
        // The cells so far, entrance stair and treasure corridor included, become protected:
        // DigCorridor keeps later paths away from them even at the same height.
        work.protectedCells = static_cast<std::int32_t>(plan.cells.size());
    }

    const auto count = static_cast<std::int32_t>(plan.rooms.size());
    std::vector<std::uint8_t> connected(plan.rooms.size(), 0);
    // Remembers pairs that could not be dug, as i * count + j. Each round either connects a room
    // or marks a pair, so the loop ends, and a room that failed from one neighbour can still be
    // reached from another.
    std::vector<std::uint8_t> failed(plan.rooms.size() * plan.rooms.size(), 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    connected[0] = 1;
    for (;;) {
        std::int32_t bestI = -1;
        std::int32_t bestJ = -1;
        float bestCost = kNoPairCost;
        for (std::int32_t i = 0; i < count; ++i) {
            if (connected[static_cast<std::size_t>(i)] == 0 || i == treasure) continue;
            for (std::int32_t j = 0; j < count; ++j) {
                if (connected[static_cast<std::size_t>(j)] != 0 || j == treasure) continue;
                if (failed[static_cast<std::size_t>(i * count + j)] != 0) continue;
                const DungeonRoom& a = plan.rooms[static_cast<std::size_t>(i)];
                const DungeonRoom& b = plan.rooms[static_cast<std::size_t>(j)];
                // Corridors join the same or adjacent floors, so a path has to climb one level
                // step of 14 blocks at most.
                if (std::abs(a.level - b.level) > 1) continue;
                const float cost = PairCost(a, b);
                if (cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        if (bestI < 0) break;
        if (DigCorridor(work, bestI, bestJ)) {
            connected[static_cast<std::size_t>(bestJ)] = 1;
            edges.emplace_back(bestI, bestJ);
        } else {
            failed[static_cast<std::size_t>(bestI * count + bestJ)] = 1;
        }
    }

    if (connected[kBossRoom] == 0) return false;
    // Runs from the back so that the indices still to be visited, and their entries in
    // `connected`, keep matching the room list. Boss and treasure keep positions 1 and 2, since
    // just the rooms after them can go.
    for (std::int32_t i = count - 1; i >= 1; --i) {
        if (i == treasure || connected[static_cast<std::size_t>(i)] != 0) continue;
        RemoveRoom(plan, edges, i);
    }

    // Loops join ordinary rooms that have no direct corridor yet. The cost limit of 34 allows 34
    // blocks on one floor, but 9 across a level, as the level itself costs 25.
    const auto kept = static_cast<std::int32_t>(plan.rooms.size());
    for (std::int32_t i = 1; i < kept; ++i) {
        for (std::int32_t j = i + 1; j < kept; ++j) {
            if (i == kBossRoom || i == treasure || j == kBossRoom || j == treasure || IsEdge(edges, i, j)) continue;
            const DungeonRoom& a = plan.rooms[static_cast<std::size_t>(i)];
            const DungeonRoom& b = plan.rooms[static_cast<std::size_t>(j)];
            if (std::abs(a.level - b.level) > 1 || PairCost(a, b) > kLoopCost) continue;
            // The draw comes first, so a digging attempt that fails still uses one number and the
            // stream does not depend on it.
            if (rng.Unit() <= kLoopChance && DigCorridor(work, i, j)) edges.emplace_back(i, j);
        }
    }

    // In this order the treasure corridor has to fit around the paths already dug, and failing to
    // do so refuses the whole layout.
    if (!connectTreasureFirst && !DigBossTreasure(work)) return false;
    FindKeyRoom(work, edges);
    return true;
}

// Spreads the rooms over the floors in turn: with three floors, rooms 0, 3 and 6 go to level 0. A
// room that finds no place in 40 tries is left out, so the plan may hold fewer than the definition
// asks for.
bool PlaceOrdinaryRooms(DungeonPlan& plan, const DungeonDefinition& definition, std::int32_t floors,
                        std::int32_t top, std::int32_t spread, const DungeonSite& site, XorShift32& rng)
{
    const DungeonRoom entrance = plan.rooms[0];  // a copy: the list grows below
    const auto icx = static_cast<std::int32_t>(CentreX(entrance));
    const auto icz = static_cast<std::int32_t>(CentreZ(entrance));
    const std::int32_t rooms = std::clamp(definition.rooms, 0, 64);
    for (std::int32_t k = 0; k < rooms; ++k) {
        const std::int32_t level = k % floors;
        const std::int32_t floorY = top - kLevelStepBlocks * level;
        for (std::int32_t attempt = 0; attempt < kRoomTries; ++attempt) {
            // Width and depth are 9 to 15 blocks. Size, position and height are drawn in full
            // before the room is tested, so each try takes the same five numbers.
            const auto width = static_cast<std::int32_t>(9u + rng.Next() % 7u);
            const auto depth = static_cast<std::int32_t>(9u + rng.Next() % 7u);
            DungeonRoom r;
            r.kind = kRoomOrdinary;
            r.level = level;
            // Keeps the room inside the spread: with spread 56 and width 9 there are 104 starts,
            // from icx - 56 to icx + 47, and the last one ends at icx + 56.
            r.minX = icx - spread + static_cast<std::int32_t>(rng.Next() % static_cast<std::uint32_t>(2 * spread - width + 1));
            r.minZ = icz - spread + static_cast<std::int32_t>(rng.Next() % static_cast<std::uint32_t>(2 * spread - depth + 1));
            const auto height = static_cast<std::int32_t>(5u + (rng.Next() & 1u));
            r.maxX = r.minX + width;
            r.maxZ = r.minZ + depth;
            r.minY = floorY;
            r.maxY = floorY + height;
            bool refused = ReachesStair(r, site.x, site.z, entrance);
            for (const DungeonRoom& other : plan.rooms) {
                if (refused) break;
                refused = WithinMargin(r, other, kRoomMargin, 2);
            }
            if (refused) continue;
            plan.rooms.push_back(r);
            break;
        }
    }
    return true;
}

}  // namespace

// Puts a door in the wall facing the target, chosen by the longer of the two centre distances; a
// tie takes a z wall. `outside` is the cell just beyond the door, where a corridor begins.
DoorPlacement DoorOnRoomWall(const DungeonRoom& room, std::uint16_t roomIndex, float targetX, float targetZ)
{
    const float dx = targetX - CentreX(room);
    const float dz = targetZ - CentreZ(room);
    DoorPlacement out;
    out.door.y = room.minY;
    out.door.room = roomIndex;
    if (std::fabs(dx) > std::fabs(dz)) {
        out.door.axis = kDoorInXWall;
        out.door.x = dx > 0.0f ? room.maxX : room.minX - 1;
        // Keeps the door off the room corners: in a room from 0 to 9 the door lands on 2 to 6, so
        // a target at 20 gives 6.
        out.door.z = RoundClamped(targetZ, room.minZ + 2, room.maxZ - 3);
        out.outside = {out.door.x + (dx > 0.0f ? 1 : -1), out.door.y, out.door.z};
    } else {
        out.door.axis = kDoorInZWall;
        out.door.z = dz > 0.0f ? room.maxZ : room.minZ - 1;
        out.door.x = RoundClamped(targetX, room.minX + 2, room.maxX - 3);
        out.outside = {out.door.x, out.door.y, out.door.z + (dz > 0.0f ? 1 : -1)};
    }
    return out;
}

// Joins two rooms with an L-shaped path, trying both turning orders. The plan is changed only once
// a path has passed the checks, so a false result leaves cells, corridors and doors as they were.
bool DigCorridor(DungeonLayoutWork& work, std::int32_t a, std::int32_t b)
{
    DungeonPlan& plan = *work.plan;
    const DungeonRoom& roomA = plan.rooms[static_cast<std::size_t>(a)];
    const DungeonRoom& roomB = plan.rooms[static_cast<std::size_t>(b)];
    const DoorPlacement doorA = DoorOnRoomWall(roomA, static_cast<std::uint16_t>(a), CentreX(roomB), CentreZ(roomB));
    const DoorPlacement doorB = DoorOnRoomWall(roomB, static_cast<std::uint16_t>(b), CentreX(roomA), CentreZ(roomA));
    const Vector3i start = doorA.outside;
    const Vector3i goal = doorB.outside;
    const std::int32_t lx = std::abs(goal.x - start.x);
    const std::int32_t lz = std::abs(goal.z - start.z);
    const std::int32_t length = lx + lz;
    const std::int32_t dy = roomB.minY - roomA.minY;
    const std::int32_t climb = std::abs(dy);

    std::vector<Vector3i> path;
    for (int order = 0; order < 2; ++order) {
        // The first order leaves door A straight.
        const bool xFirst = (doorA.door.axis == kDoorInXWall) == (order == 0);
        const std::int32_t l1 = xFirst ? lx : lz;
        const std::int32_t l2 = length - l1;
        // The slope lies in the longer leg, two cells clear of its ends. With legs of 5 and 20 it
        // runs from 7 to 23, which leaves 16 cells for a climb of 14.
        const std::int32_t slopeStart = l1 < l2 ? l1 + 2 : 2;
        const std::int32_t slopeEnd = l1 < l2 ? length - 2 : l1 - 2;
        // One block of height needs one cell of slope, so an order whose longer leg is too short
        // is passed over; level paths skip the test.
        if (dy != 0 && slopeEnd - slopeStart < climb) continue;

        path.clear();
        path.push_back({doorA.door.x, roomA.minY, doorA.door.z});
        Vector3i at = start;
        for (std::int32_t s = 0; s <= length; ++s) {
            // The height stays at room A's floor until the slope starts, changes one block per
            // cell, then holds at room B's floor.
            const std::int32_t rise = std::clamp(s - slopeStart, 0, climb);
            path.push_back({at.x, roomA.minY + Sign(dy) * rise, at.z});
            // The second leg starts when the first axis has reached the goal. On the goal itself
            // both signs are 0, so the last step moves nothing.
            const bool alongX = xFirst ? at.x != goal.x : at.z == goal.z;
            if (alongX) {
                at.x += Sign(goal.x - at.x);
            } else {
                at.z += Sign(goal.z - at.z);
            }
        }
        path.push_back({doorB.door.x, roomB.minY, doorB.door.z});

        bool refused = false;
        // The first and last cells are the doors and are not tested, as they lie in the walls of
        // the rooms being joined.
        for (std::size_t p = 1; p + 1 < path.size() && path.size() > 2 && !refused; ++p) {
            const Vector3i& c = path[p];
            for (std::size_t e = 0; e < plan.cells.size(); ++e) {
                const Vector3i& o = plan.cells[e];
                if (std::abs(o.x - c.x) > 3 || std::abs(o.z - c.z) > 3) continue;
                const std::int32_t h = std::abs(o.y - c.y);
                // Paths at the same height may cross or merge unless the other cell is protected.
                // A difference of 1 to 6 blocks is refused, and from 7 on one path may run above
                // the other.
                if ((h == 0 && static_cast<std::int32_t>(e) < work.protectedCells) || (h >= 1 && h <= 6)) {
                    refused = true;
                    break;
                }
            }
            for (std::size_t r = 0; r < plan.rooms.size() && !refused; ++r) {
                // The two end rooms are exempt, since the path has to touch them; other rooms must
                // stay clear of the passage and its surroundings.
                if (static_cast<std::int32_t>(r) == a || static_cast<std::int32_t>(r) == b) continue;
                refused = BoxesTouch(c.x - 2, c.y - 1, c.z - 2, c.x + 2, c.y + 4, c.z + 2, plan.rooms[r]);
            }
        }
        if (refused) continue;

        const auto first = static_cast<std::int32_t>(plan.cells.size());
        plan.cells.insert(plan.cells.end(), path.begin(), path.end());
        // A corridor is a half-open range of plan cells, doors included. Later steps use these
        // ranges, so cells must not be inserted before them.
        work.corridors.push_back({first, static_cast<std::int32_t>(plan.cells.size())});
        plan.doors.push_back(doorA.door);
        plan.doors.push_back(doorB.door);
        return true;
    }
    return false;
}

// Builds a complete plan, or returns null when the stair would be too long, the top floor would
// lie below the allowed bottom, the treasure room cannot be kept clear of the boss room, or the
// rooms cannot be connected.
std::shared_ptr<DungeonPlan> LayoutDungeon(const DungeonDefinition& definition, const DungeonSite& site,
                                           const DungeonLayoutOptions& options)
{
    DungeonLayoutWork work;
    work.plan = MakeDungeonPlan();
    DungeonPlan& plan = *work.plan;
    // The plan keeps a pointer to the caller's definition, which must therefore outlive the plan.
    plan.definition = &definition;
    plan.siteKey = site.siteKey;
    plan.entranceX = site.x;
    plan.entranceZ = site.z;
    plan.entranceY = site.surfaceY;
    plan.extended = options.extended ? 1 : 0;

    XorShift32 rng;
    rng.Seed(site.siteKey * kLayoutStreamMix ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(site.worldSeed)));

    const std::int32_t x = site.x;
    const std::int32_t z = site.z;
    const std::int32_t y = site.surfaceY;
    // Takes the deeper of two limits: with the surface at 80 and the lowest ground at 75, top is
    // min(65, 66) = 65. A positive y in the definition can lower it further but not raise it.
    std::int32_t top = std::min(site.lowestSurfaceY - kTopBelowLowestBlocks, y - kTopBelowSurfaceBlocks);
    if (definition.y > 0) top = std::min(top, definition.y);
    const std::int32_t drop = y - top;
    if (drop > kMaxDropBlocks) return nullptr;

    // Floors are given up until the deepest one fits: with top 65 and bottom 30, five floors would
    // reach 9 and four 23, so three remain, the lowest at 37.
    std::int32_t floors = std::clamp(definition.floors, 1, 5);
    while (floors > 1 && top - (floors - 1) * kLevelStepBlocks < site.bottomY) --floors;
    if (top < site.bottomY) return nullptr;
    const std::int32_t deepestY = top - kLevelStepBlocks * (floors - 1);

    AddStair(plan, x, y, z, drop, options.stairLandings);
    const std::int32_t endZ = plan.cells.back().z;

    DungeonRoom entrance;
    entrance.kind = kRoomEntrance;
    entrance.minX = x - 4;
    entrance.maxX = x + 5;
    entrance.minY = top;
    entrance.maxY = top + kEntranceHeight;
    // The stair foot is at endZ and the room's wall at endZ + 1, which gets the connecting cell
    // and the door.
    entrance.minZ = endZ + 2;
    entrance.maxZ = endZ + 11;
    // The entrance must be the first room, as its door below names room 0 and the corridor search
    // starts from there.
    plan.rooms.push_back(entrance);
    plan.cells.push_back({x, top, endZ + 1});
    plan.doors.push_back({x, top, endZ + 1, kDoorInZWall, 0});

    // Half the side of the square the rooms are spread over: 10 rooms on 3 floors would give 58,
    // which is capped at 56.
    const std::int32_t spread = std::min(definition.rooms + 6 * floors + 30, kMaxSpread);
    const float cx = CentreX(entrance);
    const float cz = CentreZ(entrance);

    const float angle = rng.Unit() * kTwoPi;
    const float ring = kBossRingShare * static_cast<float>(spread);
    DungeonRoom boss;
    boss.kind = kRoomBoss;
    boss.level = floors - 1;
    const auto bossX = static_cast<std::int32_t>(std::cos(angle) * ring + cx);
    const auto bossZ = static_cast<std::int32_t>(std::sin(angle) * ring + cz);
    boss.minX = bossX - kBossHalfSize;
    boss.maxX = bossX + kBossHalfSize;
    boss.minZ = bossZ - kBossHalfSize;
    boss.maxZ = bossZ + kBossHalfSize;
    boss.minY = deepestY;
    boss.maxY = deepestY + kBossHeight;
    // Only a single floor puts the boss room level with the entrance. With more floors its ceiling
    // starts at least two blocks below the entrance floor, so their boxes cannot meet.
    if (floors == 1 && WithinMargin(boss, entrance, kEntranceMargin, 2)) {
        const std::int32_t shift = static_cast<float>(bossX) >= cx ? kSingleFloorShift : -kSingleFloorShift;
        boss.minX += shift;
        boss.maxX += shift;
    }
    // Taken after the first shift and used for the treasure room too, so both rooms are pushed
    // away from the entrance in the same direction.
    const std::int32_t side = CentreX(boss) >= static_cast<float>(x) ? 1 : -1;
    if (floors == 1 && (ReachesStair(boss, x, z, entrance) || WithinMargin(boss, entrance, kEntranceMargin, 2))) {
        ShiftClearOfEntrance(boss, entrance, side);
    }
    plan.rooms.push_back(boss);

    DungeonRoom treasure;
    treasure.kind = kRoomTreasure;
    treasure.level = floors - 1;
    // The treasure room lies 22 blocks farther out along the same angle, centre to centre, which
    // keeps the boss room between it and the entrance unless a shift moves them.
    treasure.minX = static_cast<std::int32_t>(CentreX(boss) + std::cos(angle) * kTreasureReach) - 4;
    treasure.minZ = static_cast<std::int32_t>(CentreZ(boss) + std::sin(angle) * kTreasureReach) - 4;
    treasure.maxX = treasure.minX + kTreasureSize;
    treasure.maxZ = treasure.minZ + kTreasureSize;
    treasure.minY = boss.minY;
    treasure.maxY = treasure.minY + kTreasureHeight;
    if (floors == 1 &&
        (ReachesStair(treasure, x, z, entrance) || WithinMargin(treasure, entrance, kEntranceMargin, 2))) {
        ShiftClearOfEntrance(treasure, entrance, side);
        // Moving the treasure room alone can bring it up against the boss room. Two blocks or more
        // must stay between the interiors, or the layout is refused.
        if (treasure.minX - 2 < boss.maxX && boss.minX - 2 < treasure.maxX && treasure.minZ - 2 < boss.maxZ &&
            boss.minZ - 2 < treasure.maxZ) {
            return nullptr;
        }
    }
    plan.rooms.push_back(treasure);

    PlaceOrdinaryRooms(plan, definition, floors, top, spread, site, rng);
    if (!ConnectRooms(work, options.connectTreasureFirst, rng)) return nullptr;

    if (definition.style == kDungeonStyleMine) PlaceRails(plan);

    // These steps change heights and add stairwells, so they come before the bounds are measured
    // and before anything is furnished.
    if (options.extended) {
        if (definition.style != kDungeonStyleMine) RaiseCeilings(plan);
        RaiseBossRoom(plan, site.lowestSurfaceY);
        AddStairwells(plan, work.corridors, work.bossTreasureCorridor);
        // One mark per walkway cell, so this has to follow the last change to the cell list made
        // here. A list that is not empty also lets the furnishing dress the walkways.
        plan.cellMarks.assign(plan.cells.size(), 1);
    }

    Box box;
    // The box is inclusive and takes in the walls: min - 1 on the low side, while max is already
    // the wall or ceiling block.
    for (const DungeonRoom& r : plan.rooms) box.Take(r.minX - 1, r.minY - 1, r.minZ - 1, r.maxX, r.maxY, r.maxZ);
    for (const Vector3i& c : plan.cells) box.Take(c.x - 2, c.y - 1, c.z - 2, c.x + 2, c.y + 4, c.z + 2);
    for (const DungeonStairwell& s : plan.stairwells) {
        box.Take(s.centreX - s.radius - 1, s.lowY - 1, s.centreZ - s.radius - 1, s.centreX + s.radius + 1, s.topY,
                 s.centreZ + s.radius + 1);
    }
    plan.minX = box.x0, plan.minY = box.y0, plan.minZ = box.z0;
    plan.maxX = box.x1, plan.maxY = box.y1, plan.maxZ = box.z1;

    PlaceTrapsAndSecretRooms(plan);
    if (options.extended) AddSupportsAndPillars(plan, work.corridors, work.bossTreasureCorridor);
    // The furnishing runs on the finished layout, before the plan is handed out.
    FurnishDungeonRooms(plan);
    return work.plan;
}

// For the new layout a null first result leads to a second attempt with the last option off. Each
// attempt starts from an empty plan and a freshly seeded stream, so nothing carries over, and null
// can still come back.
std::shared_ptr<const DungeonPlan> PlanDungeon(const DungeonDefinition& definition, const DungeonSite& site,
                                               bool connectTreasureFirst, bool newLayout)
{
    if (!newLayout) return LayoutDungeon(definition, site, {connectTreasureFirst, false, false});
    if (auto plan = LayoutDungeon(definition, site, {connectTreasureFirst, true, true})) return plan;
    return LayoutDungeon(definition, site, {connectTreasureFirst, true, false});
}

// Wraps PlanDungeon as a callable that copies the request into a site. It captures nothing, so the
// planner holds no state between dungeons.
DungeonPlanner MakeDungeonPlanner()
{
    return [](const DungeonDefinition& definition, const DungeonSiteRequest& request) {
        DungeonSite site;
        site.siteKey = request.siteKey;
        site.worldSeed = request.worldSeed;
        site.x = request.x;
        site.z = request.z;
        site.surfaceY = request.surfaceY;
        site.lowestSurfaceY = request.lowestSurfaceY;
        site.bottomY = request.bottomY;
        return PlanDungeon(definition, site, request.connectTreasureFirst, request.newLayout);
    };
}
