#include "platform/native_window.h"

namespace platform {

bool AcquireSdlVideo()
{
    // The program handles SIGINT and SIGTERM itself (end_session.h); SDL must
    // not turn them into quit events of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void ReleaseSdlVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
