/*
 * The tests hand RouteWheel a notch count and a WheelContext, then check which WheelTaker it
 * returns and what it changed in WheelState. The context says what is open or held this frame; the
 * state lives on between calls and carries the slot, camera distance, map zoom, dance page and the
 * fraction of a hotbar step. Positive notches turn away from the user, negative ones towards the
 * user.
 */
#include "session/frame/input/panel_keys_wheel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/state/input/panel_keys_state.h"

namespace {

TEST(PanelKeysWheel, TheFirstTakerInOrderUsesTheNotches)
{
    struct Case {
        const char* name;
        WheelContext context;
        WheelTaker taker;
    };
    // A default context is plain play: the hotbar may move and takes the wheel, so each case below
    // sets only what differs from that.
    WheelContext play;
    // This and the next three contexts also open the panel that ranks just below the expected
    // taker. A swapped pair in the order would then return the wrong taker.
    WheelContext dance = play;
    dance.danceWheelOpen = true;
    dance.danceWheelPages = 4;
    dance.forgeOpen = true;
    WheelContext forge = play;
    forge.forgeOpen = true;
    forge.codexOpen = true;
    WheelContext codex = play;
    codex.codexOpen = true;
    codex.mapOpen = true;
    WheelContext map = play;
    map.mapOpen = true;
    map.panelListsOpen = true;
    WheelContext ctrl = play;
    ctrl.ctrlHeld = true;
    WheelContext off = play;
    off.wheelHotbar = false;
    WheelContext panel = play;
    panel.hotbarMayMove = false;
    // Built from the panel case and with Ctrl held, so both the hotbar and the camera have a claim
    // and the lists must beat each of them.
    WheelContext inventory = panel;
    inventory.panelListsOpen = true;
    inventory.ctrlHeld = true;
    const Case cases[] = {
        {"dance wheel first", dance, WheelTaker::kDanceWheel},
        {"forge before codex", forge, WheelTaker::kForge},
        {"codex before map", codex, WheelTaker::kCodex},
        {"map before the inventory's lists", map, WheelTaker::kMap},
        {"the open inventory's lists before hotbar and camera", inventory, WheelTaker::kPanelList},
        {"hotbar", play, WheelTaker::kHotbar},
        {"ctrl: camera", ctrl, WheelTaker::kCamera},
        {"setting off: camera", off, WheelTaker::kCamera},
        {"panel open: hotbar uses it up", panel, WheelTaker::kHotbar},
    };
    for (const Case& c : cases) {
        WheelState state;
        state.selectedSlot = 4;
        EXPECT_EQ(RouteWheel(1.0f, c.context, state), c.taker) << c.name;
        if (c.taker == WheelTaker::kPanelList) {
            EXPECT_EQ(state.selectedSlot, 4u) << c.name << ": the lists leave the hotbar";
            EXPECT_EQ(state.cameraDistance, 0.0f) << c.name << ": and the camera";
        }
    }
    WheelState state;
    EXPECT_EQ(RouteWheel(0.0f, play, state), WheelTaker::kNone);
    // NaN compares unequal to zero, so a plain test for zero would let it through into the state.
    EXPECT_EQ(RouteWheel(NAN, play, state), WheelTaker::kNone);
}

TEST(PanelKeysWheel, HalfNotchesMoveTheHotbarOnceTheyAddUpToAStep)
{
    struct Step {
        float notches;
        std::uint32_t slot;
    };
    // Three quick half steps down: one slot after the second.
    const Step down[] = {{-0.5f, 4}, {-0.5f, 5}, {-0.5f, 5}};
    // One state goes through all three calls, because the unfinished half step is kept in it.
    WheelState state;
    state.selectedSlot = 4;
    for (const Step& step : down) {
        RouteWheel(step.notches, WheelContext{}, state);
        EXPECT_EQ(state.selectedSlot, step.slot);
    }
    // The stored fraction counts towards higher slots, so its sign is the opposite of the notches:
    // -0.5 leaves +0.5.
    EXPECT_FLOAT_EQ(state.hotbarWheel, 0.5f) << "the fraction stays";

    // Up goes towards the first slot and wraps round the nine.
    WheelState wrap;
    wrap.selectedSlot = 0;
    // Two steps up from slot 0 give -2, which wraps to -2 + 9 = 7.
    RouteWheel(2.0f, WheelContext{}, wrap);
    EXPECT_EQ(wrap.selectedSlot, 7u);

    // With a panel open the notches are used up and the slot stays.
    WheelContext panel;
    panel.hotbarMayMove = false;
    WheelState held;
    held.selectedSlot = 3;
    // With a slot free to move, three notches down would lead from 3 to 6. The hotbar is still the
    // taker, so they don't fall through to the camera.
    EXPECT_EQ(RouteWheel(-3.0f, panel, held), WheelTaker::kHotbar);
    EXPECT_EQ(held.selectedSlot, 3u);
    EXPECT_EQ(held.cameraDistance, 0.0f);
}

TEST(PanelKeysWheel, TheCameraAndTheMapStayWithinTheirBounds)
{
    // Both tables share this type: distance holds the camera distance in the first and the map
    // zoom in the second, which leaves thirdPerson unchecked.
    struct Case {
        float distance, notches, after;
        bool thirdPerson;
    };
    // A notch is worth 1.5 of distance: 6.5 - 4 * 1.5 = 0.5. The result is held between 0 and 25,
    // so 24 + 3 stops at 25. At 0.15 the distance is kept but does not yet count as third person,
    // while 0.5 does.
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
        RouteWheel(c.notches, ctrl, state);
        EXPECT_FLOAT_EQ(state.cameraDistance, c.after) << c.distance << " " << c.notches;
        EXPECT_EQ(state.thirdPerson, c.thirdPerson) << c.distance << " " << c.notches;
        EXPECT_EQ(state.selectedSlot, 2u) << "Ctrl leaves the hotbar alone";
    }

