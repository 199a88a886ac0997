/*
 * Units find their way to the player and other targets through a grid that is built once and
 * shared by them all. RefreshFloor sets the grid's origin, size and floor heights, RefreshField
 * counts steps outwards from the targets over those heights, and FlowDirection turns the counts
 * near a unit into a heading. The counts are stored relative to the origin, so whenever
 * RefreshFloor moves it, RefreshField must run before FlowDirection is asked again.
 */
#include <cmath>

#include "creatures/hordes/horde_system.h"
#include "creatures/hordes/horde_terrain.h"

// The shared path field: a floor height map of the square of columns around the player and a
// breadth-first count of steps to the nearest target column, which every unit follows downhill.

namespace creatures {

namespace {

// Both reaches are in rows from the player's feet; a column with no floor found between them stays
// closed to the search.
constexpr std::int32_t kFloorSearchDown = 12;
constexpr std::int32_t kFloorSearchUp = 8;
constexpr std::int32_t kMostStepUp = 1;
constexpr std::int32_t kMostStepDown = 6;
constexpr float kShortestFlow = 0.001f;

}  // namespace

void HordeSystem::RefreshFloor(const World& world, const Vector3& player)
{
    // The size is odd so that the player's column is the exact middle: a radius of 24 gives 49
    // columns a side, with the player at index 24.
    fieldSize = 2 * rules.fieldRadius + 1;
    fieldOriginX = BlockOf(player.x) - rules.fieldRadius;
    fieldOriginZ = BlockOf(player.z) - rules.fieldRadius;
    fieldOriginY = FeetRowOf(player.y);
    floorHeights.assign(static_cast<std::size_t>(fieldSize) * static_cast<std::size_t>(fieldSize),
                        static_cast<std::int16_t>(kNoHordeFloor));
    HordeBlockReader blocks{world};
    for (std::int32_t z = 0; z < fieldSize; ++z) {
        for (std::int32_t x = 0; x < fieldSize; ++x) {
            const std::int32_t feet = FindHordeSpawnHeight(blocks, fieldOriginX + x, fieldOriginZ + z, fieldOriginY,
                                                           kFloorSearchDown, kFloorSearchUp);
            if (feet != kNoHordeFloor) floorHeights[static_cast<std::size_t>(x + z * fieldSize)] =
                static_cast<std::int16_t>(feet);
        }
    }
    floorTimer = rules.floorRefresh;
    floorValid = 1;
}

void HordeSystem::RefreshField(const Vector3& player)
{
    const std::size_t cells = static_cast<std::size_t>(fieldSize) * static_cast<std::size_t>(fieldSize);
    fieldSteps.assign(cells, kUnreachableStep);
    fieldQueue.clear();
    // Heights that do not fit the grid leave every column unreachable, so FlowDirection finds no
    // way. This return and the one for a player outside the grid leave fieldTimer as it was.
    if (floorHeights.size() != cells) return;

    const auto seedColumn = [&](const Vector3& point) {
        const std::int32_t x = BlockOf(point.x) - fieldOriginX;
        const std::int32_t z = BlockOf(point.z) - fieldOriginZ;
        if (x < 0 || z < 0 || x >= fieldSize || z >= fieldSize) return false;
        const std::int32_t index = x + z * fieldSize;
        // Two targets in one column must not queue it twice; the column already counts as seeded.
        if (fieldSteps[static_cast<std::size_t>(index)] == 0) return true;
        std::int16_t& floor = floorHeights[static_cast<std::size_t>(index)];
        // A target in a column without a floor, such as one high in the air, lends its own feet
        // row as the height. Without it the search could not compare the neighbours' heights. The
        // value stays in the map until the next RefreshFloor.
        if (floor == kNoHordeFloor) floor = static_cast<std::int16_t>(FeetRowOf(point.y));
        fieldSteps[static_cast<std::size_t>(index)] = 0;
        fieldQueue.push_back(index);
        return true;
    };
    if (!seedColumn(player)) return;
    // Targets outside the grid are passed over.
    for (const Vector3& target : targets) seedColumn(target);

    constexpr std::int32_t kNeighbourX[] = {1, -1, 0, 0};
    constexpr std::int32_t kNeighbourZ[] = {0, 0, 1, -1};
    // The queue grows while it is read. Every step costs one, so the first count a column gets is
    // its lowest, and no column is entered twice.
    for (std::size_t next = 0; next < fieldQueue.size(); ++next) {
        const std::int32_t index = fieldQueue[next];
        const std::int32_t x = index % fieldSize;
        const std::int32_t z = index / fieldSize;
        const std::int32_t height = floorHeights[static_cast<std::size_t>(index)];
        const std::uint16_t steps = fieldSteps[static_cast<std::size_t>(index)];
        // A winding path through the largest square could count up to the unreachable mark.
        if (steps + 1 >= kUnreachableStep) continue;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::int32_t nx = x + kNeighbourX[k];
            const std::int32_t nz = z + kNeighbourZ[k];
            if (nx < 0 || nz < 0 || nx >= fieldSize || nz >= fieldSize) continue;
            const std::int32_t neighbour = nx + nz * fieldSize;
            if (fieldSteps[static_cast<std::size_t>(neighbour)] != kUnreachableStep) continue;
            const std::int32_t floor = floorHeights[static_cast<std::size_t>(neighbour)];
            if (floor == kNoHordeFloor) continue;
            // The search runs away from the target but units walk towards it, so the rise is
            // measured from the neighbour to this column. With this floor at 64, a neighbour at 63
            // can step up and one at 70 can drop down, while 62 and 71 are refused.
            const std::int32_t rise = height - floor;
            if (rise < -kMostStepDown || rise > kMostStepUp) continue;
            fieldSteps[static_cast<std::size_t>(neighbour)] = static_cast<std::uint16_t>(steps + 1);
            fieldQueue.push_back(neighbour);
        }
    }
    fieldTimer = rules.fieldRefresh;
}

