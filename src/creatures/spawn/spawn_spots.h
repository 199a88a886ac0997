// Where a single spawned creature goes: the searches by way of moving that the spawner runs
// before it fills a record. Each draws from the creature world's generator in its own order.
#pragma once

#include <string>

#include "core/vector_math.h"
#include "models/definitions/creature_species.h"

struct World;

namespace creatures {

class CreatureWorld;

struct SpawnSpot {
    Vector3 point;
    bool found = false;
    bool hasWaterSurface = false;
    float waterSurfaceY = 0.0f;  // the top of the water column the spot lies in
    bool arenaWater = false;     // a boss put in the water around its arena
};

// A water creature's spot: water under the caller when the caller is underground, then open
// sea water within about 40 blocks. `bodyHeight` is the scaled height.
SpawnSpot FindWaterSpot(CreatureWorld& creatures, const World& world, const game::CreatureSpecies& species,
                        const Vector3& at, float bodyHeight);

// The water a water boss is put in when there is none near it: rings of 24 to 120 blocks
// around its arena; deep water near its level first, else the nearest shallow water.
struct ArenaWaterSpot {
    SpawnSpot spot;
    float ringRadius = 0.0f;
    int depth = 0;  // blocks of water at the chosen spot
    bool deep = false;
};
ArenaWaterSpot FindArenaWaterSpot(const World& world, const Vector3& at, float bodyHeight);
// The probe's line about the arena water a boss was put in.
std::string ArenaWaterProbeLine(const game::CreatureSpecies& species, const ArenaWaterSpot& found);

// A ground or air creature's spot: standing room within 10 blocks, never on a tree; the
// surface of the first column refused for a trunk or for headroom when nothing fits.
SpawnSpot FindGroundSpot(CreatureWorld& creatures, const World& world, const Vector3& at, float scale,
                         float height);

// The feet height of a flyer in a cave: above the floor under `fromY` in column (x, z), the highest
// of 4.0 down to 0.5 blocks that leaves the body in passable cells, else 0.3.
float CaveFlightFeetY(const World& world, float fromY, std::int32_t x, std::int32_t z, float bodyHeight);

}  // namespace creatures
