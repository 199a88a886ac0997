// The player's record set back to life at a point; carried items are left alone. Touches
// only the session's player record.
#pragma once

#include "core/vector_math.h"

struct SessionPlayer;

// The player lives again at `position` with full health, fresh air and no burn, at rest,
// protected for `graceSeconds`; nothing carried is lost.
void RespawnPlayer(SessionPlayer& player, const Vector3& position, float graceSeconds);
