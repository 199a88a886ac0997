/*
 * Checks the developer overlay at two levels: the lines built from a plain facts record, and the
 * quads and texts that drawing a whole session leaves in a UiBatch. The number of lines sets the
 * panel's height, and that height places the key hints and the info panel, so an added line moves
 * everything below it. The helpers hand the overlay the session's records in the way a frame does.
 */
#include "session/view/drawing/debug_overlay.h"

#include <gtest/gtest.h>

#include "session/panels_fixture.h"
#include "platform/key_codes.h"
#include "render/null_render_device.h"
#include "render/ui_batch.h"
#include "support/recorded_ui.h"
#include "session/frame/session_device.h"

namespace {

using testing_support::PanelsRig;
using testing_support::QuadsColoured;
using testing_support::RecordedText;
using testing_support::RecordedTexts;

// The tests find the panel in the batch by this colour, so it has to equal the overlay's own fill;
// otherwise no quad matches and the size checks stop there.
constexpr std::uint32_t kPanelFill = PackRgba(18, 22, 28, 205);

// The overlay's records of the session, as the frame hands them.
DebugOverlaySources SourcesOf(const GameSession& session)
{
    // Looked up on each call, so a device that a test installs after building its rig is picked
    // up.
    IRenderDevice* device = Device(session);
    return {session.settings, device, session.timing, session.upkeep, session.ambient, session.player, session.world};
}

void DrawOverlay(const GameSession& session)
{
    DrawDebugOverlay(SourcesOf(session), session.app.uiBatch, session.panelKeys.worldMapOpen,
                     platform::UiWidthOf(*session.window));
}

float InfoTop(const GameSession& session)
{
    // Works the position out from the session records and the batch's line height, without
    // drawing. It must therefore agree with the panel that DrawOverlay really produces.
    return InfoPanelTopOf(session.settings, session.upkeep, session.ambient, session.world, session.app.uiBatch);
}

TEST(DebugOverlay, OptionalLinesAppearOnlyWithSomethingToShow)
{
    struct Case {
        std::uint32_t hordes, fires;
        std::size_t schools, colonies;
        std::size_t lines;
    };
    // Eight lines are always there, and each kind with a count above zero adds one, however large
    // the count. Three hordes, two schools and one colony make 8 + 3 = 11.
    const Case cases[] = {
        {0, 0, 0, 0, 8},
        {3, 0, 2, 1, 11},  // hordes, fish and critters without fire
        {0, 5, 0, 0, 9},
        {3, 5, 2, 1, 12},
    };
    for (const Case& c : cases) {
        DebugOverlayFacts facts;
        facts.hordeStanding = c.hordes;
        facts.fireBlocks = c.fires;
        facts.fishSchools = c.schools;
        facts.critterColonies = c.colonies;
        EXPECT_EQ(DebugOverlayLines(facts).size(), c.lines);
    }
}

// With horde units standing, fish and critters about, their lines take room in the panel: its
// last line ends inside it, the key hints start below it, and the info-item panel moves down
// with them.
TEST(DebugOverlay, OptionalLinesGrowThePanelSoTheHintsFollowTheLastLine)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    UiBatch batch;
    // Needed where texts are read back; the dev-mode test below leaves it unset and looks at quads
    // alone.
    batch.atlasReady = true;
    rig.app.uiBatch = &batch;
    rig.settings.devMode = true;
    std::unique_ptr<IRenderDevice> device = std::make_unique<NullRenderDevice>();
    // The app and the session both store a pointer to this unique_ptr, not to the device inside
    // it.
    rig.app.device = &device;
    session.device = &device;
    session.ambient.fish.schools.resize(1);
    session.ambient.critters.colonies.resize(2);
    // The horde figures belong to the creature world, so it must exist before they can be set.
    session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
    session.world.creatureWorld->hordes.livingCount = 3;
    session.world.creatureWorld->hordes.tickMs = 0.25f;
    DrawOverlay(session);

    const float line = batch.LineAdvance(1.0f);
    const auto panel = QuadsColoured(batch, kPanelFill);
    ASSERT_EQ(panel.size(), 1u);
    // 8 + 3 = 11 lines, plus 16 for the space above and below the text.
    EXPECT_EQ(panel[0].h, line * 11.0f + 16.0f) << "eight lines, the horde, the fish and the fauna";
    const std::vector<RecordedText> texts = RecordedTexts(batch);
    const RecordedText* clock = nullptr;
    const RecordedText* hints = nullptr;
    bool hordeLine = false;
    for (const RecordedText& text : texts) {
        hordeLine = hordeLine || text.text == "HORDA 3 en pie  0 dibujadas  sim 0.25 ms  dibujo 0.00 ms";
        // rfind with position 0 is a prefix test. The rest of these lines depends on the clock and
        // the key bindings, so only their beginnings are matched.
        if (text.text.rfind("HORA ", 0) == 0)
            clock = &text;
        if (text.text.rfind("Tabulador inventario", 0) == 0)
            hints = &text;
    }
    EXPECT_TRUE(hordeLine);
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(hints, nullptr);
    // A text's y is its top edge, so one line height is added to get where it ends.
    EXPECT_LE(clock->y + line, panel[0].y + panel[0].h) << "the clock line ends inside the panel";
    EXPECT_GE(hints->y, clock->y + line) << "the key hints start below the clock line";
    // From the top: a margin of 12, the panel, a gap of 10, two lines of key hints and 8 more
    // below them.
    EXPECT_EQ(InfoTop(session), 12.0f + panel[0].h + 10.0f + 2.0f * line + 8.0f);
}

