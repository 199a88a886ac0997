// The question before a networked game is left: the press that asked chooses nothing, and a
// confirm pressed right after it keeps the game going for the host and for a guest, even with
// the captured mouse resting at the centre over the first entry.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "session/frame/input/panel_keys_seams.h"
#include "session/frame/panels/menus_frame.h"
#include "session/view/panels/session_dialogs.h"
#include "panels_fixture.h"

namespace {

using testing_support::PanelsRig;

TEST(LanLeaveQuestion, AConfirmPressedAtOnceKeepsPlaying)
{
    for (const bool host : {true, false}) {
        PanelsRig rig;
        GameSession& session = *rig.session;
        session.lanSession.role = host ? LanRole::kHost : LanRole::kClient;
        session.flow.joinedAsClient = !host;
        rig.window.mouseX = static_cast<std::int32_t>(rig.window.width / 2);
        rig.window.mouseY = static_cast<std::int32_t>(rig.window.height / 2);
        rig.Press(platform::kVkEnter);  // the press that asked
        ConfirmLeaveDialog(session);
        ASSERT_TRUE(session.menus.dialog.open);
        RunSessionDialog(DialogWorldOf(session));
        EXPECT_TRUE(session.menus.dialog.open) << "the asking press chose nothing";

        rig.Press(platform::kVkEnter);
        RunSessionDialog(DialogWorldOf(session));
        EXPECT_FALSE(session.menus.dialog.open);
        EXPECT_FALSE(session.flow.leaveRequested) << (host ? "host" : "guest");
        EXPECT_EQ(session.lanSession.Role(), host ? LanRole::kHost : LanRole::kClient);
        EXPECT_EQ(MenuListEntryAt(session.menus.dialog.menu, platform::UiMouseX(rig.window), platform::UiMouseY(rig.window)),
                  0)
            << "the resting mouse lay over the first entry";
        session.lanSession.role = LanRole::kNone;
    }
}

}  // namespace
