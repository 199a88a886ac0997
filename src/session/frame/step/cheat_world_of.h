// The cheat and evolution commands' view of the whole session, gathered for one call.
#pragma once

#include "session/play/commands/cheat_world.h"

struct GameSession;

CheatWorld CheatWorldOf(GameSession& session);
