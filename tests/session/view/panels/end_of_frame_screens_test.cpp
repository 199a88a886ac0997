/*
 * Draws the screens that end a frame into a recorded batch and finds them again by their exact
 * fill colour. ScreensRig runs the session's own drawing; a quad's position in the batch then
 * tells what covers what, since later quads lie on top. Helpers such as the fill colours, the
 * choice of screen and the map projection are checked straight from tables. The map's geometry is
 * worked out for a 1280 by 720 window, so another size or UI scale would move the expected
 * numbers.
 */
#include "session/view/panels/end_of_frame_screens.h"

#include <gtest/gtest.h>

#include "session/panels_fixture.h"
#include "render/ui_batch.h"
#include "rules/difficulty.h"
#include "session/frame/panels/menus_frame.h"
#include "session/view/panels/world_map_screen.h"
#include "support/recorded_ui.h"
#include "session/view/hud/map_overlay.h"

namespace {

using testing_support::FirstQuadColoured;
using testing_support::PanelsRig;
using testing_support::QuadsColoured;

// A session at 1280 x 720, UI scale 1, drawing into its own batch without an atlas.
struct ScreensRig : PanelsRig {
    UiBatch batch;
    // The session draws through a pointer to this rig's own batch, so the batch has to stay in
    // place while the session draws.
    ScreensRig()
    {
        window.uiScale = 1.0f;
        app.uiBatch = &batch;
        // A tenth of a second a frame; the fades below lose 0.1 in one draw because they run at
        // one unit a second.
        session->timing.frameDt = 0.1;
    }
    void Draw()
    {
        // Starts an empty batch, so colour searches see this draw alone and a rig can be drawn
        // more than once.
        batch.BeginFrame();
        DrawSessionEndOfFrameScreens(*session);
    }
};

TEST(EndOfFrameScreens, VeilsFreezeWhilePausedButTheHurtFlashRunsDown)
{
    struct Case {
        bool paused;
        float greyAfter;
        float darkAfter;
    };
    // Unpaused, grey goes from 0.5 to 0.4 and dark from 0.2 to 0.1; paused, both keep their value.
    const Case cases[] = {{false, 0.4f, 0.1f}, {true, 0.5f, 0.2f}};
    for (const Case& c : cases) {
        ScreensRig rig;
        GameSession& session = *rig.session;
        session.panels.pauseMenuOpen = c.paused;
        session.screenLayers.greyVeil = 0.5f;
        session.screenLayers.darkVeil = 0.2f;
        session.player.hurtFlash = 0.5f;
        rig.Draw();
        EXPECT_NEAR(session.screenLayers.greyVeil, c.greyAfter, 1e-5f) << c.paused;
        EXPECT_NEAR(session.screenLayers.darkVeil, c.darkAfter, 1e-5f) << c.paused;
        EXPECT_NEAR(session.player.hurtFlash, 0.4f, 1e-5f) << "the flash runs down even while paused";
        // The full-screen fills, in order: grey veil, dark veil, hurt flash.
        const int grey = FirstQuadColoured(rig.batch, GreyVeilFill(0.5f));
        // Looks for the strength set before the draw: the frame paints 0.2 and leaves 0.1 for the
        // next one.
        const int dark = FirstQuadColoured(rig.batch, DarkVeilFill(0.2f));
        const int hurt = FirstQuadColoured(rig.batch, PackRgba(200, 20, 20, 90));
        // A missing fill gives -1. Checking grey alone is enough, because the two comparisons
        // after it then fail if dark or hurt is missing.
        ASSERT_GE(grey, 0);
        EXPECT_LT(grey, dark);
        EXPECT_LT(dark, hurt);
    }
}

TEST(EndOfFrameScreens, VeilAndSandstormFillsFollowTheirStrength)
{
    struct Case {
        std::uint32_t fill;
        std::uint32_t expected;
    };
    // The veils reach full alpha at half strength: grey 0.25 gives 0.25 * 2 * 150 = 75, and dark
    // 0.25 gives 121 of 242. The sandstorm is linear up to 1, so 0.5 gives 85 of 170. Larger
    // strengths stay at the cap.
    const Case cases[] = {
        {GreyVeilFill(0.25f), PackRgba(128, 126, 122, 75)},
        {GreyVeilFill(3.0f), PackRgba(128, 126, 122, 150)},
        {DarkVeilFill(0.25f), PackRgba(6, 5, 14, 121)},
        {DarkVeilFill(1.0f), PackRgba(6, 5, 14, 242)},
        {SandstormFill(0.5f), PackRgba(196, 160, 96, 85)},
        {SandstormFill(4.0f), PackRgba(196, 160, 96, 170)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fill, c.expected);

    ScreensRig rig;
    rig.Draw();
    EXPECT_EQ(rig.batch.vertices.size(), 0u) << "nothing covers the game with no veil, screen or menu";
    // Takes the scene from the session and changes only the sandstorm, then draws it directly.
    // This bypasses Draw, so the batch has to be restarted by hand.
    EndOfFrameScene scene = EndOfFrameSceneOf(*rig.session, rig.batch);
    scene.sandstorm = 0.5f;
    rig.batch.BeginFrame();
    DrawEndOfFrameScene(scene);
    EXPECT_EQ(QuadsColoured(rig.batch, SandstormFill(0.5f)).size(), 1u);
}

TEST(EndOfFrameScreens, AtMostOneOfDialogOptionsAndPauseAndNoneAfterAFocusLossPause)
{
    struct Case {
        bool dialog, pause, options, focusLoss;
        LastScreen expected;
    };
    // The dialog wins over the options and the options over the pause menu. A focus loss hides the
    // pause menu even though its open flag stays set.
    const Case cases[] = {
        {false, false, false, false, LastScreen::kNone},
        {true, true, true, false, LastScreen::kDialog},
        {false, true, true, false, LastScreen::kOptions},
        {false, true, false, false, LastScreen::kPause},
        {false, true, false, true, LastScreen::kNone},
        {false, false, false, true, LastScreen::kNone},
    };
    // A failure prints the four flags as digits in the order of the table, such as 0110.
    for (const Case& c : cases) {
        SessionPanels panels;
        panels.pauseMenuOpen = c.pause;
        panels.optionsOpen = c.options;
        panels.pausedByFocusLoss = c.focusLoss;
        EXPECT_EQ(ChooseLastScreen(c.dialog, panels), c.expected)
            << c.dialog << c.pause << c.options << c.focusLoss;
    }

    // Drawn: the pause fill only once the focus is back.
    ScreensRig rig;
    GameSession& session = *rig.session;
    session.panels.pauseMenuOpen = true;
    session.panels.pausedByFocusLoss = true;
    rig.Draw();
    // The menu counts as open in both draws; only the focus flag differs, so the missing fill is
    // due to that flag.
    EXPECT_EQ(FirstQuadColoured(rig.batch, PackRgba(6, 8, 12, 150)), -1);
    session.panels.pausedByFocusLoss = false;
    rig.Draw();
    EXPECT_GE(FirstQuadColoured(rig.batch, PackRgba(6, 8, 12, 150)), 0);
}

TEST(EndOfFrameScreens, TheMapCoversTheCodex)
{
    ScreensRig rig;
    GameSession& session = *rig.session;
    session.panelKeys.codexOpen = true;
    session.panelKeys.worldMapOpen = true;
    rig.Draw();
    const int codexFill = FirstQuadColoured(rig.batch, PackRgba(5, 8, 12, 170));
    const int mapFill = FirstQuadColoured(rig.batch, PackRgba(5, 8, 12, 238));
    // The codex must still be drawn underneath. The two fills share their colour and differ in
    // alpha alone, 170 against 238.
    ASSERT_GE(codexFill, 0);
    EXPECT_GT(mapFill, codexFill);
}

TEST(EndOfFrameScreens, DeathTitleSaysFallenOnlyForAFinalDeath)
{
    EXPECT_STREQ(DeathScreenTitle(true), "HAS CAÍDO");
    EXPECT_STREQ(DeathScreenTitle(false), "HAS MUERTO");
    EXPECT_STREQ(kDeathTip, "Los jugadores de Dark Velk aman el color morado.") << "drawn without its signature";
}

TEST(EndOfFrameScreens, ANewDeathOutsideDarkVelkNeverDrawsTheTip)
{
    for (int death = 0; death < 30; ++death) {
        ScreensRig rig;
        GameSession& session = *rig.session;
        session.player.playerDead = true;
        // Gives each death a different, non-zero random state: 1, 7920, 15839 and so on.
        session.menus.death.tipRandom = static_cast<std::uint32_t>(death * 7919 + 1);
        session.upkeep.deathScreenTime = 0.0f;
        rig.Draw();
        EXPECT_FALSE(session.menus.death.deathScreenTip);
    }
    // In Dark Velk some deaths draw it.
    int tips = 0;
    for (int death = 0; death < 60; ++death) {
        ScreensRig rig;
        GameSession& session = *rig.session;
        session.rules.challenge.challenge = game::kHardChallenge;
        session.player.playerDead = true;
        session.menus.death.tipRandom = static_cast<std::uint32_t>(death * 7919 + 1);
        rig.Draw();
        tips += session.menus.death.deathScreenTip ? 1 : 0;
    }
    // The tip depends on chance, so the bounds ask only that it appears at least once and is
    // missing at least once in sixty deaths.
    EXPECT_GT(tips, 0);
    EXPECT_LT(tips, 60);
}

TEST(WorldMapScreen, PanelFrameLettersAndLegendSitWhereTheScreenPutsThem)
{
    ScreensRig rig;
    GameSession& session = *rig.session;
    session.panelKeys.worldMapOpen = true;
    rig.Draw();
    const UiBatch& batch = rig.batch;
    const auto panel = QuadsColoured(batch, PackRgba(14, 18, 24, 255));
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].x, 24.0f);
    EXPECT_EQ(panel[0].y, 52.0f);
    // Margins of 24 at the sides and 52 at the top, with a height of 620, put the right edge at
    // 1256 and the bottom at 672. The positions below are measured from these edges.
    EXPECT_EQ(panel[0].w, 1280.0f - 48.0f);
    EXPECT_EQ(panel[0].h, 720.0f - 100.0f);
    EXPECT_EQ(QuadsColoured(batch, PackRgba(120, 136, 152, 230)).size(), 4u) << "a one-unit outline";

