/*
 * Feeds wheel notches to RouteWheel with hand-built contexts and checks which taker gets them and
 * what changes in WheelState. The context says what is open or held, the state carries selections,
 * distances and fractions from one call to the next, and the callback tells whether a list under
 * the mouse takes the notches. The first test fixes the order of the takers; the others fix the
 * arithmetic of the hotbar, camera, map zoom and dance wheel. Positive notches are up, negative
 * ones down.
 */
#include "session/input/panel_keys_wheel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/input/panel_keys_state.h"

namespace {

TEST(PanelKeysWheel, TheFirstTakerInOrderUsesTheNotches)
{
    struct Case {
        const char* name;
        WheelContext context;
        bool listTakes;
        WheelTaker taker;
    };
    // The default context is plain play, where the hotbar takes the wheel. The dance, forge and
    // codex contexts below also open the next taker in line, so each case proves precedence and
    // not just that its own flag works.
    WheelContext play;
    WheelContext dance = play;
    dance.danceWheelOpen = true;
    dance.danceWheelEntries = 4;
    dance.forgeOpen = true;
    WheelContext forge = play;
    forge.forgeOpen = true;
    forge.codexOpen = true;
    WheelContext codex = play;
    codex.codexOpen = true;
    codex.mapOpen = true;
    WheelContext map = play;
    map.mapOpen = true;
    WheelContext ctrl = play;
    ctrl.ctrlHeld = true;
    WheelContext off = play;
    off.wheelHotbar = false;
    WheelContext panel = play;
    panel.hotbarMayMove = false;
    // The panel context appears twice: with a list that takes the notches it gives kPanelList,
    // without one kHotbar, so the notches never fall through to the camera. The first four cases
    // offer a willing list that must lose.
    const Case cases[] = {
        {"dance wheel first", dance, true, WheelTaker::kDanceWheel},
        {"forge before codex", forge, true, WheelTaker::kForge},
        {"codex before map", codex, true, WheelTaker::kCodex},
        {"map", map, true, WheelTaker::kMap},
        {"list under the mouse", panel, true, WheelTaker::kPanelList},
        {"hotbar", play, false, WheelTaker::kHotbar},
        {"ctrl: camera", ctrl, false, WheelTaker::kCamera},
        {"setting off: camera", off, false, WheelTaker::kCamera},
        {"panel open: hotbar uses it up", panel, false, WheelTaker::kHotbar},
    };
    for (const Case& c : cases) {
        WheelState state;
        int asked = 0;
        const auto lists = [&](float) {
            ++asked;
            return c.listTakes;
        };
        EXPECT_EQ(RouteWheel(1.0f, c.context, state, lists), c.taker) << c.name;
        // The callback must run exactly in the cases whose taker ranks at or below the lists.
        // Calling it earlier would let a list scroll behind an open dance wheel, forge, codex or
        // map.
        EXPECT_EQ(asked > 0, c.taker == WheelTaker::kPanelList || c.taker == WheelTaker::kHotbar ||
                                 c.taker == WheelTaker::kCamera)
            << c.name << ": the lists are asked only after the panels above them";
    }
    WheelState state;
    // Zero and NaN notches belong to nobody, even in plain play where the hotbar would take any
    // real movement. The empty callback stands for no list at all.
    EXPECT_EQ(RouteWheel(0.0f, play, state, {}), WheelTaker::kNone);
    EXPECT_EQ(RouteWheel(NAN, play, state, {}), WheelTaker::kNone);
}

TEST(PanelKeysWheel, HalfNotchesMoveTheHotbarOnceTheyAddUpToAStep)
{
    struct Step {
        float notches;
        std::uint32_t slot;
    };
    // Three quick half steps down: one slot after the second.
    const Step down[] = {{-0.5f, 4}, {-0.5f, 5}, {-0.5f, 5}};
    // The state is shared by all three steps because the fraction lives in it: half a notch moves
    // nothing, the second half completes a step from 4 to 5, and the third leaves half over.
    // Downward movement is kept as a positive fraction, hence the 0.5 below.
    WheelState state;
    state.selectedSlot = 4;
    for (const Step& step : down) {
        RouteWheel(step.notches, WheelContext{}, state, {});
        EXPECT_EQ(state.selectedSlot, step.slot);
    }
    EXPECT_FLOAT_EQ(state.hotbarWheel, 0.5f) << "the fraction stays";

    // Up goes towards the first slot and wraps round the nine.
    WheelState wrap;
    // Two notches up from slot 0 go to 8 and then 7.
    wrap.selectedSlot = 0;
    RouteWheel(2.0f, WheelContext{}, wrap, {});
    EXPECT_EQ(wrap.selectedSlot, 7u);

    // With a panel open the notches are used up and the slot stays.
    WheelContext panel;
    panel.hotbarMayMove = false;
    WheelState held;
    held.selectedSlot = 3;
    EXPECT_EQ(RouteWheel(-3.0f, panel, held, {}), WheelTaker::kHotbar);
    EXPECT_EQ(held.selectedSlot, 3u);
    // An unchanged camera distance shows that the refused notches were not passed on to the
    // camera.
    EXPECT_EQ(held.cameraDistance, 0.0f);
}

TEST(PanelKeysWheel, TheCameraAndTheMapStayWithinTheirBounds)
{
    // The zoom table below reuses this type: there distance and after hold the map zoom, and
    // thirdPerson is not read.
    struct Case {
        float distance, notches, after;
        bool thirdPerson;
    };
    // A notch is worth 1.5, and down moves the camera away: 6.5 with 4 up gives 6.5 - 6 = 0.5.
    // Results stop at 0 and 25, so 24 + 3 ends at 25. Third person depends on the distance left:
    // 0.5 still counts, 0.15 does not.
    const Case camera[] = {
        {0.0f, -2.0f, 3.0f, true},  {6.5f, 4.0f, 0.5f, true}, {0.5f, 1.0f, 0.0f, false},
        {24.0f, -2.0f, 25.0f, true}, {0.3f, 0.1f, 0.15f, false},
    };
    WheelContext ctrl;
    ctrl.ctrlHeld = true;
    for (const Case& c : camera) {
        WheelState state;
        state.cameraDistance = c.distance;
        state.selectedSlot = 2;
        RouteWheel(c.notches, ctrl, state, {});
        EXPECT_FLOAT_EQ(state.cameraDistance, c.after) << c.distance << " " << c.notches;
        EXPECT_EQ(state.thirdPerson, c.thirdPerson) << c.distance << " " << c.notches;
        EXPECT_EQ(state.selectedSlot, 2u) << "Ctrl leaves the hotbar alone";
    }

    // Zoom changes by a factor of 1.25 a notch: 3 becomes 3.75 going up and 2.4 going down. The
    // last two cases hit the bounds: 10 * 1.5625 is held at 12, and 0.6 / 1.25 = 0.48 at 0.5.
    const Case zoom[] = {
        {3.0f, 1.0f, 3.75f, false}, {3.0f, -1.0f, 2.4f, false}, {10.0f, 2.0f, 12.0f, false},
        {0.6f, -1.0f, 0.5f, false},
    };
    WheelContext map;
    map.mapOpen = true;
    for (const Case& c : zoom) {
        WheelState state;
        state.mapZoom = c.distance;
        RouteWheel(c.notches, map, state, {});
        EXPECT_FLOAT_EQ(state.mapZoom, c.after) << c.distance << " " << c.notches;
    }
}

TEST(PanelKeysWheel, TheDanceWheelStepsDownToTheNextEntry)
{
    WheelContext dance;
    dance.danceWheelOpen = true;
    dance.danceWheelEntries = 3;
    WheelState state;
    // From a fresh state the first step down lands on entry 0, and the fourth wraps from 2 back to
    // 0. The step up afterwards wraps the other way, from 0 to 2.
    const std::int32_t expected[] = {0, 1, 2, 0};
    for (std::int32_t selection : expected) {
        RouteWheel(-1.0f, dance, state, {});
        EXPECT_EQ(state.danceSelection, selection);
    }
    RouteWheel(1.0f, dance, state, {});
    EXPECT_EQ(state.danceSelection, 2);
}

}  // namespace
