/*
 * Tests the batch that collects 2D quads, text and pictures in UI units and sends them to a
 * device. Drawing calls append four vertices and six indices a quad, and most tests read those
 * lists directly. The flush tests hand the batch to a recording device instead and look at the
 * draw calls it received, since splitting, scaling and picture uploads show only there. Text tests
 * start from a batch with an atlas attached, as glyphs are not drawn without one. The last tests
 * cover projecting world points to the screen and the bitmap text built from solid runs of atlas
 * pixels.
 */
#include "render/ui_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "render/glyph_atlas.h"
#include "ui_test_support.h"

namespace {

using ui_test::ColorOf;
using ui_test::RecordingDevice;
using ui_test::TextBatch;

// Colours are packed with red in the lowest byte, then green, blue and alpha on top, so 0xFF0000FF
// is opaque red.
constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kBlue = 0xFFFF0000u;

struct Corner {
    float x;
    float y;
    std::uint32_t color;
};

// Corners go top left, top right, bottom right, bottom left for an ordinary rectangle, and the
// list must hold four. The size assertion leaves only this helper; the calling test carries on
// after it.
void ExpectQuad(const UiBatch& batch, std::size_t quad, const std::vector<Corner>& corners)
{
    ASSERT_GE(batch.vertices.size(), quad * 4 + 4);
    for (std::size_t i = 0; i < 4; ++i) {
        const UiVertex& v = batch.vertices[quad * 4 + i];
        EXPECT_FLOAT_EQ(v.x, corners[i].x) << "corner " << i;
        EXPECT_FLOAT_EQ(v.y, corners[i].y) << "corner " << i;
        EXPECT_EQ(ColorOf(v), corners[i].color) << "corner " << i;
    }
}

// The atlas cell a text quad samples.
int CellOfQuad(const UiBatch& batch, std::size_t quad)
{
    const UiVertex& v = batch.vertices[quad * 4];
    // Undoes the half-texel inset before dividing by the cell size. For 'A', u = 16.5/256 gives 16
    // and column 1, v = 32.5/256 gives 32 and row 2, so the cell is 2 * 16 + 1 = 33.
    const int column = static_cast<int>(std::lround(v.u * 256.0f - 0.5f)) / 16;
    const int row = static_cast<int>(std::lround(v.v * 256.0f - 0.5f)) / 16;
    return row * 16 + column;
}

// Lists cells in drawing order. Characters that only advance, such as a space, leave no entry, so
// the list can be shorter than the text.
std::vector<int> CellsDrawn(const std::string& text)
{
    UiBatch batch = TextBatch();
    batch.DrawText(0.0f, 0.0f, text.c_str(), kRed, 1.0f);
    std::vector<int> cells;
    for (std::size_t q = 0; q < batch.vertices.size() / 4; ++q) {
        cells.push_back(CellOfQuad(batch, q));
    }
    return cells;
}

// Each quad's x is its own number, which lets the flush test tell which quad a chunk begins with.
void AddQuads(UiBatch& batch, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        batch.FillRect(static_cast<float>(i), 0.0f, 1.0f, 1.0f, kRed);
    }
}

