// The frame's share of a networked game: network step frame.
#pragma once

struct GameSession;

// Before the network step: the local player's state for the others (race, held item, dance,
// action counters, the host's clock and weather) and a joined client's batched hits.
void HandLocalPlayerToNetwork(GameSession& session);
// Right after the network step: the host's settings, the sculpt names, the chests' contents
// and the stalls between players.
void DrainNetworkStepQueues(GameSession& session);
