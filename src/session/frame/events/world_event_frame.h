// The frame's side of the world's own events: the falling stalactites and the meteor
// showers, and in each fixed step what the creatures and bosses asked of the world, with
// what they read of the whole session.
#pragma once

#include "session/play/meteors/meteor_showers.h"
#include "session/play/world_changes/creature_world_changes.h"

struct GameSession;

// The focus, the roles and the incursion boss the meteors see this frame.
MeteorFrame MeteorFrameOf(const GameSession& session);

// The falling stalactites land, then the meteors fall, after the incursions.
void RunSessionWorldEvents(GameSession& session);

// After the creatures' hits on the player, in every fixed step.
void RunSessionWorldChanges(GameSession& session);
