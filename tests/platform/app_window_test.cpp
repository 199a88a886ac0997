/*
 * Feeds SDL events to an AppWindow and checks the input state that a frame of the game reads from
 * it. Most tests pass handmade events straight to ApplyWindowEvent, so they need no display; two
 * open a real window and use SDL's queue. Held keys and buttons last until they are released or
 * the focus is lost, while presses, clicks, motion, wheel and text are collected and then taken
 * once. The pump starts a new frame by clearing the presses and typed text of the last one, and it
 * also acts on a request to end the session.
 */
#include "platform/app_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <signal.h>

#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/end_session.h"
#include "platform/native_window.h"
#include "platform/window_events.h"

namespace {

using platform::AppWindow;
using platform::ApplyWindowEvent;
using platform::WindowEventOutcome;

// The event's own repeat mark stays 0, so a test makes a repeat by sending a second press without
// a release: the window has to recognise it by the key still being held.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym = SDLK_UNKNOWN, Uint16 mod = KMOD_NONE)
{
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

// For a size change the two data fields carry the new width and height.
SDL_Event WindowStateEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x = 0, int y = 0)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Position and relative step are given separately and need not agree, which lets a test find out
// which of them the window uses.
SDL_Event MotionEvent(int x, int y, int xrel, int yrel)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

// The event holds a short fixed array; SDL_strlcpy cuts a longer text and always ends it with a
// zero.
SDL_Event TextEvent(const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    return event;
}

// The whole-number field loses a half notch, as 0.5 becomes 0, so such a test passes only if the
// precise field is read.
SDL_Event WheelEvent(float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = notches;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.direction = direction;
    return event;
}

// For events that must not end the pump. The ones that quit are given to ApplyWindowEvent directly
// and their outcome is compared.
void Apply(AppWindow& window, const SDL_Event& event)
{
    EXPECT_EQ(ApplyWindowEvent(window, event), WindowEventOutcome::kContinue);
}

TEST(AppWindow, ConstructionValues)
{
    AppWindow window;
    EXPECT_EQ(window.hwnd, nullptr);
    EXPECT_EQ(window.width, 1280u);
    EXPECT_EQ(window.height, 720u);
    EXPECT_FALSE(window.running);
    EXPECT_TRUE(window.focused);
    EXPECT_FALSE(window.minimized);
    // Zero stands for the automatic scale, not for a size of nothing; the scale test below shows
    // what it gives.
    EXPECT_EQ(window.uiScale, 0.0f);
}

TEST(AppWindow, WindowlessWindowRunsWithoutADisplay)
{
    AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    EXPECT_TRUE(window.running);
    EXPECT_EQ(window.hwnd, nullptr);
    window.keyPressed['W'] = true;
    EXPECT_TRUE(window.PumpWindowMessages());
    EXPECT_FALSE(window.keyPressed['W']) << "the pump clears the presses";
    // The wish alone captures nothing: without a native window there is no cursor to hold, so the
    // update leaves the window uncaptured.
    window.SetWantCapture(true);
    window.UpdateCursorCapture();
    EXPECT_FALSE(window.IsCaptured());
    window.SetTitle("Velk Orvane · Opciones");
    window.Close();
    EXPECT_FALSE(window.running);
    // After Close the pump answers false, which is what ends a loop built on it.
    EXPECT_FALSE(window.PumpWindowMessages());
}

TEST(AppWindow, KeyPressesCountOnceAndReleasesClearHeldKeys)
{
    AppWindow window;
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));  // auto-repeat
    EXPECT_TRUE(window.IsKeyDown('W'));
    EXPECT_TRUE(window.TakeKeyPress('W'));
    EXPECT_FALSE(window.TakeKeyPress('W'));
    // Taking the press does not release the key, so this third event is still a repeat. Only the
    // release below makes a new press possible.
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    EXPECT_FALSE(window.TakeKeyPress('W')) << "a repeat is no new press";
    Apply(window, KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    EXPECT_FALSE(window.IsKeyDown('W'));

    // The right Shift is reported under 16, the code for Shift on either side.
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT));
    EXPECT_TRUE(window.IsKeyDown(16));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LALT));
    EXPECT_TRUE(window.TakeKeyPress(18)) << "Alt alone is an ordinary key";
    // A code outside the range of keys is answered with false instead of being looked up.
    EXPECT_FALSE(window.IsKeyDown(300));
    EXPECT_FALSE(window.TakeKeyPress(300));
}

