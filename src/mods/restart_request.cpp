/*
 * One flag holds the request; taking it clears it, so repeated requests count once.
 */
#include "mods/restart_request.h"

namespace {

bool gRestartRequested = false;

}  // namespace

void RequestProgramRestart()
{
    gRestartRequested = true;
}

bool TakeProgramRestartRequest()
{
    const bool requested = gRestartRequested;
    gRestartRequested = false;
    return requested;
}
