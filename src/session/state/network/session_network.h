// The game session's share of a networked game, one record per concern.
#pragma once

#include "session/state/network/boat_probe_state.h"
#include "session/state/network/forge_pairing_state.h"
#include "session/state/network/guest_commands_state.h"
#include "session/state/network/network_creatures_state.h"
#include "session/state/network/network_step_state.h"
#include "session/state/network/other_players_state.h"
#include "session/state/network/player_hits_state.h"
#include "session/state/network/server_duties_state.h"
#include "session/state/network/shared_world_state.h"

struct SessionNetwork {
    NetworkStepState step;
    OtherPlayersState others;
    SharedWorldState shared;
    NetworkCreaturesState creatures;
    PlayerHitsState playerHits;
    GuestCommandsState guestCommands;
    ServerDutiesState serverDuties;
    BoatProbeState boatProbe;
    ForgePairing forgePairing;  // the received forge cells of this world
};
