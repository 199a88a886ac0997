// The frame's share of a networked game: network creatures frame.
#pragma once

struct GameSession;

// The creatures across the network: the host sends their states and attacks and takes the
// guests' hits; a guest applies what the host sent.
void RunCreaturesAcrossNetwork(GameSession& session);