// The text-entry flag holds the keys back from the bindings, but a text field's own Enter
// and Esc still reach it; while the input is taken nothing is reported.
TEST(AppWindow, BlockedQueriesReportNothing)
{
    struct Case {
        bool inputBlocked;
        bool keysBlocked;
        bool keys;
        bool mouse;
        bool entryKeys;
    };
    const Case cases[] = {
        {false, false, true, true, true},
        {false, true, false, true, true},
        {true, false, false, false, false},
        {true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputBlocked << c.keysBlocked);
        AppWindow window;
        // All input arrives before the blocks are set. The window records it in any case, and the
        // blocks change only what the queries answer.
        Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
        Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
        Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
        Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6));
        Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6));
        Apply(window, MotionEvent(9, 8, 4, 2));
        Apply(window, WheelEvent(1.0f));
        window.SetInputBlocked(c.inputBlocked);
        window.SetKeysBlocked(c.keysBlocked);
        // 13 is Enter and 27 is Esc. Blocking the keys alone leaves these two readable through
        // this query, but taking all input silences it as well.
        EXPECT_EQ(window.TakeTextEntryKeyPress(13), c.entryKeys);
        EXPECT_EQ(window.TakeTextEntryKeyPress(27), c.entryKeys);
        EXPECT_FALSE(window.TakeTextEntryKeyPress(13)) << "taken once";
        EXPECT_EQ(window.IsKeyDown(32), c.keys);
        EXPECT_EQ(window.TakeKeyPress(32), c.keys);
        EXPECT_FALSE(window.keyPressed[32]) << "the press is used up either way";
        EXPECT_EQ(window.IsLeftButtonDown(), c.mouse);
        EXPECT_EQ(window.IsRightButtonDown(), c.mouse);
        EXPECT_EQ(window.TakeLeftClick(), c.mouse);
        EXPECT_FALSE(window.leftClicked);
        // Starts from a value no case expects, so a query that wrote nothing while blocked would
        // be noticed.
        std::int32_t dx = -1;
        std::int32_t dy = -1;
        window.TakeMouseDelta(dx, dy);
        EXPECT_EQ(dx, c.mouse ? 4 : 0);
        EXPECT_EQ(dy, c.mouse ? 2 : 0);
        // The collected motion is emptied even when it is not reported; otherwise the view would
        // jump by it once the block ends.
        EXPECT_EQ(window.mouseDeltaX, 0);
        EXPECT_EQ(window.TakeWheel(), c.mouse ? 1.0f : 0.0f);
        EXPECT_EQ(window.wheel, 0.0f);
        // The pointer's position is no press or motion and is reported in all four cases.
        EXPECT_EQ(window.MouseX(), 9);
    }
}

TEST(AppWindow, FocusLossReleasesEverythingHeld)
{
    AppWindow window;
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1));
    window.LatchLeftButton();
    // Set by hand, since there is no native window that could really capture the cursor.
    window.captured = true;
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(window.IsFocused());
    EXPECT_FALSE(window.keyDown['W']);
    // 2 and 5 are the right button and the first side button, which are kept among the keys too.
    // Their release may go to another window, so without this clearing they would stay held.
    EXPECT_FALSE(window.keyDown[2]);
    EXPECT_FALSE(window.keyDown[5]);
    EXPECT_FALSE(window.leftButtonDown);
    EXPECT_FALSE(window.rightButtonDown);
    EXPECT_FALSE(window.leftLatched);
    EXPECT_FALSE(window.IsCaptured());
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(window.IsFocused());
}

