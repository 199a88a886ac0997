#pragma once

#include <memory>
#include <string>

#include "rules/creature_world.h"
#include "saves/region_file.h"
#include "saves/world_folders.h"
#include "saves/world_info.h"
#include "session/opening/world_opening_state.h"
#include "session/rules/world_clock.h"
#include "world/world.h"

// The open world of a session, its clock, its lock and what may be saved of it.

struct SessionWorld {
    std::string folder;  // the world's folder; empty when nothing is saved
    WorldInfo info;
    std::unique_ptr<World> world;  // written only by the main thread
    WorldClock clock;
    WorldLock lock;         // held while the world is open; closing it removes sesion.lock
    bool mayBeSaved = false;  // world.json and the regions may be written in this session
    WorldOpeningState opening;
    RegionSaveState regions;
    double worldPlaySeconds = 0.0;
    // The living things of the session, built after the player is placed.
    std::unique_ptr<game::CreatureWorld> creatureWorld;
};
