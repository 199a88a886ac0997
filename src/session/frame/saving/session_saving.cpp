#include "session/frame/saving/session_saving.h"

#include "core/file_write.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/frame/saving/save_session.h"
#include "session/state/loop/frame_state.h"
#include "session/state/opening/session_world.h"
#include "session/state/session_panels.h"

namespace {

bool SaveKeyPressed(const SavingWorld& saving)
{
    if (saving.window == nullptr || saving.settings == nullptr)
        return false;
    const std::uint8_t code = BoundKey(saving.settings, "save");
    return code != 0 && saving.window->keyPressed[code];
}

SaveTriggerActions SessionSaveActions(const SavingWorld& saving)
{
    return SaveTriggerActions{
        [&saving](std::string_view reason) { SaveSession(saving, reason, true); },
        [](std::string& error) { return GetDiskWriter().TakeError(error); },
        [&world = saving.world] {
            MarkMapForRewrite(world);
            MarkWorldForRewrite(world);
        },
    };
}

}  // namespace

void SaveAtSystemShutdown(const SavingWorld& saving)
{
    if (saving.flow.noSave)
        return;
    LogPrintf("%s", kShutdownSaveLine);
    SaveSession(saving, kShutdownSaveReason, false);
}

void RunSessionSaveTriggers(const SavingWorld& saving, double frameSeconds, double playSeconds,
                            const std::function<void()>& shutdownSave)
{
    if (saving.window != nullptr && !saving.saving.shutdown.Installed())
        saving.saving.shutdown.Install(*saving.window, shutdownSave);
    SaveTriggerFrame frame;
    frame.frameSeconds = frameSeconds;
    frame.playSeconds = playSeconds;
    frame.noSave = saving.flow.noSave;
    frame.saveKeyPressed = SaveKeyPressed(saving);
    const SaveTriggerActions actions = SessionSaveActions(saving);
    RunSaveTriggerSteps(saving.saving.timers, saving.panels.statusText, saving.panels.statusTimer, frame, actions);
}

std::string SaveAndWaitForTheDisk(const SavingWorld& saving, std::string_view reason)
{
    SessionPanels& panels = saving.panels;
    if (!SaveSession(saving, reason, true))
        return panels.statusText;
    GetDiskWriter().WaitIdle();
    if (TakeFailedWrite(panels.statusText, panels.statusTimer, SessionSaveActions(saving)))
        return panels.statusText;
    return {};
}