TEST(AppWindow, MouseButtonsEnterTheKeyArraysExceptTheLeft)
{
    AppWindow window;
    // The codes have a gap because they are those of the Windows virtual keys, in which 3 is no
    // mouse button.
    const struct {
        Uint8 button;
        int code;
    } cases[] = {{SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 4}, {SDL_BUTTON_X1, 5}, {SDL_BUTTON_X2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, c.button));
        EXPECT_TRUE(window.IsKeyDown(static_cast<std::uint32_t>(c.code)));
        EXPECT_TRUE(window.TakeKeyPress(static_cast<std::uint32_t>(c.code)));
        Apply(window, ButtonEvent(SDL_MOUSEBUTTONUP, c.button));
        EXPECT_FALSE(window.IsKeyDown(static_cast<std::uint32_t>(c.code)));
    }
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
    // The left button would be code 1, but it is kept only in its own field and cannot be read as
    // a key.
    EXPECT_FALSE(window.keyDown[1]);
    EXPECT_TRUE(window.IsLeftButtonDown());
    EXPECT_EQ(window.MouseX(), 30);
    EXPECT_EQ(window.MouseY(), 40);
}

TEST(AppWindow, LatchHoldsTheLeftButtonUntilItIsReleased)
{
    AppWindow window;
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    // The latch hides a button that is already down, so that one long press does not count again
    // as holding. The release lifts it, and the next press is seen as usual.
    window.LatchLeftButton();
    EXPECT_FALSE(window.IsLeftButtonDown());
    EXPECT_TRUE(window.TakeLeftClick()) << "the click itself is not latched";
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    EXPECT_TRUE(window.IsLeftButtonDown());
    // With the button up there is nothing to latch. A latch set here would hide the next press
    // until its release.
    AppWindow idle;
    idle.LatchLeftButton();
    EXPECT_FALSE(idle.leftLatched);
}

TEST(AppWindow, MotionCountsWhileDraggingRightOrCaptured)
{
    AppWindow window;
    Apply(window, MotionEvent(100, 100, 0, 0));
    Apply(window, MotionEvent(110, 95, 10, -5));
    EXPECT_EQ(window.mouseDeltaX, 0) << "plain pointer motion is no look motion";
    // From here on the steps count: 7 + 3 = 10 across and 3 - 8 = -5 down. The 10 and -5 from
    // before the press are not among them.
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 110, 95));
    Apply(window, MotionEvent(117, 98, 7, 3));
    Apply(window, MotionEvent(120, 90, 3, -8));
    EXPECT_EQ(window.mouseDeltaX, 10);
    EXPECT_EQ(window.mouseDeltaY, -5);
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 120, 90));

    // Empties the collected motion, so the sums of the second half start from zero.
    window.ResetInput();
    window.captured = true;
    // The positions move by 2 and 4 while the steps say 3 and 1, so the sums 12 + 3 = 15 and -4 +
    // 1 = -3 can come only from the relative steps.
    Apply(window, MotionEvent(5, 5, 12, -4));
    Apply(window, MotionEvent(7, 9, 3, 1));
    EXPECT_EQ(window.mouseDeltaX, 15);
    EXPECT_EQ(window.mouseDeltaY, -3);
    EXPECT_EQ(window.MouseX(), 640) << "a captured cursor stays at the centre";
    EXPECT_EQ(window.MouseY(), 360);
}

