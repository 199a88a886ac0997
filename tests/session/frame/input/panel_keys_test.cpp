/*
 * Drives a whole session through its key handling one frame at a time and checks the state left
 * behind: open panels, view, hotbar slot, dances, developer actions and conversations. A test sets
 * session, settings and window fields, presses or holds keys, runs a frame or a single phase of
 * it, then reads the session back. Table tests build a new rig for each row, because open panels,
 * timers and messages live in the session and would leak into the next row. Calls that need two
 * frames, such as a tap on the dance wheel or a map drag, depend on the state the first frame
 * stored.
 */
#include "session/frame/input/panel_keys.h"

#include <gtest/gtest.h>

#include "content/item_registry.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "session/panels_fixture.h"
#include "platform/key_codes.h"
#include "rules/difficulty.h"
#include "session/play/inventory/item_queries.h"
#include "session/frame/input/panel_keys_ceremony.h"
#include "session/frame/input/panel_keys_dance.h"
#include "session/frame/input/panel_keys_developer.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/panel_keys_view.h"
#include "session/frame/input/play_input.h"
#include "session/frame/loop/frame_phases.h"
#include "session/view/panels/dialogue_panel.h"
#include "session/play/commands/session_commands.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/dance/dance_wheel.h"
#include "support/shipped_item_registry.h"
#include "support/window_typing.h"
#include "world/world_fixture.h"

