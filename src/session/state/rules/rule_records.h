#pragma once

#include <string>
#include <vector>

#include "content/climate_rules.h"
#include "content/combat_juice.h"
#include "content/day_length.h"
#include "content/incursion_groups.h"
#include "content/meteor_rules.h"
#include "content/sculpt_rules.h"
#include "content/transport_fares.h"
#include "content/travel_values.h"
#include "content/vehicle_fit.h"
#include "rules/session_rules.h"
#include "session/state/rules/challenge.h"
#include "session/state/rules/world_clock.h"

// The rule records a session keeps, each built with its defaults before any file is read,
// so a data folder without a file plays with the defaults. Grouped by what they tune.

namespace game {

struct ItemRegistry;

struct SessionTuning {
    ClimateRules climate;
    CombatJuice juice;
    SculptRules sculpt;
    VehicleFitMap vehicleFit;
    TransportFares transportFares;
    IncursionGroupTuning incursionGroups;
    MeteorRules meteors;
};

struct SessionRuleRecords {
    SessionRules files;  // vitals, stall, the challenge table and the other loaded rules
    SessionTuning tuning;
    TravelRules travel;
    WorldClock clock;
    SleepRules sleep;
    SessionChallenge challenge;
};

// world/time.json into the clock's day length (through its own limits) and the sleep rules.
void LoadWorldTimeRules(const std::string& dataFolder, WorldClock& clock, SleepRules& sleep,
                        std::vector<std::string>& problems);

// The "travel" object of progression/xp.json under `dataFolder`; nothing without a folder.
void LoadSessionTravelRules(const std::string& dataFolder, TravelRules& travel);

// The session's tuning files in the order it reads them: sculpt rules, combat feel,
// climate, vehicle fit, fares, the incursion group keys and the meteors. Each record starts
// from its defaults; without a data folder every default stays.
void LoadSessionTuning(const std::string& dataFolder, const ItemRegistry& items, SessionTuning& tuning,
                       std::vector<std::string>& problems);

}  // namespace game
