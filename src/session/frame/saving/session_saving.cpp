/*
 * Decides when the session saves and carries the outcome to the status line. Saves made during
 * play are queued, so their failure appears only when TakeFailedWrite asks the disk writer, in the
 * same frame or a later one; the shutdown save writes at once instead. A failure taken there also
 * marks the map and the World, so the next save writes them whole.
 */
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
    // Code 0 means no key is bound, so it is ruled out before the key table is read.
    return code != 0 && saving.window->keyPressed[code];
}

// The disk writer's first stored failure, once: shown, and the next save writes the map and
// the World whole. True when there was one.
bool TakeFailedWrite(const SavingWorld& saving)
{
    std::string error;
    if (!GetDiskWriter().TakeError(error))
        return false;
    ShowFailedWrite(saving.panels.statusText, saving.panels.statusTimer, error);
    MarkMapForRewrite(saving.world);
    MarkWorldForRewrite(saving.world);
    return true;
}

}  // namespace

void SaveAtSystemShutdown(const SavingWorld& saving)
{
    if (saving.flow.noSave)
        return;
    LogPrintf("%s", kShutdownSaveLine);
    // Not deferred: the process may end before the disk writer reaches a queued write, so the
    // files are written before this call returns.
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
    SessionPanels& panels = saving.panels;
    const DueSaves due = TakeDueSaves(saving.saving.timers, frame);
    for (const DueSave& save : due.Listed()) {
        SaveSession(saving, save.reason, true);
        if (save.quiet)
            QuietenSaveNotice(panels.statusTimer);
    }
    if (due.noSaveNotice)
        ShowNoSaveNotice(panels.statusText, panels.statusTimer);
    // After the saves, so that a failure replaces the notice a save of this frame has just shown.
    TakeFailedWrite(saving);
    CountStatusDown(panels.statusTimer, frameSeconds);
}

std::string SaveAndWaitForTheDisk(const SavingWorld& saving, std::string_view reason)
{
    SessionPanels& panels = saving.panels;
    if (!SaveSession(saving, reason, true))
        return panels.statusText;
    // True from SaveSession only means the writes were queued; their failures are known once the
    // writer is idle.
    GetDiskWriter().WaitIdle();
    if (TakeFailedWrite(saving))
        return panels.statusText;
    return {};
}