TEST(AppWindow, WheelAddsNotches)
{
    AppWindow window;
    Apply(window, WheelEvent(1.0f));
    Apply(window, WheelEvent(0.5f));
    // A flipped wheel reports the opposite sign and is turned back: 1 + 0.5 - 1 leaves 0.5.
    Apply(window, WheelEvent(1.0f, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_FLOAT_EQ(window.TakeWheel(), 0.5f);
}

TEST(AppWindow, TypedTextKeepsTheFirst64UnitsAndBackspaces)
{
    AppWindow window;
    const std::string seventy(70, 'x');
    for (char c : seventy) {
        const char text[2] = {c, '\0'};
        Apply(window, TextEvent(text));
    }
    // A full buffer refuses new letters and keeps the first 64; it does not push out the oldest.
    EXPECT_EQ(window.TakeTypedText(), std::u16string(64, u'x'));
    EXPECT_TRUE(window.typedText.empty());

    // These are four UTF-16 units, since the emoji takes two.
    Apply(window, TextEvent("ñ€😀"));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE));  // repeats type too
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));  // a held Enter is typed once
    // A backspace is handed on as a character and deletes nothing here; applying it is left to
    // whoever reads the text.
    EXPECT_EQ(window.TakeTypedText(), std::u16string(u"ñ€😀\b\b\r"));
}

// Enter, "/help" and Enter typed faster than one frame: the Enter presses stand where they
// were typed, so an entry opened by the first keeps every letter after it and sees the
// second as its own Enter; what came before the first is the world's.
TEST(AppWindow, TheEnterPressesStandAmongTheTypedLettersInOrder)
{
    AppWindow window;
    Apply(window, TextEvent("w"));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
    Apply(window, TextEvent("/"));
    Apply(window, TextEvent("h"));
    // Without this release the second Enter would be a repeat of a held key and would not be
    // typed.
    Apply(window, KeyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN));
    Apply(window, TextEvent("elp"));
    // The Enter of the number pad is typed as the same \r.
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER));
    EXPECT_EQ(window.typedText, u"w\r/help\r");
    // The press and the \r in the text are kept apart: taking one leaves the other.
    EXPECT_TRUE(window.TakeKeyPress(13));
    // Drops up to and including the first \r, here "w\r", and keeps the second one for the entry.
    window.DropTypedTextThroughEnter();
    EXPECT_EQ(window.TakeTypedText(), u"/help\r");

    Apply(window, TextEvent("wasd"));
    window.DropTypedTextThroughEnter();
    EXPECT_TRUE(window.typedText.empty()) << "without an Enter everything typed was the world's";
}

// A key whose press opens an entry: what its first press typed, and what came before it, is
// the world's; every letter after it is the entry's, its own letter pressed again included,
// and a key not pressed since the pump takes nothing away.
TEST(AppWindow, DroppingThroughAPressKeepsEverythingTypedAfterItsFirstPress)
{
    AppWindow window;
    Apply(window, TextEvent("w"));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E));
    Apply(window, TextEvent("e"));
    Apply(window, KeyEvent(SDL_KEYUP, SDL_SCANCODE_E));
    Apply(window, TextEvent("Bosqu"));
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E));
    Apply(window, TextEvent("e"));
    // R was not pressed, so the text stays whole.
    window.DropTypedTextThroughPress('R');
    EXPECT_EQ(window.typedText, u"weBosque");
    // The first E was pressed with one letter typed, and the "e" that follows is its own, so two
    // letters go. The later E is not considered, or "Bosqu" would be lost.
    window.DropTypedTextThroughPress('E');
    EXPECT_EQ(window.TakeTypedText(), u"Bosque");


    // A key that types nothing keeps what follows it; the places move with an earlier drop.
    AppWindow next;
    Apply(next, TextEvent("ab"));
    Apply(next, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_TAB));
    Apply(next, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_C));
    Apply(next, TextEvent("c"));
    Apply(next, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
    Apply(next, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    Apply(next, TextEvent("d"));
    Apply(next, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E));
    Apply(next, TextEvent("e"));
    Apply(next, TextEvent("f"));
    // Tab and C are both pressed with two letters typed. The "c" behind them belongs to C, the
    // later key, so Tab takes only "ab" away.
    next.DropTypedTextThroughPress(platform::kVkTab);
    EXPECT_EQ(next.typedText, u"c\rdef");
    next.DropTypedTextThroughEnter();
    // E was pressed at place 5, behind "abc\rd". The two drops before this one took two characters
    // each, so its place is now 1: "d" goes as what came before, "e" as its own letter, and "f"
    // stays.
    next.DropTypedTextThroughPress('E');
    EXPECT_EQ(next.TakeTypedText(), u"f");
}

