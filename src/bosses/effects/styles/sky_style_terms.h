// What the four sky styles (zephyros, ouroboros, karybdis, thorkael) share in their effects:
// their engagement reaches, the rule by which a timed drop falls in a pass, the floor and the
// ceiling of a dropped rock's column, the rock itself, and the ground cells marked as danger.
#pragma once

#include <cstdint>

#include "bosses/effects/style_presence.h"
#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct BossAttack;

// Engaged with the local player within 16 blocks; heard waking again beyond 26.
inline constexpr EngageReaches kSkyEngageReaches{16.0f, 26.0f};

// The drop due at `moment` of the step falls in this pass: in the step's first pass every drop
// whose moment has come falls at once (a late start catches up), later only the one whose
// moment this pass crosses.
bool DropFallsThisPass(bool newStep, float moment, float elapsed, float dt);

// The top of the floor in the point's column, searched from the given height; false without.
bool FloorTopFrom(const World& world, const Vector3& point, std::int32_t fromY, float& floorTop);

// The height a rock hangs from over a floor: half a block under the first solid block from
// two above the floor up to `highestAbove`, or `openDrop` above the floor without one. Leaves
// hold a rock up only when `leavesHold`.
float RockStartHeight(const World& world, const Vector3& point, float floorTop, std::int32_t highestAbove,
                      float openDrop, bool leavesHold);

// A rock dropped straight onto its landing point by the boss.
struct RockDrop {
    Vector3 landing;
    float startHeight = 0.0f;
    float delaySeconds = 1.0f;  // hanging before it strikes
    float lingerSeconds = 2.0f;  // lying after
    float radius = 2.5f;
    float damage = 0.0f;
    float size = 1.0f;
};
void AddRockDrop(creatures::CreatureWorld& creatures, const creatures::Creature& boss, const RockDrop& rock);

// The moment of the tesla coils' hopping step at which the storm lord lands on coil i: 0.7 of
// an interval (the entry's `delay`, half a second at least) into the coil's own.
float CoilLandingSeconds(const BossAttack& entry, std::int32_t coil);

// Marks the ground cell under the column (x, z), searched from the height, while the step's
// warning list has room; nothing without a floor.
void MarkGroundCell(const World& world, creatures::CreatureWorld& creatures, std::int32_t x, std::int32_t z,
                    std::int32_t fromY);

}  // namespace game