TEST(DebugOverlay, LinesCarryTheirValuesAndColours)
{
    DebugOverlayFacts facts;
    facts.backend = 0;
    facts.switchKey = "F11";
    facts.framesPerSecond = 59.6;
    facts.frameMs = 16.78;
    // One and a half mebibytes in whole numbers: 3 × 1048576 / 2 = 1572864 bytes, shown as 1.5 MB.
    facts.residentBytes = 3u * 1024u * 1024u / 2u;
    facts.viewRadius = 12;
    facts.sectionsDrawn = 40;
    facts.sectionsMeshed = 300;
    facts.streamingSettled = false;
    facts.x = 10.4f;
    // Height 70 is shown as 6, which is 64 less than the stored value, while x and z are only
    // rounded.
    facts.y = 70.0f;
    facts.z = -3.0f;
    facts.startDistance = 250.0f;
    facts.zoneLevel = 7;
    // The fraction of the hour becomes minutes: 0.5 × 60 = 30, hence 07:30.
    facts.hour = 7.5f;
    facts.clockPaused = true;
    const std::vector<OverlayLine> lines = DebugOverlayLines(facts);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].text, "DirectX 11  [F11]");
    EXPECT_EQ(lines[0].colour, PackRgba(124, 255, 0, 255));
    EXPECT_EQ(lines[1].text, "60 FPS  (16.8 ms)");
    EXPECT_EQ(lines[3].text, "RAM 1.5 MB");
    EXPECT_EQ(lines[4].text, "VISTA 12  CHUNKS 40/300  (cargando)");
    EXPECT_EQ(lines[5].text, "X 10  Y 6  Z -3");
    EXPECT_EQ(lines[6].text, "INICIO 250 bloques  -  PELIGRO nv 7");
    EXPECT_EQ(lines[6].colour, PackRgba(255, 210, 120, 255));
    EXPECT_EQ(lines[7].text, "HORA 07:30  (pausa)");
    EXPECT_EQ(lines[7].colour, PackRgba(240, 200, 40, 255));
    facts.backend = 1;
    EXPECT_EQ(DebugOverlayLines(facts)[0].text, "OpenGL 3.3  [F11]");
}

TEST(DebugOverlay, ThePanelShowsOnlyInDevModeAndTheInfoPanelMovesBelowIt)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    UiBatch batch;
    rig.app.uiBatch = &batch;
    DrawOverlay(session);
    // With dev mode off nothing at all is drawn, and the info panel takes the top margin of 12
    // where the overlay would begin.
    EXPECT_TRUE(batch.vertices.empty());
    EXPECT_EQ(InfoTop(session), 12.0f);

    rig.settings.devMode = true;
    std::unique_ptr<IRenderDevice> device = std::make_unique<NullRenderDevice>();
    rig.app.device = &device;
    session.device = &device;
    DrawOverlay(session);
    const auto panel = QuadsColoured(batch, kPanelFill);
    ASSERT_EQ(panel.size(), 1u);
    const float line = batch.LineAdvance(1.0f);
    EXPECT_EQ(panel[0].x, 12.0f);
    EXPECT_EQ(panel[0].y, 12.0f);
    EXPECT_EQ(panel[0].w, 440.0f);
    EXPECT_EQ(panel[0].h, line * 8.0f + 16.0f);
    EXPECT_EQ(InfoTop(session), 12.0f + panel[0].h + 10.0f + 2.0f * line + 8.0f);
    // The real figure changes from run to run, so it can only be checked to be above zero.
    EXPECT_GT(GatherDebugOverlayFacts(SourcesOf(session)).residentBytes, 0u) << "the resident size is read";
    EXPECT_EQ(GatherDebugOverlayFacts(SourcesOf(session)).backend, kBackendNull);
}

TEST(DebugOverlay, HintLinesNameTheBoundKeysAndClickOnlyForTheDefaultButtons)
{
    Settings settings;
    ResetKeyBindings(settings);
    const std::string first = DeveloperHintLine(&settings, 0);
    EXPECT_EQ(first, "Tabulador inventario y fabricar - 1-9/rueda ranura - Clic picar/disparar - Clic der. cargar "
                     "(bastón) - E colocar - V 1.ª/3.ª persona");
    // Two changes tested together: without the wheel "/rueda" disappears from the slot hint, and a
    // key bound to attack replaces "Clic" with its own name.
    settings.wheelHotbar = false;
    settings.keys[FindKeyAction("attack")] = 'X';
    const std::string rebound = DeveloperHintLine(&settings, 0);
    EXPECT_NE(rebound.find("1-9 ranura - X picar/disparar"), std::string::npos) << rebound;
    // Only the start of the second line and its last hints are fixed here, so hints in between can
    // change without breaking the test.
    EXPECT_EQ(DeveloperHintLine(&settings, 1).rfind("C raza - B fauna - L clima - ", 0), 0u)
        << DeveloperHintLine(&settings, 1);
    EXPECT_NE(DeveloperHintLine(&settings, 1).find(" captura - Esc pausa y opciones"), std::string::npos);
}

}  // namespace
