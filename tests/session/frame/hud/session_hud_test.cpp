// The HUD as the session draws it at 1280 x 720 and UI scale 1, read back from the batch.
#include "session/frame/hud/session_hud.h"

#include <gtest/gtest.h>

#include <string>

#include "content/item_registry.h"
#include "session/panels_fixture.h"
#include "render/null_render_device.h"
#include "render/ui_batch.h"
#include "rules/xp_rules.h"
#include "saves/world_map.h"
#include "scene/sky_events.h"
#include "session/state/commands/chat_lines.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/hud/hud_state.h"
#include "session/view/hud/hud_status.h"
#include "session/view/hud/hud_vitals.h"
#include "session/view/hud/info_items.h"
#include "session/frame/loop/frame_phases.h"
#include "support/recorded_ui.h"
#include "world/world_fixture.h"

namespace {

using testing_support::CountRects;
using testing_support::FindText;
using testing_support::RecordedTexts;

// CountRects matches place, size and colour together, so a box drawn at the right place in another
// colour counts as 0.
constexpr std::uint32_t kDarkBox = PackRgba(12, 15, 20, 200);
constexpr std::uint32_t kWhite = PackRgba(255, 255, 255, 255);

// A panels session with a UI batch and two information items of its own. The constructor fixes the
// window size and scale, on which the literal coordinates in the tests depend.
struct HudRig {
    testing_support::PanelsRig rig;
    UiBatch batch;
    game::ItemRegistry items;
    game::XpRules xp;
    std::uint16_t altimeter = 0;
    std::uint16_t pedometer = 0;

