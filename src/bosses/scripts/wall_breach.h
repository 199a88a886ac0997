// The hole a heavy boss knocks in its room's wall when a run or a crashing leap stops against
// it: the wall found ahead of the body, the cells of the breach, and their breaking.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

// How wide, high and deep one kind of impact breaks; the probe line takes the species id and
// the number of blocks broken.
struct WallBreachShape {
    float searchBeyond = 3.0f;       // the wall is looked for out to half the body width + this
    float sideReach = 1.0f;          // sideways offsets from -this to +this, every 0.5 block
    std::int32_t levelsAbove = 3;    // levels 0..this above the floor level
    std::int32_t blockLimit = 40;    // at most this many blocks break
    bool smashSound = true;          // the ogre's smash as the wall gives
    const char* probeLine = "";
};

// The charging mammoth's breach, and the bone dragon's when its broken flight crashes.
inline constexpr WallBreachShape kStampedeBreach{3.0f, 1.0f, 3, 40, true,
                                                  "SONDA jefe: %s abre un boquete en la pared (%u bloques)"};
inline constexpr WallBreachShape kBrokenFlightBreach{
    4.0f, 2.0f, 4, 60, false, "SONDA jefe: %s se estrella contra la pared: abre un boquete (%u bloques)"};

// Every breach lists at most 4 depths × 9 offsets × 5 levels cells.
inline constexpr std::size_t kMostWallBreachCells = 180;

struct WallBreachCells {
    bool wallFound = false;
    float wallDistance = 0.0f;  // from the boss's position along the direction
    std::int32_t floorLevel = 0;
    std::size_t count = 0;
    Vector3i cells[kMostWallBreachCells];
};

// Looks for the wall ahead of the boss along the unit horizontal direction and lists the cells
// of the breach once each; no cells when there is no wall within reach.
void ListWallBreachCells(const BossStep& step, const Vector3& direction, const WallBreachShape& shape,
                         WallBreachCells& out);

// Knocks the breach through the wall ahead (only a boss whose definition breaks its room
// breaks anything), with the sound of the wall giving and the probe line; the blocks broken.
std::int32_t BreachRoomWall(const BossStep& step, const Vector3& direction, const WallBreachShape& shape);

}  // namespace game
