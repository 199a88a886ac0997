#include "session/view/hud/map_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "render/world_palette.h"
#include "saves/world_map.h"
#include "session/state/panels/map_terrain_picture.h"
#include "session/view/hud/map_markers.h"
#include "support/recorded_ui.h"
#include "support/text_layout.h"

namespace {

using testing_support::CountRects;
using testing_support::RecordedQuad;
using testing_support::RecordedQuads;

constexpr std::uint8_t kGrass = 1;
constexpr std::uint32_t kGrassColour = PackRgba(74, 184, 54, 255);  // the palette's grass at full light
constexpr std::uint32_t kArrowWhite = PackRgba(255, 255, 255, 255);

// One explored column (map cells 0..15 both ways): grass at height 70 everywhere.
WorldMap GrassColumn()
{
    WorldMap map;
    MapColumn& column = map.columns[MapColumnKey(0, 0)];
    column.fill(MapSample{kGrass, 70, 0});
    return map;
}

MapSample& Cell(WorldMap& map, std::int32_t cx, std::int32_t cz)
{
    return map.columns[MapColumnKey(0, 0)][static_cast<std::size_t>(cz * kMapSamplesPerSide + cx)];
}

// A 32-unit square at zoom 2 showing exactly the column: each cell 2 units, row 15 on top.
constexpr MapView kColumnView{0.0f, 0.0f, 32.0f, 32.0f, 16.0f, 16.0f, 2.0f};

// The y on screen of map row r in kColumnView.
float RowTop(int row) { return 30.0f - 2.0f * static_cast<float>(row); }

TEST(MapOverlay, PointsGoOnTheViewAndBackWithNorthUp)
{
    const MapView view{100.0f, 50.0f, 168.0f, 168.0f, 0.0f, 0.0f, 2.0f};
    float x = 0.0f;
    float y = 0.0f;
    WorldToMap(view, 4.0f, 4.0f, x, y);
    EXPECT_FLOAT_EQ(x, 184.0f + 4.0f) << "4 blocks east: 4 units right of the centre";
    EXPECT_FLOAT_EQ(y, 134.0f - 4.0f) << "4 blocks north: 4 units above it";
    float worldX = 0.0f;
    float worldZ = 0.0f;
    MapToWorld(view, x, y, worldX, worldZ);
    EXPECT_FLOAT_EQ(worldX, 4.0f);
    EXPECT_FLOAT_EQ(worldZ, 4.0f);
}

TEST(MapOverlay, EachRowOfOneColourIsOneQuadAndAGapSplitsIt)
{
    WorldMap map = GrassColumn();
    UiBatch batch;
    EXPECT_EQ(DrawMapTerrain(batch, map, kColumnView), 16u);
    EXPECT_EQ(CountRects(batch, 0.0f, RowTop(3), 32.0f, 2.0f, kGrassColour), 1) << "row 3 across the column";

    for (const std::int32_t cx : {5, 6, 7})
        Cell(map, cx, 3).block = 0;  // not explored
    UiBatch gap;
    EXPECT_EQ(DrawMapTerrain(gap, map, kColumnView), 17u);
    EXPECT_EQ(CountRects(gap, 0.0f, RowTop(3), 10.0f, 2.0f, kGrassColour), 1);
    EXPECT_EQ(CountRects(gap, 16.0f, RowTop(3), 16.0f, 2.0f, kGrassColour), 1);

    UiBatch nothing;
    EXPECT_EQ(DrawMapTerrain(nothing, WorldMap{}, kColumnView), 0u);
    EXPECT_TRUE(nothing.vertices.empty());
}

TEST(MapOverlay, SlopesAndWaterDepthShadeTheCell)
{
    WorldPalette palette;
    BuildWorldPalette(palette);
    const auto shaded = [&](std::uint8_t block, float shade) {
        const auto channel = [&](int k) {
            return static_cast<int>(std::clamp(palette[block * 4 + k] * shade, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        return PackRgba(channel(0), channel(1), channel(2), 255);
    };
    struct Case {
        MapSample cell;
        MapSample north;  // the cell of row + 1
        std::uint32_t colour;
        float left, width;  // the quad of row 3 that holds cell 4
    };
    const Case cases[] = {
        {{kGrass, 70, 0}, {kGrass, 69, 0}, shaded(kGrass, 1.12f), 8.0f, 2.0f},  // a step down to the north is lit
        {{kGrass, 70, 0}, {kGrass, 71, 0}, shaded(kGrass, 0.8f), 8.0f, 2.0f},   // a step up is shaded
        {{kGrass, 70, 0}, {0, 20, 0}, kGrassColour, 0.0f, 32.0f},  // unexplored north: flat, one with its row
        {{kMapWaterBlock, 60, 0}, {kGrass, 90, 0}, shaded(kMapWaterBlock, 1.05f), 8.0f, 2.0f},
        {{kMapWaterBlock, 60, 27}, {kGrass, 90, 0}, PackRgba(0, 0, 0, 255), 8.0f, 2.0f},  // deep water is black
        // The sampler counts at most 16 blocks of water: that deepest sample is black too,
        // and one block less is not yet.
        {{kMapWaterBlock, 60, kMapMaxWaterDepth}, {kGrass, 90, 0}, PackRgba(0, 0, 0, 255), 8.0f, 2.0f},
        {{kMapWaterBlock, 60, kMapMaxWaterDepth - 1}, {kGrass, 90, 0}, shaded(kMapWaterBlock, 1.05f / 16.0f), 8.0f, 2.0f},
        {{kMapWaterBlock, 60, 8}, {kGrass, 90, 0}, shaded(kMapWaterBlock, 0.525f), 8.0f, 2.0f},
    };
    for (const Case& c : cases) {
        WorldMap map = GrassColumn();
        Cell(map, 4, 3) = c.cell;
        Cell(map, 4, 4) = c.north;
        UiBatch batch;
        DrawMapTerrain(batch, map, kColumnView);
        EXPECT_EQ(CountRects(batch, c.left, RowTop(3), c.width, 2.0f, c.colour), 1) << int(c.cell.block);
    }
}

TEST(MapOverlay, NegativeCellsFindTheirTileByFloorDivision)
{
    // Cell -1 of the rows above 0 is column 15 of tile -1: blocks x -2..-1, z 0..1.
    WorldMap map;
    map.columns[MapColumnKey(-1, 0)][15] = MapSample{kGrass, 70, 0};
    const MapView view{0.0f, 0.0f, 32.0f, 32.0f, 0.0f, 0.0f, 2.0f};
    UiBatch batch;
    EXPECT_EQ(DrawMapTerrain(batch, map, view), 1u);
    EXPECT_EQ(CountRects(batch, 14.0f, 14.0f, 2.0f, 2.0f, kGrassColour), 1) << "just left of and above the centre";
}

TEST(MapOverlay, ZoomedOutRowsResumeOnTheirSampledColumnsPastTilesNeverExplored)
{
    // Tiles 0 and 2 explored, -1, 1 and 3 not. The sampled cells lie on multiples of the
    // step wherever the view's edge is, and a row resumes past the gap on the first of them.
    WorldMap map = GrassColumn();
    map.columns[MapColumnKey(2, 0)].fill(MapSample{kGrass, 70, 0});
    struct Case {
        float zoom, centreX;
        float top, texel;                   // the sampled row 3 or 4
        float left0, width0, left2, width2;  // its runs in tiles 0 and 2
    };
    const Case cases[] = {
        // Every second cell from column -2: columns 0..14 and 32..46, row 4.
        {0.5f, 95.0f, 9.5f, 1.0f, 0.25f, 8.0f, 16.25f, 8.0f},
        // Every third from column -3, 0.9 units each: columns 0..15 and, past the tile never
        // explored, 33..45 rather than the tile's first cell; row 3.
        {0.3f, 155.0f, 9.2f, 0.9f, 0.75f, 5.4f, 10.65f, 4.5f},
    };
    for (const Case& c : cases) {
        const MapView view{0.0f, 0.0f, 48.0f, 16.0f, c.centreX, 16.0f, c.zoom};
        UiBatch batch;
        DrawMapTerrain(batch, map, view);
        EXPECT_EQ(CountRects(batch, c.left0, c.top, c.width0, c.texel, kGrassColour), 1) << "tile 0, zoom " << c.zoom;
        EXPECT_EQ(CountRects(batch, c.left2, c.top, c.width2, c.texel, kGrassColour), 1) << "tile 2, zoom " << c.zoom;
    }
}

// Tiles x -3..2, z -2..1 with two never explored: grass and sand at rolling heights, lakes
// of every depth, and unexplored cells scattered through.
WorldMap PatchworkMap()
{
    WorldMap map;
    for (std::int32_t tz = -2; tz <= 1; ++tz) {
        for (std::int32_t tx = -3; tx <= 2; ++tx) {
            if ((tx == -1 && tz == 0) || (tx == 2 && tz == -2))
                continue;
            MapColumn& tile = map.columns[MapColumnKey(tx, tz)];
            for (std::int32_t i = 0; i < kMapSamplesPerColumn; ++i) {
                const std::uint32_t mix = static_cast<std::uint32_t>((tx * 16 + i % 16) * 7919 + (tz * 16 + i / 16) * 104729);
                const std::uint32_t hash = (mix ^ (mix >> 7)) * 2654435761u >> 20;
                const auto height = static_cast<std::uint8_t>(60 + hash % 4);
                MapSample& sample = tile[static_cast<std::size_t>(i)];
                if (hash % 13 == 0)
                    sample = {0, 0, 0};
                else if (hash % 5 == 0)
                    sample = {kMapWaterBlock, 60, static_cast<std::uint8_t>(hash % 30)};
                else
                    sample = {static_cast<std::uint8_t>(hash % 3 == 0 ? 2 : kGrass), height, 0};
            }
        }
    }
    return map;
}

// Points over a view and a margin around it, off every cell edge: an odd offset from the
// grid of units.
struct ProbeGrid {
    float left = 0.0f;
    float top = 0.0f;
    int across = 0;
    int down = 0;
    static constexpr float kSpacing = 0.23f;

    explicit ProbeGrid(const MapView& view)
        : left(view.x - 3.0f + 0.0173f),
          top(view.y - 3.0f + 0.0371f),
          across(static_cast<int>((view.width + 6.0f) / kSpacing)),
          down(static_cast<int>((view.height + 6.0f) / kSpacing))
    {
    }
    float X(int i) const { return left + static_cast<float>(i) * kSpacing; }
    float Y(int k) const { return top + static_cast<float>(k) * kSpacing; }
};

// The colour the batch's solid quads show at each probe, the last quad over it winning; 0
// where none is.
std::vector<std::uint32_t> QuadColours(const UiBatch& batch, const ProbeGrid& probes)
{
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(probes.across) * probes.down, 0);
    const auto firstAtOrPast = [](float edge, float origin) {
        return std::max(0, static_cast<int>(std::ceil((edge - origin) / ProbeGrid::kSpacing)) - 1);
    };
    for (const RecordedQuad& quad : RecordedQuads(batch)) {
        if (!quad.solid)
            continue;
        for (int k = firstAtOrPast(quad.y, probes.top); k < probes.down && probes.Y(k) < quad.y + quad.h; ++k)
            for (int i = firstAtOrPast(quad.x, probes.left); i < probes.across && probes.X(i) < quad.x + quad.w; ++i)
                if (probes.X(i) >= quad.x && probes.Y(k) >= quad.y)
                    colours[static_cast<std::size_t>(k) * probes.across + i] = quad.colour;
    }
    return colours;
}

// The colour the batch's solid quads show at a point.
std::uint32_t QuadColourAt(const UiBatch& batch, float px, float py)
{
    std::uint32_t colour = 0;
    for (const RecordedQuad& quad : RecordedQuads(batch))
        if (quad.solid && px >= quad.x && px < quad.x + quad.w && py >= quad.y && py < quad.y + quad.h)
            colour = quad.colour;
    return colour;
}

// The texel the batch's one picture shows at a point from the given texels, as the device's
// nearest sampling picks it; 0 outside the picture's quad.
std::uint32_t TexelShownAt(const UiBatch& batch, float px, float py, const std::vector<std::uint32_t>& texels)
{
    const UiPictureDraw& draw = batch.pictures.at(0);
    const UiVertex& a = batch.vertices[draw.firstVertex];
    const UiVertex& c = batch.vertices[draw.firstVertex + 2];
    if (px < a.x || px >= c.x || py < a.y || py >= c.y)
        return 0;
    const float u = a.u + (px - a.x) / (c.x - a.x) * (c.u - a.u);
    const float v = a.v + (py - a.y) / (c.y - a.y) * (c.v - a.v);
    const UiPicture& picture = *draw.picture;
    // The picture repeats past its edges.
    const auto column = static_cast<std::uint32_t>(u * static_cast<float>(picture.width)) % picture.width;
    const auto row = static_cast<std::uint32_t>(v * static_cast<float>(picture.height)) % picture.height;
    return texels[static_cast<std::size_t>(row) * picture.width + column];
}

// The same from the picture's own texels.
std::uint32_t PictureColourAt(const UiBatch& batch, float px, float py)
{
    return TexelShownAt(batch, px, py, batch.pictures.at(0).picture->pixels);
}

TEST(MapOverlay, TheGroundPictureShowsWhatTheQuadsShow)
{
    const WorldMap map = PatchworkMap();
    const MapView views[] = {
        {10.0f, 20.0f, 60.0f, 40.0f, 3.3f, -5.7f, 2.0f},     // a cell 2 units wide
        {0.0f, 0.0f, 80.0f, 50.0f, -7.1f, 2.9f, 0.5f},       // every second cell sampled
        {5.0f, 5.0f, 70.0f, 45.0f, 1.0f, 1.0f, 0.3f},        // every third, 0.9 units each
        {0.0f, 0.0f, 50.0f, 30.0f, -20.2f, -10.6f, 3.7f},    // zoomed in off the grid of units
        {0.0f, 0.0f, 90.0f, 60.0f, -140.0f, 70.0f, 0.25f},   // the edge of the map in a corner
    };
    for (const MapView& view : views) {
        UiBatch quads;
        DrawMapTerrain(quads, map, view);
        UiBatch pictured;
        MapTerrainPicture terrain;
        DrawMapTerrainPicture(pictured, terrain, map, view);
        ASSERT_EQ(pictured.pictures.size(), 1u) << view.zoom;
        ASSERT_EQ(pictured.vertices.size(), 4u) << "the picture alone, no quads";
        const ProbeGrid probes(view);
        const std::vector<std::uint32_t> expected = QuadColours(quads, probes);
        int explored = 0;
        int unexplored = 0;
        int differing = 0;
        for (int k = 0; k < probes.down; ++k) {
            for (int i = 0; i < probes.across; ++i) {
                const std::uint32_t shown = expected[static_cast<std::size_t>(k) * probes.across + i];
                differing += PictureColourAt(pictured, probes.X(i), probes.Y(k)) != shown ? 1 : 0;
                (shown != 0 ? explored : unexplored) += 1;
            }
        }
        EXPECT_EQ(differing, 0) << "zoom " << view.zoom;
        EXPECT_GT(explored, 0);
        EXPECT_GT(unexplored, 0) << "the view shows holes and the space around it";
    }
}

// What a device holds after each flush: the whole picture, or only its changed regions
// written over what it held; returns how many texels were sent.
std::size_t SendToCopy(const UiPicture& picture, std::vector<std::uint32_t>& held)
{
    if (!picture.changed)
        return 0;
    if (picture.changedRegions.empty() || held.size() != picture.pixels.size()) {
        held = picture.pixels;
        return held.size();
    }
    std::size_t sent = 0;
    for (const UiPictureRegion& region : picture.changedRegions) {
        for (std::uint32_t y = region.y; y < region.y + region.height; ++y) {
            const std::size_t first = static_cast<std::size_t>(y) * picture.width + region.x;
            std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(first), region.width,
                        held.begin() + static_cast<std::ptrdiff_t>(first));
        }
        sent += static_cast<std::size_t>(region.width) * region.height;
    }
    return sent;
}

TEST(MapOverlay, ADraggedGroundPictureScrollsAndSendsOnlyTheCellsUncovered)
{
    const WorldMap map = PatchworkMap();
    struct Drag {
        float dx, dz;  // sampled cells
        bool whole;    // past the picture: painted and sent anew
    };
    // One after another on one kept picture: a cell each way, several with fractions, and
    // away past the picture and back.
    const Drag drags[] = {
        {1.0f, 0.0f, false},    {0.0f, -1.0f, false},   {-1.0f, 1.0f, false},  {-3.4f, 2.3f, false},
        {5.7f, -4.1f, false},   {1500.0f, 0.0f, true},  {-1500.0f, 0.5f, true}, {3.0f, 3.0f, false},
    };
    struct Zoom {
        float zoom;
        float sampledCell;  // blocks
    };
    for (const Zoom& z : {Zoom{2.0f, 2.0f}, Zoom{0.5f, 4.0f}, Zoom{0.3f, 6.0f}, Zoom{3.7f, 2.0f}}) {
        const float zoom = z.zoom;
        MapView view{0.0f, 0.0f, 80.0f, 50.0f, -7.1f, 2.9f, zoom};
        MapTerrainPicture terrain;
        std::vector<std::uint32_t> held;
        UiBatch batch;
        DrawMapTerrainPicture(batch, terrain, map, view);
        SendToCopy(terrain.picture, held);
        MarkPictureSent(terrain.picture);
        for (const Drag& drag : drags) {
            view.centreX += drag.dx * z.sampledCell;
            view.centreZ += drag.dz * z.sampledCell;
            batch.BeginFrame();
            DrawMapTerrainPicture(batch, terrain, map, view);
            ASSERT_EQ(batch.pictures.size(), 1u);
            const std::size_t sent = SendToCopy(terrain.picture, held);
            MarkPictureSent(terrain.picture);
            const UiPicture& picture = terrain.picture;
            const auto where = [&] {
                return testing::Message() << "zoom " << zoom << " at " << view.centreX << ", " << view.centreZ;
            };
            if (drag.whole) {
                EXPECT_EQ(sent, picture.pixels.size()) << where();
            } else {
                // At most the columns and rows the view moved over, one more each for the fraction.
                const auto across = static_cast<std::size_t>(std::fabs(drag.dx)) + 1;
                const auto down = static_cast<std::size_t>(std::fabs(drag.dz)) + 1;
                EXPECT_GT(sent, 0u) << where();
                EXPECT_LE(sent, across * picture.height + down * picture.width)
                    << where() << ": only the strips uncovered";
            }
            EXPECT_TRUE(held == terrain.picture.pixels) << where() << ": the device holds every texel";
            UiBatch quads;
            DrawMapTerrain(quads, map, view);
            const ProbeGrid probes(view);
            const std::vector<std::uint32_t> expected = QuadColours(quads, probes);
            int differing = 0;
            for (int k = 0; k < probes.down; ++k)
                for (int i = 0; i < probes.across; ++i)
                    differing += TexelShownAt(batch, probes.X(i), probes.Y(k), held) !=
                                         expected[static_cast<std::size_t>(k) * probes.across + i]
                                     ? 1
                                     : 0;
            EXPECT_EQ(differing, 0) << where();
        }
    }
}

TEST(MapOverlay, TheGroundPictureIsPaintedAgainOnlyWhenItsCellsOrTheMapChange)
{
    WorldMap map = GrassColumn();
    MapView view{0.0f, 0.0f, 32.0f, 32.0f, 16.0f, 16.0f, 2.0f};
    MapTerrainPicture terrain;
    const auto draw = [&](UiBatch& batch) {
        batch.BeginFrame();
        DrawMapTerrainPicture(batch, terrain, map, view);
        const bool painted = terrain.picture.changed;
        terrain.picture.changed = false;  // as the flush does once the device has it
        return painted;
    };
    UiBatch batch;
    EXPECT_TRUE(draw(batch));
    EXPECT_FALSE(draw(batch)) << "the same view of the same map";
    const float left = batch.vertices[0].u;

    view.centreX += 0.5f;  // a quarter of a cell: the same cells, shifted on screen
    EXPECT_FALSE(draw(batch));
    EXPECT_NE(batch.vertices[0].u, left);

    view.centreX += 2.0f;  // one cell over
    EXPECT_TRUE(draw(batch));

    Cell(map, 8, 8) = MapSample{kMapWaterBlock, 70, 0};  // on screen from (13.5, 14) now
    ++map.revision;
    EXPECT_TRUE(draw(batch));
    UiBatch lake;
    DrawMapTerrain(lake, map, view);
    EXPECT_EQ(PictureColourAt(batch, 14.5f, 15.0f), QuadColourAt(lake, 14.5f, 15.0f));
    EXPECT_NE(PictureColourAt(batch, 14.5f, 15.0f), kGrassColour) << "the lake shows";

    view.zoom = 0.2f;  // rows and columns no longer spaced alike: quads as before
    UiBatch quads;
    const std::size_t drawn = DrawMapTerrain(quads, map, view);
    batch.BeginFrame();
    DrawMapTerrainPicture(batch, terrain, map, view);
    EXPECT_TRUE(batch.pictures.empty());
    EXPECT_EQ(batch.vertices.size(), 4 * drawn);
}

TEST(MapOverlay, MarkersInsideTheViewWithLabelsPulledInside)
{
    const MapView view{100.0f, 100.0f, 100.0f, 100.0f, 0.0f, 0.0f, 2.0f};
    const std::uint32_t red = PackRgba(240, 80, 70, 255);
    struct Case {
        float x, z;  // world point
        bool drawn;
    };
    // World x -50 is the left edge, +50 the right; z +50 the top, -50 the bottom.
    const Case cases[] = {{-50.0f, 0.0f, true}, {0.0f, 50.0f, true}, {50.0f, 0.0f, false}, {0.0f, -50.0f, false}};
    for (const Case& c : cases) {
        UiBatch batch;
        DrawMapMarkers(batch, view, {{c.x, c.z, red, "", false}}, false);
        EXPECT_EQ(CountRects(batch, 150.0f + c.x - 4.0f, 150.0f - c.z - 4.0f, 8.0f, 8.0f, red), c.drawn ? 1 : 0)
            << c.x << ", " << c.z;
    }
    UiBatch player;
    DrawMapMarkers(player, view, {{0.0f, 0.0f, red, "", true}}, false);
    EXPECT_EQ(CountRects(player, 146.5f, 146.5f, 7.0f, 7.0f, red), 1) << "another player is smaller";

    UiBatch labelled;
    labelled.atlasReady = true;
    DrawMapMarkers(labelled, view, {{45.0f, 0.0f, red, "Aldea", false}}, true);
    const float width = labelled.MeasureText("Aldea", 0.8f);
    const float left = 200.0f - width - 2.0f;
    const float height = 0.8f * (labelled.lineHeight + 2.0f);
    EXPECT_EQ(CountRects(labelled, left - 2.0f, 150.0f - height / 2.0f - 1.0f, width + 4.0f, height + 2.0f,
                         PackRgba(0, 0, 0, 150)),
              1)
        << "the label ends 2 units inside the right edge";
    UiBatch unlabelled;
    DrawMapMarkers(unlabelled, view, {{45.0f, 0.0f, red, "Aldea", false}}, false);
    EXPECT_EQ(RecordedQuads(unlabelled).size(), 2u) << "the edge and the square only";
}

// Markers a few blocks apart, as a village's and a dungeon's beside the bed: each label is read
// alone, next to its marker; one with no free row left is not drawn over the others.
TEST(MapOverlay, LabelsOfNearbyMarkersNeverCross)
{
    const MapView view{100.0f, 100.0f, 300.0f, 200.0f, 0.0f, 0.0f, 3.0f};
    const std::uint32_t gold = PackRgba(255, 220, 90, 255);
    struct Case {
        const char* what;
        std::vector<HudMapMarker> markers;
        std::size_t labelsShown;
    };
    const Case cases[] = {
        {"two on one spot", {{0.0f, 0.0f, gold, "Aldea", false}, {0.0f, 0.0f, gold, "Tu cama", false}}, 2},
        {"three a block apart",
         {{0.0f, 0.0f, gold, "Aldea de las Grullas", false},
          {2.0f, 1.0f, gold, "Mazmorra", false},
          {-1.0f, -2.0f, gold, "Donde moriste", false}},
         3},
        // A crowd gets the rows within two and a half of its markers' row.
        {"six on one spot",
         {{0.0f, 0.0f, gold, "Uno", false},
          {0.0f, 0.0f, gold, "Dos", false},
          {0.0f, 0.0f, gold, "Tres", false},
          {0.0f, 0.0f, gold, "Cuatro", false},
          {0.0f, 0.0f, gold, "Cinco", false},
          {0.0f, 0.0f, gold, "Seis", false}},
         5},
        {"at the view's top edge",
         {{0.0f, 65.0f, gold, "Aldea", false}, {1.0f, 65.0f, gold, "Mazmorra", false}, {0.0f, 66.0f, gold, "Faro", false}},
         3},
    };
    for (const Case& c : cases) {
        UiBatch batch;
        batch.atlasReady = true;
        batch.BeginFrame();
        DrawMapMarkers(batch, view, c.markers, true);
        for (const std::string& fault : testing_support::TextLayoutFaults(batch, 500.0f, 400.0f))
            ADD_FAILURE() << c.what << ": " << fault;
        const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
        std::size_t shown = 0;
        for (const HudMapMarker& marker : c.markers) {
            const auto text = std::find_if(texts.begin(), texts.end(), [&marker](const testing_support::RecordedText& t) {
                return t.text == marker.label && t.colour == PackRgba(240, 240, 240, 255);
            });
            if (text == texts.end())
                continue;
            ++shown;
            // Beside its marker: at most two rows and a half of a label off the marker's row.
            // The view's centre is (250, 200) and a block 1.5 units.
            const float markerY = 200.0f - 1.5f * marker.z;
            const float row = 0.8f * (batch.lineHeight + 2.0f) + 2.0f;
            EXPECT_LE(std::abs(text->y - markerY), 3.0f * row) << c.what << ": " << marker.label;
        }
        EXPECT_EQ(shown, c.labelsShown) << c.what;
    }
}

TEST(MapOverlay, TheArrowPointsWhereTheCameraLooksAndUpWithoutADirection)
{
    struct Case {
        float dirX, dirZ;
        float screenX, screenY;  // the unit direction on screen
    };
    const Case cases[] = {{0.0f, 0.0f, 0.0f, -1.0f}, {0.0f, 3.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        UiBatch batch;
        DrawMapArrow(batch, 50.0f, 50.0f, c.dirX, c.dirZ, 10.0f);
        EXPECT_EQ(CountRects(batch, 45.5f, 45.5f, 9.0f, 9.0f, kArrowWhite), 1) << "the dot";
        // The nearest of the three dots ahead: half size 2.4, 6.8 from the centre.
        const float cx = 50.0f + 6.8f * c.screenX;
        const float cy = 50.0f + 6.8f * c.screenY;
        EXPECT_EQ(CountRects(batch, cx - 2.4f, cy - 2.4f, 4.8f, 4.8f, kArrowWhite), 1) << c.dirX << ", " << c.dirZ;
    }
}

}  // namespace
