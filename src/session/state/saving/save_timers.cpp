#include "session/state/saving/save_timers.h"

#include <algorithm>

#include "core/log.h"

namespace {

// A quiet save: its success notice goes at once, a longer notice (a failure) stays.
void SaveQuietly(std::string_view reason, float& statusTimer, const SaveTriggerActions& actions)
{
    actions.saveQueued(reason);
    if (statusTimer > 0.0f && statusTimer <= kSavedNoticeSeconds)
        statusTimer = 0.0f;
}

// Counts a delayed save down; true when it ran out this frame (and is off again).
bool CountDown(float& timer, double frameSeconds)
{
    if (timer < 0.0f)
        return false;
    timer -= static_cast<float>(frameSeconds);
    return timer < 0.0f;
}

}  // namespace

void ArmHandoverSave(SaveTimers& timers)
{
    if (timers.handoverSaveTimer < 0.0f)
        timers.handoverSaveTimer = kHandoverSaveDelaySeconds;
}

void ArmGuestSave(SaveTimers& timers)
{
    if (timers.guestSaveTimer < 0.0f && timers.guestSaveCooldown <= 0.0f)
        timers.guestSaveTimer = kGuestSaveDelaySeconds;
}

bool TakeFailedWrite(std::string& statusText, float& statusTimer, const SaveTriggerActions& actions)
{
    std::string error;
    if (!actions.takeWriteError || !actions.takeWriteError(error))
        return false;
    statusText = std::string(kSaveFailedPrefix) + error;
    statusTimer = kFailedNoticeSeconds;
    LogPrintf("Guardado: %s", error.c_str());
    if (actions.markForRewrite)
        actions.markForRewrite();
    return true;
}

void RunSaveTriggerSteps(SaveTimers& timers, std::string& statusText, float& statusTimer,
                         const SaveTriggerFrame& frame, const SaveTriggerActions& actions)
{
    timers.autosaveClock += frame.playSeconds;
    timers.guestSaveCooldown = std::max(0.0f, timers.guestSaveCooldown - static_cast<float>(frame.frameSeconds));
    if (CountDown(timers.handoverSaveTimer, frame.frameSeconds) && !frame.noSave)
        SaveQuietly(kHandoverSaveReason, statusTimer, actions);
    if (CountDown(timers.guestSaveTimer, frame.frameSeconds) && !frame.noSave) {
        SaveQuietly(kGuestSaveReason, statusTimer, actions);
        timers.guestSaveCooldown = kGuestSaveCooldownSeconds;
    }
    // Also in a --no-save run: the save itself then writes nothing.
    if (timers.autosaveClock >= kAutosaveIntervalSeconds) {
        timers.autosaveClock = 0.0;
        actions.saveQueued(kAutosaveReason);
    }
    if (frame.saveKeyPressed) {
        if (frame.noSave) {
            statusText = kNoSaveKeyNotice;
            statusTimer = kNoSaveNoticeSeconds;
        } else {
            actions.saveQueued(kSaveKeyReason);
        }
    }
    TakeFailedWrite(statusText, statusTimer, actions);
    if (statusTimer > 0.0f)
        statusTimer -= static_cast<float>(frame.frameSeconds);
}
