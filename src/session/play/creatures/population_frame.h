// The session's side of the population: the reserve made when the world is loaded, and the
// guests' positions handed to the creature world while hosting.
#pragma once

#include "core/vector_math.h"

struct AppContext;
class LanSession;
struct SessionRuleState;
struct SessionWorld;

// What the population reads and changes: the world's creature world, the models, the combat
// and challenge rules, the network role and the guests, and where the player stands.
struct PopulationRecords {
    SessionWorld& world;
    const AppContext& app;
    const SessionRuleState& rules;
    const LanSession& lan;
    Vector3 playerFeet;
    bool hasWindow = false;  // a window shows the loading screen
};

// The loading screen's last steps: the creature world is emptied and the host's reserve is
// made around the placed player.
void WakeSessionFauna(const PopulationRecords& records);

// While hosting, the connected guests (slots 1..31) go to the creature world's tracking
// before its step; nothing otherwise.
void TrackSessionGuests(const PopulationRecords& records);
