// The session's incursion each frame, after the saved foes: the wake-up shake; on a joined
// client the host's notices; otherwise the saved incursion's wait, the diagnostic probe's one
// forced start, the hold of a new session's grace, the incursion step at the event focus and
// the reactions to what it reports; and the end of a hunt whose hunter killed the player.
#pragma once

#include <vector>

#include "session/state/gameplay/events/incursion_message.h"

class LanSession;
struct GameSession;

// A joined client's incursion notices received since the last frame.
std::vector<game::IncursionNotice> ReceivedIncursionNotices(LanSession& lan);

void RunSessionIncursions(GameSession& session);

// Once per death of the local player, on the host or alone: the incursion whose boss or escort
// dealt the killing blow retreats at once, announced as any retreat; a unique that dealt it
// leaves the world with no defeat recorded. Anything else that killed him stays.
void EndTheKillersHunt(GameSession& session);
