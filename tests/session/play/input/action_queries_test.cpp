/*
 * Checks the questions the game asks about its actions: whether one was just pressed, whether it
 * is held, and which key or hint to show for it. Each test fills the window's key and button state
 * by hand and asks through the bindings in the settings. A press is used up by asking, so the
 * order of questions matters there, whereas the held state can be asked repeatedly.
 */
#include "session/play/input/action_queries.h"

#include <gtest/gtest.h>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"

namespace {

constexpr std::uint8_t kVkJ = 'J';

// Starts from the default bindings, under which jump is the space bar; without the reset in the
// constructor the tests would have no known keys to press.
struct InputRig {
    Settings settings;
    platform::AppWindow window;
    InputRig() { ResetKeyBindings(settings); }
};

// A press is asked for once: the first question takes it, and a blocked question takes it too.
TEST(ActionQueries, APressAnswersOnceAndIsTakenEvenWhileTheInputIsHeld)
{
    struct Case {
        const char* name;
        bool keysBlocked;   // a text field holds the keyboard
        bool inputBlocked;  // a panel holds the input
        bool unbound;
        bool first;
    };
    const Case cases[] = {
        {"free", false, false, false, true},
        {"text field open", true, false, false, false},
        {"panel open", false, true, false, false},
        {"no key", false, false, true, false},
    };
    for (const Case& c : cases) {
        InputRig rig;
        // Key 0 stands for no key, so the space press below then belongs to no action.
        if (c.unbound)
            rig.settings.keys[FindKeyAction("jump")] = 0;
        rig.window.keyPressed[platform::kVkSpace] = true;
        rig.window.keyPressed[0] = true;  // never a key: an unbound action must not read it
        rig.window.keysBlocked = c.keysBlocked;
        rig.window.inputBlocked = c.inputBlocked;
        EXPECT_EQ(ActionPressed(&rig.settings, rig.window, "jump"), c.first) << c.name;
        // With the blocks lifted, a press that had merely been hidden would now answer true. False
        // shows that the blocked question took it.
        rig.window.keysBlocked = rig.window.inputBlocked = false;
        EXPECT_FALSE(ActionPressed(&rig.settings, rig.window, "jump")) << c.name << ": asked again";
        // With no key bound, the question must not touch the space bar, so its press stays; in the
        // other cases it is gone.
        EXPECT_EQ(rig.window.keyPressed[platform::kVkSpace], c.unbound) << c.name << ": the press was taken";
    }
}

// Two questions are put to the same state. ActionHeldWithMouse also counts the mouse button that
// belongs to the action, while ActionHeld looks at the keys alone and so answers false for a mouse
// button. An open text field stops the keys but not the buttons; a panel stops the buttons as
// well.
TEST(ActionQueries, HeldKeysAndMouseButtonsFollowTheBlocksAndTheSwallowedPress)
{
    struct Case {
        const char* name;
        const char* action;
        bool leftDown, rightDown, keyDown, swallowed, inputBlocked, keysBlocked;
        bool heldWithMouse;
        bool held;
    };
    const Case cases[] = {
        {"left button attacks", "attack", true, false, false, false, false, false, true, false},
        {"left press swallowed", "attack", true, false, false, true, false, false, false, false},
        {"left under a panel", "attack", true, false, false, false, true, false, false, false},
        {"right button with the left swallowed", "use_item", false, true, false, true, false, false, true, false},
        {"right button under a text field", "use_item", false, true, false, false, false, true, true, false},
        {"right under a panel", "use_item", false, true, false, false, true, false, false, false},
        {"space held", "jump", false, false, true, false, false, false, true, true},
        {"space under a text field", "jump", false, false, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        InputRig rig;
        rig.window.leftButtonDown = c.leftDown;
        rig.window.rightButtonDown = c.rightDown;
        rig.window.keyDown[platform::kVkSpace] = c.keyDown;
        // A swallowed press silences the left button alone: in the same state the right one still
        // counts as held.
        rig.window.leftLatched = c.swallowed;
        rig.window.inputBlocked = c.inputBlocked;
        rig.window.keysBlocked = c.keysBlocked;
        EXPECT_EQ(ActionHeldWithMouse(&rig.settings, rig.window, c.action), c.heldWithMouse) << c.name;
        EXPECT_EQ(ActionHeld(&rig.settings, rig.window, c.action), c.held) << c.name;
    }
}

TEST(ActionQueries, KeyNamesAndHintsFollowARebinding)
{
    InputRig rig;
    EXPECT_EQ(KeyNameForActionId(&rig.settings, "jump"), KeyDisplayName(platform::kVkSpace));
    // Ids are matched exactly, capitals included, and an unknown one gives an empty text.
    EXPECT_EQ(KeyNameForActionId(&rig.settings, "Jump"), "");
    EXPECT_EQ(KeyNameForActionId(&rig.settings, ""), "");
    // While the action keeps its default binding, the hint is the text handed in, here the mouse
    // button.
    EXPECT_EQ(ActionHint(&rig.settings, "use_item", "clic derecho"), "clic derecho");
    EXPECT_EQ(ActionHint(nullptr, "use_item", "clic derecho"), "clic derecho") << "no settings: the defaults";

    // Once a key is bound, its name replaces the mouse text, or the player would be told to use
    // the wrong control.
    rig.settings.keys[FindKeyAction("use_item")] = kVkJ;
    EXPECT_EQ(ActionHint(&rig.settings, "use_item", "clic derecho"), KeyDisplayName(kVkJ));
    rig.settings.keys[FindKeyAction("jump")] = 0;
    // A known action without a key reads "Sin tecla", unlike an unknown id, which reads as
    // nothing.
    EXPECT_EQ(ActionKeyName(&rig.settings, "jump"), "Sin tecla");
    EXPECT_EQ(KeyNameForActionId(&rig.settings, "jump"), "Sin tecla");
}

}  // namespace