    // Four letter boxes (one glyph of 8 units + 3 a side, the line height + 2), then the legend's box.
    const auto boxes = QuadsColoured(batch, PackRgba(0, 0, 0, 170));
    // The indices below rely on the drawing order: letters at 0 to 3, the legend at 4.
    ASSERT_EQ(boxes.size(), 5u);
    struct Letter {
        float centreX, centreY;
    };
    // Top, bottom, right and left, each 12 units inside its edge. The panel's centre is 24 + 616 =
    // 640 across and 52 + 310 = 362 down.
    const Letter letters[] = {{640.0f, 52.0f + 12.0f}, {640.0f, 672.0f - 12.0f}, {1256.0f - 12.0f, 362.0f},
                              {24.0f + 12.0f, 362.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes[i].w, 14.0f);
        EXPECT_EQ(boxes[i].h, batch.LineAdvance(1.0f) + 2.0f);
        EXPECT_EQ(boxes[i].x + boxes[i].w / 2.0f, letters[i].centreX) << i;
        EXPECT_EQ(boxes[i].y + boxes[i].h / 2.0f, letters[i].centreY) << i;
    }
    const float rowHeight = batch.LineAdvance(0.8f) + 2.0f;
    // The longest label sets the legend's width, so a longer one added to the legend changes this
    // expectation.
    const float widest = batch.MeasureText("Campamento enemigo", 0.8f);
    const auto& legend = boxes[4];
    EXPECT_EQ(legend.x, 34.0f);
    EXPECT_EQ(legend.w, widest + 26.0f);
    EXPECT_FLOAT_EQ(legend.h, 6.0f * rowHeight + 8.0f);
    EXPECT_FLOAT_EQ(legend.y + legend.h, 672.0f - 10.0f);
    for (const MapLegendRow& row : kMapLegend) {
        const auto square = QuadsColoured(batch, PackRgba(row.r, row.g, row.b, 255));
        ASSERT_FALSE(square.empty()) << row.label;
        // Takes the last quad in the row's colour, so an earlier one of the same colour on the map
        // does not matter.
        EXPECT_EQ(square.back().w, 8.0f);
        EXPECT_EQ(square.back().x, 40.0f);
    }
}

