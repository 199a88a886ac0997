/*
 * Answers geometric questions about a dungeon plan: which room holds a point, which way a walkway
 * runs at a cell, where spaced fittings belong along it, and whether a column lies inside, on the
 * wall of or outside a round room or shaft. The walkway queries work from the order of `cells`, so
 * a neighbour is the previous or next list entry, not the nearest cell in space.
 * IsCorridorCellOnGrid builds on CorridorCellAxis, and both round tests share one ring rule.
 */
#include "worldgen/dungeon_plan.h"

#include <cstdlib>

namespace {

// Squared distance in wrapping 32-bit arithmetic, as the ring tests define it.
std::int32_t SquaredDistance32(std::int32_t x, std::int32_t z, std::int32_t cx, std::int32_t cz)
{
    const std::uint32_t dx = static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(cx);
    const std::uint32_t dz = static_cast<std::uint32_t>(z) - static_cast<std::uint32_t>(cz);
    return static_cast<std::int32_t>(dx * dx + dz * dz);
}

std::int32_t Product32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

int RingClass(std::int32_t d2, std::int32_t r)
{
    // The limits sit between whole squares, which rounds the circle off. For r = 5 the floor takes
    // d2 up to 30, the wall 31 to 42: straight along x, 5 steps (25) is floor, 6 (36) wall and 7
    // (49) outside.
    if (d2 <= Product32(r, r + 1)) return kRoundFloor;
    if (d2 > Product32(r + 1, r + 2)) return kRoundOutside;
    return kRoundWall;
}

// A walkway neighbour lies one step away in x or z, whatever its height.
bool IsStepNeighbour(const Vector3i& a, const Vector3i& b)
{
    const std::int32_t dx = std::abs(a.x - b.x);
    const std::int32_t dz = std::abs(a.z - b.z);
    return dx + dz == 1;
}

int StepAxis(const Vector3i& a, const Vector3i& b) { return a.x == b.x ? kCellAlongZ : kCellAlongX; }

}  // namespace

std::int32_t DungeonPlan::RoomAt(float x, float y, float z) const
{
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const DungeonRoom& r = rooms[i];
        // Upper bounds are exclusive, so a point on the border of two touching rooms falls into
        // just one of them.
        if (static_cast<float>(r.minX) <= x && x < static_cast<float>(r.maxX) && static_cast<float>(r.minZ) <= z &&
            z < static_cast<float>(r.maxZ) && static_cast<float>(r.minY - 1) <= y && y < static_cast<float>(r.maxY)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::shared_ptr<DungeonPlan> MakeDungeonPlan() { return std::make_shared<DungeonPlan>(); }

int CorridorCellAxis(const DungeonPlan& plan, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= plan.cells.size()) return kCellCorner;
    const Vector3i& cell = plan.cells[static_cast<std::size_t>(index)];
    int axis = -1;
    bool corner = false;
    const auto look = [&](std::int32_t other) {
        if (other < 0 || static_cast<std::size_t>(other) >= plan.cells.size()) return;
        const Vector3i& n = plan.cells[static_cast<std::size_t>(other)];
        // Runs follow each other in one list, so the previous or next entry may belong to a
        // distant corridor; it then has no say in the direction.
        if (!IsStepNeighbour(cell, n)) return;
        const int a = StepAxis(cell, n);
        // One neighbour along x and the other along z means the walkway turns here.
        if (axis >= 0 && axis != a) corner = true;
        axis = a;
    };
    look(index - 1);
    look(index + 1);
    if (corner || axis < 0) return kCellCorner;
    return axis;
}

bool IsCorridorCellOnGrid(const DungeonPlan& plan, std::int32_t index, std::int32_t spacing, bool requireStraight,
                          std::int32_t& coord)
{
    if (index < 0 || static_cast<std::size_t>(index) >= plan.cells.size() || spacing <= 0) return false;
    const int axis = CorridorCellAxis(plan, index);
    if (axis == kCellCorner) return false;
    const Vector3i& cell = plan.cells[static_cast<std::size_t>(index)];
    coord = axis == kCellAlongZ ? cell.z : cell.x;
    // Adding the spacing lifts a negative remainder into range: with spacing 4, coordinate -8 is
    // on the grid and -7 gives 1 and is not.
    if ((spacing + coord % spacing) % spacing != 0) return false;
    if (!requireStraight) return true;

    const auto i = static_cast<std::size_t>(index);
    // Both list neighbours must exist, and a plan without one mark per cell has no widened
    // stretches to offer.
    if (i == 0 || i + 1 >= plan.cells.size() || plan.cellMarks.size() != plan.cells.size()) return false;
    if (plan.cellMarks[i - 1] != 2 || plan.cellMarks[i] != 2 || plan.cellMarks[i + 1] != 2) return false;
    for (const std::size_t n : {i - 1, i + 1}) {
        const Vector3i& other = plan.cells[n];
        if (!IsStepNeighbour(cell, other) || other.y != cell.y) return false;
        // Asking the neighbours for their own axis also refuses a cell right beside a bend.
        if (CorridorCellAxis(plan, static_cast<std::int32_t>(n)) != axis) return false;
    }
    return true;
}

int RoundRoomCell(const RoundRoom& room, std::int32_t x, std::int32_t z)
{
    return RingClass(SquaredDistance32(x, z, room.centreX, room.centreZ), room.radius);
}

int ClassifyStairwellColumn(const DungeonStairwell& stairwell, std::int32_t x, std::int32_t z)
{
    return RingClass(SquaredDistance32(x, z, stairwell.centreX, stairwell.centreZ), stairwell.radius);
}
