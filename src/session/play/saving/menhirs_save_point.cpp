#include "session/play/saving/save_context.h"

#include "session/state/opening/session_world.h"
#include "session/state/world_objects/menhir_list.h"

// A menhirs.bin that could not be set aside at load is never written over.
bool SaveSessionMenhirs(const SessionWorld& world, const std::string& path, std::string& error)
{
    if (!world.menhirsMayBeWritten)
        return true;
    return SaveMenhirs(world.menhirs, path, error);
}