// The presses after a key's first press wait for the next pump, once; those before it, and
// the key's own, stay in this frame; an input reset forgets them.
TEST(AppWindow, PressesHeldBackAfterAKeyComeWithTheNextPump)
{
    // Both runs are the same up to the reset, so the difference in O at the next pump comes from
    // the reset alone.
    for (const bool reset : {false, true}) {
        AppWindow window;
        ASSERT_TRUE(window.CreateHiddenWindow());
        for (const SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_E, SDL_SCANCODE_O, SDL_SCANCODE_W})
            Apply(window, KeyEvent(SDL_KEYDOWN, key));
        // R was not pressed, so nothing is held back for it. E then holds back O; W was pressed
        // before E and its second event is only a repeat.
        window.HoldBackPressesAfter('R');
        window.HoldBackPressesAfter('E');
        EXPECT_TRUE(window.TakeKeyPress('W'));
        EXPECT_TRUE(window.TakeKeyPress('E'));
        EXPECT_FALSE(window.TakeKeyPress('O'));
        if (reset) window.ResetInput();
        EXPECT_TRUE(window.PumpWindowMessages());
        EXPECT_EQ(window.TakeKeyPress('O'), !reset);
        // E was taken in its own frame and must not come back together with the keys held back
        // behind it.
        EXPECT_FALSE(window.TakeKeyPress('E'));
        EXPECT_TRUE(window.PumpWindowMessages());
        EXPECT_FALSE(window.TakeKeyPress('O')) << "held back once";
    }
}

// What a frame leaves untaken is gone at the next pump, so letters typed in play never fill
// the buffer that the next entry reads.
TEST(AppWindow, ThePumpForgetsTheTypedTextOfTheFrameBefore)
{
    AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    // 70 letters are more than the buffer takes. If the pump did not empty it, there would be no
    // room left for the "/h" below.
    for (int i = 0; i < 70; ++i) Apply(window, TextEvent("w"));
    EXPECT_TRUE(window.PumpWindowMessages());
    EXPECT_TRUE(window.typedText.empty());
    Apply(window, TextEvent("/h"));
    EXPECT_EQ(window.TakeTypedText(), u"/h");
}

TEST(AppWindow, CtrlCRequestsACopy)
{
    AppWindow window;
    // Ctrl is read from the modifiers that the event carries; no press of Ctrl itself was sent.
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL));
    EXPECT_TRUE(window.TakeCopyRequest());
    EXPECT_FALSE(window.TakeCopyRequest());
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c));
    EXPECT_FALSE(window.TakeCopyRequest());
    EXPECT_TRUE(window.TakeKeyPress('C'));
}

TEST(AppWindow, AltF4ClosesAndCloseButtonQuits)
{
    AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4));
    EXPECT_TRUE(window.TakeKeyPress(115)) << "F4 alone is a key";
    EXPECT_TRUE(window.running);
    // F4 is still held from above, so this is a repeat, and the Alt in its modifiers is still
    // enough to close the window.
    EXPECT_EQ(ApplyWindowEvent(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT)),
              WindowEventOutcome::kQuit);
    EXPECT_FALSE(window.running);

    // The window has stopped running, so it is made anew to show that the close button stops it
    // too.
    ASSERT_TRUE(window.CreateHiddenWindow());
    EXPECT_EQ(ApplyWindowEvent(window, WindowStateEvent(SDL_WINDOWEVENT_CLOSE)), WindowEventOutcome::kQuit);
    EXPECT_FALSE(window.running);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(ApplyWindowEvent(window, quit), WindowEventOutcome::kQuit);
}

