/*
 * Decides which saves a frame owes, without doing any saving. The Arm functions start delayed
 * saves, TakeDueSaves advances the timers once per frame and lists what ran out, and the remaining
 * functions keep the status line's text and time. A negative delay timer means off.
 */
#include "session/state/saving/save_timers.h"

#include <algorithm>

#include "core/log.h"

namespace {

// Counts a delayed save down; true when it ran out this frame (and is off again).
bool CountDown(float& timer, double frameSeconds)
{
    if (timer < 0.0f)
        return false;
    timer -= static_cast<float>(frameSeconds);
    // Landing exactly on 0 does not fire yet; the next frame with time in it does.
    return timer < 0.0f;
}

// There is no bounds check: TakeDueSaves adds at most four entries per frame, which is the array's
// size.
void Add(DueSaves& due, std::string_view reason, bool quiet) { due.saves[due.count++] = DueSave{reason, quiet}; }

}  // namespace

void ArmHandoverSave(SaveTimers& timers)
{
    // A request while the timer runs does not restart it, so repeated requests cannot push the
    // save back.
    if (timers.handoverSaveTimer < 0.0f)
        timers.handoverSaveTimer = kHandoverSaveDelaySeconds;
}

void ArmGuestSave(SaveTimers& timers)
{
    // A request during the cool-down is not remembered; the caller has to ask again afterwards.
    if (timers.guestSaveTimer < 0.0f && timers.guestSaveCooldown <= 0.0f)
        timers.guestSaveTimer = kGuestSaveDelaySeconds;
}

DueSaves TakeDueSaves(SaveTimers& timers, const SaveTriggerFrame& frame)
{
    DueSaves due;
    timers.autosaveClock += frame.playSeconds;
    timers.guestSaveCooldown = std::max(0.0f, timers.guestSaveCooldown - static_cast<float>(frame.frameSeconds));
    // CountDown stands first so that the timer runs down and switches off even when nothing may be
    // saved.
    if (CountDown(timers.handoverSaveTimer, frame.frameSeconds) && !frame.noSave)
        Add(due, kHandoverSaveReason, true);
    if (CountDown(timers.guestSaveTimer, frame.frameSeconds) && !frame.noSave) {
        Add(due, kGuestSaveReason, true);
        // With the arming delay on top, guest saves lie at least about 65 s apart.
        timers.guestSaveCooldown = kGuestSaveCooldownSeconds;
    }
    // Also in a --no-save run: the save itself then writes nothing.
    if (timers.autosaveClock >= kAutosaveIntervalSeconds) {
        // Play time beyond the interval is dropped, so one long frame cannot make two autosaves
        // due.
        timers.autosaveClock = 0.0;
        Add(due, kAutosaveReason, false);
    }
    if (frame.saveKeyPressed) {
        if (frame.noSave)
            due.noSaveNotice = true;
        else
            Add(due, kSaveKeyReason, false);
    }
    return due;
}

void QuietenSaveNotice(float& statusTimer)
{
    if (statusTimer > 0.0f && statusTimer <= kSavedNoticeSeconds)
        statusTimer = 0.0f;
}

void ShowNoSaveNotice(std::string& statusText, float& statusTimer)
{
    statusText = kNoSaveKeyNotice;
    statusTimer = kNoSaveNoticeSeconds;
}

void ShowFailedWrite(std::string& statusText, float& statusTimer, std::string_view error)
{
    statusText = std::string(kSaveFailedPrefix) + std::string(error);
    statusTimer = kFailedNoticeSeconds;
    // The precision bounds the read, since a string_view need not end in a null.
    LogPrintf("Guardado: %.*s", static_cast<int>(error.size()), error.data());
}

void CountStatusDown(float& statusTimer, double frameSeconds)
{
    if (statusTimer > 0.0f)
        statusTimer -= static_cast<float>(frameSeconds);
}
