#pragma once

#include <cstdint>
#include <vector>

#include "saves/boats_file.h"
#include "models/assets/model_assets.h"
#include "session/play/rules/world_height_containers.h"

// The rule-file phase of a session, in the order it reads and settles things: the rule and
// tuning files, then what the world saved that depends on them (containers outside the
// height, the session number, the saved vehicles), then the codex.

class LanSession;
struct AppContext;
struct OtherPlayersState;
struct SessionNumbering;
struct SessionRuleState;
struct World;

// Pets, thermals, sculpt, combat feel, climate, mining, pouch, equipment sets, guide steps,
// the three guides' books, achievements, quests, vitals, vehicles, vehicle fit, fares, incursion groups, meteors and
// the travel values, in that order. Without a data folder every record keeps its defaults.
// `activeMenhirs` tells the placed-model drawing which travel menhirs glow.
void LoadSessionRuleFiles(SessionRuleState& rules, const AppContext& app, const MenhirActiveTest& activeMenhirs = {});

// What the world brought that the rule files decide on; a null list is a world without it.
struct SavedWorldRecords {
    game::ItemContainers* containers = nullptr;
    const std::vector<BoatRecord>* vehicles = nullptr;
    const World* world = nullptr;  // the carts' rails
    OtherPlayersState* shared = nullptr;  // the vehicles' network records; none: no vehicle stands again
    LanSession* lan = nullptr;
    std::uint8_t tag = 0;                 // the session's network tag
    bool joinedAsClient = false;   // the host keeps the containers
};

// Drops the containers outside the world's height, takes the session number and stands the
// saved vehicles again (a vanished kind is kept aside with a problem line).
void SettleSavedWorldRecords(SessionRuleState& rules, const SavedWorldRecords& records,
                             SessionNumbering& numbering, std::uint64_t steadyTicks);

// The six codex categories from the model assets' creatures and the loaded content; an
// empty codex when the content is not loaded.
void BuildSessionCodex(SessionRuleState& rules, const AppContext& app);
