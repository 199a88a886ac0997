#include <cstdlib>

#include "platform/native_window.h"

namespace platform {
namespace {

// The window systems a player's window may open on. Without a display SDL would
// otherwise settle for its offscreen driver and the program would run on a
// surface nobody sees; a driver the user names in SDL_VIDEODRIVER is taken as given.
constexpr char kWindowSystemDrivers[] = "x11,wayland";

}  // namespace

bool AcquireSdlVideo()
{
    // The program handles SIGINT and SIGTERM itself (end_session.h); SDL must
    // not turn them into quit events of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen == nullptr || chosen[0] == '\0')
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kWindowSystemDrivers, SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void ReleaseSdlVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