bool HordeSystem::FlowDirection(const HordeUnit& unit, Vector3& direction) const
{
    if (fieldSteps.empty()) return false;
    const std::int32_t x = BlockOf(unit.position.x) - fieldOriginX;
    const std::int32_t z = BlockOf(unit.position.z) - fieldOriginZ;
    const auto stepsAt = [&](std::int32_t cx, std::int32_t cz) -> std::uint16_t {
        if (cx < 0 || cz < 0 || cx >= fieldSize || cz >= fieldSize) return kUnreachableStep;
        return fieldSteps[static_cast<std::size_t>(cx + cz * fieldSize)];
    };
    if (x < 0 || z < 0 || x >= fieldSize || z >= fieldSize) return false;
    const std::uint16_t own = stepsAt(x, z);
    // Close to a target the field gives no heading. The distance is in grid steps without
    // diagonals, so a column 3 across and 3 along is at least 6 away.
    if (own == kUnreachableStep || own <= rules.seekDistance) return false;

    constexpr std::int32_t kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    std::uint16_t best = own;
    std::int32_t bestX = 0;
    std::int32_t bestZ = 0;
    for (const auto& offset : kOffsets) {
        const std::int32_t a = offset[0];
        const std::int32_t b = offset[1];
        const std::uint16_t steps = stepsAt(x + a, z + b);
        if (steps >= best) continue;
        // A diagonal is taken only if both columns beside it were reached, which keeps units from
        // cutting across the corner of a wall. On open ground it wins, as it lowers the count by 2
        // where a straight step lowers it by 1.
        if (a != 0 && b != 0 && (stepsAt(x + a, z) == kUnreachableStep || stepsAt(x, z + b) == kUnreachableStep))
            continue;
        best = steps;
        bestX = a;
        bestZ = b;
    }
    if (best == own) return false;
    // Aims from the unit's exact position at the middle of the next column, which draws it away
    // from the edges: from x 10.2 towards column 11, dx is 11.5 - 10.2 = 1.3.
    const float dx = static_cast<float>(fieldOriginX + x + bestX) + 0.5f - unit.position.x;
    const float dz = static_cast<float>(fieldOriginZ + z + bestZ) + 0.5f - unit.position.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < kShortestFlow) return false;
    direction = {dx / length, 0.0f, dz / length};
    return true;
}

}  // namespace creatures