namespace {

using testing_support::PanelsRig;

// A session with the shipped items, one frame of panel keys at a time.
struct KeysRig : PanelsRig {
    // The session is given a pointer to this registry, not a registry of its own, so the rig keeps
    // it as a member for as long as its tests run.
    game::ItemRegistry items = ShippedItemRegistry();
    KeysRig()
    {
        session->items = &items;
        // A tenth of a second keeps a key held for one frame well inside the length of a tap on
        // the dance wheel. Tests that need a long hold or an expired cooldown raise it themselves.
        session->timing.frameDt = 0.1;
        // The wheel's pages are built from the stickers offered at this moment. A test that
        // changes the session's stickers afterwards has to build the wheel again.
        BuildSessionDanceWheel(session->panelKeys.danceWheel, StickersOffered(session->commands));
    }
    // Goes through the bindings in the settings, so a test names the action and keeps working if
    // its default key changes. Developer keys given by number bypass this.
    void PressAction(const char* action) { Press(BoundKey(&settings, action)); }
    // Runs the panel keys before the view, wheel and developer keys. Tests that call RunPanelKeys
    // alone check just the first half, so toggling the view or pressing a developer key needs this
    // method.
    void Frame()
    {
        RunPanelKeys(*session);
        RunViewWheelAndDeveloperKeys(*session);
    }
    // Sets the held state, as against a press: the key stays down over the following frames until
    // a test passes false. The dance wheel needs both calls, since it acts on the release.
    void Hold(std::uint8_t code, bool down) { window.keyDown[code] = down; }
    // Replaces the whole stack in the slot selected at the time of the call with a single item.
    // Selecting another slot later leaves the item behind, which is how the travel map is put
    // away.
    void PutInHand(std::string_view item)
    {
        game::ItemStack stack;
        stack.item = items.FindByName(item);
        stack.count = 1;
        session->character.hero.inventory.slots[session->character.hero.inventory.selectedSlot] = stack;
    }
};

TEST(PanelKeys, EachPanelKeyFlipsItsPanelUnlessAnotherStandsInTheWay)
{
    struct Case {
        const char* action;
        bool inventory, skills, codex, map, pause, chat;
        // The order differs from the line above: before the key it is inventory, skills, codex,
        // map; after it, codex, map, inventory, skills. In the row that presses "codex" with the
        // inventory open, the codex stays shut and the third result says the inventory is still
        // open.
        bool codexAfter, mapAfter, inventoryAfter, skillsAfter;
    };
    // The skill tree is the exception among these rows: its key closes an open inventory and takes
    // its place, while the codex key gives way to the inventory. Any row that adds a panel has to
    // settle which of the two it does.
    const Case cases[] = {
        {"codex", false, false, false, false, false, false, true, false, false, false},
        {"codex", true, false, false, false, false, false, false, false, true, false},
        {"codex", false, false, false, true, false, false, false, true, false, false},
        {"codex", false, false, false, false, true, false, false, false, false, false},
        {"map", false, false, false, false, false, false, false, true, false, false},
        {"map", false, false, true, false, false, false, true, false, false, false},
        {"map", false, false, false, true, false, false, false, false, false, false},
        {"inventory", false, false, false, false, false, false, false, false, true, false},
        {"inventory", true, false, false, false, false, false, false, false, false, false},
        {"inventory", false, false, false, true, false, false, false, true, false, false},
        {"skills", false, false, false, false, false, false, false, false, false, true},
        {"skills", true, false, false, false, false, false, false, false, false, true},  // closes the inventory
        {"skills", false, false, true, false, false, false, true, false, false, false},
        {"map", false, false, false, false, false, true, false, false, false, false},  // typing in the chat
    };
    // The row's index, taken from its address, goes into each failure text, since several rows
    // share one action name.
    for (const Case& c : cases) {
        KeysRig rig;
        GameSession& session = *rig.session;
        session.use.panels.inventoryOpen = c.inventory;
        session.panelKeys.skillTreeOpen = c.skills;
        session.panelKeys.codexOpen = c.codex;
        session.panelKeys.worldMapOpen = c.map;
        session.panels.pauseMenuOpen = c.pause;
        session.menus.chat.open = c.chat;
        rig.PressAction(c.action);
        RunPanelKeys(session);
        const SessionPanelKeys& keys = session.panelKeys;
        EXPECT_EQ(keys.codexOpen, c.codexAfter) << c.action << " case " << (&c - cases);
        EXPECT_EQ(keys.worldMapOpen, c.mapAfter) << c.action << " case " << (&c - cases);
        EXPECT_EQ(session.use.panels.inventoryOpen, c.inventoryAfter) << c.action << " case " << (&c - cases);
        EXPECT_EQ(keys.skillTreeOpen, c.skillsAfter) << c.action << " case " << (&c - cases);
    }
}

TEST(PanelKeys, DeathClosesTheMapTheCodexAndTheSkillTree)
{
    KeysRig rig;
    GameSession& session = *rig.session;
    session.panelKeys.codexOpen = true;
    session.panelKeys.worldMapOpen = true;
    session.panelKeys.skillTreeOpen = true;
    session.player.playerDead = true;
    // The skill key is pressed in the very frame that death closes the panels. If the key were
    // still handled after the closing, it would flip the tree open again and the check below would
    // fail.
    rig.PressAction("skills");
    RunPanelKeys(session);
    EXPECT_FALSE(session.panelKeys.codexOpen || session.panelKeys.worldMapOpen || session.panelKeys.skillTreeOpen);
}

// The death screen has the pointer: the inventory does not open over it, and one left open
// may still be closed.
TEST(PanelKeys, WhileDeadTheInventoryKeyClosesTheInventoryButDoesNotOpenIt)
{
    // Both starting states must end closed: false shows that the key does not open the inventory,
    // true that it still closes one.
    for (const bool open : {false, true}) {
        KeysRig rig;
        GameSession& session = *rig.session;
        session.use.panels.inventoryOpen = open;
        session.player.playerDead = true;
        rig.PressAction("inventory");
        RunPanelKeys(session);
        EXPECT_FALSE(session.use.panels.inventoryOpen) << open;
    }
}

TEST(PanelKeys, InDarkVelkTheMapNeedsTheTravelMapInTheHandAndClosesWhenItIsPutAway)
{
    KeysRig rig;
    GameSession& session = *rig.session;
    session.rules.challenge.challenge = game::kHardChallenge;
    session.player.playerBody.position = {40.0f, 70.0f, -12.0f};
    rig.PressAction("map");
    RunPanelKeys(session);
    EXPECT_FALSE(session.panelKeys.worldMapOpen);
    // An assertion that stops the test, because the next line reads the first entry and there must
    // be one. The count also shows that one refused press leaves one message.
    ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
    EXPECT_EQ(session.panels.hudMessages.entries[0].text, kDarkVelkMapRefusal);

    rig.PutInHand(kTravelMapItem);
    rig.PressAction("map");
    RunPanelKeys(session);
    EXPECT_TRUE(session.panelKeys.worldMapOpen);
    // Opening the map centres it on the player's x and z, here 40 and -12; the height of 70 plays
    // no part.
    EXPECT_EQ(session.panelKeys.mapCentreX, 40.0f);
    EXPECT_EQ(session.panelKeys.mapCentreZ, -12.0f);

    // Moving to an empty slot is enough to close the map, with no further press of its key, so the
    // hand is looked at again while the map is open and not just when it opens.
    session.character.hero.inventory.selectedSlot = 4;  // an empty slot
    RunPanelKeys(session);
    EXPECT_FALSE(session.panelKeys.worldMapOpen);

    // With the challenge off, the check accepts even a null hand.
    session.rules.challenge.challenge = 0;
    EXPECT_TRUE(MinimapAllowed(session.rules.challenge, nullptr)) << "outside Dark Velk the map is always allowed";
}

TEST(PanelKeys, TheMapDragsFromTheSecondFrameAndSpaceRecentres)
{
    KeysRig rig;
    GameSession& session = *rig.session;
    // The interface scale and the zoom both enter into how far a drag moves the centre, so they
    // are pinned for the numbers below to hold.
    rig.window.uiScale = 1.0f;
    session.panelKeys.worldMapOpen = true;
    session.panelKeys.mapZoom = 4.0f;
    session.player.playerBody.position = {7.0f, 70.0f, 9.0f};
    rig.window.leftButtonDown = true;
    rig.window.mouseX = 600;
    rig.window.mouseY = 300;
    // The button is down already with the pointer at 600, 300. Counting that position as movement
    // would throw the centre far away, so the first frame just records where the drag began.
    RunPanelKeys(session);
    EXPECT_EQ(session.panelKeys.mapCentreX, 0.0f) << "the first frame only takes hold";
    rig.window.mouseX = 620;
    rig.window.mouseY = 310;
    // The pointer has moved 20 pixels right and 10 down. At zoom 4 each pixel is worth half a
    // block, which gives 10 and 5; the signs differ because dragging right lowers the centre's x
    // while dragging down raises its z.
    RunPanelKeys(session);
    EXPECT_FLOAT_EQ(session.panelKeys.mapCentreX, -10.0f);
    EXPECT_FLOAT_EQ(session.panelKeys.mapCentreZ, 5.0f);
    rig.window.leftButtonDown = false;
    rig.Press(platform::kVkSpace);
    // One frame both ends the drag and recentres: the button is up and space is pressed, so the
    // centre lands exactly on the player's 7 and 9 and no drag is left to pull it away.
    RunPanelKeys(session);
    EXPECT_FALSE(session.panelKeys.mapDragging);
    EXPECT_EQ(session.panelKeys.mapCentreX, 7.0f);
    EXPECT_EQ(session.panelKeys.mapCentreZ, 9.0f);
}

TEST(PanelKeys, TheOpenPanelsHoldTheMouseAndEnterOpensTheChatOnlyInPlay)
{
    KeysRig rig;
    GameSession& session = *rig.session;
    EXPECT_FALSE(IsPanelOpen(session));
    session.panelKeys.codexOpen = true;
    EXPECT_TRUE(IsPanelOpen(session));
    rig.Press(platform::kVkEnter);
    RunChatKey(session);
    EXPECT_FALSE(session.menus.chat.open) << "not while a panel is open";

    session.panelKeys.codexOpen = false;
    // An open dance wheel does not hold back the chat key as the codex did; opening the chat
    // closes the wheel instead.
    session.panelKeys.danceWheel.open = true;
    // Leftovers from before the chat opened: an old line and a character already typed in this
    // frame. Both must be dropped, or the new line would begin with text the player did not mean
    // for it.
    session.menus.chat.text = "old";
    rig.window.typedText = u"x";
    rig.Press(platform::kVkEnter);
    RunChatKey(session);
    EXPECT_TRUE(session.menus.chat.open);
    EXPECT_TRUE(session.menus.chat.text.empty());
    EXPECT_TRUE(rig.window.typedText.empty());
    EXPECT_FALSE(session.panelKeys.danceWheel.open);
    EXPECT_TRUE(IsPanelOpen(session)) << "the chat line holds the mouse too";
}

TEST(PanelKeys, ToggleViewGoesStraightBehindAndScrollingInReturnsToFirstPerson)
{
    KeysRig rig;
    GameSession& session = *rig.session;
    rig.PressAction("toggle_view");
    rig.Frame();
    EXPECT_TRUE(session.view.thirdPerson);
    EXPECT_EQ(session.view.cameraDistance, kThirdPersonDistance);
    // With the wheel taken off the hotbar, its notches go to the camera distance. Left on, they
    // would be a matter for the slots.
    rig.settings.wheelHotbar = false;
    rig.window.wheel = 4.0f;  // 6.5 − 6 = 0.5: still behind
    rig.Frame();
    EXPECT_FLOAT_EQ(session.view.cameraDistance, 0.5f);
    EXPECT_TRUE(session.view.thirdPerson);
    // From 0.5 one more notch of 1.5 would go to -1, so the distance stops at zero, and reaching
    // zero is what brings first person back.
    rig.window.wheel = 1.0f;
    rig.Frame();
    EXPECT_EQ(session.view.cameraDistance, 0.0f);
    EXPECT_FALSE(session.view.thirdPerson);
    rig.PressAction("toggle_view");
    rig.Frame();
    // A second press undoes the first completely: the distance returns to zero along with the
    // flag, so the two never disagree after a toggle.
    rig.PressAction("toggle_view");
    rig.Frame();
    EXPECT_FALSE(session.view.thirdPerson);
    EXPECT_EQ(session.view.cameraDistance, 0.0f);
}

// A tap of V through the window, however short against the frame: one pump holding its
// down and up, or the two in two pumps, turns the view once, at fast and slow frames.
TEST(PanelKeys, ATapShorterThanAFrameTurnsTheViewOnce)
{
    for (const double frameSeconds : {0.016, 0.4}) {
        // With one pump the key is already up again when the frame runs, so a look at the held
        // state would miss the tap. With two, the press and the release fall in separate frames,
        // and the release must not turn the view back.
        for (const std::size_t pumps : {std::size_t{1}, std::size_t{2}}) {
            SCOPED_TRACE(testing::Message() << pumps << " pumps of " << frameSeconds << " s");
            KeysRig rig;
            rig.session->timing.frameDt = frameSeconds;
            for (const auto& events : testing_support::SplitIntoPumps(testing_support::TypingEvents("v"), pumps)) {
                testing_support::PumpWithEvents(rig.window, events);
                rig.Frame();
            }
            EXPECT_TRUE(rig.session->view.thirdPerson);
            // A pump without events, followed by another frame, catches a press that was left
            // standing and would be counted a second time, which would put the view back in first
            // person.
            testing_support::PumpWithEvents(rig.window, {});
            rig.Frame();
            EXPECT_TRUE(rig.session->view.thirdPerson) << "turned once";
        }
    }
}

TEST(PanelKeys, SlotKeysGuideAndProblemKeys)
{
    KeysRig rig;
    GameSession& session = *rig.session;
    // Three actions are pressed for the same frame and all must take effect. The action name
    // counts slots from one and the inventory from zero, so "hotbar_7" selects 6.
    rig.PressAction("hotbar_7");
    rig.PressAction("guide");
    rig.PressAction("fold_errors");
    rig.Frame();
    EXPECT_EQ(session.character.hero.inventory.selectedSlot, 6u);
    EXPECT_TRUE(session.hud.guideHidden);
    EXPECT_TRUE(session.hud.problemsFolded);

    session.use.panels.inventoryOpen = true;
    // The guide is hidden at this point, so a press that got through would flip the flag to false;
    // that is why the check expects it to stay true.
    rig.PressAction("guide");
    rig.Frame();
    EXPECT_TRUE(session.hud.guideHidden) << "the guide key waits while a panel is open";

    session.forge.forgeOpen = true;
    rig.PressAction("hotbar_2");
    rig.Frame();
    EXPECT_EQ(session.character.hero.inventory.selectedSlot, 6u) << "not while the forge is open";
}

TEST(PanelKeys, ViewDistanceStepsWithinTwoToSixteenAndIsSaved)
{
    struct Case {
        std::int32_t radius;
        bool farther;
        std::int32_t expected;
    };
    // The limits themselves do not move: 16 farther stays 16 and 2 nearer stays 2. A radius of 1,
    // below the range, comes up to 2.
    const Case cases[] = {{12, true, 13}, {12, false, 11}, {16, true, 16}, {2, false, 2}, {1, true, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(NextViewRadius(c.radius, c.farther), c.expected);

    KeysRig rig;
    GameSession& session = *rig.session;
    rig.settings.path = rig.root.File("datos/settings.json");
    // The folder is made beforehand because saving does not make it: the missing folder further
    // down is what brings about the failed save.
    std::filesystem::create_directories(rig.root.File("datos"));
    session.world.world->SetViewRadius(8);
    rig.PressAction("view_farther");
    rig.Frame();
    EXPECT_EQ(session.world.world->GetViewRadius(), 9);
    EXPECT_EQ(rig.settings.viewDistance, 9);
    // The notice still has its full time at the end of the frame that raised it, so that same
    // frame has not counted any of it down.
    EXPECT_EQ(session.hud.viewNoticeTimer, kViewNoticeSeconds);
    EXPECT_TRUE(std::filesystem::exists(rig.settings.path));

    rig.settings.path = rig.root.File("no_such_folder/settings.json");
    rig.PressAction("view_nearer");
    rig.Frame();
    EXPECT_EQ(session.world.world->GetViewRadius(), 8) << "the new radius stays when the save fails";
    // rfind with position 0 asks whether the text begins with the constant, so whatever the status
    // line adds after it does not matter.
    EXPECT_EQ(session.panels.statusText.rfind(kSettingsNotSavedText, 0), 0u) << session.panels.statusText;
    EXPECT_EQ(session.panels.statusTimer, kSettingsFailureSeconds);
}

TEST(PanelKeys, DeveloperKeysNeedDevModeCheatsAndAWorldOfOurOwn)
{
    struct Case {
        bool devMode, cheats, joined, acts;
    };
    // The three refused rows each break one condition and keep the other two, so a failure points
    // to the condition that is no longer checked.
    const Case cases[] = {
        {true, true, false, true},
        {false, true, false, false},
        {true, false, false, false},
        {true, true, true, false},
    };
    for (const Case& c : cases) {
        // The rule is checked on its own here, and below through a full frame, which also proves
        // that the key handling consults it.
        EXPECT_EQ(DeveloperKeysAllowed(c.devMode, c.cheats, c.joined), c.acts);
        KeysRig rig;
        GameSession& session = *rig.session;
        rig.settings.devMode = c.devMode;
        session.world.info.cheats = c.cheats;
        session.flow.joinedAsClient = c.joined;
        session.world.clock.hour = 10.0f;
        rig.PressAction("advance_time");
        // Pressed together with the time advance to show that they do not cancel out: the clock
        // ends up paused and also two hours on, at 12 from 10.
        rig.PressAction("pause_time");
        rig.Press(119);  // F8
        rig.Frame();
        EXPECT_EQ(session.world.clock.Hour(), c.acts ? 12.0f : 10.0f);
        EXPECT_EQ(session.world.clock.IsPaused(), c.acts);
        // Refers to the slot inside the session, so it shows the inventory as the frame left it.
        // In the refused rows it is still empty, and the rest of the set is not looked at.
        const game::ItemStack& helmet = session.character.hero.inventory.equipment[0];
        EXPECT_EQ(!helmet.IsEmpty(), c.acts);
        if (!c.acts)
            continue;
        EXPECT_EQ(helmet.item, rig.items.FindByName("dragon_helmet"));
        EXPECT_EQ(helmet.level, 15);
        EXPECT_EQ(session.character.hero.inventory.equipment[7].item, rig.items.FindByName("archangel_wings"));
        EXPECT_EQ(session.panels.statusText, kDragonSetText);
    }
}

TEST(PanelKeys, TheUpgradeKeyWalksTheCycleOnTheHandAndTheWornPieces)
{
    struct Case {
        std::uint8_t level, next;
    };
    // The cycle is 7, 9, 11, 13, 15, 20, 0 and round to 7. A level that is not one of its stops,
    // such as 3 or 16, goes to 7 and not to the nearest stop above it.
    const Case cases[] = {{7, 9}, {9, 11}, {11, 13}, {13, 15}, {15, 20}, {20, 0}, {0, 7}, {3, 7}, {16, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(NextDeveloperUpgradeLevel(c.level), c.next) << int(c.level);

    KeysRig rig;
    GameSession& session = *rig.session;
    rig.settings.devMode = true;
    session.world.info.cheats = true;
    rig.PutInHand("dragon_helmet");
    game::Inventory& worn = session.character.hero.inventory;
    // The boots begin at 13 while the helmet in the hand has no level set, so the two take
    // different steps on the same press. The refused calls that follow cover an unknown item name
    // and a slot number out of range; each returns false.
    ASSERT_TRUE(EquipNamedItem(worn, rig.items, 3, "dragon_boots", 13));
    EXPECT_FALSE(EquipNamedItem(worn, rig.items, 2, "no_such_item", 7));
    EXPECT_FALSE(EquipNamedItem(worn, rig.items, 11, "dragon_boots", 7));
    rig.Press(118);  // F7
    rig.Frame();
    game::Inventory& inventory = session.character.hero.inventory;
    // One press takes the hand to 7 and the boots from 13 to 15: each piece steps from its own
    // level and is not set to a shared one.
    EXPECT_EQ(inventory.slots[inventory.selectedSlot].level, 7);
    EXPECT_EQ(inventory.equipment[3].level, 15);
    // Also shows that the refused equip above left its slot untouched, and that an upgrade puts
    // nothing in an empty slot.
    EXPECT_TRUE(inventory.equipment[2].IsEmpty());
    EXPECT_EQ(session.panels.statusText, std::string(kUpgradeReachedText) + "7");
    // The status text and the glow both follow the hand. The boots are at 15 by now, yet the glow
    // is 7.
    EXPECT_EQ(session.player.gearGlowLevel, 7) << "the gear starts to glint";
    // The remaining stops of the cycle, one press each. The boots are ahead on the same cycle and
    // pass 0 while the hand is at 11, but the glow keeps to the hand at every step, including the
    // 0 that ends it.
    for (const std::uint8_t glow : {9, 11, 13, 15, 20, 0}) {
        rig.Press(118);
        rig.Frame();
        EXPECT_EQ(session.player.gearGlowLevel, glow);
    }
}

TEST(PanelKeys, BossAndHordeKeysFindNoDefinitions)
{
    struct Case {
        std::uint8_t key;
        bool shift;
        const char* message;  // a HUD message, else the status line
        const char* status;
    };
    // Holding shift turns each key from summoning into clearing. The rig has no boss or horde
    // definitions, so summoning reports that there are none, while clearing reports success even
    // with nothing there to clear.
    const Case cases[] = {
        {114, false, kNoBossesText, ""},
        {114, true, kBossesClearedText, ""},
        {120, false, nullptr, kNoHordesText},
        {120, true, nullptr, kHordeClearedText},
    };
    for (const Case& c : cases) {
        KeysRig rig;
        GameSession& session = *rig.session;
        rig.settings.devMode = true;
        session.world.info.cheats = true;
        // The modifier must be down before the frame runs, since it is read together with the
        // press.
        rig.Hold(platform::kVkShift, c.shift);
        rig.Press(c.key);
        rig.Frame();
        // A null message marks the rows answered on the status line. Those rows also require that
        // no HUD message appears, so an answer given in both places fails.
        if (c.message != nullptr) {
            ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
            EXPECT_EQ(session.panels.hudMessages.entries[0].text, c.message);
        } else {
            EXPECT_TRUE(session.panels.hudMessages.entries.empty());
            EXPECT_EQ(session.panels.statusText, c.status);
            EXPECT_EQ(session.panels.statusTimer, 3.5f);
        }
    }
}

TEST(PanelKeys, AShortTapReplaysTheLastDanceAndTheNextStopsIt)
{
    struct Case {
        std::int32_t selection, dances;
        float seconds;
        bool dancing;
        DanceWheelUse use;
    };
    // Selections count dances first and stickers after them: with 3 dances, 1 is a dance and 3 is
    // the first sticker. Time matters when nothing is selected (-1): 0.2 s is a tap, which replays
    // or stops, and 0.5 s is too long. A tap with no dances to replay does nothing.
    const Case cases[] = {
        {1, 3, 1.0f, false, DanceWheelUse::kStartDance},
        {3, 3, 1.0f, false, DanceWheelUse::kSendSticker},
        {-1, 3, 0.2f, false, DanceWheelUse::kReplayLast},
        {-1, 3, 0.2f, true, DanceWheelUse::kStopDance},
        {-1, 3, 0.5f, false, DanceWheelUse::kNothing},
        {-1, 0, 0.2f, false, DanceWheelUse::kNothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DanceWheelRelease(c.selection, c.dances, c.seconds, c.dancing), c.use) << (&c - cases);

    KeysRig rig;
    GameSession& session = *rig.session;
    // A tap replays whatever dance is stored as the last one, so the test puts one there without
    // having danced it.
    session.panelKeys.dance.last = 1;
    // A dance ends as soon as the player is off the ground, so the body must be standing or the
    // replay would not survive its frame.
    session.player.playerBody.onGround = 1;
    const std::uint8_t key = BoundKey(&rig.settings, "stickers");
    // Two frames make a tap: one with the key down, which opens the wheel and starts timing the
    // hold, and one with it up, which decides what the hold meant. At 0.1 s a frame, the hold
    // stays short.
    const auto tap = [&] {
        rig.Hold(key, true);
        rig.Frame();
        rig.Hold(key, false);
        rig.Frame();
    };
    tap();
    EXPECT_EQ(session.panelKeys.dance.current, 1) << "a tap replays the last dance";
    // The time doubles as the flag for dancing: zero or more means a dance is running, negative
    // means none.
    EXPECT_GE(session.panelKeys.dance.time, 0.0f);
    tap();
    EXPECT_LT(session.panelKeys.dance.time, 0.0f) << "the second tap stops it";
}

TEST(PanelKeys, TheHowToStopHintComesWithTheSessionsFirstDanceOnly)
{
    const auto hints = [](const GameSession& session) {
        std::size_t n = 0;
        for (const auto& entry : session.panels.hudMessages.entries)
            n += entry.text.rfind("¡A bailar! Muévete o vuelve a tocar ", 0) == 0 ? 1 : 0;
        return n;
    };
    // Dances 0 and 2 of the first page: the mouse moved up, or to the right.
    const auto pick = [](KeysRig& rig, std::int32_t dance) {
        const std::uint8_t key = BoundKey(&rig.settings, "stickers");
        rig.Hold(key, true);
        // The movement must arrive while the key is held, since that is when the pointer moves.
        // Releasing then picks whatever the pointer is on.
        rig.window.mouseDeltaX = dance == 2 ? 60 : 0;
        rig.window.mouseDeltaY = dance == 0 ? -60 : 0;
        rig.Frame();
        rig.Hold(key, false);
        rig.Frame();
    };
    // The second pass runs in the same process with a new session. A hint remembered outside the
    // session would show up the first time and be missing here.
    for (int session = 0; session < 2; ++session) {
        KeysRig rig;
        rig.session->player.playerBody.onGround = 1;
        pick(rig, 2);
        EXPECT_EQ(rig.session->panelKeys.dance.current, 2);
        ASSERT_EQ(hints(*rig.session), 1u) << "every session's first dance";
        EXPECT_EQ(rig.session->panels.hudMessages.entries.back().text,
                  "¡A bailar! Muévete o vuelve a tocar " + KeyDisplayName(BoundKey(&rig.settings, "stickers")) +
                      " para parar (con " + KeyDisplayName(BoundKey(&rig.settings, "toggle_view")) + " te ves)");
        // A second dance is chosen while the first is still going. It replaces the first and
        // counts as another start, and the number of hints stays at one.
        pick(rig, 0);
        EXPECT_EQ(rig.session->panelKeys.dance.current, 0);
        EXPECT_EQ(rig.session->panelKeys.dance.starts, 2);
        EXPECT_EQ(hints(*rig.session), 1u) << "not again in the same session";
    }
}

TEST(PanelKeys, TheWheelsPagesAndPointerChooseAStickerSentAtMostEveryOneAndAHalfSeconds)
{
    KeysRig rig;
    GameSession& session = *rig.session;
    session.commands.stickers = {screens::StickerImage{"hola"}, screens::StickerImage{"gg"}};
    // The rig built its wheel before these two stickers were set, so it is built again; without
    // this the wheel would not offer them.
    BuildSessionDanceWheel(session.panelKeys.danceWheel, StickersOffered(session.commands));
    const DanceWheel& wheel = session.panelKeys.danceWheel;
    const std::uint8_t key = BoundKey(&rig.settings, "stickers");
    const auto pick = [&](float notches, std::int32_t dx, std::int32_t dy) {
        rig.Hold(key, true);
        rig.window.wheel = notches;
        rig.window.mouseDeltaX = dx;
        rig.window.mouseDeltaY = dy;
        rig.Frame();
        rig.Hold(key, false);
        rig.Frame();
    };
    // Frames of half a second put the hold past the limit of a tap, so a release with nothing
    // selected must do nothing at all.
    session.timing.frameDt = 0.5;  // held long enough not to be a tap
    rig.Hold(key, true);
    rig.window.wheel = 1.0f;  // away from the user: from the first page round to the last
    // Far more than the pointer's reach, so it is stopped at 140 and the excess is not stored.
    // That is why moving back by just 140 in the next frame brings it to the centre again.
    rig.window.mouseDeltaX = 500;
    rig.Frame();
    ASSERT_TRUE(wheel.open);
    EXPECT_EQ(wheel.page, wheel.pages.size() - 1);
    EXPECT_EQ(wheel.groups[wheel.pages[wheel.page].group].name, "Stickers");
    EXPECT_FLOAT_EQ(wheel.pointerX, 140.0f) << "the mouse moves the pointer, within reach";
    rig.window.mouseDeltaX = -140;
    // One pixel off the centre is not enough to select anything, so there is a dead zone around it
    // and not just a single empty point.
    rig.window.mouseDeltaY = -1;
    rig.Frame();
    rig.Hold(key, false);
    rig.Frame();
    EXPECT_FALSE(wheel.open);
    EXPECT_TRUE(session.commands.chat.stickers.empty()) << "pointing at the centre chooses nothing";
    EXPECT_LT(session.panelKeys.dance.time, 0.0f) << "a long hold with nothing chosen is no tap";
    session.timing.frameDt = 0.1;

    // No notch is turned this time, yet a sticker is sent: the wheel has opened on the sticker
    // page it was left on.
    pick(0.0f, 60, -60);  // up right: the second sticker
    ASSERT_EQ(session.commands.chat.stickers.size(), 1u);
    EXPECT_EQ(session.commands.chat.stickers[0].sticker, 1);
    // Only a few tenths of a second have passed since the last sticker, so this choice is dropped.
    // The entry still reads 1, where an accepted one would read 0, as it does at the end.
    pick(0.0f, 0, -60);  // the first, too soon
    EXPECT_EQ(session.commands.chat.stickers[0].sticker, 1);
    // A single frame of 1.5 s lets the whole wait run out, after which the same choice goes
    // through.
    session.timing.frameDt = 1.5;
    rig.Frame();
    session.timing.frameDt = 0.1;
    pick(0.0f, 0, -60);
    EXPECT_EQ(session.commands.chat.stickers[0].sticker, 0);
    EXPECT_LT(session.panelKeys.dance.time, 0.0f) << "a sticker starts no dance";
}

TEST(PanelKeys, ADanceStopsWhenThePlayerMovesOrLeavesTheGround)
{
    struct Case {
        Vector3 velocity;
        bool onGround;
        bool stops;
    };
    // The limit applies to the horizontal speed as a whole, not to each axis: 0.4 and 0.3 make
    // 0.5, which dances on, while 0.4 and 0.4 make about 0.57, which stops it. The last row stands
    // still in the air and stops as well.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true, false},
        {{0.4f, 0.0f, 0.3f}, true, false},
        {{0.4f, 0.0f, 0.4f}, true, true},
        {{0.0f, 0.0f, 0.0f}, false, true},
    };
    for (const Case& c : cases) {
        KeysRig rig;
        GameSession& session = *rig.session;
        session.panelKeys.dance.time = 0.0f;
        session.player.playerBody.velocity = c.velocity;
        session.player.playerBody.onGround = c.onGround ? 1 : 0;
        RunDanceEnd(session);
        EXPECT_EQ(session.panelKeys.dance.time < 0.0f, c.stops) << (&c - cases);
    }
}

}  // namespace

namespace {

TEST(PanelKeys, TheEvolutionCeremonyRisesBurstsOnceAndEnds)
{
    struct Frame {
        float seconds;
        std::vector<CeremonyMoment> moments;  // handed to the effects this frame
        bool running;
        bool modelChanged;  // the burst has changed the model by now
    };
    using enum CeremonyMoment;
    // The clock reads 0.5, 1.0, 1.7, 2.7 and 3.3 after these steps. The start is reported once and
    // the rise on each frame before the burst; the frame that crosses 1.6 reports the burst
    // without a rise, and the later ones report nothing.
    const Frame frames[] = {
        {0.5f, {kStart, kRise}, true, false},
        {0.5f, {kRise}, true, false},
        {0.7f, {kBurst}, true, true},  // crosses 1.6 s
        {1.0f, {}, true, true},
        {0.6f, {}, false, true},  // 3.3 s: over
    };
    float clock = 0.0f;
    for (const Frame& frame : frames) {
        // Moves the clock on through its reference and sets it negative when the ceremony is over,
        // which is how the check below tells running from ended.
        const CeremonyFrame step = StepCeremonyClock(clock, frame.seconds, false);
        // The step holds its moments in storage that may be partly unused, so just the first
        // momentCount of them are compared.
        const std::vector<CeremonyMoment> moments(step.moments.begin(), step.moments.begin() + step.momentCount);
        EXPECT_EQ(moments, frame.moments) << (&frame - frames);
        EXPECT_EQ(clock >= 0.0f, frame.running) << (&frame - frames);
    }
    EXPECT_FLOAT_EQ(CeremonyStrength(2), 1.0f) << "0.6 + 0.2 per stage";

    // In the session the rise lifts the player and the burst changes the model (its glow ends).
    KeysRig rig;
    GameSession& session = *rig.session;
    // Marks a model change as waiting for the burst. The active evolution effect set beside it is
    // what the test watches: it is switched off when the change is applied.
    session.panelKeys.ceremonyRefreshPending = true;
    session.progression.evolutionEffect.active = true;
    StartEvolutionCeremony(session.panelKeys, 2);
    for (const Frame& frame : frames) {
        session.timing.frameDt = frame.seconds;
        // Cleared before each frame, so any upward speed found afterwards was given by that frame
        // and is not left over from an earlier rise.
        session.player.playerBody.velocity.y = 0.0f;
        RunEvolutionCeremony(session);
        EXPECT_EQ(session.panelKeys.evolutionTimer >= 0.0f, frame.running) << (&frame - frames);
        EXPECT_EQ(!session.progression.evolutionEffect.active, frame.modelChanged) << (&frame - frames);
        const bool rising = std::find(frame.moments.begin(), frame.moments.end(), kRise) != frame.moments.end();
        EXPECT_EQ(session.player.playerBody.velocity.y, rising ? kCeremonyRiseSpeed : 0.0f);
    }

    // A death ends it at once, with the waiting model change applied.
    session.panelKeys.ceremonyRefreshPending = true;
    session.progression.evolutionEffect.active = true;
    StartEvolutionCeremony(session.panelKeys, 0);
    // Too short to reach the burst, so the change is still waiting when the player dies. The next
    // call must apply it then, or the player would be left with the old model.
    session.timing.frameDt = 0.1;
    RunEvolutionCeremony(session);
    EXPECT_TRUE(session.progression.evolutionEffect.active) << "no change before the burst";
    session.player.playerDead = true;
    RunEvolutionCeremony(session);
    EXPECT_LT(session.panelKeys.evolutionTimer, 0.0f);
    EXPECT_FALSE(session.progression.evolutionEffect.active);
}

}  // namespace

namespace {

TEST(PanelKeys, F6WakesTheCompanionAheadOfThePlayerOnlyInADeveloperWorldWithCheats)
{
    struct Case {
        bool devMode;
        bool cheats;
        bool wakes;
    };
    constexpr std::uint8_t kF6 = 117;
    // The two refused rows switch off one condition each, so neither developer mode nor cheats is
    // enough alone.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        KeysRig rig;
        GameSession& session = *rig.session;
        rig.settings.devMode = c.devMode;
        session.world.info.cheats = c.cheats;
        session.player.playerBody.position = {10.0f, 70.0f, 20.0f};
        session.player.camera.yaw = 1.5707964f;  // looking along +x
        // The companion appears 3.5 blocks ahead, at x 13.5. Scaling that distance by the cosine
        // of this pitch, about 0.83, would give roughly 12.9, so the expected position fails if
        // the pitch creeps into the calculation.
        session.player.camera.pitch = 0.6f;      // looking down does not bring it nearer
        rig.Press(kF6);
        rig.Frame();
        const creatures::Companion& companion = session.creatures.companion;
        EXPECT_EQ(companion.active, c.wakes) << c.devMode << c.cheats;
        // A companion that stayed asleep was given no place or name, so there is nothing more to
        // check in that row.
        if (!c.wakes) continue;
        EXPECT_NEAR(companion.position.x, 13.5f, 1e-4f);
        EXPECT_NEAR(companion.position.y, 70.0f, 1e-4f);
        EXPECT_NEAR(companion.position.z, 20.0f, 1e-4f);
        EXPECT_EQ(companion.name, "Kaelen (LPC)");
        EXPECT_EQ(session.panels.statusText, "LPC: ¡Kaelen ha despertado! Observa sus decisiones autonomas.");
    }
}

}  // namespace

namespace {

// A conversation with the guide two blocks ahead, its six topics listed, and the frame's
// player part run as the frame runs it: the slot keys come before the use chain that
// keeps the conversation.
struct ConversationRig : KeysRig {
    // Belongs to the rig because the app receives a pointer to it, and the conversation's frames
    // look up the guide's species there.
    ModelAssets models;

    ConversationRig()
    {
        // Stone up to and including y 70 puts the walking surface at 71, the height at which both
        // the player and the guide stand.
        world_testing::AddColumn(*session->world.world, 0, 0, [](std::int32_t y) {
            return y <= 70 ? blocks::kStone : blocks::kAir;
        });
        session->player.playerBody.position = {8.5f, 71.0f, 4.5f};
        models.creatureDefinitions.resize(1);
        game::CreatureSpecies& species = models.creatureDefinitions[0];
        // Fills in the defaults, so it has to come before the fields set below or it would
        // overwrite them.
        game::InitCreatureSpecies(species);
        species.id = "village_guide";
        species.npcGuide = true;
        species.height = 1.8f;
        app.models = &models;
        screens::GuideBook& book = session->rules.guideBooks[screens::kMainGuideBook];
        for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
            screens::GuideTopic topic;
            topic.id = id;
            topic.title = id;
            topic.pages.push_back({"texto", {}, false, {}});
            book.topics.push_back(topic);
        }
        session->world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        const Vector3 at{8.5f, 71.0f, 6.5f};
        const std::int32_t guide =
            session->world.creatureWorld->SpawnCreature(models.creatureDefinitions, *session->world.world, 0, at,
                                                        0.0f, 1, 1.0f, false);
        creatures::Creature* creature = session->world.creatureWorld->FindCreatureById(guide);
        // All three positions are set to the same spot, so the guide is exactly two blocks from
        // the player whichever of them the distance is measured from, with no movement left
        // between the previous and the current one.
        creature->position = at;
        creature->prevPosition = at;
        creature->body.position = at;
        screens::OpenDialogue(session->guide.panel, book, {}, false, 0);
        // Ties the open panel to this creature. The use chain looks after the conversation each
        // frame and needs to know whose it is.
        session->guide.windowNpc = guide;
        // Starts on the first slot, which none of the digits pressed in the tests would select, so
        // a digit that reached the hotbar would show.
        session->character.hero.inventory.selectedSlot = 0;
    }
};

TEST(PanelKeys, ADigitChoosesAConversationTopicAndLeavesTheHotbarAlone)
{
    struct Case {
        std::uint8_t digit;
        bool reads;
        std::uint32_t topic;
    };
    // Digits count topics from one, so '3' reads topic 2 and '6' the last, 5. '8' has no topic and
    // is still swallowed: the list stays open and the hotbar does not move to slot 7.
    const Case cases[] = {{'3', true, 2u}, {'6', true, 5u}, {'8', false, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.digit));
        ConversationRig rig;
        GameSession& session = *rig.session;
        rig.Press(c.digit);
        RunPanelsAndPlayerActions(session);
        ASSERT_TRUE(session.guide.panel.open);
        EXPECT_EQ(session.guide.panel.reading, c.reads);
        // With no topic being read, the stored number means nothing, so it is left out of the
        // comparison.
        if (c.reads) {
            EXPECT_EQ(session.guide.panel.topic, c.topic);
        }
        EXPECT_EQ(session.character.hero.inventory.selectedSlot, 0u) << "the digit was the conversation's";
    }
}

// The conversation's letters reach it too: T back to the topics, Q back from a topic's
// first page; neither turns nor drops what the hand holds.
TEST(PanelKeys, TheConversationsLettersGoBackToTheTopicsAndLeaveTheHandAlone)
{
    for (const std::uint8_t letter : {std::uint8_t{'T'}, std::uint8_t{'Q'}}) {
        SCOPED_TRACE(static_cast<char>(letter));
        ConversationRig rig;
        GameSession& session = *rig.session;
        // Something must be in the hand for the last checks to mean anything: a letter that got
        // through could drop this item or turn the furniture preview.
        rig.PutInHand("dragon_helmet");
        rig.Press('5');
        RunPanelsAndPlayerActions(session);
        // Confirms that the digit opened a topic. Without it, the later check that nothing is
        // being read would pass even if the letter had done nothing.
        ASSERT_TRUE(session.guide.panel.reading);
        rig.Press(letter);
        RunPanelsAndPlayerActions(session);
        ASSERT_TRUE(session.guide.panel.open);
        EXPECT_FALSE(session.guide.panel.reading);
        EXPECT_EQ(SelectedStack(session).count, 1u) << "nothing dropped";
        EXPECT_EQ(session.farming.preview.furnitureRotation, 0u);
    }
}

}  // namespace
