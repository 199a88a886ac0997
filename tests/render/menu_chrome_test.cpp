/*
 * Pins down the menu decoration in pixels and colours, along with text fitting and the F12
 * screenshot notice. Drawing calls fill a UiBatch, Quads turns its vertices back into rectangles,
 * and the tests look these up by position or search for them in any order. The screenshot tests
 * follow a request from the key press through the capture to the message, with a recording device
 * in place of a real one. TextBatch supplies glyphs that advance 8 pixels at scale 1, which is
 * where the text widths come from.
 */
#include "render/menu_chrome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_window.h"
#include "render/glyph_atlas.h"
#include "render/screen_kit.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"
#include "ui_test_support.h"

namespace {

using ui_test::ColorOf;
using ui_test::RecordingDevice;
using ui_test::TextBatch;

// Equality is exact on the floats too, so the expected rectangles use coordinates that come out
// without rounding.
struct Rect {
    float x;
    float y;
    float w;
    float h;
    std::uint32_t color;

    bool operator==(const Rect&) const = default;
};

// Relies on four vertices per quad, with the first and third at opposite corners. The colour is
// taken from the first vertex, so the lower colour of a gradient has to be read from the batch
// itself.
std::vector<Rect> Quads(const UiBatch& batch)
{
    std::vector<Rect> rects;
    for (std::size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
        const UiVertex& a = batch.vertices[i];
        const UiVertex& c = batch.vertices[i + 2];
        rects.push_back({a.x, a.y, c.x - a.x, c.y - a.y, ColorOf(a)});
    }
    return rects;
}

bool Contains(const std::vector<Rect>& rects, const Rect& wanted)
{
    for (const Rect& r : rects) {
        if (r == wanted) {
            return true;
        }
    }
    return false;
}

TEST(FitTextToWidth, CutsWholeCharactersAndTrailingSpacesBeforeTheDots)
{
    // The three dots take 24 pixels. A width of 32 leaves room for one letter and 40 for two,
    // where ñ is two bytes but a single glyph that must not be split. Widths too small for the
    // dots, even negative ones, still give the dots, whereas empty or null text stays empty.
    const struct {
        const char* text;
        float width;
        std::string fitted;
    } cases[] = {
        {"A\xC3\xB1" "adir", 48.0f, "A\xC3\xB1" "adir"},
        {"A\xC3\xB1" "adir", 32.0f, "A..."},
        {"A\xC3\xB1" "adir", 40.0f, "A\xC3\xB1..."},  // ñ is one glyph
        {"A\xC3\xB1" "adir", 23.0f, "..."},
        {"Hola   mundo", 56.0f, "Hola..."},
        {"Hola   mundo", 55.0f, "Hol..."},
        {"", 0.0f, ""},
        {"abc", -1.0f, "..."},
        {nullptr, 10.0f, ""},
    };
    const UiBatch batch = TextBatch();
    for (const auto& c : cases) {
        EXPECT_EQ(FitTextToWidth(batch, c.text, c.width, 1.0f), c.fitted) << (c.text ? c.text : "null") << c.width;
    }
    // At scale 2 a glyph takes 16 pixels, so the dots use 48 of the 64 and one letter fits.
    EXPECT_EQ(FitTextToWidth(batch, "A\xC3\xB1" "adir", 64.0f, 2.0f), "A...");
}

TEST(FitTextToWidth, ShortensTheTranslation)
{
    ui_test::ScopedEnglish english{{"Salir", "Quit game now"}};
    // The Spanish word needs 40 pixels and would fit uncut. It is the 13-letter translation that
    // is measured and shortened.
    EXPECT_EQ(FitTextToWidth(TextBatch(), "Salir", 56.0f, 1.0f), "Quit...");
}

TEST(FitTextToWidth, TheAnsweredFieldOfCheckFrontEndReadyIsEmptied)
{
    // Old text is put in first, so the check shows that success clears a message left from before.
    std::string message = "antiguo";
    EXPECT_TRUE(CheckFrontEndReady(message));
    EXPECT_TRUE(message.empty());
}

TEST(MenuChrome, ALowPanelHasSmallCornerNotches)
{
    UiBatch batch;
    batch.DrawPanel(10.0f, 20.0f, 40.0f, 8.0f);
    const std::vector<Rect> quads = Quads(batch);
    // Corner notch 2: the middle gradient is 4 high, each notch piece 1 long.
    EXPECT_TRUE(Contains(quads, {12, 20, 36, 2, 0xC41E1410u}));
    EXPECT_TRUE(Contains(quads, {10, 22, 40, 4, 0xC41E1410u}));
    // Vertex 6 is the third corner of the second quad, the middle part, whose top colour was
    // checked just above.
    EXPECT_EQ(ColorOf(batch.vertices[6]), 0xDA140C0Au);  // the gradient's bottom corners
    EXPECT_TRUE(Contains(quads, {12, 26, 36, 2, 0xDA140C0Au}));
    EXPECT_TRUE(Contains(quads, {12, 20, 36, 1, 0x965CC4FFu}));
    EXPECT_TRUE(Contains(quads, {12, 27, 36, 1, 0x5A988878u}));
    EXPECT_TRUE(Contains(quads, {10, 22, 1, 4, 0x5A988878u}));
    EXPECT_TRUE(Contains(quads, {49, 22, 1, 4, 0x5A988878u}));
    EXPECT_TRUE(Contains(quads, {11, 21, 1, 1, 0x5A988878u}));
    EXPECT_TRUE(Contains(quads, {48, 26, 1, 1, 0x5A988878u}));
    // The exact count catches extra quads, which the searches above would not notice.
    EXPECT_EQ(quads.size(), 15u);
}

TEST(MenuChrome, IsoBlockIsStripsOfTopSideAndOverhang)
{
    const IsoBlockColors colors{0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u};
    UiBatch batch;
    batch.DrawIsoBlock(100.0f, 50.0f, 10.0f, colors, 2.0f);
    const std::vector<Rect> quads = Quads(batch);
    // Five strips a side; the outermost has no top face left.
    ASSERT_EQ(quads.size(), 28u);
    // The first strip's middle is 1 pixel from the centre line, and half the block is 8.66 wide.
    // The top face has therefore receded by 1 / 8.66 of its half height of 5, about 0.58 at either
    // end.
    const float t = 0.5f * 2.0f / 8.66f * 10.0f * 0.5f;
    EXPECT_FLOAT_EQ(quads[0].x, 98.0f);
    EXPECT_FLOAT_EQ(quads[0].y, 50.0f + t);
    EXPECT_FLOAT_EQ(quads[0].h, 10.0f - 2.0f * t);
    EXPECT_EQ(quads[0].color, colors.top);
    EXPECT_EQ(quads[1].color, colors.left);
    EXPECT_FLOAT_EQ(quads[1].h, 10.0f);
    EXPECT_EQ(quads[2].color, colors.overhang);
    EXPECT_FLOAT_EQ(quads[2].h, 2.2f);
    EXPECT_FLOAT_EQ(quads[3].x, 100.0f);
    EXPECT_EQ(quads[4].color, colors.right);

    UiBatch plain;
    plain.DrawIsoBlock(0.0f, 0.0f, 10.0f, {1, 2, 3, 0}, 2.0f);
    // An overhang colour of 0 leaves that part out: ten strips with a top and a side each, less
    // the two outermost tops, make 18. With the overhang it was 28.
    EXPECT_EQ(Quads(plain).size(), 18u);
    plain.DrawIsoBlock(0.0f, 0.0f, 10.0f, colors, 0.0f);
    // A strip width of zero adds nothing, so the batch keeps its earlier 18 quads.
    EXPECT_EQ(Quads(plain).size(), 18u);
}

TEST(MenuChrome, ChromeShadesTopAndBottomUnderRisingBlocks)
{
    UiBatch batch;
    batch.DrawMenuChrome(1000.0f, 500.0f);
    const std::vector<Rect> quads = Quads(batch);
    // Requires a fair number of blocks, so that the loop below has something to check.
    ASSERT_GT(quads.size(), 2u + 16u);
    // Both shades fade toward the middle of the screen: the upper one runs from alpha 0x78 to 0,
    // the lower one from 0 to 0x8C.
    EXPECT_EQ(quads[0], (Rect{0, 0, 1000, 210, 0x78100806u}));
    EXPECT_EQ(ColorOf(batch.vertices[2]), 0x00100806u);
    EXPECT_EQ(quads[1], (Rect{0, 310, 1000, 190, 0x00100806u}));
    EXPECT_EQ(ColorOf(batch.vertices[6]), 0x8C100806u);
    for (std::size_t i = 2; i < quads.size(); ++i) {
        const std::uint32_t alpha = quads[i].color >> 24;
        EXPECT_GE(alpha, 40u);
        EXPECT_LE(alpha, 150u);
        // The blocks keep to the sides of the screen.
        EXPECT_TRUE(quads[i].x < 330.0f || quads[i].x > 690.0f) << quads[i].x;
    }
}

TEST(MenuChrome, TitleFooterBadgeAndChipSitWhereTheyShould)
{
    auto atlas = std::make_unique<GlyphAtlas>();
    atlas->ready = true;
    UiBatch batch = TextBatch();
    EXPECT_FLOAT_EQ(batch.DrawBigTitle(*atlas, 800.0f, 40.0f, "VELK", 4.0f, nullptr), 40.0f + 64 + 4 + 8 + 4);
    // The return value is the y below the title, so the menu can continue from there. A subtitle
    // moves it from 120 to 148.
    EXPECT_FLOAT_EQ(batch.DrawBigTitle(*atlas, 800.0f, 40.0f, "VELK", 4.0f, "Hola"), 40.0f + 64 + 4 + 10 + 18 + 8 + 4);
    // Both titles went into the same batch, so these quads include those of the first call.
    const std::vector<Rect> title = Quads(batch);
    EXPECT_TRUE(Contains(title, {397, 40 + 68 + 8 - 3, 6, 6, 0xFF8CDCFFu}));
    EXPECT_TRUE(Contains(title, {400, 40 + 68 + 8 - 1, 7.5f + 0.5f, 2, 0xDC5CC4FFu}));

    UiBatch footer = TextBatch();
    EXPECT_FLOAT_EQ(footer.DrawFooterBar(800.0f, 600.0f, "Esc: volver"), 552.0f);
    const std::vector<Rect> bar = Quads(footer);
    EXPECT_EQ(bar[0], (Rect{0, 552, 800, 48, 0x96100A08u}));
    EXPECT_EQ(bar[1], (Rect{0, 552, 800, 1, 0x5A5CC4FFu}));
    EXPECT_EQ(bar[2].x, 17.0f);  // the hint's shadow
    EXPECT_EQ(bar[2].y, 568.0f);

    UiBatch badge = TextBatch();
    badge.DrawNoticeBadge(800.0f, 100.0f, "Hola");
    // Four glyphs are 32 pixels wide, and 16 of padding on either side make 64. Centred on 800
    // that starts at 400 - 32 = 368.
    EXPECT_EQ(Quads(badge)[0], (Rect{368, 100, 64, 32, 0xEB1C1612u}));
    EXPECT_EQ(Quads(badge)[1], (Rect{368, 100, 64, 1, 0xAA28C8F0u}));

    UiBatch chip = TextBatch();
    chip.DrawFooterChip(800.0f, 600.0f, "Hola", 0xFF112233u);
    // The chip is 32 + 2 * 12 = 56 wide and ends 12 short of the right edge: 800 - 12 - 56 = 732.
    EXPECT_EQ(Quads(chip)[0], (Rect{732, 561, 56, 30, 0xF01C1612u}));
    // The top line takes the accent's colour but replaces its alpha with 0xAA.
    EXPECT_EQ(Quads(chip)[1], (Rect{732, 561, 56, 1, 0xAA112233u}));
    // A glyph quad is 16 wide although the pen moves by 8, so the fourth one starts at 732 + 12 +
    // 24 = 768.
    EXPECT_EQ(Quads(chip).back(), (Rect{768, 567, 16, 16, 0xFF112233u}));  // the last glyph of the text
}

TEST(ScreenshotToast, F12AsksForACaptureUnlessInputIsBlocked)
{
    constexpr std::uint8_t kF12 = 0x7B;
    const struct {
        bool inputBlocked;
        bool keysBlocked;
        bool requested;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        platform::AppWindow window;
        window.inputBlocked = c.inputBlocked;
        window.keysBlocked = c.keysBlocked;
        window.keyPressed[kF12] = true;
        ScreenshotToast toast;
        toast.timerSeconds = 1.0f;
        UpdateScreenshotKey(window, toast, 0.25f);
        EXPECT_EQ(toast.requested, c.requested);
        // A blocked press is swallowed as well, so it cannot trigger a capture later when the
        // block is lifted.
        EXPECT_FALSE(window.keyPressed[kF12]) << "the press is consumed";
        // The notice timer runs down by the frame time whether or not a capture was requested.
        EXPECT_FLOAT_EQ(toast.timerSeconds, 0.75f);
    }
}

TEST(ScreenshotToast, CaptureGoesToTheKitsSaverAndFailuresSaySo)
{
    // A failed capture and a kit without a saver end in the same message. The last row has no
    // request, so nothing may be captured, saved or announced.
    const struct {
        bool requested;
        bool captureWorks;
        bool withSaver;
        std::string message;
        int saves;
    } cases[] = {
        {true, true, true, "Captura guardada en informes", 1},
        {true, false, true, "No se pudo guardar la captura", 0},
        {true, true, false, "No se pudo guardar la captura", 0},
        {false, true, true, "", 0},
    };
    for (const auto& c : cases) {
        RecordingDevice device;
        device.captureWorks = c.captureWorks;
        int saves = 0;
        screens::ScreenKit kit;
        // When this is skipped the saver stays empty, and the code under test has to notice that
        // before calling it.
        if (c.withSaver) {
            kit.saveScreenshot = [&saves](const std::vector<std::uint8_t>& pixels, std::uint32_t width,
                                          std::uint32_t height) {
                ++saves;
                // The saver receives tightly packed pixels of four bytes.
                EXPECT_EQ(pixels.size(), static_cast<std::size_t>(width) * height * 4);
                EXPECT_EQ(width, 4u);
                return std::string("Captura guardada en informes");
            };
        }
        ScreenshotToast toast;
        toast.requested = c.requested;
        TakeMenuScreenshot(toast, device, kit);
        // The request is cleared on failure too, so a broken capture is not repeated on the next
        // frame.
        EXPECT_FALSE(toast.requested);
        EXPECT_EQ(toast.message, c.message);
        EXPECT_EQ(saves, c.saves);
        EXPECT_FLOAT_EQ(toast.timerSeconds, c.requested ? 3.0f : 0.0f);
        // Counts once per request, even if the capture fails or there is no saver to take it.
        EXPECT_EQ(device.filterIncludes, c.requested ? 1 : 0);
    }
}

TEST(ScreenshotToast, NoticeShowsOnlyWhileItsTimerRuns)
{
    ScreenshotToast toast;
    toast.message = "Hola";
    UiBatch batch = TextBatch();
    DrawScreenshotToast(toast, batch, 800.0f);
    // A message alone is not enough to show the notice, because the timer still stands at zero.
    EXPECT_TRUE(batch.vertices.empty());
    toast.timerSeconds = 0.1f;
    DrawScreenshotToast(toast, batch, 800.0f);
    const std::vector<Rect> quads = Quads(batch);
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0], (Rect{732, 12, 56, 28, 0xCD1C1612u}));
    // The text is fully opaque with a tenth of a second left, so the notice ends abruptly and does
    // not fade.
    EXPECT_EQ(quads.back(), (Rect{768, 17, 16, 16, 0xFF00FF7Cu}));
}

}  // namespace
