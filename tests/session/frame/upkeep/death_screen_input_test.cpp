// The death screen as the player meets it: a death with panels open closes them, so the
// screen is what the next click lands on, and that click answers only once the screen has
// been shown for a second and a half.
#include "session/frame/upkeep/death_screen_input.h"

#include <gtest/gtest.h>

#include "platform/app_window.h"
#include "session/frame/death/player_death.h"
#include "session/frame/input/play_input.h"
#include "session/use_fixture.h"

namespace {

using use_testing::UseSession;

struct DyingSession : UseSession {
    platform::AppWindow window;
    std::uint16_t stone = 0;

    DyingSession()
    {
        window.uiScale = 1.0f;
        session.window = &window;
        game::ItemDefinition item;
        item.id = "stone";
        item.name = "Piedra";
        stone = AddItem(item);
        session.rules.death.deathDifficulty = 0;  // peaceful: the death itself takes nothing
        session.rules.files.player.stats.health = 100.0f;
    }
    void Die()
    {
        session.player.playerDead = true;
        session.player.playerCombat.health = 0.0f;
        HandleLocalPlayerDeath(session);
    }
    // One frame of 0.25 s with a click where the inventory panel stood.
    void ClickFrame()
    {
        window.mouseX = 640;
        window.mouseY = 360;
        window.leftClicked = true;
        RunDeathScreenInput(session);
    }
};

TEST(DeathScreenInput, ADeathClosesEveryOpenPanelAndTheCarriedStackGoesBack)
{
    struct Case {
        const char* panel;
        void (*open)(GameSession&);
    };
    const Case cases[] = {
        {"inventory", [](GameSession& s) { s.use.panels.inventoryOpen = true; }},
        {"chest", [](GameSession& s) { s.use.panels.inventoryOpen = s.use.panels.containerOpen = true; }},
        {"skill tree", [](GameSession& s) { s.panelKeys.skillTreeOpen = true; }},
        {"world map", [](GameSession& s) { s.panelKeys.worldMapOpen = true; }},
        {"codex", [](GameSession& s) { s.panelKeys.codexOpen = true; }},
        {"menhir list", [](GameSession& s) { s.menhirs.menu.open = true; }},
        {"inventory and map", [](GameSession& s) { s.use.panels.inventoryOpen = s.panelKeys.worldMapOpen = true; }},
    };
    for (const Case& c : cases) {
        DyingSession fixture;
        c.open(fixture.session);
        ASSERT_TRUE(IsPanelOpen(fixture.session)) << c.panel;
        fixture.session.inventory.cursorStack.item = fixture.stone;
        fixture.session.inventory.cursorStack.count = 3;
        fixture.Die();
        EXPECT_FALSE(IsPanelOpen(fixture.session)) << c.panel;
        EXPECT_FALSE(fixture.session.use.panels.containerOpen) << c.panel;
        EXPECT_TRUE(fixture.session.inventory.cursorStack.IsEmpty()) << c.panel;
        EXPECT_EQ(fixture.session.character.hero.inventory.CountPlain(fixture.stone), 3u) << c.panel;
    }
}

TEST(DeathScreenInput, AClickWhereTheInventoryWasLeavesTheHeroDeadUntilTheScreenWasShownLongEnough)
{
    DyingSession fixture;
    fixture.session.use.panels.inventoryOpen = true;
    fixture.Die();
    // Five frames of 0.25 s: the screen has been up for 1.25 s at the last click.
    for (int frame = 0; frame < 5; ++frame) {
        fixture.ClickFrame();
        EXPECT_TRUE(fixture.session.player.playerDead) << frame;
    }
    EXPECT_FALSE(IsPanelOpen(fixture.session));
    EXPECT_FLOAT_EQ(fixture.session.upkeep.deathScreenTime, 1.25f);
    // The sixth frame's click may have been made at 1.25 s: it does not count, even though
    // the screen has been up 1.5 s by the end of that frame.
    fixture.ClickFrame();
    EXPECT_TRUE(fixture.session.player.playerDead);
    EXPECT_FLOAT_EQ(fixture.session.upkeep.deathScreenTime, 1.5f);
    // The next one was made after 1.5 s of the screen: it answers.
    fixture.ClickFrame();
    EXPECT_FALSE(fixture.session.player.playerDead);
}

// One long frame (a hitch, a slow machine) does not make an early click a late one.
TEST(DeathScreenInput, AClickInTheFirstLongFrameDoesNotAnswer)
{
    DyingSession fixture;
    fixture.Die();
    fixture.session.timing.frameDt = 3.0;
    fixture.ClickFrame();
    EXPECT_TRUE(fixture.session.player.playerDead);
    fixture.ClickFrame();
    EXPECT_FALSE(fixture.session.player.playerDead);
}

}  // namespace
