#include "session/frame/upkeep/death_screen_input.h"

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/frame/game_session.h"
#include "session/frame/death/player_revival.h"

namespace {

// Only the keys the screen may answer to are taken, so Esc still reaches the other screens.
// The presses of this pump were made during the last frame, so `shownBefore` is the time the
// screen had been up when the earliest of them could have been made: a click meant for a
// panel an instant after the death does not count, however long the frame.
DeathScreenKeys TakeKeys(platform::AppWindow& window, float shownBefore)
{
    DeathScreenKeys keys;
    keys.escape = window.TakeKeyPress(platform::kVkEscape);
    if (shownBefore >= kDeathScreenAnswerSeconds) {
        const bool enter = window.TakeKeyPress(platform::kVkEnter);
        const bool click = window.TakeLeftClick();
        keys.confirm = enter || click;
    }
    return keys;
}

// A respawn the player left during its loading wait ends the session, and the program
// too when the window was closed.
void Respawn(GameSession& session)
{
    if (RespawnLocalPlayer(session)) return;
    session.flow.leaveRequested = true;
    if (session.flow.closedWhileLoading) session.flow.quitRequested = true;
}

}  // namespace

void RunDeathScreenInput(GameSession& session)
{
    SessionUpkeep& upkeep = session.upkeep;
    const bool dead = session.player.playerDead;
    if (session.window == nullptr || session.server.config != nullptr) {
        upkeep.deathScreenTime = 0.0f;
        if (dead) Respawn(session);
        return;
    }
    const bool open = session.panels.pauseMenuOpen;
    const float frameSeconds = static_cast<float>(session.timing.frameDt);
    const DeathScreenKeys keys = dead && !open ? TakeKeys(*session.window, upkeep.deathScreenTime) : DeathScreenKeys{};
    const bool permanent = session.character.hero.fallen;
    switch (StepDeathScreen(upkeep.deathScreenTime, dead, open, permanent, keys, frameSeconds)) {
        case DeathScreenAnswer::kOpenPauseMenu:
            session.panels.pauseMenuOpen = true;
            break;
        case DeathScreenAnswer::kRespawn:
            Respawn(session);
            break;
        case DeathScreenAnswer::kLeave:
            session.flow.leaveRequested = true;
            break;
        case DeathScreenAnswer::kNone:
            break;
    }
}
