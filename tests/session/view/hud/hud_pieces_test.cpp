/*
 * Checks the small building blocks of the HUD one at a time: danger colours, modifier texts,
 * compass letters, fill bars, timers, name labels, map markers and the placing of side panels.
 * Drawing functions are checked through the rectangles and texts recorded in a UiBatch, the others
 * through the values they return. The map marker test also sets up a LanSession by hand, with a
 * role and listed players, instead of connecting one.
 */
#include "session/view/hud/hud_pieces.h"

#include <gtest/gtest.h>

#include <string>

#include "net/lan_session.h"
#include "render/ui_batch.h"
#include "rules/xp_rules.h"
#include "saves/world_map.h"
#include "session/view/hud/map_markers.h"
#include "session/view/hud/side_panels.h"
#include "support/recorded_ui.h"
#include "support/lan_loopback.h"

namespace {

using testing_support::CountRects;
using testing_support::FindText;
using testing_support::RecordedTexts;

// Marks the atlas as ready for the tests that read text back. The fill bar test uses a bare
// UiBatch, as it draws rectangles only.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// The player is level 20 and the rows stand on either side of each limit. A difference equal to a
// limit belongs to the outer band: -10 is already trivial, -3 still easy, 3 already hard and 20
// already deadly.
TEST(HudPieces, DangerColourByTheLevelDifference)
{
    const game::XpRules rules;  // trivial -10, easy -3, hard 3, deadly 20
    struct Case {
        std::int32_t level;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {10, PackRgba(160, 160, 160, 255)}, {11, PackRgba(110, 220, 110, 255)}, {17, PackRgba(110, 220, 110, 255)},
        {18, PackRgba(245, 230, 120, 255)}, {22, PackRgba(245, 230, 120, 255)}, {23, PackRgba(255, 150, 60, 255)},
        {39, PackRgba(255, 150, 60, 255)},  {40, PackRgba(255, 40, 40, 255)},
    };
    for (const Case& c : cases) {
        // At a clock of -pi/16 the pulse stands at its lowest: s = 0.
        EXPECT_EQ(DangerColour(c.level, 20, rules, -3.14159265f / 16.0f), c.colour) << c.level;
    }
    // A clock of pi/16 is the other end of the pulse, where the deadly red reaches its brightest.
    EXPECT_EQ(DangerColour(40, 20, rules, 3.14159265f / 16.0f), PackRgba(255, 100, 80, 255));
}

TEST(HudPieces, ModifierTextsWithADecimalComma)
{
    struct Case {
        float factor;
        const char* expected;
    };
    // A factor very close to 1, such as 1.0004 or 0.9995, adds nothing. Others keep up to two
    // decimals here without trailing zeros, so 2.0 reads "x2".
    const Case cases[] = {{1.0004f, "Raza"}, {1.5f, "Raza  Vida x1,5"}, {0.75f, "Raza  Vida x0,75"}, {0.9995f, "Raza"}};
    for (const Case& c : cases) {
        std::string line = "Raza";
        AppendModifierText(line, "Vida", c.factor);
        EXPECT_EQ(line, c.expected) << c.factor;
    }
    // The two spaces only separate a modifier from text before it, so an empty line gets none.
    std::string empty;
    AppendModifierText(empty, "Daño", 2.0f);
    EXPECT_EQ(empty, "Daño x2");
}

TEST(HudPieces, CompassLettersAroundTheCentre)
{
    // West is "O" in Spanish and "W" in English, and the other letter must be absent. The offset
    // of -8 shortens the radius of 84 to 76, so the N is centred at y 24.
    for (const bool english : {false, true}) {
        UiBatch batch = TextBatch();
        DrawCompassLetters(batch, 100.0f, 100.0f, 84.0f, 84.0f, -8.0f, 1.0f, english);
        const auto texts = RecordedTexts(batch);
        const auto* north = FindText(texts, "N");
        const auto* west = FindText(texts, english ? "W" : "O");
        ASSERT_NE(north, nullptr);
        ASSERT_NE(west, nullptr);
        EXPECT_EQ(FindText(texts, english ? "O" : "W"), nullptr);
        EXPECT_EQ(north->colour, PackRgba(255, 120, 100, 255));
        EXPECT_EQ(west->colour, PackRgba(235, 235, 235, 255));
        const float half = batch.LineAdvance(1.0f) * 0.5f;
        EXPECT_FLOAT_EQ(north->y, 100.0f - 76.0f - half);
        EXPECT_FLOAT_EQ(west->x, 100.0f - 76.0f - batch.MeasureText("O", 1.0f) * 0.5f);
        // Each letter on a box 3 units wider on each side and (line height + 2) x scale high.
        const float w = batch.MeasureText("N", 1.0f);
        const float box = batch.LineAdvance(1.0f) + 2.0f;
        EXPECT_EQ(testing_support::CountRects(batch, 100 - w / 2 - 3, 24 - box / 2, w + 6, box, PackRgba(0, 0, 0, 170)),
                  1);
    }
}

TEST(HudPieces, FillBarFrameAndShare)
{
    struct Case {
        float value, maximum, fill;
    };
    // The border of 1 leaves 98 to fill. 5 of 10 fills 49, 20 of 10 is capped at 98, and a
    // negative value or a maximum of 0 fills nothing.
    const Case cases[] = {{5, 10, 49}, {20, 10, 98}, {-1, 10, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        UiBatch batch;
        DrawFillBar(batch, 10, 20, 100, 6, c.value, c.maximum, PackRgba(1, 2, 3, 255));
        EXPECT_EQ(CountRects(batch, 10, 20, 100, 6, PackRgba(12, 15, 20, 200)), 1);
        // A rectangle takes four vertices, so 8 means frame and fill, and 4 means that an empty
        // fill is left out altogether.
        EXPECT_EQ(batch.vertices.size(), c.fill > 0 ? 8u : 4u) << c.value;
        if (c.fill > 0) {
            EXPECT_EQ(CountRects(batch, 11, 21, c.fill, 4, PackRgba(1, 2, 3, 255)), 1);
        }
    }
}

TEST(HudPieces, TimerText)
{
    // Seconds are rounded up, so 2.2 reads 3. The return value is where the next timer can start:
    // the end of this text plus a gap of 10.
    UiBatch batch = TextBatch();
    const float next = DrawTimerText(batch, 50, 100, "Ardiendo", 2.2f, PackRgba(255, 150, 60, 255));
    const auto timerTexts = RecordedTexts(batch);
    const auto* timer = FindText(timerTexts, "Ardiendo 3 s");
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->y, 100 + (10 - batch.LineAdvance(1.0f)) / 2);
    EXPECT_FLOAT_EQ(next, 50 + batch.MeasureText("Ardiendo 3 s", 1.0f) + 10);

}

TEST(HudPieces, NameLabelsFadeWithDistanceAndStayBehindTheCamera)
{
    Camera camera;
    camera.position = {0, 0, 0};
    NameLabelView view{ComputeCameraViewProjection(camera, 1280.0f / 720.0f), camera.position, CameraForward(camera),
                       1280, 720};
    struct Case {
        float along;  // blocks ahead of the camera (negative: behind)
        bool raised;
        int alpha;  // -1: nothing drawn
    };
    const Case cases[] = {{10, false, 255}, {10, true, 255}, {40, false, 127}, {60, false, -1}, {-10, false, -1}};
    for (const Case& c : cases) {
        UiBatch batch = TextBatch();
        // Lowering the point by 2.15 puts the label's anchor, the head, exactly on the camera's
        // axis, so it projects to the middle of the screen, (640, 360).
        const Vector3 point = camera.position + CameraForward(camera) * c.along - Vector3{0, 2.15f, 0};
        DrawNameLabel(batch, view, point, "Aria", c.raised);
        const auto texts = RecordedTexts(batch);
        if (c.alpha < 0) {
            EXPECT_TRUE(texts.empty()) << c.along;
            continue;
        }
        ASSERT_EQ(texts.size(), 2u) << c.along;  // the shadow, then the label
        EXPECT_EQ(texts[0].x, texts[1].x + 1);
        // The shadow has 0.7 of the label's alpha and fades along with it: about 89 when the label
        // is at 127.
        EXPECT_NEAR(static_cast<int>(texts[0].colour >> 24), c.alpha * 0.7, 2) << c.along;
        EXPECT_EQ(texts[1].colour & 0xFFFFFFu, 0xEBEBEBu);
        EXPECT_NEAR(static_cast<int>(texts[1].colour >> 24), c.alpha, 2) << c.along;
        EXPECT_NEAR(texts[1].x + batch.MeasureText("Aria", 1.0f) / 2, 640, 0.5f);
        // The text normally ends at the head; a raised one moves up a further line, which leaves
        // room for one line beneath it.
        EXPECT_NEAR(texts[1].y, 360 - batch.LineAdvance(1.0f) * (c.raised ? 2 : 1), 0.5f);
    }
}

TEST(MapMarkers, WorldMarkersBedAndOtherPlayersWithOrWithoutLabels)
{
    // The two markers of kind 1 differ in their last flag: the set one is red, the other grey.
    std::vector<MapMarker> world = {{0, 3, 4, "Casa", false}, {1, -2, 0, "Ataque", true}, {1, 5, 5, "Viejo", false},
                                    {2, 0, 0, "Torre", false}, {3, 9, 9, "Muerte", false}};
    LanSession lan;
    GiveLanRole(lan, LanRole::kHost, LanClientState::kIdle);
    ListPlayer(lan, 0, true, {1, 2, 3});
    ListPlayer(lan, 4, true, {7, 8, 9});
    MapMarkerSources sources{&world, true, {10, 64, -20}, &lan, 0};
    for (const bool labels : {true, false}) {
        const auto markers = BuildMapMarkers(sources, labels);
        // Five world markers, the bed and one other player, in that order. Turning labels off
        // empties the label texts checked below but removes no marker.
        ASSERT_EQ(markers.size(), 7u);
        EXPECT_FLOAT_EQ(markers[0].x, 3.5f);
        EXPECT_FLOAT_EQ(markers[0].z, 4.5f);
        const std::uint32_t colours[] = {PackRgba(255, 220, 90, 255), PackRgba(240, 80, 70, 255),
                                         PackRgba(200, 200, 200, 255), PackRgba(190, 120, 255, 255),
                                         PackRgba(235, 235, 235, 255), PackRgba(90, 170, 255, 255),
                                         PackRgba(110, 255, 120, 255)};
        for (std::size_t i = 0; i < markers.size(); ++i)
            EXPECT_EQ(markers[i].colour, colours[i]) << i;
        EXPECT_EQ(markers[5].label, labels ? "Tu cama" : "");
        // Block coordinates move to the middle of their block, so the bed at -20 is marked at
        // -19.5 and the marker at 3 at 3.5. A player's position is used as it is.
        EXPECT_FLOAT_EQ(markers[5].z, -19.5f);
        // The own slot is left out; the other player is at his feet.
        EXPECT_EQ(markers[6].label, labels ? "Jugador 4" : "");
        EXPECT_TRUE(markers[6].remotePlayer);
        EXPECT_FLOAT_EQ(markers[6].x, 7.0f);
    }
    LanSession alone;
    ListPlayer(alone, 3, true, {});
    // The list starts with an entry in it to show that ListRemotePlayers empties it even when it
    // has nobody to add.
    std::vector<RemotePlayerEntry> players{{9, {}}};
    ListRemotePlayers(alone, players);
    EXPECT_TRUE(players.empty());  // no network role: nobody
}

TEST(SidePanels, ShownOnlyWhenWideEnough)
{
    // Centres the inventory and the 560 wide side panel as a pair with a gap of 12: (1280 - 1150)
    // / 2 puts the inventory at x 65 and the side panel at 655.
    const PanelRect inventory{(1280 - (560 + 12 + 578)) / 2.0f, 100, 578, 500};
    struct Case {
        float screenWidth;
        bool fits;
    };
    const Case cases[] = {{1033, false}, {1034, true}, {1280, true}};
    for (const Case& c : cases)
        EXPECT_EQ(SidePanelFits(c.screenWidth, 578), c.fits) << c.screenWidth;
    const PanelRect side = SidePanelRect(1280, inventory, kCraftingPanelHeight);
    EXPECT_FLOAT_EQ(side.x, inventory.x + 578 + 12);
    EXPECT_FLOAT_EQ(side.w, 560);
    EXPECT_FLOAT_EQ(side.y, 120);
    // Centring a height of 460 on an inventory 300 high would give -80, which is raised to 12.
    EXPECT_FLOAT_EQ(SidePanelRect(1280, {0, 0, 578, 300}, 460).y, 12);  // at least 12 from the top
}

TEST(SidePanels, ContainerGridRightLeftOrAboveWithItsHitTests)
{
    struct Case {
        float screenWidth;
        PanelRect inventory;
        float x, y;
    };
    // The right side is tried before the left. In the second row 700 + 578 + 12 + 464 runs past
    // 1280, so the panel goes left; in the third neither side has room, so it goes above, centred
    // on the inventory.
    const Case cases[] = {
        {1280, {100, 200, 578, 400}, 690, 200 + (400 - 206) / 2.0f},   // right
        {1280, {700, 200, 578, 400}, 700 - 464 - 12, 200 + 97},         // left
        {800, {111, 300, 578, 400}, 111 + (578 - 464) / 2.0f, 300 - 206 - 12},  // above
    };
    for (const Case& c : cases) {
        const PanelRect panel = ContainerPanelRect(c.screenWidth, c.inventory, 27);
        EXPECT_FLOAT_EQ(panel.w, 464);
        // 27 slots at nine to a row make three rows of 48, plus 62 for the rest of the panel.
        EXPECT_FLOAT_EQ(panel.h, 3 * 48 + 62);
        EXPECT_FLOAT_EQ(panel.x, c.x);
        EXPECT_FLOAT_EQ(panel.y, c.y);
    }
    const PanelRect panel{100, 100, 464, 206};
    EXPECT_EQ(ContainerSlotAt(panel, 27, 118, 148), 0);
    // Second column, third row: 2 * 9 + 1 = 19.
    EXPECT_EQ(ContainerSlotAt(panel, 27, 118 + 48 + 10, 148 + 96 + 10), 19);
    EXPECT_EQ(ContainerSlotAt(panel, 27, 118 + 45, 150), -1);  // between two boxes
    // The point lies in the third column of the second row, which would be slot 11, but only slots
    // 0 to 9 exist.
    EXPECT_EQ(ContainerSlotAt(panel, 10, 118 + 48 * 2, 148 + 48), -1);  // past the last cell
    EXPECT_EQ(ContainerSlotAt(panel, 0, 118, 148), -1);
    EXPECT_TRUE(ContainerCoversEquipment(panel, {400, 150, 100, 300}));
    // The panel ends at 100 + 464 = 564, just where this equipment starts; sharing an edge does
    // not count as covering.
    EXPECT_FALSE(ContainerCoversEquipment(panel, {564, 150, 100, 300}));
}

}  // namespace
