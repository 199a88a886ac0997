#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// The dungeon planner: one site and one definition become a plan of a descending
// stair, rooms on up to five levels 14 blocks apart and the corridors joining them.
// Pure and reproducible: the same site gives the same plan on every thread and
// machine. The terrain generator reaches it through a function object it owns.

// Where a dungeon goes, as the terrain generator measures it.
struct DungeonSite {
    std::uint64_t siteKey = 0;
    std::int32_t worldSeed = 0;
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t surfaceY = 0;
    std::int32_t lowestSurfaceY = 0;  // lowest terrain around the site
    std::int32_t bottomY = 0;         // the deepest a level may lie
};

struct DungeonLayoutOptions {
    bool connectTreasureFirst = false;
    bool extended = false;
    bool stairLandings = false;
};

// One corridor of the layout: its cells are cells[firstCell .. endCell).
struct DungeonCorridor {
    std::int32_t firstCell = 0;
    std::int32_t endCell = 0;
};

// The working record of one layout; the corridor list and the boss-treasure corridor
// exist only while the plan is built.
struct DungeonLayoutWork {
    std::shared_ptr<DungeonPlan> plan;
    std::vector<DungeonCorridor> corridors;
    std::int32_t bossTreasureCorridor = -1;
    std::int32_t bossTreasureDoors[2] = {-1, -1};
    std::int32_t protectedCells = 0;  // cells a corridor may not pass beside at the same height
};

// The plan of a site, or empty when no dungeon fits. The new layout tries with stair
// landings first, then without; the old one runs once, plain.
std::shared_ptr<const DungeonPlan> PlanDungeon(const DungeonDefinition& definition, const DungeonSite& site,
                                               bool connectTreasureFirst, bool newLayout);

// One layout run with the given options; empty when it fails.
// The planner the terrain generator calls for a dungeon site: PlanDungeon over the site the
// generator describes. The program hands it to every generator it builds.
DungeonPlanner MakeDungeonPlanner();

std::shared_ptr<DungeonPlan> LayoutDungeon(const DungeonDefinition& definition, const DungeonSite& site,
                                           const DungeonLayoutOptions& options);

// A door in the wall of `room` facing a target point, and the first walkway cell outside it.
struct DoorPlacement {
    DungeonDoor door;
    Vector3i outside;
};
DoorPlacement DoorOnRoomWall(const DungeonRoom& room, std::uint16_t roomIndex, float targetX, float targetZ);

// Appends one corridor from room a to room b, or changes nothing and returns false.
bool DigCorridor(DungeonLayoutWork& work, std::int32_t a, std::int32_t b);
