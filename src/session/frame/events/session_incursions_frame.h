// The session's incursion each frame, after the saved foes: the wake-up shake; on a joined
// client the host's notices; otherwise the saved incursion's wait, the diagnostic probe's one
// forced start, the incursion step at the event focus and the reactions to what it reports.
#pragma once

#include <vector>

#include "session/state/gameplay/events/incursion_message.h"

class LanSession;
struct GameSession;

// A joined client's incursion notices received since the last frame.
std::vector<game::IncursionNotice> ReceivedIncursionNotices(LanSession& lan);

void RunSessionIncursions(GameSession& session);
