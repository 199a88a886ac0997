// The two-second pass over the structures round the local player: which boxes blasts leave
// whole, the map markers, the stages of the colossal structures from their done rooms, and
// the mine cart that waits in a railway's great platform hall.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/vector_math.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "saves/world_map.h"
#include "session/play/colossal/railway_cart_spots.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/state/colossal/structure_pass_state.h"
#include "session/state/hud/hud_messages.h"
#include "world/block_edit_types.h"
#include "worldgen/dungeon_plan.h"

struct World;

inline constexpr std::int32_t kStructurePassRadius = 64;

// What the pass reads and changes.
struct StructurePassWorld {
    StructurePassRun& run;
    World& world;
    const DungeonRuntime& steps;  // the dungeon runtime: its steps done for good
    WorldMap& map;
    HudMessageList& hud;
    VehicleNetwork network;
    bool joinedClient = false;  // a guest sees the stages but places no cart
    Vector3 player;
    bool playerDead = false;
    std::uint32_t session = 0;  // counts the run's sessions
};

// Counts the timer down by the frame and, every 2 s while the player lives, runs the pass;
// true when it ran.
bool RunStructurePass(StructurePassWorld& pass, float frameSeconds);

// One box per plan with an arena room not yet won: the plan's box up to its highest room top.
std::vector<BlockBox> ProtectedStructureBoxes(const std::vector<std::shared_ptr<const DungeonPlan>>& plans,
                                             const DungeonRuntime& steps);

// Moves the structure's place markers (within its box widened by 8) onto its anchor.
void MarkStructureOnMap(WorldMap& map, const DungeonPlan& plan);

// The stage changes of the colossal plans: each changed stage goes to the world, its log line
// to the log, and its notices to the HUD when the structure was seen before.
void UpdateColossalStages(StructurePassWorld& pass);

// Spawns the waiting mine cart at each spot whose section is ready, unless a vehicle stands
// within 10 blocks of it; true when one was placed.
bool PlaceRailwayCarts(StructurePassWorld& pass, const std::vector<RailwayCartSpot>& spots);