TEST(UiBatch, EveryQuadIsFourCornersAndSixIndicesFromItsBase)
{
    UiBatch batch;
    batch.AddQuad(1.0f, 2.0f, 10.0f, 20.0f, 0.1f, 0.2f, 0.3f, 0.4f, kRed);
    batch.AddQuad(5.0f, 5.0f, -3.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, kBlue);  // any size is taken
    ExpectQuad(batch, 0, {{1, 2, kRed}, {11, 2, kRed}, {11, 22, kRed}, {1, 22, kRed}});
    EXPECT_FLOAT_EQ(batch.vertices[0].u, 0.1f);
    EXPECT_FLOAT_EQ(batch.vertices[2].u, 0.3f);
    EXPECT_FLOAT_EQ(batch.vertices[2].v, 0.4f);
    EXPECT_EQ(batch.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

TEST(UiBatch, SolidShapesSampleTheWhiteTexelAndSkipEmptySizes)
{
    UiBatch batch;
    batch.FillRect(0.0f, 0.0f, 4.0f, 4.0f, kRed);
    // None of these may add a vertex, so the count below stays at the four of the first rectangle.
    // One size is zero or negative while the other is valid, which shows that either alone is
    // enough to skip the shape.
    for (const auto& size : {std::pair{0.0f, 4.0f}, {4.0f, 0.0f}, {-1.0f, 4.0f}, {4.0f, -1.0f}}) {
        batch.FillRect(0.0f, 0.0f, size.first, size.second, kRed);
        batch.DrawRectOutline(0.0f, 0.0f, size.first, size.second, 1.0f, kRed);
    }
    batch.DrawRectOutline(0.0f, 0.0f, 4.0f, 4.0f, 0.0f, kRed);
    ASSERT_EQ(batch.vertices.size(), 4u);
    for (const UiVertex& v : batch.vertices) {
        // 0.96875 * 256 = 248, the middle of the atlas's last cell (240 to 255). Solid shapes can
        // thus share a draw call with text.
        EXPECT_FLOAT_EQ(v.u, 0.96875f);
        EXPECT_FLOAT_EQ(v.v, 0.96875f);
    }
}

TEST(UiBatch, OutlineIsFourBandsInsideTheRectangle)
{
    UiBatch batch;
    // The top and bottom bands take the full width and the side bands run only from y = 22 to 68
    // between them. No pixel is covered twice, which would show as darker corners with a
    // translucent colour.
    batch.DrawRectOutline(10.0f, 20.0f, 100.0f, 50.0f, 2.0f, kRed);
    ASSERT_EQ(batch.vertices.size(), 16u);
    ExpectQuad(batch, 0, {{10, 20, kRed}, {110, 20, kRed}, {110, 22, kRed}, {10, 22, kRed}});
    ExpectQuad(batch, 1, {{10, 68, kRed}, {110, 68, kRed}, {110, 70, kRed}, {10, 70, kRed}});
    ExpectQuad(batch, 2, {{10, 22, kRed}, {12, 22, kRed}, {12, 68, kRed}, {10, 68, kRed}});
    ExpectQuad(batch, 3, {{108, 22, kRed}, {110, 22, kRed}, {110, 68, kRed}, {108, 68, kRed}});
}

TEST(UiBatch, GradientGivesTheTopColourAboveAndTheBottomColourBelow)
{
    UiBatch batch;
    batch.AddGradientRect(0.0f, 0.0f, 8.0f, 4.0f, kRed, kBlue);
    ExpectQuad(batch, 0, {{0, 0, kRed}, {8, 0, kRed}, {8, 4, kBlue}, {0, 4, kBlue}});
}

TEST(UiBatch, LineIsOneQuadAcrossItsThicknessAndNothingWhenTooShort)
{
    UiBatch batch;
    // The corners are start and end shifted by half the thickness to one side, then end and start
    // shifted to the other. Here that is 1 unit up and down; for the vertical line below, 2 units
    // right and left. The first colour stays with the start, the second with the end.
    batch.DrawLine(0.0f, 0.0f, 10.0f, 0.0f, 2.0f, kRed, kBlue);
    ExpectQuad(batch, 0, {{0, -1, kRed}, {10, -1, kBlue}, {10, 1, kBlue}, {0, 1, kRed}});
    batch.DrawLine(0.0f, 0.0f, 0.0f, 4.0f, 4.0f, kRed, kBlue);
    ExpectQuad(batch, 1, {{2, 0, kRed}, {2, 4, kBlue}, {-2, 4, kBlue}, {-2, 0, kRed}});
    // A length of about 0.0005 has no usable direction, so the count stays at the two earlier
    // quads.
    batch.DrawLine(5.0f, 5.0f, 5.0005f, 5.0f, 3.0f, kRed, kBlue);
    EXPECT_EQ(batch.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(batch.vertices[4].u, 0.96875f);
}

TEST(UiBatch, FreeQuadWindsAlikeWhateverTheCornerOrder)
{
    // Four different colours show where each corner ends up. The second batch gets the same square
    // the other way round, and its second and fourth corners must change places together with
    // their colours.
    constexpr std::uint32_t c[4] = {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u};
    UiBatch clockwise;
    clockwise.AddFreeQuad(0, 0, 10, 0, 10, 10, 0, 10, c[0], c[1], c[2], c[3]);
    UiBatch counter;
    counter.AddFreeQuad(0, 0, 0, 10, 10, 10, 10, 0, c[0], c[3], c[2], c[1]);
    ExpectQuad(clockwise, 0, {{0, 0, c[0]}, {10, 0, c[1]}, {10, 10, c[2]}, {0, 10, c[3]}});
    ExpectQuad(counter, 0, {{0, 0, c[0]}, {10, 0, c[1]}, {10, 10, c[2]}, {0, 10, c[3]}});
    EXPECT_EQ(counter.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
}

TEST(UiBatch, TextLinesAdvanceByTheGlyphAdvanceAndLineHeight)
{
    // At scale 2 a 16-pixel cell becomes 32 wide while the pen moves only 16, so neighbouring
    // quads overlap. The line feed adds no quad and moves down 36, from 50 to 86. The measured
    // width is that of the widest line: "BC", 2 * 8 * 2 = 32.
    UiBatch batch = TextBatch();
    batch.DrawText(100.0f, 50.0f, "A\nBC", kRed, 2.0f);
    ASSERT_EQ(batch.vertices.size(), 12u);
    ExpectQuad(batch, 0, {{100, 50, kRed}, {132, 50, kRed}, {132, 82, kRed}, {100, 82, kRed}});
    EXPECT_FLOAT_EQ(batch.vertices[4].x, 100.0f);
    EXPECT_FLOAT_EQ(batch.vertices[4].y, 86.0f);
    EXPECT_FLOAT_EQ(batch.vertices[8].x, 116.0f);
    EXPECT_FLOAT_EQ(batch.vertices[8].y, 86.0f);
    // 'A' is cell 33: column 1, row 2, sampled half a texel inside the cell.
    EXPECT_FLOAT_EQ(batch.vertices[0].u, 16.5f / 256.0f);
    EXPECT_FLOAT_EQ(batch.vertices[0].v, 32.5f / 256.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].u, 31.5f / 256.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].v, 47.5f / 256.0f);
    EXPECT_FLOAT_EQ(batch.MeasureText("A\nBC", 2.0f), 32.0f);
    EXPECT_FLOAT_EQ(batch.LineAdvance(2.0f), 36.0f);
}

TEST(UiBatch, TextDecodingMapsEveryCodePointToOneCell)
{
    // Printable ASCII sits at its code minus 32, so '?' is cell 31. The literal "\xC3" "A" is
    // split because a hex escape would otherwise swallow the A as another digit. The overlong pair
    // C1 81 decodes to 65, the letter 'A', hence cell 33.
    const struct {
        const char* text;
        std::vector<int> cells;
        float measured;  // in glyph advances of 8
    } cases[] = {
        {"\xE2\x80\xA6", {191}, 1},                // the ellipsis has its own cell
        {"\xF0\x9F\x98\x80", {31}, 1},             // an emoji is one '?' over four bytes
        {"\xA9", {31}, 1},                         // a lone continuation byte
        {"\xC3" "A", {31, 33}, 2},                 // a cut sequence gives '?' and keeps the next byte
        {"\xC1\x81", {33}, 1},                     // overlong forms pass
        {"\xF8", {31}, 1},                         // no such lead byte
        {"a b", {65, 66}, 3},                      // a space advances without a quad
        {"\t\r", {31, 31}, 2},                     // controls draw '?'
        {"\xC3\xA9\xC3\xB1\xC2\xBF", {168, 176, 126}, 3},  // é ñ ¿
        {"\xE2\x82\xAC\xC5\x8D", {204, 205}, 2},   // € ō
        {"\xC4\x80", {31}, 1},                     // outside the atlas
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellsDrawn(c.text), c.cells) << c.text;
        // Measuring must decode just as drawing does, or centred text would drift. It also counts
        // what draws no quad: "a b" has two quads but measures three advances, 24.
        EXPECT_FLOAT_EQ(TextBatch().MeasureText(c.text, 1.0f), c.measured * 8.0f) << c.text;
    }
}

TEST(UiBatch, TextNeedsTheAtlasButMeasuringDoesNot)
{
    UiBatch batch;
    batch.DrawText(0.0f, 0.0f, "Hola", kRed, 1.0f);
    batch.DrawTextShadowed(0.0f, 0.0f, "Hola", kRed, 1.0f);
    EXPECT_TRUE(batch.vertices.empty());
    // Measuring works with the batch's default advance of 8, and the longer line decides: 4 * 8 =
    // 32.
    EXPECT_FLOAT_EQ(batch.MeasureText("Hola\nyo", 1.0f), 32.0f);
    EXPECT_FLOAT_EQ(batch.MeasureText(nullptr, 1.0f), 0.0f);

    UiBatch attached = TextBatch();
    attached.DrawText(0.0f, 0.0f, nullptr, kRed, 1.0f);
    EXPECT_TRUE(attached.vertices.empty());

    // Attaching takes over the atlas's metrics. A line height of 14 gives a line advance of 16, so
    // two units of spacing are added.
    GlyphAtlas atlas;
    atlas.glyphAdvance = 7;
    atlas.lineHeight = 14;
    atlas.ready = true;
    attached.AttachAtlas(atlas);
    EXPECT_FLOAT_EQ(attached.glyphAdvance, 7.0f);
    EXPECT_FLOAT_EQ(attached.LineAdvance(1.0f), 16.0f);
    atlas.ready = false;
    attached.AttachAtlas(atlas);
    attached.DrawText(0.0f, 0.0f, "Hola", kRed, 1.0f);
    EXPECT_TRUE(attached.vertices.empty());
}

TEST(UiBatch, ShadowIsDrawnFirstOneUnitDownRight)
{
    // The scale of 3 shows that the shadow's offset isn't scaled: it starts at 11, not 13. The
    // shadow's quad has to come first because later quads are drawn over earlier ones.
    UiBatch batch = TextBatch();
    batch.DrawTextShadowed(10.0f, 10.0f, "A", kRed, 3.0f);
    ASSERT_EQ(batch.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(batch.vertices[0].x, 11.0f);
    EXPECT_FLOAT_EQ(batch.vertices[0].y, 11.0f);
    EXPECT_EQ(ColorOf(batch.vertices[0]), 0xBE000000u);
    EXPECT_FLOAT_EQ(batch.vertices[4].x, 10.0f);
    EXPECT_EQ(ColorOf(batch.vertices[4]), kRed);
}

TEST(UiBatch, TextIsTranslatedWhenDrawnAndMeasured)
{
    // "Quit" gives 4 quads and a width of 32. Untranslated, the text would give 13 quads and
    // measure 120, so both paths must look the text up before working on it.
    ui_test::ScopedEnglish english{{"Salir del juego", "Quit"}};
    UiBatch batch = TextBatch();
    batch.DrawText(0.0f, 0.0f, "Salir del juego", kRed, 1.0f);
    EXPECT_EQ(batch.vertices.size(), 16u);
    EXPECT_FLOAT_EQ(batch.MeasureText("Salir del juego", 1.0f), 32.0f);
}

TEST(UiBatch, BeginFrameEmptiesTheListsAndAnOverfullDrawCache)
{
    LanguageTable& table = GetLanguageTable();
    // The <= puts in one entry more than the limit, enough for the frame start to empty the cache.
    // The table is shared by the whole program, not owned by the batch.
    for (std::size_t i = 0; i <= kDrawCacheLimit; ++i) {
        table.drawCache.emplace(std::to_string(i), "x");
    }
    UiBatch batch;
    AddQuads(batch, 3);
    batch.BeginFrame();
    EXPECT_TRUE(batch.vertices.empty());
    EXPECT_TRUE(batch.indices.empty());
    EXPECT_TRUE(table.drawCache.empty());
}

TEST(UiBatch, ScaleIsPositiveOrOne)
{
    // NaN compares false with everything, so it has to end up with the zero and negative scales at
    // 1; kept as it is, it would turn every flushed position into NaN.
    const struct {
        float given;
        float kept;
    } cases[] = {{1.5f, 1.5f}, {0.25f, 0.25f}, {0.0f, 1.0f}, {-2.0f, 1.0f}, {std::nanf(""), 1.0f}};
    for (const auto& c : cases) {
        UiBatch batch;
        batch.SetScale(c.given);
        EXPECT_FLOAT_EQ(batch.uiScale, c.kept) << c.given;
    }
}

TEST(UiBatch, FlushSplitsLargeFramesIntoWholeQuadsWithinTheDeviceLimits)
{
    // A full draw holds 4096 quads, that is 16384 vertices and 24576 indices. The counts sit on
    // and just past that edge: 4097 leaves one quad over, and 12289 is three full draws and one
    // quad.
    const struct {
        std::uint32_t quads;
        std::vector<std::uint32_t> vertexCounts;
    } cases[] = {
        {1, {4}},
        {4096, {16384}},
        {4097, {16384, 4}},
        {12289, {16384, 16384, 16384, 4}},
    };
    for (const auto& c : cases) {
        UiBatch batch;
        AddQuads(batch, c.quads);
        RecordingDevice device;
        batch.Flush(&device);
        ASSERT_EQ(device.uiDraws.size(), c.vertexCounts.size()) << c.quads;
        std::uint32_t firstQuad = 0;
        for (std::size_t call = 0; call < device.uiDraws.size(); ++call) {
            const ui_test::UiDrawCall& draw = device.uiDraws[call];
            EXPECT_EQ(draw.vertices.size(), c.vertexCounts[call]);
            EXPECT_EQ(draw.indices.size(), c.vertexCounts[call] / 4 * 6);
            EXPECT_LE(draw.indices.size(), kMaxUiIndicesPerDraw);
            // Each chunk starts at its own first quad and counts its indices from it.
            EXPECT_FLOAT_EQ(draw.vertices[0].x, static_cast<float>(firstQuad));
            EXPECT_EQ(std::vector<std::uint32_t>(draw.indices.begin(), draw.indices.begin() + 6),
                      (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
            // A quad's six indices end on its own first corner, so the chunk's last index is its
            // vertex count minus 4: 16380 for a full chunk, 0 for a single quad.
            EXPECT_EQ(draw.indices.back(), draw.vertices.size() - 4);
            firstQuad += static_cast<std::uint32_t>(draw.vertices.size() / 4);
        }
        EXPECT_EQ(batch.vertices.size(), c.quads * 4u) << "the flush keeps the batch";
    }
}

TEST(UiBatch, FlushScalesOnlyTheSentCopy)
{
    UiBatch batch;
    batch.AddQuad(10.0f, 20.0f, 2.0f, 4.0f, 0.25f, 0.5f, 0.75f, 1.0f, kRed);
    // Corner 2 is (10 + 2, 20 + 4) = (12, 24) and is sent as (18, 36), with texture coordinates
    // untouched. As the batch keeps its unscaled positions, a second flush doesn't scale them
    // twice.
    batch.SetScale(1.5f);
    RecordingDevice device;
    batch.Flush(&device);
    ASSERT_EQ(device.uiDraws.size(), 1u);
    const UiVertex& sent = device.uiDraws[0].vertices[2];
    EXPECT_FLOAT_EQ(sent.x, 18.0f);
    EXPECT_FLOAT_EQ(sent.y, 36.0f);
    EXPECT_FLOAT_EQ(sent.u, 0.75f);
    EXPECT_FLOAT_EQ(sent.v, 1.0f);
    EXPECT_EQ(ColorOf(sent), kRed);
    EXPECT_FLOAT_EQ(batch.vertices[2].x, 12.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].y, 24.0f);
}

TEST(UiBatch, PicturesGoInTheirPlaceAmongTheQuadsAndTheirPixelsOnlyWhenChanged)
{
    UiBatch batch;
    batch.FillRect(0.0f, 0.0f, 1.0f, 1.0f, kRed);
    batch.FillRect(1.0f, 0.0f, 1.0f, 1.0f, kRed);
    // The picture is two pixels wide and one high, and starts out marked as changed. The batch
    // refers to this very object and flushing clears its mark, so it must outlive every flush that
    // draws it.
    UiPicture picture{2, 1, {kRed, 0}, true};
    batch.DrawPicture(picture, 10.0f, 20.0f, 4.0f, 2.0f, 0.25f, 0.0f, 0.75f, 1.0f);
    batch.DrawPicture(picture, 10.0f, 20.0f, 0.0f, 2.0f, 0.0f, 0.0f, 1.0f, 1.0f);  // no width: nothing
    batch.FillRect(5.0f, 0.0f, 1.0f, 1.0f, kRed);
    batch.SetScale(2.0f);
    RecordingDevice device;
    batch.Flush(&device);
    // The picture cuts the quads into the run before it and the run after it, which keeps the
    // drawing order. The call without width leaves no draw and no further cut.
    ASSERT_EQ(device.uiDraws.size(), 3u);
    EXPECT_EQ(device.uiDraws[0].vertices.size(), 8u) << "the two quads drawn before the picture";
    const ui_test::UiDrawCall& shown = device.uiDraws[1];
    EXPECT_EQ(shown.picture, &picture);
    EXPECT_TRUE(shown.reload);
    ASSERT_EQ(shown.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(shown.vertices[0].x, 20.0f);
    EXPECT_FLOAT_EQ(shown.vertices[2].y, 44.0f);
    EXPECT_FLOAT_EQ(shown.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(shown.vertices[2].u, 0.75f);
    EXPECT_EQ(ColorOf(shown.vertices[0]), PackRgba(255, 255, 255, 255));
    // Indices start again from 0 in the run after the picture, though this quad is the third in
    // the batch. Its x is 5 * 2 = 10.
    const ui_test::UiDrawCall& after = device.uiDraws[2];
    ASSERT_EQ(after.vertices.size(), 4u) << "the quad after it";
    EXPECT_FLOAT_EQ(after.vertices[0].x, 10.0f);
    EXPECT_EQ(after.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_FALSE(picture.changed);

    batch.Flush(&device);
    // The device's list keeps growing, so the second flush fills entries 3 to 5 and the picture is
    // entry 4.
    ASSERT_EQ(device.uiDraws.size(), 6u);
    EXPECT_FALSE(device.uiDraws[4].reload) << "the device keeps the pixels it has";
    batch.BeginFrame();
    EXPECT_TRUE(batch.pictures.empty());
}

TEST(UiBatch, APictureSendsTheRegionsMarkedSinceTheLastFlushOrAllOfIt)
{
    // Regions are x, y, width and height. In the 4 by 4 picture the column covers the right edge
    // and the row the third line.
    struct Case {
        const char* what;
        bool wholeFirst;  // the whole picture marked before the regions
        std::vector<UiPictureRegion> marked;
        std::vector<UiPictureRegion> sent;  // none: the whole picture
    };
    const UiPictureRegion column{3, 0, 1, 4};
    const UiPictureRegion row{0, 2, 4, 1};
    const Case cases[] = {
        {"two regions", false, {column, row}, {column, row}},
        {"the whole picture stays whole", true, {column}, {}},
        {"an empty region marks nothing", false, {{1, 1, 0, 3}, row}, {row}},
    };
    for (const Case& c : cases) {
        // Starts unmarked, so the reload seen below can come only from the marks made here.
        UiPicture picture{4, 4, std::vector<std::uint32_t>(16, kRed), false};
        if (c.wholeFirst)
            MarkPictureChanged(picture);
        for (const UiPictureRegion& region : c.marked)
            MarkPictureRegionChanged(picture, region);
        UiBatch batch;
        batch.DrawPicture(picture, 0.0f, 0.0f, 4.0f, 4.0f, 0.0f, 0.0f, 1.0f, 1.0f);
        RecordingDevice device;
        batch.Flush(&device);
        ASSERT_EQ(device.uiDraws.size(), 1u) << c.what;
        EXPECT_TRUE(device.uiDraws[0].reload) << c.what;
        const std::vector<UiPictureRegion>& sent = device.uiDraws[0].regions;
        ASSERT_EQ(sent.size(), c.sent.size()) << c.what;
        for (std::size_t k = 0; k < sent.size(); ++k)
            EXPECT_TRUE(sent[k].x == c.sent[k].x && sent[k].y == c.sent[k].y && sent[k].width == c.sent[k].width &&
                        sent[k].height == c.sent[k].height)
                << c.what << " region " << k;
        EXPECT_FALSE(picture.changed) << c.what;
        EXPECT_TRUE(picture.changedRegions.empty()) << c.what << ": the flush forgets what it sent";
        // Exactly one region proves that the earlier marks are gone. In the whole-picture case it
        // also proves that the whole mark was dropped, since the region list would otherwise stay
        // empty.
        MarkPictureRegionChanged(picture, column);
        batch.Flush(&device);
        EXPECT_EQ(device.uiDraws.back().regions.size(), 1u) << c.what << ": a region marked after the flush alone";
    }
}

TEST(UiBatch, QuadsWrittenIntoRoomMadeAtOnceAreTheQuadsFillRectMakes)
{
    const std::uint32_t blue = PackRgba(10, 20, 230, 128);
    UiBatch filled;
    filled.FillRect(1.0f, 2.0f, 3.0f, 4.0f, kRed);
    filled.FillRect(5.0f, 6.0f, 7.0f, 8.0f, blue);
    filled.FillRect(9.0f, 9.5f, 0.5f, 0.25f, kRed);
    UiBatch put;
    put.FillRect(1.0f, 2.0f, 3.0f, 4.0f, kRed);  // one before the room
    // The room is counted in quads and the return value is the number of its first one: 1, after
    // the single quad already there. Its indices must match those of ordinary rectangles, whatever
    // order the quads are then written in.
    const std::uint32_t first = put.AddQuadRoom(2);
    EXPECT_EQ(first, 1u);
    put.PutSolidQuad(first + 1, 9.0f, 9.5f, 0.5f, 0.25f, kRed);  // in any order
    put.PutSolidQuad(first, 5.0f, 6.0f, 7.0f, 8.0f, blue);
    ASSERT_EQ(put.vertices.size(), filled.vertices.size());
    EXPECT_EQ(put.indices, filled.indices);
    for (std::size_t k = 0; k < filled.vertices.size(); ++k) {
        const UiVertex& a = put.vertices[k];
        const UiVertex& b = filled.vertices[k];
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && ColorOf(a) == ColorOf(b)) << "vertex " << k;
    }
}

TEST(UiBatch, FlushWithoutDeviceOrQuadsSendsNothing)
{
    UiBatch batch;
    RecordingDevice device;
    batch.Flush(&device);
    EXPECT_TRUE(device.uiDraws.empty());
    AddQuads(batch, 2);
    // A null device is accepted and the two quads stay in the batch.
    batch.Flush(nullptr);
    EXPECT_EQ(batch.vertices.size(), 8u);
}

TEST(UiBatch, ProjectionIsFalseAtOrBehindTheNearLimit)
{
    // For a point at the origin, element 15 alone becomes w, so each case sets w directly. The
    // limit itself, 0.001, already counts as not visible.
    Matrix4 m = IdentityMatrix4();
    const struct {
        float w;
        bool visible;
    } cases[] = {{1.0f, true}, {0.0011f, true}, {0.001f, false}, {0.0f, false}, {-1.0f, false}};
    for (const auto& c : cases) {
        m.m[15] = c.w;
        float x = -7.0f;
        float y = -7.0f;
        EXPECT_EQ(ProjectToScreen(m, Vector3(0.0f, 0.0f, 0.0f), 200.0f, 100.0f, x, y), c.visible) << c.w;
        // A refused point must leave the caller's coordinates alone, hence the starting value of
        // -7.
        if (!c.visible) {
            EXPECT_EQ(x, -7.0f);
            EXPECT_EQ(y, -7.0f);
        }
    }
    m.m[15] = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    // With w = 1, x is (0.5 + 1) / 2 * 200 = 150 and y is (1 - 0.5) / 2 * 100 = 25.
    ASSERT_TRUE(ProjectToScreen(m, Vector3(0.5f, 0.5f, 0.0f), 200.0f, 100.0f, x, y));
    EXPECT_FLOAT_EQ(x, 150.0f);
    EXPECT_FLOAT_EQ(y, 25.0f);  // up in clip space is up on the screen
}

TEST(UiBatch, ProjectionOfACameraPutsWhatItFacesInTheMiddle)
{
    Camera camera;
    camera.position = Vector3(3.0f, 64.0f, -2.0f);
    camera.yaw = 0.0f;
    camera.pitch = 0.0f;
    // The aspect ratio of 2 matches the 400 by 200 screen. With yaw and pitch at zero the camera
    // looks along +z, so the point 52 units ahead lands in the centre and the one at z = -50 is
    // behind it.
    const Matrix4 vp = ComputeCameraViewProjection(camera, 2.0f);
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_TRUE(ProjectToScreen(vp, Vector3(3.0f, 64.0f, 50.0f), 400.0f, 200.0f, x, y));
    EXPECT_NEAR(x, 200.0f, 0.01f);
    EXPECT_NEAR(y, 100.0f, 0.01f);
    EXPECT_FALSE(ProjectToScreen(vp, Vector3(3.0f, 64.0f, -50.0f), 400.0f, 200.0f, x, y));
}

// An atlas whose 'é' cell has two runs in row 0 and one in row 8, and whose
// '?' cell has a single lit pixel; everything else is empty.
std::unique_ptr<GlyphAtlas> PatternAtlas()
{
    auto atlas = std::make_unique<GlyphAtlas>();
    // Turns a cell and a position inside it into an offset in the 256-wide atlas. Cell 168 is
    // column 8, row 10, so its top left pixel is (128, 160).
    const auto set = [&atlas](int cell, int x, int y, std::uint8_t value) {
        atlas->pixels[static_cast<std::size_t>(16 * (cell / 16) + y) * 256 + 16 * (cell % 16) + x] = value;
    };
    set(168, 2, 0, 128);
    set(168, 3, 0, 255);
    set(168, 4, 0, 127);  // below half coverage: not lit
    set(168, 6, 0, 200);
    set(168, 0, 8, 255);
    set(168, 15, 15, 255);  // the last row is beyond the line height of 14
    set(31, 5, 5, 255);
    atlas->glyphAdvance = 7;
    atlas->lineHeight = 14;
    atlas->ready = true;
    return atlas;
}

TEST(UiBatch, BitmapTextDrawsRunsOfLitPixelsWithAShadowAndARowGradient)
{
    const std::unique_ptr<GlyphAtlas> atlas = PatternAtlas();
    UiBatch batch;
    const std::uint32_t top = 0xFF000000u;
    const std::uint32_t bottom = 0x01A00000u | 140u;  // red 140, blue 160, alpha 1
    // At scale 2 the run of pixels 2 to 3 spans x = 14 to 18, and its shadow lies one atlas pixel,
    // here 2 units, further right and down. The unlit pixel of value 127 ends that run, and pixel
    // 6 forms its own.
    batch.DrawBitmapText(*atlas, 10.0f, 20.0f, "\xC3\xA9", 2.0f, top, bottom, 0x80FFFFFFu);
    // Shadow pass then the glyph pass, three runs each: (2-3, row 0), (6, row 0), (0, row 8).
    ASSERT_EQ(batch.vertices.size(), 24u);
    ExpectQuad(batch, 0, {{16, 22, 0x80FFFFFFu}, {20, 22, 0x80FFFFFFu}, {20, 24, 0x80FFFFFFu}, {16, 24, 0x80FFFFFFu}});
    ExpectQuad(batch, 1, {{24, 22, 0x80FFFFFFu}, {26, 22, 0x80FFFFFFu}, {26, 24, 0x80FFFFFFu}, {24, 24, 0x80FFFFFFu}});
    ExpectQuad(batch, 3, {{14, 20, top}, {18, 20, top}, {18, 22, top}, {14, 22, top}});
    // Row 8 of 14: each byte moves 8/14 of the way, rounded.
    const std::uint32_t row8 = 80u | 91u << 16 | 110u << 24;
    // Red goes from 0 to 140 and reaches 80, blue from 0 to 160 reaches 91, and alpha from 255 to
    // 1 reaches 110. Row 8 begins at y = 20 + 8 * 2 = 36.
    ExpectQuad(batch, 5, {{10, 36, row8}, {12, 36, row8}, {12, 38, row8}, {10, 38, row8}});
    EXPECT_FLOAT_EQ(batch.MeasureBitmapText(*atlas, "\xC3\xA9", 2.0f), 14.0f);
}

TEST(BitmapText, OnlyTwoByteSequencesAreDecoded)
{
    // Unlike ordinary text, which has a cell for the ellipsis, this path draws '?' for it. '?' is
    // one run, so two quads with its shadow; 'é' is three runs, so six, which makes eight for the
    // pair.
    const std::unique_ptr<GlyphAtlas> atlas = PatternAtlas();
    const struct {
        const char* text;
        std::size_t glyphs;
        std::size_t quads;  // both passes
    } cases[] = {
        {"\xE2\x80\xA6", 1, 2},      // the ellipsis stands for '?'
        {"\xF0\x9F\x98\x80", 1, 2},  // an emoji too, once
        {"\xC3\xA9\xE2\x80\xA6", 2, 8},
        {"\n", 1, 2},  // a line feed has no cell and draws '?'
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        UiBatch batch;
        batch.DrawBitmapText(*atlas, 0.0f, 0.0f, c.text, 1.0f, kRed, kRed, kBlue);
        EXPECT_EQ(batch.vertices.size() / 4, c.quads) << c.text;
        EXPECT_FLOAT_EQ(batch.MeasureBitmapText(*atlas, c.text, 1.0f), static_cast<float>(c.glyphs) * 7.0f) << c.text;
    }
    UiBatch batch;
    // The atlas is passed on each call, so clearing its flag is enough to stop drawing, with no
    // attaching involved.
    atlas->ready = false;
    batch.DrawBitmapText(*atlas, 0.0f, 0.0f, "\xC3\xA9", 1.0f, kRed, kRed, kBlue);
    batch.DrawBitmapText(*atlas, 0.0f, 0.0f, nullptr, 1.0f, kRed, kRed, kBlue);
    EXPECT_TRUE(batch.vertices.empty());
}

}  // namespace
