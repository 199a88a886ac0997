// Whether the local player builds and crafts in creative mode: the world's own switch, or
// the creative a joined operator took for himself.
#pragma once

#include "saves/world_info.h"
#include "session/state/commands/session_commands_state.h"

inline bool CreativeModeOn(const WorldInfo& world, const SessionCommands& commands)
{
    return world.creative || commands.personalCreative;
}
