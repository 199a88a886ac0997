/*
 * Reads the held and pressed keys into one record and runs the DarkVelk moves with it once per
 * call, using the real frame time. Without a window or settings nothing runs.
 */
#include "session/frame/darkvelk/darkvelk_keys.h"

#include "platform/app_window.h"
#include "rules/difficulty.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/input/play_input.h"
#include "session/frame/use/use_seams.h"
#include "session/play/input/action_queries.h"

DarkVelkRecords DarkVelkRecordsOf(GameSession& session)
{
    // Matched by position to the fields of DarkVelkRecords; the last one is true while a pet is
    // being ridden, told by its name not being empty.
    return {session.darkVelk,
            session.player,
            session.hits,
            session.character.hero.inventory,
            session.items,
            session.panels.hudMessages,
            session.rules.challenge.challenge,
            {session.world.creatureWorld.get(), session.app.models},
            !RiddenPetName(session.pet).empty()};
}

void RunSessionDarkVelk(GameSession& session)
{
    if (session.window == nullptr || session.settings == nullptr) return;
    const platform::AppWindow& window = *session.window;
    const auto held = [&](const char* action) {
        // Code 0 stands for an action without a key and counts as not held.
        const std::uint8_t code = BoundKey(session.settings, action);
        return code != 0 && window.IsKeyDown(code);
    };
    DarkVelkKeys keys;
    // Opposite keys cancel out: forward alone gives 1, back alone -1, both together 0.
    keys.forward = (held("move_forward") ? 1.0f : 0.0f) - (held("move_back") ? 1.0f : 0.0f);
    keys.sideways = (held("move_right") ? 1.0f : 0.0f) - (held("move_left") ? 1.0f : 0.0f);
    keys.sprintHeld = held("sprint");
    keys.useHeld = held("use_item");
    keys.panelOpen = IsPanelOpen(session);
    const bool darkVelk = session.rules.challenge.challenge == game::kHardChallenge;
    // The key press is taken only where it means something, so other rooms may use it.
    keys.lockPressed = darkVelk && !keys.panelOpen && ActionPressed(session.settings, *session.window, "lock_on");
    RunDarkVelkMoves(DarkVelkRecordsOf(session), keys, static_cast<float>(session.timing.frameDt));
}
