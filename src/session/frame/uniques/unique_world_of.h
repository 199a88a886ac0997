// The unique monsters' view of the whole session, gathered for one call.
#pragma once

#include "session/play/uniques/unique_spawning.h"

struct GameSession;

UniqueWorld UniqueWorldOf(GameSession& session);
