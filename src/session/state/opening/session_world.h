#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creatures/world/creature_world.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "saves/drops_file.h"
#include "saves/players_file.h"
#include "saves/region_file.h"
#include "saves/world_folders.h"
#include "saves/world_info.h"
#include "saves/world_map.h"
#include "scene/horizon_builder.h"
#include "scene/sky_events.h"
#include "scene/voxel_clouds.h"
#include "scene/weather_state.h"
#include "session/state/gameplay/events/incursion_state.h"
#include "session/state/meteors/meteor_state.h"
#include "session/state/opening/world_opening_state.h"
#include "session/state/opening/world_side_files.h"
#include "session/state/rules/world_clock.h"
#include "session/state/weather/weather_hazard_state.h"
#include "session/state/world_changes/settlement_repairs.h"
#include "session/state/world_objects/menhir_list.h"
#include "session/state/world_objects/ground_objects_state.h"
#include "world/cave_effects.h"
#include "world/liquid_simulation.h"
#include "world/world.h"
#include "world/world_drawing.h"

// The open world of a session, its clock, its lock and what may be saved of it.

// The sky of the session's world: the distant terrain, the clouds, the sky calendar and
// the weather, with what the weather does to the local player.
struct SessionSky {
    HorizonBuilder horizon;  // its worker has a generator of its own and never reads the World
    CloudLayer clouds;
    SkyEvents events;
    WeatherState weather;  // its precipitation is the rain the fire and the crops feel
    WeatherHazardState hazards;
};

struct SessionWorld {
    std::string folder;  // the world's folder; empty when nothing is saved
    WorldInfo info;
    std::unique_ptr<World> world;  // written only by the main thread
    WorldDrawing drawing;          // the world's device meshes and drawing lists
    SessionSky sky;
    WorldClock clock;
    WorldLock lock;         // held while the world is open; closing it removes sesion.lock
    bool mayBeSaved = false;  // world.json and the regions may be written in this session
    WorldOpeningState opening;
    RegionSaveState regions;
    double worldPlaySeconds = 0.0;

    // What the side files hold besides the World's blocks.
    WorldSideFiles sideFiles;
    std::vector<std::uint64_t> oldCellKeys;  // aldeas_viejas.bin: kept cells and pass markers
    WaterSimulation water;
    LavaSimulation lava;
    std::vector<DropRecord> drops;  // read from drops.json, waiting for their sections
    SessionGroundObjects groundObjects;
    MenhirList menhirs;
    bool menhirsMayBeWritten = true;  // false when a damaged menhirs.bin could not be moved aside
    WorldMap map;
    std::int32_t mapUpdateCountdown = 0;  // fixed steps to the next explored-map update
    // The local player's record in players.json, when this world had one for the hero.
    std::optional<PlayerWorldRecord> savedPlayer;
    // The fingerprint of the generated terrain around the spawn, made once; 0 until then.
    std::uint64_t generatedTerrainFingerprint = 0;

    CaveEffects caveEffects;  // stalactites and icicles shaken loose, falling until they land
    SessionMeteors meteors;
    SettlementRepairs settlementRepairs;

    // The living things of the session, built after the player is placed.
    std::unique_ptr<creatures::CreatureWorld> creatureWorld;
    // The incursion under way or waiting to come back, with its marker and notices.
    SessionIncursions incursions;
    // The dungeons round the players: rooms entered and won, steps done, keys, traps.
    DungeonRuntime dungeons;
};
