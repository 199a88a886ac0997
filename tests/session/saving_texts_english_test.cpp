// The texts of the session's saves and of the world backup have English in the game's
// own language files.
#include <gtest/gtest.h>

#include "session/saving/backup_progress.h"
#include "session/saving/save_timers.h"
#include "support/english_expectation.h"

namespace {

class SavingTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(SavingTextsInEnglish, TheReasonsNoticesAndBackupLines)
{
    for (const char* text : {kAutosaveReason, kHandoverSaveReason, kGuestSaveReason, kSaveKeyReason, kNoSaveKeyNotice,
                             kShutdownSaveReason, kBackupProgressTitle, "orden save del servidor"})
        ExpectEnglish(text);
    ExpectEnglish(BackupProgressDetail(3, 12));
}

}  // namespace
