// The texts the session's frame and saves show: each one has English in the game's own
// language files.
#include <gtest/gtest.h>

#include <filesystem>

#include "net/lan_session.h"
#include "session/frame/loop/session_end.h"
#include "session/state/opening/session_world.h"
#include "session/state/opening/session_character.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_session.h"
#include "session/play/server/server_orders.h"
#include "session/state/session_panels.h"
#include "support/english_expectation.h"

namespace {

// The world alone, written now, as a session without a hero saves it.
bool SaveWorldNow(SessionWorld& world, SessionPanels& panels, std::string_view reason)
{
    const SessionPlayer noPlayer;
    SaveContext context(world, panels, noPlayer);
    return SaveSession(context, reason, false);
}


class SessionTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(SessionTextsInEnglish, TheSaveLinesTitleWordsAndNetworkStatus)
{
    ExpectEnglish(kFinalSaveReason);
    ExpectEnglish("PAUSA");
    ExpectEnglish(LanSession().StatusText());
    ExpectEnglish(kUnknownOrderPattern);

    testing_support::TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "fichero", ""));
    SessionWorld world;
    world.folder = root.File("fichero") + "/Mundo";
    world.mayBeSaved = true;
    SessionPanels panels;
    ASSERT_FALSE(SaveWorldNow(world, panels, kFinalSaveReason));
    ExpectEnglish(panels.statusText);
}

}  // namespace
