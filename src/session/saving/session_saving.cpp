/*
 * Gathers one frame's save inputs from the session and hands them, with the callbacks that do the
 * work, to RunSaveTriggerSteps, which gets the timers kept in session.saving. The system shutdown
 * takes a separate path through SaveAtSystemShutdown, which saves directly.
 */
#include "session/saving/session_saving.h"

#include "core/file_write.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/game_session.h"
#include "session/saving/save_session.h"

namespace {

bool SaveKeyPressed(const GameSession& session)
{
    if (session.window == nullptr || session.settings == nullptr)
        return false;
    // Code 0 counts as no key bound, so it never triggers a save.
    const std::uint8_t code = BoundKey(session.settings, "save");
    return code != 0 && session.window->keyPressed[code];
}

}  // namespace

void SaveAtSystemShutdown(GameSession& session)
{
    // Checked here because this path does not pass through the trigger steps, which get noSave in
    // their frame.
    if (session.flow.noSave)
        return;
    LogPrintf("%s", kShutdownSaveLine);
    SaveSession(session, kShutdownSaveReason, false);
}

void RunSessionSaveTriggers(GameSession& session)
{
    // Installed once, on the first call that has a window. The handler keeps a reference to the
    // session, so the session must outlive it.
    if (session.window != nullptr && !session.saving.shutdown.Installed())
        session.saving.shutdown.Install(*session.window, [&session] { SaveAtSystemShutdown(session); });
    SaveTriggerFrame frame;
    frame.frameSeconds = session.timing.frameDt;
    frame.playSeconds = session.timing.simDt;
    frame.noSave = session.flow.noSave;
    frame.saveKeyPressed = SaveKeyPressed(session);
    const SaveTriggerActions actions{
        [&session](std::string_view reason) { SaveSession(session, reason, true); },
        [](std::string& error) { return GetDiskWriter().TakeError(error); },
        [&session] {
            MarkMapForRewrite(session.world);
            MarkWorldForRewrite(session.world);
        },
    };
    RunSaveTriggerSteps(session.saving.timers, session.panels.statusText, session.panels.statusTimer, frame,
                        actions);
}
