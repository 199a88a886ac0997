// The texts of the session's saves and of the world backup have English in the game's
// own language files.
#include <gtest/gtest.h>

#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/frame/opening/world_opening.h"
#include "session/play/saving/backup_progress.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_session.h"
#include "session/state/saving/save_timers.h"
#include "session/state/session_panels.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

class SavingTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(SavingTextsInEnglish, TheReasonsNoticesAndBackupLines)
{
    // The last text is written out because it is the reason the server's save order passes. Every
    // reason can end up on the status line, so each needs its English.
    for (const char* text : {kAutosaveReason, kHandoverSaveReason, kGuestSaveReason, kSaveKeyReason, kNoSaveKeyNotice,
                             kShutdownSaveReason, kBackupProgressTitle, "orden save del servidor"})
        ExpectEnglish(text);
    // This line is put together with numbers in it, so the translation has to be found for the
    // finished sentence and not just for a fixed text.
    ExpectEnglish(BackupProgressDetail(3, 12));
}

TEST_F(SavingTextsInEnglish, TheFailureOfASaveOfAWorldThatIsNotWritten)
{
    testing_support::TempFolder root;
    SessionWorld world;
    world.folder = root.File("Mundo");
    // Unlike a world that merely has mayBeSaved unset, one stopped with a cause makes the save
    // fail and show that cause.
    StopWorldSaves(world, "el mundo está abierto en otra ventana del juego o en el servidor");
    SessionPanels panels;
    const SessionPlayer noPlayer;
    SaveContext context(world, panels, noPlayer);
    // Asserted, because after a successful save the status line would hold no failure text and the
    // check below would test the wrong sentence.
    ASSERT_FALSE(SaveSession(context, kSaveKeyReason, false));
    ExpectEnglish(panels.statusText);
}

}  // namespace
