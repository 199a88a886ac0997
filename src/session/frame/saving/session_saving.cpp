#include "session/frame/saving/session_saving.h"

#include "core/file_write.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/saving/save_session.h"

namespace {

bool SaveKeyPressed(const GameSession& session)
{
    if (session.window == nullptr || session.settings == nullptr)
        return false;
    const std::uint8_t code = BoundKey(session.settings, "save");
    return code != 0 && session.window->keyPressed[code];
}

SaveTriggerActions SessionSaveActions(GameSession& session)
{
    return SaveTriggerActions{
        [&session](std::string_view reason) { SaveSession(session, reason, true); },
        [](std::string& error) { return GetDiskWriter().TakeError(error); },
        [&session] {
            MarkMapForRewrite(session.world);
            MarkWorldForRewrite(session.world);
        },
    };
}

}  // namespace

void SaveAtSystemShutdown(GameSession& session)
{
    if (session.flow.noSave)
        return;
    LogPrintf("%s", kShutdownSaveLine);
    SaveSession(session, kShutdownSaveReason, false);
}

void RunSessionSaveTriggers(GameSession& session)
{
    if (session.window != nullptr && !session.saving.shutdown.Installed())
        session.saving.shutdown.Install(*session.window, [&session] { SaveAtSystemShutdown(session); });
    SaveTriggerFrame frame;
    frame.frameSeconds = session.timing.frameDt;
    frame.playSeconds = session.timing.simDt;
    frame.noSave = session.flow.noSave;
    frame.saveKeyPressed = SaveKeyPressed(session);
    const SaveTriggerActions actions = SessionSaveActions(session);
    RunSaveTriggerSteps(session.saving.timers, session.panels.statusText, session.panels.statusTimer, frame,
                        actions);
}

std::string SaveAndWaitForTheDisk(GameSession& session, std::string_view reason)
{
    SessionPanels& panels = session.panels;
    if (!SaveSession(session, reason, true))
        return panels.statusText;
    GetDiskWriter().WaitIdle();
    if (TakeFailedWrite(panels.statusText, panels.statusTimer, SessionSaveActions(session)))
        return panels.statusText;
    return {};
}