    HudRig()
    {
        rig.window.width = 1280;
        rig.window.height = 720;
        rig.window.uiScale = 1.0f;
        batch.atlasReady = true;
        rig.app.uiBatch = &batch;
        rig.app.xpRules = &xp;
        game::ItemDefinition definition;
        definition.id = "altimetro";
        definition.name = "Altímetro";
        definition.infoKind = game::InfoKind::kAltitude;
        // The same definition is registered twice with only its id, name and kind of reading
        // changed, so the two items differ in nothing else. Register returns the number that
        // inventory slots hold.
        std::string message;
        altimeter = items.Register(definition, message);
        definition.id = "podometro";
        definition.name = "Podómetro";
        definition.infoKind = game::InfoKind::kDistance;
        pedometer = items.Register(definition, message);
        Session().items = &items;
        // The race notice and the minimap are switched off, and health is full, so that a test
        // starts from a plain HUD. Tests of the minimap turn it back on.
        Session().hud.raceNoticeTimer = 0.0f;
        Session().rules.challenge.activeRow.minimap = false;
        Session().player.playerCombat.health = 100.0f;
        Session().player.playerCombat.maxHealth = 100.0f;
    }
    GameSession& Session() { return *rig.session; }
    // The returned reference is to the rig's one batch, which BeginFrame starts anew. After a
    // second Draw, a reference kept from the first shows the second frame, so texts or counts
    // needed from a frame must be taken before the next one.
    const UiBatch& Draw()
    {
        batch.BeginFrame();
        DrawSessionHud(Session());
        DrawHudBannerAndMessages(Session());
        NullRenderDevice device;
        batch.Flush(&device);  // the whole frame goes through the device's limits
        return batch;
    }
};

TEST(SessionHud, TheBlockAndTheCrosshairAtTheirPlaces)
{
    HudRig hud;
    const UiBatch& batch = hud.Draw();
    // Nine slots of 44 with gaps of 4 make 9 * 44 + 8 * 4 = 428 units, and (1280 - 428) / 2 = 426
    // is the left edge. The health bar below shares that edge and width.
    EXPECT_EQ(CountRects(batch, 426, 660, 44, 44, kDarkBox), 1);          // hotbar slot 0
    EXPECT_EQ(CountRects(batch, 426 + 8 * 48, 660, 44, 44, kDarkBox), 1);  // slot 8
    EXPECT_EQ(CountRects(batch, 426, 660, 44, 2, PackRgba(124, 255, 0, 255)), 1);  // slot 0 is selected
    EXPECT_EQ(CountRects(batch, 426, 642, 428, 10, kDarkBox), 1);          // health bar
    // At 100 of 100 health the fill takes the full inside of the bar: one unit less on every side,
    // 426 by 8.
    EXPECT_EQ(CountRects(batch, 427, 643, 426, 8, PackRgba(96, 208, 72, 255)), 1);
    // Both arms are 18 by 2 and centred on (640, 360): 640 - 9 = 631 and 360 - 1 = 359.
    EXPECT_EQ(CountRects(batch, 631, 359, 18, 2, kWhite), 1);
    EXPECT_EQ(CountRects(batch, 639, 351, 2, 18, kWhite), 1);

    hud.Session().use.panels.inventoryOpen = true;  // the inventory takes their place
    const UiBatch& open = hud.Draw();
    EXPECT_EQ(CountRects(open, 426, 660, 44, 44, kDarkBox), 0);
    EXPECT_EQ(CountRects(open, 631, 359, 18, 2, kWhite), 0);
}

TEST(SessionHud, BreakingBarOnlyForABlockOfTwoHitsOrMore)
{
    struct Case {
        std::uint32_t hits, needed;
        float fill;  // 0: no bar
    };
    // The fill is the share of hits done over an inside width of 40: 3 of 6 gives 20 and 1 of 4
    // gives 10. No bar appears before the first hit, for a block that one hit breaks, or when the
    // hits needed are 0, where a share could not be worked out.
    const Case cases[] = {{0, 6, 0}, {3, 6, 20}, {1, 1, 0}, {2, 0, 0}, {1, 4, 10}};
    for (const Case& c : cases) {
        // The function needs only a batch and the screen size, so no session is built. The bar is
        // 42 wide and centred, 640 - 21 = 619, and starts 13 below the middle of the screen.
        UiBatch batch;
        DrawCrosshairAndBreaking(batch, 1280, 720, c.hits, c.needed);
        EXPECT_EQ(CountRects(batch, 619, 373, 42, 6, PackRgba(0, 0, 0, 150)), c.fill > 0 ? 1 : 0) << c.hits;
        if (c.fill > 0) {
            EXPECT_EQ(CountRects(batch, 620, 374, c.fill, 4, PackRgba(235, 220, 170, 230)), 1) << c.hits;
        }
    }
}

TEST(SessionHud, HealthShownByTheCeilingNeverBelowZero)
{
    struct Case {
        float health;
        const char* shown;
    };
    // A sliver of health still reads as 1, so a living player is not shown at 0, but a remainder
    // as small as 0.004 is dropped. Negative health reads 0, and 99.5 rounds up to 100.
    const Case cases[] = {{0.02f, "1 / 100"}, {0.004f, "0 / 100"}, {-3.0f, "0 / 100"}, {99.5f, "100 / 100"}};
    for (const Case& c : cases) {
        HudRig hud;
        hud.Session().player.playerCombat.health = c.health;
        const auto texts = RecordedTexts(hud.Draw());
        const auto* text = FindText(texts, c.shown);
        ASSERT_NE(text, nullptr) << c.health;
        // The number starts 8 units to the right of the health bar's end.
        EXPECT_FLOAT_EQ(text->x, 426 + 428 + 8);
        EXPECT_EQ(text->colour, kWhite);
    }
}

TEST(SessionHud, AltitudeBandsByHeight)
{
    struct Case {
        std::int32_t y;
        const char* band;
    };
    // The pairs sit on the edges of the bands: 201 is in the highest and 200 already in the next
    // one down. Below -301 there is no further band, so -900 gives the same name.
    const Case cases[] = {{201, "Las alturas"},      {200, "Cumbres"},   {-1, "Cavernas húmedas"},
                          {-101, "Geodas de cristal"}, {-301, "El abismo"}, {-900, "El abismo"}};
    for (const Case& c : cases) {
        const int band = AltitudeBandFor(c.y, false, 64, 0);
        InfoReadings readings;
        EXPECT_EQ(AltitudeRow(readings, band).second, c.band) << c.y;
    }
    // Near the third argument the height still counts as surface: 70 against 72. At 40 the last
    // argument decides, 3 giving "Bajo tierra" and 12 "Superficie". The flag in the second place
    // wins over any height, even 300.
    EXPECT_EQ(AltitudeRow(InfoReadings{}, AltitudeBandFor(70, false, 72, 0)).second, "Superficie");
    EXPECT_EQ(AltitudeRow(InfoReadings{}, AltitudeBandFor(40, false, 72, 3)).second, "Bajo tierra");
    EXPECT_EQ(AltitudeRow(InfoReadings{}, AltitudeBandFor(40, false, 72, 12)).second, "Superficie");
    EXPECT_EQ(AltitudeRow(InfoReadings{}, AltitudeBandFor(300, true, 72, 12)).second, "Mazmorra");

    // Carried anywhere in the main slots, the altimeter shows its row.
    HudRig hud;
    GameSession& session = hud.Session();
    // The row reads 63 less than the block height: 201 - 63 = 138. The same height of 201 falls in
    // the highest band.
    session.player.playerBody.position = {5, 201.5f, 5};
    session.character.hero.inventory.slots[20].item = hud.altimeter;
    session.character.hero.inventory.slots[20].count = 1;
    const auto texts = RecordedTexts(hud.Draw());
    // The mask has one bit for each kind of reading and infoItemIds uses the same index, so the
    // altimeter alone sets bit 1 and its id stands at place 1.
    EXPECT_EQ(session.hud.infoItemMask, 1u << 1);
    EXPECT_EQ(session.hud.infoItemIds[1], hud.altimeter);
    ASSERT_NE(FindText(texts, "Altura +138 m"), nullptr);
    ASSERT_NE(FindText(texts, "Las alturas"), nullptr);
    EXPECT_EQ(CountRects(hud.batch, 12, 12, 236, 2 * hud.batch.LineAdvance(1.0f) + 4 + 8, PackRgba(10, 14, 20, 165)),
              1);
}

TEST(SessionHud, TheInfoPanelHangsBelowTheOverlayAndHidesUnderFullScreenPanels)
{
    struct Case {
        const char* what;
        bool devMode;
        void (*open)(GameSession&);
        bool shown;
    };
    // Panels that cover the screen hide the readings, while the inventory leaves them visible. The
    // world map case also has the overlay on, so hiding is checked at the lowered position too.
    const Case cases[] = {
        {"plain", false, [](GameSession&) {}, true},
        {"below the overlay", true, [](GameSession&) {}, true},
        {"the forge", false, [](GameSession& s) { s.forge.forgeOpen = true; }, false},
        {"the world map", true, [](GameSession& s) { s.panelKeys.worldMapOpen = true; }, false},
        {"the codex", false, [](GameSession& s) { s.panelKeys.codexOpen = true; }, false},
        {"the skill tree", false, [](GameSession& s) { s.panelKeys.skillTreeOpen = true; }, false},
        {"the inventory", false, [](GameSession& s) { s.use.panels.inventoryOpen = true; }, true},
    };
    for (const Case& c : cases) {
        HudRig hud;
        GameSession& session = hud.Session();
        session.character.hero.inventory.slots[3].item = hud.altimeter;
        session.character.hero.inventory.slots[3].count = 1;
        hud.rig.settings.devMode = c.devMode;
        c.open(session);
        const UiBatch& batch = hud.Draw();
        const float line = batch.LineAdvance(1.0f);
        // The overlay of 8 lines and its two key lines above the panel.
        const float top = c.devMode ? 12 + (8 * line + 16) + 10 + 2 * line + 8 : 12;
        // The panel is looked for at its exact expected top, so one that is drawn but not moved
        // below the overlay counts as 0 and fails the second case.
        const int panels = CountRects(batch, 12, top, 236, 2 * line + 4 + 8, PackRgba(10, 14, 20, 165));
        EXPECT_EQ(panels, c.shown ? 1 : 0) << c.what;
        // The rectangle count covers a single position; looking for the band's name as well
        // catches a panel drawn anywhere else while it should be hidden.
        EXPECT_EQ(FindText(RecordedTexts(batch), "Superficie") != nullptr, c.shown) << c.what;
    }
}

TEST(SessionHud, ThePedometerReadsTheGroundWalkedInTheSteps)
{
    HudRig hud;
    GameSession& session = hud.Session();
    session.character.hero.inventory.slots[0].item = hud.pedometer;
    session.character.hero.inventory.slots[0].count = 1;
    // A stone strip 16 wide and 64 long has its top at 65, where the feet are placed. Starting at
    // z 4.5 leaves almost 60 m ahead, more than the walk needs.
    for (int z = 0; z < 64; ++z)
        for (int x = 0; x < 16; ++x) world_testing::PutBlock(*session.world.world, x, 64, z, blocks::kStone);
    session.player.playerBody.position = {8.5f, 65.0f, 4.5f};
    session.player.camera.yaw = 0.0f;  // along +z
    hud.rig.window.keyDown['W'] = true;
    // The steps run without drawing, since the distance is added up in the fixed step; 240 of them
    // are the four seconds mentioned below.
    for (int step = 0; step < 240; ++step) RunFixedStepBody(session);
    hud.rig.window.keyDown['W'] = false;

    const float walked = session.player.playerBody.position.z - 4.5f;
    ASSERT_GT(walked, 20.0f);  // four seconds at a walk
    EXPECT_NEAR(session.player.step.footfalls.walkedMetres, walked, 0.2);
    // The row drops the fraction of a metre, so the expected text is built with the same cut
    // instead of rounding.
    const std::string row = "Caminado " + std::to_string(static_cast<int>(session.player.step.footfalls.walkedMetres)) + " m";
    EXPECT_NE(FindText(RecordedTexts(hud.Draw()), row), nullptr) << row;

    // Flying through the air with the key held adds nothing.
    for (int step = 0; step < 60; ++step) RunFixedStepBody(session);  // comes to a stop
    // Read only after the body has come to rest, because ground covered while slowing down may
    // still be added once the key is released.
    const double stopped = session.player.step.footfalls.walkedMetres;
    // This is 25 above the strip, far too high to land within the 10 steps that follow.
    session.player.playerBody.position.y = 90.0f;
    hud.rig.window.keyDown['W'] = true;
    for (int step = 0; step < 10; ++step) RunFixedStepBody(session);
    // The body must really have moved forward, otherwise an unchanged distance would prove nothing
    // about the air.
    EXPECT_GT(session.player.playerBody.position.z - 4.5f, walked + 0.5f);
    EXPECT_EQ(session.player.step.footfalls.walkedMetres, stopped);
}

TEST(SessionHud, TheNetworkBoxMovesBelowTheMinimap)
{
    for (const bool minimap : {false, true}) {
        HudRig hud;
        hud.Session().rules.challenge.activeRow.minimap = minimap;
        const auto texts = RecordedTexts(hud.Draw());
        const auto* network = FindText(texts, "Sin conexion");
        ASSERT_NE(network, nullptr);
        // Without a minimap the box starts at the margin of 12. With it, the top is 12 + 168 + 12
        // = 192: margin, map, margin. The text lies 5 below the top of its box.
        EXPECT_FLOAT_EQ(network->y, (minimap ? 192.0f : 12.0f) + 5.0f);
        EXPECT_EQ(network->colour, PackRgba(240, 200, 40, 255));  // no network role
        // The box is as wide as its text plus 12 on either side, and its right edge keeps 12 from
        // the screen's edge, so a longer text moves the start to the left.
        const float width = hud.batch.MeasureText("Sin conexion", 1.0f) + 24;
        EXPECT_FLOAT_EQ(network->x, 1280 - 12 - width + 12);
        // The map is a square of 168 against the same right margin: 1280 - 12 - 168 = 1100.
        EXPECT_EQ(CountRects(hud.batch, 1100, 12, 168, 168, PackRgba(14, 18, 24, 220)), minimap ? 1 : 0);
    }
}

// The minimap shows the explored ground around the player, what lies beyond its square left
// out, the bed and the player's dot at the centre.
TEST(SessionHud, TheMinimapShowsTheExploredGroundTheBedAndThePlayer)
{
    HudRig hud;
    GameSession& session = hud.Session();
    session.rules.challenge.activeRow.minimap = true;
    // A map column spans 32 blocks in 16 by 16 samples, so (16, 16) is the middle of column (0, 0)
    // and its ground lies evenly around the frame's centre.
    session.player.playerBody.position = {16.0f, 70.0f, 16.0f};
    session.world.map.columns[MapColumnKey(0, 0)].fill(MapSample{1, 70, 0});   // grass under the player
    // Column 10 starts at x = 320, 304 blocks from the player, while the frame reaches 84 units to
    // each side.
    session.world.map.columns[MapColumnKey(10, 0)].fill(MapSample{1, 70, 0});  // 300 blocks east
    session.use.hasRespawnPoint = true;
    session.use.respawnPoint = {20, 70, 10};
    const UiBatch& batch = hud.Draw();

    // The frame's centre (1184, 96) is the player's block; one block is one unit at zoom 2.
    const std::uint32_t grass = PackRgba(74, 184, 54, 255);
    int rows = 0;
    for (int row = 0; row < 16; ++row)
        rows += CountRects(batch, 1168, 110 - 2 * row, 32, 2, grass);
    EXPECT_EQ(rows, 16) << "each map row of the column under the player, one quad";
    // Counting every quad of the grass colour, wherever it is, shows that the far column, filled
    // with the same sample, added none.
    EXPECT_EQ(testing_support::QuadsColoured(batch, grass).size(), 16u) << "nothing beyond the frame";
    // The mark is centred on the middle of the bed's block, (20.5, 10.5): 4.5 east and 5.5 south
    // of the player gives (1188.5, 101.5), and half its size of 8 is taken from both.
    EXPECT_EQ(CountRects(batch, 1184.5f, 97.5f, 8, 8, PackRgba(90, 170, 255, 255)), 1) << "the bed";
    EXPECT_EQ(CountRects(batch, 1184 - 3.15f, 96 - 3.15f, 6.3f, 6.3f, kWhite), 1) << "the player's dot";
}

TEST(SessionHud, SevenProblemsUnfoldedShowTheCountAndFiveLines)
{
    std::vector<std::string> problems;
    for (int i = 1; i <= 7; ++i)
        problems.push_back("problema " + std::to_string(i));
    for (const bool folded : {false, true}) {
        HudRig hud;
        hud.Session().rules.problems = problems;
        hud.Session().hud.problemsFolded = folded;
        const auto texts = RecordedTexts(hud.Draw());
        // The key's name is looked up through the binding, so the test holds whichever key folds
        // the list by default.
        const std::string key = KeyDisplayName(BoundKey(&hud.rig.settings, "fold_errors"));
        const auto* header =
            FindText(texts, "Problemas al cargar: 7 · " + key + (folded ? ": ver" : ": plegar"));
        ASSERT_NE(header, nullptr) << folded;
        EXPECT_FLOAT_EQ(header->y, 18.0f);
        int lines = 0;
        for (int i = 1; i <= 7; ++i)
            lines += FindText(texts, "problema " + std::to_string(i)) != nullptr ? 1 : 0;
        // The header keeps the full count of 7 although five lines at most are listed; folded, it
        // is all that remains.
        EXPECT_EQ(lines, folded ? 0 : 5);
        if (!folded) {
            // The header occupies the first line at y 18 and problem n stands n lines below it.
            EXPECT_FLOAT_EQ(FindText(texts, "problema 5")->y, 5 * hud.batch.LineAdvance(1.0f) + 18);
        }
    }
}

TEST(SessionHud, AFourthMessagePushesOutTheOldest)
{
    HudRig hud;
    for (const char* text : {"uno", "dos", "tres", "cuatro"})
        PushHudMessage(hud.Session().panels.hudMessages, text);
    const auto texts = RecordedTexts(hud.Draw());
    EXPECT_EQ(FindText(texts, "uno"), nullptr);
    for (const char* text : {"dos", "tres", "cuatro"})
        EXPECT_NE(FindText(texts, text), nullptr) << text;
    // The remaining messages move up: the oldest one left takes the first line, at 0.37 of the
    // screen's height.
    EXPECT_FLOAT_EQ(FindText(texts, "dos")->y, 0.37f * 720);
}

TEST(SessionHud, StatusNoticeAtTheBottomRight)
{
    HudRig hud;
    hud.Session().panels.statusText = "Guardado";
    hud.Session().panels.statusTimer = 1.0f;
    const auto texts = RecordedTexts(hud.Draw());
    const auto* status = FindText(texts, "Guardado");
    ASSERT_NE(status, nullptr);
    EXPECT_FLOAT_EQ(status->y, 720 - 2 * hud.batch.LineAdvance(1.0f) - 38 + 5);
    EXPECT_EQ(status->colour, PackRgba(124, 255, 0, 255));
}

TEST(SessionHud, WalkedDistanceAndHeadingRows)
{
    InfoReadings readings;
    // Metres are cut, not rounded, so 999.6 stays 999 and does not turn into a kilometre early.
    readings.walkedMetres = 999.6f;
    EXPECT_EQ(DistanceRow(readings).first, "Caminado 999 m");
    readings.walkedMetres = 1500.0f;
    EXPECT_EQ(DistanceRow(readings).first, "Caminado 1,5 km");
    // The flag changes the decimal mark here; the words stay as they are written in the code.
    readings.english = true;
    EXPECT_EQ(DistanceRow(readings).first, "Caminado 1.5 km");
    // Facing +z is north and +x is east. With eight headings of 45 degrees, north runs from 337.5
    // to 22.5, and this angle is its lower edge.
    const float angle = 337.5f * 3.14159265f / 180.0f;
    readings.forward = {std::sin(angle), 0, std::cos(angle)};
    EXPECT_EQ(PositionRow(readings).second, "Mirando al norte");
    readings.forward = {1, 0, 0};
    EXPECT_EQ(PositionRow(readings).second, "Mirando al este");
    // 0.99 of an hour is 59.4 minutes, which is cut to 59; rounding up would give minute 60.
    readings.hourOfDay = 18.99f;
    EXPECT_EQ(TimeRow(readings).first, "Hora 18:59");
    EXPECT_EQ(TimeRow(readings).second, "Tarde");
}

TEST(SessionHud, SkyEventsWorthABox)
{
    struct Case {
        bool night;
        std::uint8_t dayEvent, nightEvent;
        float clearSky, eclipse, motes;
        const char* text;
    };
    // Each event is judged by its own strength, on both sides of its limit. The eclipse shows at
    // 0.06 even in a sky only 0.1 clear, but not at 0.05 in a clear one. The halo and the aurora
    // depend on the clear sky, the dust on its motes. The night flag picks which of the two event
    // numbers is read.
    for (const Case c : {Case{false, 1, 0, 0.1f, 0.06f, 0, "Eclipse Solar Total"}, Case{false, 1, 0, 0.9f, 0.05f, 0, ""},
                         Case{false, 2, 0, 0.3f, 0, 0, ""}, Case{false, 2, 0, 0.4f, 0, 0, "Halo Solar (22°)"},
                         Case{false, 4, 0, 0.9f, 0, 0.02f, ""}, Case{false, 4, 0, 0.9f, 0, 0.5f, "Polvo Dorado Solar"},
                         Case{true, 0, 2, 0.5f, 0, 0, "Aurora Boreal"}, Case{true, 0, 2, 0.34f, 0, 0, ""}}) {
        SkyEvents sky;
        sky.dayEvent = c.dayEvent;
        sky.nightEvent = c.nightEvent;
        sky.clearSky = c.clearSky;
        sky.eclipse = c.eclipse;
        sky.motes = c.motes;
        EXPECT_EQ(SkyEventBox(c.night, sky).text, c.text) << int(c.dayEvent) << "/" << int(c.nightEvent);
    }
    const float plain[5] = {1, 1, 1, 1, 1};
    EXPECT_EQ(RaceModifierLine(plain, {}), "Sin modificadores");
    // A factor of 1.0005 counts as unchanged and is left out, as are the plain ones. The others
    // are written with a decimal comma and no trailing zeros.
    const float mixed[5] = {1.0005f, 0.75f, 1, 1, 1.5f};
    EXPECT_EQ(RaceModifierLine(mixed, {}), "Daño x0,75  Velocidad x1,5");
}

// The chat's lines show in the lower left and go once 10 s old; the local player's own bubble
// shows only from behind, in third person.
TEST(SessionHud, ChatLinesAndTheOwnBubble)
{
    HudRig hud;
    GameSession& session = hud.Session();
    AppendChatLogLine(session.commands.chat.log, "", "Teletransporte a 5, 70, -3", 0);
    const auto shown = FindText(hud.Draw(), "Teletransporte a 5, 70, -3");
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(shown->x, 16.0f, 1.0f);
    EXPECT_LT(shown->y, 720.0f - 112.0f);
    // Ageing by exactly 10 s reaches the limit, so the line is gone at that moment and not just
    // after it.
    AgeChatLines(session.commands.chat.log, 10.0f);
    EXPECT_FALSE(FindText(hud.Draw(), "Teletransporte a 5, 70, -3").has_value());

    session.player.playerBody.position = {8.5f, 65.0f, 8.5f};
    Camera camera;
    // The camera stands 6 behind the player and 2 above the feet, looking along +z, which puts the
    // bubble in view.
    camera.position = {8.5f, 67.0f, 2.5f};
    camera.yaw = 0.0f;
    camera.pitch = 0.0f;
    session.player.camera = camera;
    // No world frame is drawn here to fill in the matrix that places the bubble on the screen, so
    // it is computed from the same camera.
    session.view.viewProjection = ComputeCameraViewProjection(camera, 1280.0f / 720.0f);
    session.commands.chat.bubbles = {{0, "hola", 3.0f, 6.0f}};
    // The bubble itself stays the same for both passes, so the view mode alone decides whether it
    // is drawn.
    for (const bool thirdPerson : {true, false}) {
        session.view.thirdPerson = thirdPerson;
        const auto said = FindText(hud.Draw(), "hola");
        EXPECT_EQ(said.has_value(), thirdPerson);
        if (said.has_value())
            EXPECT_EQ(said->colour, PackRgba(40, 32, 22, 255));
    }
}

}  // namespace
