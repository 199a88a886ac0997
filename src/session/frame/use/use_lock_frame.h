// The frame's step of the shared containers: their use locks and the chest open in the panel.
#pragma once

struct GameSession;

// After the network pump: the received use-lock records (the host answers, a guest opens what
// it was granted), the locks' upkeep, then the open chest's changes sent to the others.
void RunUseLocks(GameSession& session);
