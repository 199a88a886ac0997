// The frame's glue for what the use chain asks of other rooms with the whole session: another
// player's stall and the stats recomputed (the stand-ins are use_stand_ins.h's).
#pragma once

#include "session/play/use/use_stand_ins.h"

struct GameSession;

// Browsing another player's open stall (the trade room's); true when it took the press.
bool BrowseOtherPlayersStall(GameSession& session);

// The player's stats recomputed from the equipment.
void RefreshEquipment(GameSession& session);
