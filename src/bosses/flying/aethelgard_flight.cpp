// The six-winged boss flies like every flyer, 3 blocks over the ground, but never leaves the
// room it breaks; ahead of it a slab of its size breaks while it flies on.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bosses/flying/aethelgard_steps.h"
#include "bosses/flying/flying_boss_moves.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

// Moves the boss by recording its horizontal course, flying one step and then pulling it back into
// its room; the recorded course later tells the breaking step which way to lay its slab. A flight
// call must therefore come before the breaking call in the same tick.
constexpr float kClearance = 3.0f;
constexpr float kHoldShare = 0.3f;
constexpr float kHoldResponsiveness = 3.0f;
constexpr float kSlabAhead = 6.0f;   // × scale
constexpr float kSlabLow = 2.0f;     // × scale
constexpr float kSlabHigh = 10.0f;   // × scale
constexpr float kSlabHalfWidth = 3.0f;  // × scale
constexpr float kSoundAhead = 6.0f;
constexpr float kSoundRise = 5.0f;

// Floors instead of truncating, so -0.5 falls in cell -1 and not in cell 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// Fills the slab row by row from the bottom, two blocks thick, and returns how many cells it
// wrote. At scale 1 that is 9 rows × 7 across × 2 = 126; a smaller span loses the top rows first.
// On a diagonal course a cell can appear twice.
std::size_t WingedCells(const creatures::Creature& boss, const Vector3& f, std::span<Vector3i> cells)
{
    const float s = boss.scale;
    const Vector3 side{f.z, 0.0f, -f.x};
    std::size_t n = 0;
    for (float k = kSlabLow * s; k <= kSlabHigh * s + 1e-4f; k += 1.0f) {
        for (float t = -kSlabHalfWidth * s; t <= kSlabHalfWidth * s + 0.01f; t += 1.0f) {
            for (const float j : {0.0f, 1.0f}) {
                if (n >= cells.size()) return n;
                const Vector3 c = boss.position + f * (kSlabAhead * s + j) + side * t + Vector3{0.0f, k, 0.0f};
                cells[n++] = Vector3i{Cell(c.x), Cell(c.y), Cell(c.z)};
            }
        }
    }
    return n;
}

}  // namespace

void WingedFlyToward(CelestialStep& call, const Vector3& goal, float speed, float responsiveness)
{
    const Vector3& p = call.frame.step.boss.position;
    // Taken before the flight step changes the position, and left unnormalised.
    call.moveDirection = Vector3{goal.x - p.x, 0.0f, goal.z - p.z};
    FlyToward(call.frame, goal, speed, responsiveness, kClearance);
    // Must follow the flight step, which may have carried the boss past the room's edge.
    KeepInsideRoom(call.frame);
}

void WingedHold(CelestialStep& call, const Vector3& goal)
{
    WingedFlyToward(call, goal, std::max(1.0f, kHoldShare * call.frame.flightSpeed), kHoldResponsiveness);
}

void BreakWingedPath(CelestialStep& call)
{
    const creatures::Creature& boss = call.frame.step.boss;
    const float floorY = FlyerGroundHeight(call.frame.step.world, boss.position.x, boss.position.z, boss.position.y + 1.0f);
    BreakAlongFlight(call, WingedCells, Cell(floorY), kSoundAhead, kSoundRise);
}

}  // namespace game
