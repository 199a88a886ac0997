// The lights creatures give off, collected once per drawn frame into the frame light list:
// species halos, the auras of champions and legends, the shine of stunned creatures, the
// lights of boss bodies and attacks, and glowing projectiles. Nothing here changes the game.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

namespace creatures {

// One entry of the frame light list.
struct GlowLight {
    float posX = 0.0f;
    float posY = 0.0f;
    float posZ = 0.0f;
    std::uint32_t colour = 0;  // 0x00RRGGBB
    float radius = 0.0f;       // blocks
    float intensity = 0.0f;    // 0..1
};
static_assert(sizeof(GlowLight) == 24, "a light is six 32-bit values");

// Appends the lights of every awake creature with a valid species, then those of the
// projectiles; never removes anything from the list.
void CollectCreatureLights(const CreatureWorld& world, const SpeciesList& speciesList, const Vector3& camera,
                           std::vector<GlowLight>& lights);

}  // namespace creatures