    // A notch multiplies or divides the zoom by 1.25: 3 becomes 3.75 or 2.4. The bounds are 0.5
    // and 12, so 10 * 1.5625 stops at 12 and 0.6 / 1.25 = 0.48 rises to 0.5.
    const Case zoom[] = {
        {3.0f, 1.0f, 3.75f, false}, {3.0f, -1.0f, 2.4f, false}, {10.0f, 2.0f, 12.0f, false},
        {0.6f, -1.0f, 0.5f, false},
    };
    WheelContext map;
    map.mapOpen = true;
    for (const Case& c : zoom) {
        WheelState state;
        state.mapZoom = c.distance;
        RouteWheel(c.notches, map, state);
        EXPECT_FLOAT_EQ(state.mapZoom, c.after) << c.distance << " " << c.notches;
    }
}

TEST(PanelKeysWheel, EachNotchTowardsTheUserTurnsTheDanceWheelToTheNextPage)
{
    WheelContext dance;
    dance.danceWheelOpen = true;
    dance.danceWheelPages = 3;
    struct Step {
        float notches;  // positive away from the user
        std::uint32_t page;
    };
    // The steps run on from each other over three pages. From page 2, two notches towards the user
    // give 4, which wraps to 1; 0.3 is too little to turn a page, and 3.0 goes full circle back to
    // 1.
    const Step steps[] = {{-1.0f, 1}, {-1.0f, 2}, {-1.0f, 0}, {1.0f, 2}, {-2.0f, 1}, {0.3f, 1}, {3.0f, 1}};
    WheelState state;
    for (const Step& step : steps) {
        RouteWheel(step.notches, dance, state);
        EXPECT_EQ(state.dancePage, step.page) << step.notches;
    }
    // No pages is an edge case of its own, since a remainder by zero is undefined. The state
    // arrives on page 1, so the 0 below shows that the page was reset.
    dance.danceWheelPages = 0;
    EXPECT_EQ(RouteWheel(-1.0f, dance, state), WheelTaker::kDanceWheel) << "the open wheel takes them all the same";
    EXPECT_EQ(state.dancePage, 0u);
}

}  // namespace