TEST(WorldMapScreen, PointsGoToThePanelAndBackWithLargerZDrawnHigher)
{
    // Panel rectangle, world centre, then zoom. A zoom of 4 gives two map units per world unit.
    const MapView view{24.0f, 52.0f, 1232.0f, 620.0f, 100.0f, -50.0f, 4.0f};
    struct Case {
        float worldX, worldZ, mapX, mapY;
    };
    // The centre lands on the panel's centre. Ten more in x gives 640 + 20 = 660, and ten more in
    // z gives 362 - 20 = 342, since screen y grows downwards.
    const Case cases[] = {
        {100.0f, -50.0f, 640.0f, 362.0f},
        {110.0f, -50.0f, 660.0f, 362.0f},
        {100.0f, -40.0f, 640.0f, 342.0f},
    };
    for (const Case& c : cases) {
        float mapX = 0.0f;
        float mapY = 0.0f;
        WorldToMap(view, c.worldX, c.worldZ, mapX, mapY);
        EXPECT_FLOAT_EQ(mapX, c.mapX);
        EXPECT_FLOAT_EQ(mapY, c.mapY);
        float worldX = 0.0f;
        float worldZ = 0.0f;
        MapToWorld(view, mapX, mapY, worldX, worldZ);
        EXPECT_FLOAT_EQ(worldX, c.worldX);
        EXPECT_FLOAT_EQ(worldZ, c.worldZ);
    }
    SessionPanelKeys keys;
    keys.mapZoom = 4.0f;
    // Ten units to the right move the centre by -10 / 2 = -5. Six units down move it by +3, as z
    // runs up the screen.
    DragMapCentre(keys, 10.0f, 6.0f);
    EXPECT_FLOAT_EQ(keys.mapCentreX, -5.0f) << "the world follows the mouse";
    EXPECT_FLOAT_EQ(keys.mapCentreZ, 3.0f);

    // Coordinates are rounded, not cut: -3.6 reads -4. The cursor part appears only when the flag
    // is true.
    EXPECT_EQ(MapPositionLine(12.4f, -3.6f, false, 0.0f, 0.0f), "Tú: 12, -4   ·   N arriba");
    EXPECT_EQ(MapPositionLine(1.0f, 2.0f, true, 30.0f, 40.0f), "Tú: 1, 2   ·   N arriba   ·   cursor: 30, 40");
}

