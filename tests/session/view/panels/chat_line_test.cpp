#include "session/view/panels/chat_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/panels_fixture.h"
#include "platform/key_codes.h"
#include "session/frame/loop/frame_phases.h"
#include "session/frame/panels/menus_frame.h"
#include "session/frame/input/panel_keys_view.h"
#include "session/state/step/step_input.h"
#include "support/window_typing.h"

namespace {

using testing_support::PanelsRig;

// The player's part of frames, each after a pump that brought the typed units (Enter as a
// carriage return where it was typed) and the presses.
struct TypingRig : PanelsRig {
    testing_support::LogMarker logMark;

    TypingRig() { session->timing.frameDt = 0.1; }
    void Frame(std::u16string typed, const std::vector<std::uint8_t>& presses)
    {
        window.keyPressed.fill(false);
        window.typedText = std::move(typed);
        for (std::uint8_t code : presses) window.keyPressed[code] = true;
        RunPanelsAndPlayerActions(*session);
    }
};

constexpr std::uint8_t kEnter = platform::kVkEnter;

// However the pumps split Enter, "/help" and Enter, the command runs whole, nothing typed
// before the first Enter gets in, and the letters of "/help" (H opens the game on the LAN,
// E places a block) do nothing in the world.
TEST(ChatLine, EnterThenSlashHelpThenEnterRunsTheWholeCommand)
{
    struct Frame {
        std::u16string typed;
        std::vector<std::uint8_t> presses;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"one frame each", {{u"\r", {kEnter}}, {u"/", {}}, {u"h", {'H'}}, {u"elp", {'E', 'L', 'P'}}, {u"\r", {kEnter}}}},
        {"letters in the Enter's frame", {{u"\r/h", {kEnter, 'H'}}, {u"elp", {'E', 'L', 'P'}}, {u"\r", {kEnter}}}},
        {"all in one frame", {{u"\r/help\r", {kEnter, 'H', 'E', 'L', 'P'}}}},
        {"walking before the Enter", {{u"wwd\r/", {'W', 'D', kEnter}}, {u"help\r", {'H', 'E', 'L', 'P', kEnter}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingRig rig;
        for (const Frame& frame : c.frames) rig.Frame(frame.typed, frame.presses);
        EXPECT_EQ(rig.logMark.Count("Comando: /help"), 1) << "the whole command ran once";
        EXPECT_TRUE(testing_support::SaidInChat(*rig.session).empty());
        EXPECT_FALSE(rig.session->menus.chat.open);
        EXPECT_EQ(rig.logMark.Count(kLanOpenLogLine), 0);
        EXPECT_FALSE(rig.window.keysBlocked) << "the keys are the world's again once the chat closed";
    }
}

// While the chat line is open the movement keys typed into it do not walk, and panel keys
// do not open panels; once it is sent they work again.
TEST(ChatLine, LettersTypedIntoTheOpenChatDoNotActInTheWorld)
{
    TypingRig rig;
    GameSession& session = *rig.session;
    rig.Frame(u"\rwa", {kEnter, 'W', 'A'});
    rig.window.keyDown['W'] = true;
    rig.window.keyDown['A'] = true;
    rig.Frame(u"m", {'M'});
    EXPECT_TRUE(session.menus.chat.open);
    EXPECT_EQ(session.menus.chat.text, "wam");
    EXPECT_FALSE(session.panelKeys.worldMapOpen);
    const StepInput typing = ReadStepInput(rig.window, rig.settings);
    EXPECT_EQ(typing.forward, 0.0f);
    EXPECT_EQ(typing.sideways, 0.0f);

    rig.Frame(u"\r", {kEnter});
    EXPECT_EQ(testing_support::SaidInChat(session), std::vector<std::string>{"wam"});
    EXPECT_EQ(ReadStepInput(rig.window, rig.settings).forward, 1.0f);
}

// Esc drops the line even though the chat holds the keyboard.
TEST(ChatLine, EscDropsTheLineWhileItHoldsTheKeyboard)
{
    TypingRig rig;
    rig.Frame(u"\rhola", {kEnter});
    rig.Frame(u"", {platform::kVkEscape});
    EXPECT_FALSE(rig.session->menus.chat.open);
    EXPECT_FALSE(rig.session->panels.pauseMenuOpen) << "the chat took the Esc";
    EXPECT_TRUE(testing_support::SaidInChat(*rig.session).empty());
}

// Typing stops at 120 bytes, and a command typed after spaces is still a command.
TEST(ChatLine, TypingStopsAt120BytesAndLeadingSpacesKeepACommand)
{
    TypingRig rig;
    rig.Frame(u"\r" + std::u16string(130, u'a'), {kEnter});
    EXPECT_EQ(rig.session->menus.chat.text, std::string(120, 'a'));
    rig.Frame(u"\u00f1", {});
    EXPECT_EQ(rig.session->menus.chat.text.size(), 120u) << "no letter past the limit";
    rig.Frame(u"", {platform::kVkEscape});

    rig.Frame(u"\r   /help\r", {kEnter});
    EXPECT_EQ(rig.logMark.Count("Comando: /help"), 1);
    EXPECT_TRUE(testing_support::SaidInChat(*rig.session).empty());
}

// Enter, "/volar no" and Enter typed on the keyboard, its events shared out over 1, 2 or 12
// pumps at fast and slow frames: the line runs whole, and none of its letters acts in the
// world (V the view, O the shop, L the weather, R the mount, N the skill tree).
TEST(ChatLine, ALineTypedOverAnyNumberOfSlowOrFastFramesRunsWholeAndOpensNothing)
{
    for (const double frameSeconds : {0.016, 0.4}) {
        for (const std::size_t pumps : {std::size_t{1}, std::size_t{2}, std::size_t{12}}) {
            SCOPED_TRACE(testing::Message() << pumps << " pumps of " << frameSeconds << " s");
            TypingRig rig;
            GameSession& session = *rig.session;
            session.timing.frameDt = frameSeconds;
            const auto split = testing_support::SplitIntoPumps(testing_support::TypingEvents("\r/volar no\r"), pumps);
            for (const std::vector<SDL_Event>& events : split) {
                testing_support::PumpWithEvents(rig.window, events);
                RunDialogsAndPause(session);
                RunPanelsAndPlayerActions(session);
            }
            EXPECT_EQ(rig.logMark.Count("Comando: /volar no"), 1);
            EXPECT_FALSE(session.menus.chat.open);
            EXPECT_FALSE(session.view.thirdPerson);
            EXPECT_FALSE(session.panelKeys.skillTreeOpen);
            EXPECT_FALSE(session.use.panels.shopOpen);
            EXPECT_FALSE(session.use.panels.inventoryOpen);
            EXPECT_FALSE(session.panels.pauseMenuOpen);
            EXPECT_FALSE(rig.window.keysBlocked);
        }
    }
}

}  // namespace
