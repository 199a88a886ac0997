#include "session/view/hud/map_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/ui_batch.h"
#include "render/world_palette.h"
#include "saves/world_map.h"
#include "session/view/hud/map_markers.h"
#include "support/recorded_ui.h"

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
    // Tiles 0 and 2 explored, -1, 1 and 3 not; zoom 0.5 samples every second cell from
    // column -1, so the runs hold columns 1..15 and 33..47, one unit per sample.
    WorldMap map = GrassColumn();
    map.columns[MapColumnKey(2, 0)].fill(MapSample{kGrass, 70, 0});
    const MapView view{0.0f, 0.0f, 48.0f, 16.0f, 95.0f, 16.0f, 0.5f};
    UiBatch batch;
    DrawMapTerrain(batch, map, view);
    EXPECT_EQ(CountRects(batch, 0.75f, 9.5f, 8.0f, 1.0f, kGrassColour), 1) << "row 4 in tile 0";
    EXPECT_EQ(CountRects(batch, 16.75f, 9.5f, 8.0f, 1.0f, kGrassColour), 1) << "row 4 in tile 2";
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