TEST(WorldMapScreen, ThePlayerArrowIsDrawnOnlyInsideThePanel)
{
    ScreensRig rig;
    GameSession& session = *rig.session;
    session.panelKeys.worldMapOpen = true;
    session.panelKeys.mapZoom = 2.0f;
    // The arrow's dark edges: the player's dot, then the three shrinking dots ahead of it.
    const std::uint32_t arrowEdge = PackRgba(0, 0, 0, 220);
    // The map uses x and z; the 70 is height. At zoom 2 a world unit is one map unit, so x 10
    // lands on 640 + 10 = 650.
    session.player.playerBody.position = {10.0f, 70.0f, 0.0f};
    rig.Draw();
    const auto edges = QuadsColoured(rig.batch, arrowEdge);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_FLOAT_EQ(edges[0].x + edges[0].w / 2.0f, 650.0f);
    EXPECT_NEAR(edges[0].w, 0.9f * 9.0f + 2.0f, 1e-3f) << "the world map's arrow size";
    // Would land at x 5640, far past the right edge at 1256. The map's centre does not follow the
    // player.
    session.player.playerBody.position = {5000.0f, 70.0f, 0.0f};
    rig.Draw();
    EXPECT_TRUE(QuadsColoured(rig.batch, arrowEdge).empty()) << "off the panel";
}

}  // namespace
