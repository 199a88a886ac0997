#include "session/saving/save_context.h"

// The menhir list is not part of the session yet; menhirs.bin stays as it was read.
bool SaveSessionMenhirs(const SessionWorld& /*world*/, const std::string& /*path*/, std::string& /*error*/)
{
    return true;
}