TEST(AppWindow, ResizeCallsBackOnlyForARealNewSize)
{
    AppWindow window;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
    window.SetResizeCallback([&](std::uint32_t w, std::uint32_t h) { sizes.emplace_back(w, h); });
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_MINIMIZED));
    // Minimising can report a size of 0 by 0. It is ignored, so the last real size stays and the
    // UI sizes derived from it do not become zero.
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0));
    EXPECT_TRUE(window.IsMinimized());
    EXPECT_EQ(window.Width(), 1280u);
    EXPECT_EQ(window.Height(), 720u);
    EXPECT_TRUE(sizes.empty());
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(window.IsMinimized());
    // The size the window already has is not passed on, and neither is the second 1920 by 1080
    // below, which leaves one call out of four events.
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720));
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080));
    Apply(window, WindowStateEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080));
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], std::make_pair(1920u, 1080u));
    EXPECT_EQ(window.Width(), 1920u);
}

TEST(AppWindow, ResetInputKeepsHeldKeys)
{
    AppWindow window;
    Apply(window, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
    Apply(window, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    Apply(window, TextEvent("a"));
    Apply(window, WheelEvent(2.0f));
    window.copyRequested = true;
    window.mouseDeltaX = 3;
    window.ResetInput();
    EXPECT_TRUE(window.typedText.empty());
    EXPECT_FALSE(window.copyRequested);
    EXPECT_FALSE(window.keyPressed['A']);
    EXPECT_FALSE(window.leftClicked);
    EXPECT_EQ(window.mouseDeltaX, 0);
    EXPECT_EQ(window.wheel, 0.0f);
    // A reset forgets what was collected but not what is still held down; the releases to come
    // will clear that.
    EXPECT_TRUE(window.IsKeyDown('A'));
    EXPECT_TRUE(window.IsLeftButtonDown());
}

TEST(AppWindow, PastedTextBecomesOneCleanLine)
{
    // A run of blanks, tabs and line breaks becomes one space, and none is left at either end.
    // Other control characters vanish without a space. This matters because \r and \b in the typed
    // text stand for Enter and Backspace, which a paste must not trigger.
    const struct {
        std::u16string clipboard;
        std::u16string line;
    } cases[] = {
        {u"a\r\n\tb  ", u"a b"},
        {u"  \t hola", u"hola"},
        {u"x\x01\x07\x0B\x0C\x1F\x7Fy\x08z", u"xyz"},
        {u"año 😀", u"año 😀"},
        {u"\r\n", u""},
    };
    for (const auto& c : cases) {
        AppWindow window;
        platform::AppendPastedText(window, c.clipboard);
        EXPECT_EQ(window.typedText, c.line);
    }
}

// A paste is not bound by the 64 units of typed letters. It keeps its first 256, so 300 become
// 256, and a second one fills the buffer to its total of 512.
TEST(AppWindow, PasteKeepsAt256UnitsAndNeverPassesTheTotal)
{
    AppWindow window;
    platform::AppendPastedText(window, std::u16string(300, u'p'));
    EXPECT_EQ(window.typedText, std::u16string(256, u'p'));
    platform::AppendPastedText(window, std::u16string(256, u'q'));
    EXPECT_EQ(window.typedText.size(), 512u);
    platform::AppendPastedText(window, u"r");
    EXPECT_EQ(window.typedText.size(), 512u) << "a paste past 512 units pastes nothing";
    EXPECT_EQ(window.typedText.back(), u'q');
}

TEST(AppWindow, EndSessionSignalSavesOnThePumpAndQuits)
{
    AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    int saves = 0;
    window.SetEndSessionCallback([&] { ++saves; });
    EXPECT_TRUE(window.PumpWindowMessages());
    // raise returns only after the handler has run, so the checks below see exactly what the
    // handler did: it left a request and called nothing. The handler has to be in place by now, as
    // SIGTERM would otherwise end the test program.
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(saves, 0) << "nothing runs inside the signal handler";
    EXPECT_TRUE(platform::IsEndSessionRequested());
    // The pump finds the request, runs the callback once and stops the window, all outside the
    // signal handler.
    EXPECT_FALSE(window.PumpWindowMessages());
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(window.running);
    // The request is used up; if it stayed, it would stop the next window at its first pump.
    EXPECT_FALSE(platform::IsEndSessionRequested());
}

TEST(AppWindow, TheSessionsShutdownHandlerRunsOnHangUp)
{
    AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    int saves = 0;
    std::function<void()> handler = [&] { ++saves; };
    window.SetShutdownHandler(std::move(handler));
    EXPECT_FALSE(handler) << "the handler was moved in";
    // Here the source and the target are the same function object. A plain move onto itself could
    // leave it empty, and the session would then end without saving.
    window.SetShutdownHandler(std::move(window.onEndSession));
    EXPECT_TRUE(window.onEndSession) << "the installed handler handed back in stays";
    // The hang-up signal takes the same way as SIGTERM.
    ASSERT_EQ(raise(SIGHUP), 0);
    EXPECT_FALSE(window.PumpWindowMessages());
    EXPECT_EQ(saves, 1);
}

TEST(UiScale, FollowsTheWindowSizeAndTheSetting)
{
    // At 0 or below the scale follows the window: 1920 by 1080 gives 1.5. A setting counts up to
    // the largest scale that fits, so 5 becomes 3.25 at 3840 by 2160. At 800 by 600 the result is
    // 800 / 1180, about 0.68, with or without a setting; 400 / 1180 would be about 0.34 and is
    // raised to 0.6.
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        float setting;
        float scale;
    } cases[] = {
        {1280, 720, 0.0f, 1.0f},      {1920, 1080, 0.0f, 1.5f},   {2560, 1440, 0.0f, 2.0f},
        {3840, 2160, 0.0f, 3.0f},     {3840, 2160, 5.0f, 3.25f},  {3840, 2160, 2.0f, 2.0f},
        {1280, 720, 0.5f, 1.0f},      {1920, 1080, 3.0f, 1.5f},   {800, 600, 0.0f, 800.0f / 1180.0f},
        {800, 600, 2.0f, 800.0f / 1180.0f}, {400, 300, 0.0f, 0.6f}, {1280, 720, -1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " setting " << c.setting);
        AppWindow window;
        window.width = c.width;
        window.height = c.height;
        window.uiScale = c.setting;
        EXPECT_FLOAT_EQ(platform::UiScaleOf(window), c.scale);
        // The UI is laid out in units of the scale: 1920 pixels at 1.5 are 1280 units.
        EXPECT_FLOAT_EQ(platform::UiWidthOf(window), static_cast<float>(c.width) / c.scale);
        EXPECT_FLOAT_EQ(platform::UiHeightOf(window), static_cast<float>(c.height) / c.scale);
    }
    EXPECT_FLOAT_EQ(platform::ComputeMaxUiScale(3840, 2160), 3.25f);
    EXPECT_FLOAT_EQ(platform::ComputeAutoUiScale(3840, 2160), 3.0f);
    AppWindow window;
    window.width = 1920;
    window.height = 1080;
    window.mouseX = 300;
    window.mouseY = 150;
    // The pointer is converted the same way, 300 / 1.5 = 200, so it can be compared with places in
    // the layout.
    EXPECT_FLOAT_EQ(platform::UiMouseX(window), 200.0f);
    EXPECT_FLOAT_EQ(platform::UiMouseY(window), 100.0f);
}

TEST(Clipboard, EmptyTextIsRefused)
{
    // Needs no display, so the refusal must not depend on a window.
    EXPECT_FALSE(platform::CopyTextToClipboard(""));
}

TEST(AppWindow, RealWindowPumpsQueuedEventsAndPastesTheClipboard)
{
    VELK_REQUIRE_DISPLAY();
    AppWindow window;
    ASSERT_TRUE(window.CreateMainWindow("Velk Orvane"));
    ASSERT_NE(window.hwnd, nullptr);
    EXPECT_TRUE(window.running);
    // Works off the events that creating the window queued, before the test adds its own.
    EXPECT_TRUE(window.PumpWindowMessages());

    // The paste below cleans this up: the tab becomes a space and the line break at the end is
    // dropped.
    ASSERT_TRUE(platform::CopyTextToClipboard("uno\tdos\n"));
    SDL_Event paste = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL);
    // SDL copies the event into its queue and returns 1 when it was added; 0 would mean that a
    // filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&paste), 1);
    SDL_Event key = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E, SDLK_e);
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    EXPECT_TRUE(window.PumpWindowMessages());
    EXPECT_EQ(window.TakeTypedText(), u"uno dos");
    EXPECT_TRUE(window.TakeKeyPress('E'));

    // A quit stops the pump at once; what follows it stays queued.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    SDL_Event later = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q);
    ASSERT_EQ(SDL_PushEvent(&later), 1);
    EXPECT_FALSE(window.PumpWindowMessages());
    EXPECT_FALSE(window.running);
    EXPECT_FALSE(window.keyPressed['Q']);
    // The queue is still read although the window has stopped, which is how the Q left behind by
    // the quit comes through. The answer is not needed here.
    window.PumpWindowMessages();
    // The press, not the held state: a window of another test on the same display may take
    // the focus meanwhile, and losing it lets go of every held key.
    EXPECT_TRUE(window.keyPressed['Q']);
    window.Close();
    EXPECT_EQ(window.hwnd, nullptr);
}

