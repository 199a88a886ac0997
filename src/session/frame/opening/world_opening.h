#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/day_length.h"
#include "saves/world_info.h"
#include "session/state/opening/session_world.h"

class LanSession;

// What decides how the world opens.
struct WorldOpeningRequest {
    std::uint8_t mode = 0;      // kGameModeAlone, kGameModeHost, kGameModeJoin
    std::string worldFolder;    // empty: nothing is read or saved
    bool noSave = false;
    bool dedicatedServer = false;
    std::string serverWorldName;  // the dedicated server's world name from servidor.json
    std::string hostName;         // joining: the host's display name
    std::uint32_t hostSeed = 0;   // joining: the seed of the host's world
    std::string playerName;
    std::uint8_t hostClassicSurface = 0;  // joining: what the host announced
};

inline constexpr std::uint32_t kDefaultWorldSeed = 1337;

// A joined world is the host's: its name, the seed it answered the join with and its
// surface generator, as the network session took them.
void TakeHostWorld(const LanSession& lan, WorldOpeningRequest& request);

enum class WorldOpenResult : std::uint8_t {
    Open,     // play on; `saveWorld` says whether it is saved
    Refused,  // not opened: the notice is set and the session returns to the menu
};

// The record before world.json is read: the host's name and seed when joining,
// "Mundo de prueba" with noSave, the server's world name, else "Mundo"; seed 1337.
WorldInfo DefaultWorldInfo(const WorldOpeningRequest& request);

// Migrates a world of the old generator that will be saved; false when it did not
// finish (the notice is set and the world is not opened).
using OpeningMigration = std::function<bool(SessionWorld& world, std::string& notice)>;

// Opening the world a session plays. Reads world.json, refuses a generator other than 23, 124 and 125, takes
// sesion.lock whenever the world will be saved (creating the folder first, so a
// world the session creates is locked too), turns a damaged world.json, or a missing
// one beside files a save wrote, into a session that does not save, and logs the
// session and terrain lines. A world of the
// old generator that will be saved goes through `migrate` right after the lock; without
// one it is played as it is. `world.folder`, `info`, `lock`, `mayBeSaved` and `opening` are set.
WorldOpenResult OpenWorldRecord(const WorldOpeningRequest& request, SessionWorld& world,
                                std::vector<std::string>& problems, std::string& notice,
                                const OpeningMigration& migrate = {});

// Nothing of the world is written from here on; `reason` tells the saves why (the first
// reason given is kept).
void StopWorldSaves(SessionWorld& world, const std::string& reason);

// The world clock and sleep rules: world/time.json of the data folder, then the
// hour and day counter of a world that was read.
void LoadOpeningClock(const std::string& dataFolder, SessionWorld& world, game::SleepRules& sleep,
                      std::vector<std::string>& problems);