TEST(AppWindow, RealWindowCapturesTheCursorWhileFocused)
{
    VELK_REQUIRE_DISPLAY();
    AppWindow window;
    ASSERT_TRUE(window.CreateMainWindow("Velk Orvane"));
    // The focus comes from the window manager some time after the window opens, so it gets five
    // pumps with short waits between them.
    for (int i = 0; i < 5; ++i) {
        window.PumpWindowMessages();
        SDL_Delay(10);
    }
    // Asks SDL itself, because the window's own focus field is true from the start and proves
    // nothing.
    if ((SDL_GetWindowFlags(platform::SdlWindowOf(window)) & SDL_WINDOW_INPUT_FOCUS) == 0) {
        GTEST_SKIP() << "another window on this display has the focus";
    }
    // Stands for motion from before the capture, which must not turn the view when the capture
    // begins.
    window.mouseDeltaX = 5;
    // This call only notes the wish; the update on the next line is what takes the cursor.
    window.SetWantCapture(true);
    window.UpdateCursorCapture();
    EXPECT_TRUE(window.IsCaptured());
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE) << "hidden, pinned cursor";
    EXPECT_EQ(window.mouseDeltaX, 0) << "a new capture starts without motion";
    EXPECT_EQ(window.MouseX(), 640);

    SDL_Event lost = WindowStateEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(SDL_PushEvent(&lost), 1);
    window.PumpWindowMessages();
    // No cursor update has run since the event, so the release happened while the event was
    // handled. The wish to capture is still set.
    EXPECT_FALSE(window.IsCaptured()) << "losing the focus frees the cursor at once";
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);

    // With the wish withdrawn the update must leave the cursor free.
    window.SetWantCapture(false);
    window.UpdateCursorCapture();
    EXPECT_FALSE(window.IsCaptured());
}

}  // namespace
