#include "session/view/hud/map_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "render/world_palette.h"
#include "saves/world_map.h"
#include "session/state/panels/map_terrain_picture.h"
#include "session/view/hud/map_markers.h"

namespace {

constexpr std::uint32_t kMarkerEdge = PackRgba(0, 0, 0, 200);
constexpr std::uint32_t kLabelBacking = PackRgba(0, 0, 0, 150);
constexpr std::uint32_t kLabelText = PackRgba(240, 240, 240, 255);
constexpr std::uint32_t kArrowEdge = PackRgba(0, 0, 0, 220);
constexpr std::uint32_t kArrowFill = PackRgba(255, 255, 255, 255);
constexpr float kSmallestCell = 0.25f;  // units; below it only every n-th cell is sampled
constexpr float kLabelScale = 0.8f;
constexpr float kMarkerHalf = 4.0f;
constexpr float kPlayerMarkerHalf = 3.5f;
constexpr float kShallowWaterShade = 1.05f;

// A label's backing; labels never cross one another.
struct LabelBox {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A label that would cross one drawn before it moves just above or below one of those, the
// nearest free place within two rows and a half of its own; one with no such place in the view
// is left out, its marker still shown.
constexpr float kLabelMostRowsMoved = 2.5f;

bool Cross(const LabelBox& a, const LabelBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::optional<LabelBox> FreeLabelBox(const MapView& view, const std::vector<LabelBox>& placed, float left, float top,
                                     float width, float height)
{
    const auto free = [&](float boxTop) {
        const LabelBox box{left, boxTop, left + width, boxTop + height};
        return std::none_of(placed.begin(), placed.end(), [&box](const LabelBox& other) { return Cross(box, other); });
    };
    if (free(top))
        return LabelBox{left, top, left + width, top + height};
    std::optional<float> best;
    for (const LabelBox& other : placed) {
        for (const float candidate : {other.bottom, other.top - height}) {
            // A moved label stays inside the view and near its marker.
            if (candidate < view.y || candidate + height > view.y + view.height ||
                std::abs(candidate - top) > kLabelMostRowsMoved * height || !free(candidate))
                continue;
            if (!best || std::abs(candidate - top) < std::abs(*best - top))
                best = candidate;
        }
    }
    if (!best)
        return std::nullopt;
    return LabelBox{left, *best, left + width, *best + height};
}

// Water darkens with depth down to black at the deepest the map's samples count (16 stands
// for 16 or more); other ground is lit on a step down to the north and shaded on a step up,
// so slopes read from above.
float CellShade(const MapSample& cell, const MapSample* north)
{
    if (cell.block == kMapWaterBlock)
        return kShallowWaterShade * (1.0f - static_cast<float>(cell.depth) / static_cast<float>(kMapMaxWaterDepth));
    if (north == nullptr || north->block == 0)
        return 1.0f;
    if (north->height < cell.height)
        return 1.12f;
    if (north->height > cell.height)
        return 0.8f;
    return 1.0f;
}

std::uint32_t ShadedColour(const WorldPalette& palette, std::uint8_t block, float shade)
{
    const auto channel = [&](std::size_t k) {
        const float value = std::clamp(palette[block * 4u + k] * shade, 0.0f, 1.0f);
        return static_cast<int>(value * 255.0f + 0.5f);
    };
    return PackRgba(channel(0), channel(1), channel(2), 255);
}

// The shaded colours met so far in one drawing, so each block, slope and water depth is
// worked out once rather than for every cell. Every colour is opaque, so 0 means not yet.
class CellColours {
public:
    CellColours() { BuildWorldPalette(palette_); }

    std::uint32_t Of(const MapSample& cell, const MapSample* north)
    {
        std::uint32_t& known = Slot(cell, north);
        if (known == 0)
            known = ShadedColour(palette_, cell.block, CellShade(cell, north));
        return known;
    }

private:
    std::uint32_t& Slot(const MapSample& cell, const MapSample* north)
    {
        if (cell.block == kMapWaterBlock)
            return water_[cell.depth];
        std::size_t slope = 0;  // level, or nothing known to the north
        if (north != nullptr && north->block != 0 && north->height != cell.height)
            slope = north->height < cell.height ? 1 : 2;
        return ground_[cell.block * 3u + slope];
    }

    WorldPalette palette_;
    std::array<std::uint32_t, 256 * 3> ground_{};
    std::array<std::uint32_t, 256> water_{};
};

// The cells a view samples and where the first of them lies on screen.
struct TerrainGrid {
    float cell = 0.0f;             // units across one sampled cell
    std::int32_t step = 1;         // every step-th cell of every step-th row is sampled
    std::int32_t firstColumn = 0;  // the cell at the left edge
    std::int32_t firstRow = 0;     // the cell at the top edge
    std::int32_t columns = 0;      // cells covered across, sampled or not
    std::int32_t rows = 0;
    float firstLeft = 0.0f;        // left edge of the first column
    float firstTop = 0.0f;         // top edge of the first row
};

// The largest multiple of step at or below value.
std::int32_t AlignDown(std::int32_t value, std::int32_t step)
{
    return value - ((value % step) + step) % step;
}

TerrainGrid TerrainGridOf(const MapView& view)
{
    TerrainGrid grid;
    grid.cell = std::max(view.zoom, kSmallestCell);
    grid.step = grid.cell < 1.0f ? static_cast<std::int32_t>(std::floor(1.0f / grid.cell)) : 1;
    // The sampled cells lie on multiples of step whatever the view's centre, so a moved view
    // samples the cells it kept and a kept picture scrolls; the edges reach out up to
    // step - 1 cells further, and the sampled count stays the same as the view moves.
    const auto edgeColumn = static_cast<std::int32_t>(std::floor((view.centreX - view.width / view.zoom) / 2.0f));
    const auto edgeRow = static_cast<std::int32_t>(std::floor((view.centreZ + view.height / view.zoom) / 2.0f));
    grid.firstColumn = AlignDown(edgeColumn, grid.step);
    grid.firstRow = -AlignDown(-edgeRow, grid.step);
    grid.columns = static_cast<std::int32_t>(std::floor(view.width / grid.cell)) + 2 + (grid.step - 1);
    grid.rows = static_cast<std::int32_t>(std::floor(view.height / grid.cell)) + 2 + (grid.step - 1);
    const float halfZoom = view.zoom / 2.0f;
    grid.firstLeft = (2.0f * static_cast<float>(grid.firstColumn) - view.centreX) * halfZoom + view.x + view.width / 2.0f;
    grid.firstTop =
        view.y + view.height / 2.0f - (2.0f * static_cast<float>(grid.firstRow + 1) - view.centreZ) * halfZoom;
    return grid;
}

// The tiles of the two bands of tiles (rows of tiles, one tile z each) met last across the
// picture, each looked up once; a row and its northern neighbour lie in one or two bands.
class TileBands {
public:
    TileBands(const WorldMap& map, std::int32_t firstTileX, std::size_t width) : map_(map), firstTileX_(firstTileX)
    {
        for (Band& band : bands_)
            band.tiles.resize(width);
    }

    // The band of tile z; a new band takes the place of the one not asked for last.
    const std::vector<const MapColumn*>& Of(std::int32_t tileZ)
    {
        for (std::size_t k = 0; k < bands_.size(); ++k) {
            if (bands_[k].filled && bands_[k].tileZ == tileZ) {
                last_ = k;
                return bands_[k].tiles;
            }
        }
        last_ = 1 - last_;
        Band& band = bands_[last_];
        for (std::size_t k = 0; k < band.tiles.size(); ++k) {
            const auto found = map_.columns.find(MapColumnKey(firstTileX_ + static_cast<std::int32_t>(k), tileZ));
            band.tiles[k] = found != map_.columns.end() ? &found->second : nullptr;
        }
        band.tileZ = tileZ;
        band.filled = true;
        return band.tiles;
    }

private:
    struct Band {
        std::int32_t tileZ = 0;
        bool filled = false;
        std::vector<const MapColumn*> tiles;
    };

    const WorldMap& map_;
    std::int32_t firstTileX_ = 0;
    std::array<Band, 2> bands_;
    std::size_t last_ = 0;
};

// How many cells of a row the grid samples, and the same for its rows.
std::uint32_t SampledColumns(const TerrainGrid& grid)
{
    return static_cast<std::uint32_t>((grid.columns + grid.step - 1) / grid.step);
}

std::uint32_t SampledRows(const TerrainGrid& grid)
{
    return static_cast<std::uint32_t>((grid.rows + grid.step - 1) / grid.step);
}

// The sampled columns [begin, end) of a grid, counted from its left edge.
struct SampledSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

SampledSpan AllColumns(const TerrainGrid& grid)
{
    return {0, SampledColumns(grid)};
}

// The map column of the sampled column `index`.
std::int32_t ColumnOf(const TerrainGrid& grid, std::uint32_t index)
{
    return grid.firstColumn + static_cast<std::int32_t>(index) * grid.step;
}

// Floor division by 16: C++20 shifts keep the sign, so cell -1 is in tile -1.
std::int32_t FirstTileX(const TerrainGrid& grid, SampledSpan columns)
{
    return ColumnOf(grid, columns.begin) >> 4;
}

// Looks up the bands of the tiles the sampled columns cross, one band at a time.
TileBands BandsOf(const WorldMap& map, const TerrainGrid& grid, SampledSpan columns)
{
    const std::int32_t firstTileX = FirstTileX(grid, columns);
    const std::int32_t lastTileX = ColumnOf(grid, columns.end - 1) >> 4;
    return TileBands(map, firstTileX, static_cast<std::size_t>(lastTileX - firstTileX + 1));
}

// The sampled cell `index` cells from the left whose column is at or past `column`.
std::uint32_t FirstSampleFrom(const TerrainGrid& grid, std::int32_t column)
{
    if (column <= grid.firstColumn)
        return 0;
    return static_cast<std::uint32_t>((column - grid.firstColumn + grid.step - 1) / grid.step);
}

// The colours of the sampled rows [first, end) (row i is map row firstRow - i * step), each
// row the sampled columns' texels rightward; 0 where the cell is unexplored (every explored
// colour is opaque). A band of tiles is read tile by tile, so each tile comes from memory
// once however many of its rows are sampled. The bands are those of the same columns.
void SampleTerrainRows(TileBands& bands, CellColours& colours, const TerrainGrid& grid, SampledSpan columns,
                       std::uint32_t first, std::uint32_t end, std::uint32_t* out)
{
    const std::uint32_t width = columns.end - columns.begin;
    const std::int32_t firstTileX = FirstTileX(grid, columns);
    const auto rowOf = [&](std::uint32_t i) { return grid.firstRow - static_cast<std::int32_t>(i) * grid.step; };
    for (std::uint32_t i = first; i < end;) {
        const std::int32_t tileZ = rowOf(i) >> 4;
        std::uint32_t bandEnd = i + 1;
        while (bandEnd < end && (rowOf(bandEnd) >> 4) == tileZ)
            ++bandEnd;
        // Only a band's top row looks north into the band above it.
        const std::vector<const MapColumn*>& northBand = bands.Of(tileZ + 1);
        const std::vector<const MapColumn*>& band = bands.Of(tileZ);
        for (std::size_t k = 0; k < band.size(); ++k) {
            const std::int32_t tileLeft = (firstTileX + static_cast<std::int32_t>(k)) * kMapSamplesPerSide;
            const std::uint32_t from = std::max(columns.begin, FirstSampleFrom(grid, tileLeft));
            const std::uint32_t to = std::min(columns.end, FirstSampleFrom(grid, tileLeft + kMapSamplesPerSide));
            if (from >= to)
                continue;
            const MapColumn* tile = band[k];
            const MapColumn* northTile = northBand[k];
            for (std::uint32_t r = i; r < bandEnd; ++r) {
                std::uint32_t* texels = out + static_cast<std::size_t>(r - first) * width;
                if (tile == nullptr) {
                    std::fill(texels + (from - columns.begin), texels + (to - columns.begin), 0u);
                    continue;
                }
                const std::int32_t rowInTile = rowOf(r) - tileZ * kMapSamplesPerSide;
                const MapSample* cells = tile->data() + rowInTile * kMapSamplesPerSide;
                const MapSample* above = rowInTile + 1 < kMapSamplesPerSide ? cells + kMapSamplesPerSide
                                         : northTile != nullptr             ? northTile->data()
                                                                            : nullptr;
                for (std::uint32_t j = from; j < to; ++j) {
                    const std::int32_t column = grid.firstColumn + static_cast<std::int32_t>(j) * grid.step - tileLeft;
                    const MapSample& cell = cells[column];
                    texels[j - columns.begin] =
                        cell.block == 0 ? 0u : colours.Of(cell, above != nullptr ? above + column : nullptr);
                }
            }
        }
        i = bandEnd;
    }
}

// The largest picture side the world map asks the device for; a wider view is drawn in quads.
constexpr std::uint32_t kLargestPictureSide = 4096;

// Every texel painted anew from the grid, the top-left cell in the first texel.
void RepaintTerrainPicture(MapTerrainPicture& terrain, const WorldMap& map, const TerrainGrid& grid,
                           std::uint32_t width, std::uint32_t height)
{
    UiPicture& picture = terrain.picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * height);
    CellColours colours;
    TileBands bands = BandsOf(map, grid, AllColumns(grid));
    SampleTerrainRows(bands, colours, grid, AllColumns(grid), 0, height, picture.pixels.data());
    MarkPictureChanged(picture);
    terrain.map = &map;
    terrain.mapRevision = map.revision;
    terrain.firstColumn = grid.firstColumn;
    terrain.firstRow = grid.firstRow;
    terrain.step = grid.step;
    terrain.originColumn = 0;
    terrain.originRow = 0;
}

// The sampled rows [first, end) of the columns, counted from the view's top-left cell, painted
// into the texels that hold them past the origin, and marked for sending.
void PaintTerrainCells(MapTerrainPicture& terrain, TileBands& bands, CellColours& colours, const TerrainGrid& grid,
                       SampledSpan columns, std::uint32_t first, std::uint32_t end)
{
    if (first >= end || columns.begin >= columns.end)
        return;
    UiPicture& picture = terrain.picture;
    const std::uint32_t across = columns.end - columns.begin;
    terrain.strip.resize(static_cast<std::size_t>(across) * (end - first));
    SampleTerrainRows(bands, colours, grid, columns, first, end, terrain.strip.data());
    // The texel span wraps at the right edge at most once: a run before it and one after.
    const std::uint32_t left = (terrain.originColumn + columns.begin) % picture.width;
    const std::uint32_t beforeWrap = std::min(across, picture.width - left);
    for (std::uint32_t r = first; r < end; ++r) {
        const std::uint32_t* cells = terrain.strip.data() + static_cast<std::size_t>(r - first) * across;
        const std::uint32_t texelRow = (terrain.originRow + r) % picture.height;
        std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(texelRow) * picture.width;
        std::copy(cells, cells + beforeWrap, row + left);
        std::copy(cells + beforeWrap, cells + across, row);
    }
    const std::uint32_t top = (terrain.originRow + first) % picture.height;
    const std::uint32_t rows = end - first;
    const std::uint32_t rowsBeforeWrap = std::min(rows, picture.height - top);
    for (const auto& [x, w] : {std::pair{left, beforeWrap}, std::pair{0u, across - beforeWrap}}) {
        MarkPictureRegionChanged(picture, {x, top, w, rowsBeforeWrap});
        MarkPictureRegionChanged(picture, {x, 0, w, rows - rowsBeforeWrap});
    }
}

// The view moved by whole sampled cells, fewer than the picture holds: the kept texels stay
// where they are, the origin moves over them, and only the cells uncovered are painted.
void ScrollTerrainPicture(MapTerrainPicture& terrain, const WorldMap& map, const TerrainGrid& grid,
                          std::int32_t across, std::int32_t down)
{
    const UiPicture& picture = terrain.picture;
    const auto width = static_cast<std::int32_t>(picture.width);
    const auto height = static_cast<std::int32_t>(picture.height);
    const auto wrap = [](std::uint32_t origin, std::int32_t by, std::int32_t size) {
        return static_cast<std::uint32_t>(((static_cast<std::int32_t>(origin) + by) % size + size) % size);
    };
    terrain.originColumn = wrap(terrain.originColumn, across, width);
    terrain.originRow = wrap(terrain.originRow, down, height);
    terrain.firstColumn = grid.firstColumn;
    terrain.firstRow = grid.firstRow;
    // The uncovered rows right across, then the uncovered columns down the rows kept.
    const auto newRows = static_cast<std::uint32_t>(std::abs(down));
    const auto newColumns = static_cast<std::uint32_t>(std::abs(across));
    const std::uint32_t rowsBegin = down > 0 ? picture.height - newRows : 0;
    const std::uint32_t keptBegin = down < 0 ? newRows : 0;
    const std::uint32_t keptEnd = down > 0 ? picture.height - newRows : picture.height;
    const SampledSpan columns = across > 0 ? SampledSpan{picture.width - newColumns, picture.width}
                                           : SampledSpan{0, newColumns};
    CellColours colours;
    if (newRows > 0) {
        TileBands bands = BandsOf(map, grid, AllColumns(grid));
        PaintTerrainCells(terrain, bands, colours, grid, AllColumns(grid), rowsBegin, rowsBegin + newRows);
    }
    if (newColumns > 0) {
        TileBands bands = BandsOf(map, grid, columns);
        PaintTerrainCells(terrain, bands, colours, grid, columns, keptBegin, keptEnd);
    }
}

void FillCentredSquare(UiBatch& batch, float cx, float cy, float side, std::uint32_t colour)
{
    batch.FillRect(cx - side / 2.0f, cy - side / 2.0f, side, side, colour);
}

}  // namespace

void WorldToMap(const MapView& view, float worldX, float worldZ, float& mapX, float& mapY)
{
    mapX = view.x + view.width / 2.0f + (worldX - view.centreX) * view.zoom / 2.0f;
    mapY = view.y + view.height / 2.0f - (worldZ - view.centreZ) * view.zoom / 2.0f;
}

void MapToWorld(const MapView& view, float mapX, float mapY, float& worldX, float& worldZ)
{
    worldX = view.centreX + (mapX - view.x - view.width / 2.0f) * 2.0f / view.zoom;
    worldZ = view.centreZ - (mapY - view.y - view.height / 2.0f) * 2.0f / view.zoom;
}

std::size_t DrawMapTerrain(UiBatch& batch, const WorldMap& map, const MapView& view)
{
    if (!(view.zoom > 0.0f) || map.columns.empty())
        return 0;
    CellColours colours;
    const TerrainGrid grid = TerrainGridOf(view);
    TileBands bands = BandsOf(map, grid, AllColumns(grid));
    const float halfZoom = view.zoom / 2.0f;
    const float coveredRight = grid.firstLeft + static_cast<float>(grid.columns) * grid.cell;
    const float viewRight = view.x + view.width;
    const float viewBottom = view.y + view.height;
    const float span = static_cast<float>(grid.step) * grid.cell;
    const std::uint32_t width = SampledColumns(grid);
    std::vector<std::uint32_t> rowColours(width);

    std::size_t quads = 0;
    for (std::int32_t i = 0; i < grid.rows; i += grid.step) {
        const std::int32_t row = grid.firstRow - i;
        const float rowTop = view.y + view.height / 2.0f - (2.0f * static_cast<float>(row + 1) - view.centreZ) * halfZoom;
        const float top = std::max(rowTop, view.y);
        const float height = std::min(rowTop + span, viewBottom) - top;
        if (height <= 0.0f)
            continue;
        const auto sampled = static_cast<std::uint32_t>(i / grid.step);
        SampleTerrainRows(bands, colours, grid, AllColumns(grid), sampled, sampled + 1, rowColours.data());
        bool runOpen = false;
        float runLeft = 0.0f;
        std::uint32_t runColour = 0;
        const auto closeRun = [&](float runRight) {
            const float left = std::max(runLeft, view.x);
            const float width = std::min(runRight, viewRight) - left;
            if (width > 0.0f) {
                batch.FillRect(left, top, width, height, runColour);
                ++quads;
            }
            runOpen = false;
        };
        for (std::size_t k = 0; k < rowColours.size(); ++k) {
            const std::uint32_t colour = rowColours[k];
            if (runOpen && colour == runColour)
                continue;
            const float cellLeft = grid.firstLeft + static_cast<float>(k * static_cast<std::size_t>(grid.step)) * grid.cell;
            if (runOpen)
                closeRun(cellLeft);
            if (colour == 0)
                continue;
            runOpen = true;
            runLeft = cellLeft;
            runColour = colour;
        }
        if (runOpen)
            closeRun(coveredRight);
    }
    return quads;
}

void DrawMapTerrainPicture(UiBatch& batch, MapTerrainPicture& terrain, const WorldMap& map, const MapView& view)
{
    if (!(view.zoom > 0.0f) || map.columns.empty())
        return;
    const TerrainGrid grid = TerrainGridOf(view);
    const std::uint32_t width = SampledColumns(grid);
    const std::uint32_t height = SampledRows(grid);
    // Below the smallest cell the rows and columns are not spaced alike; that view, and one
    // too wide for a picture, keeps the quads.
    if (view.zoom < kSmallestCell || width > kLargestPictureSide || height > kLargestPictureSide) {
        DrawMapTerrain(batch, map, view);
        return;
    }
    UiPicture& picture = terrain.picture;
    const bool sameCells = terrain.map == &map && terrain.mapRevision == map.revision && terrain.step == grid.step &&
                           picture.width == width && picture.height == height;
    // Sampled cells the view moved by, right and down; both grids lie on multiples of step.
    const std::int64_t across = (static_cast<std::int64_t>(grid.firstColumn) - terrain.firstColumn) / grid.step;
    const std::int64_t down = (static_cast<std::int64_t>(terrain.firstRow) - grid.firstRow) / grid.step;
    if (!sameCells || std::llabs(across) >= width || std::llabs(down) >= height)
        RepaintTerrainPicture(terrain, map, grid, width, height);
    else if (across != 0 || down != 0)
        ScrollTerrainPicture(terrain, map, grid, static_cast<std::int32_t>(across), static_cast<std::int32_t>(down));
    // The texels are the sampled cells, step cells wide and high, clipped to the view.
    const float texel = static_cast<float>(grid.step) * grid.cell;
    const float right = grid.firstLeft + static_cast<float>(width) * texel;
    const float bottom = grid.firstTop + static_cast<float>(height) * texel;
    const float left = std::max(grid.firstLeft, view.x);
    const float top = std::max(grid.firstTop, view.y);
    const float shownRight = std::min(right, view.x + view.width);
    const float shownBottom = std::min(bottom, view.y + view.height);
    const float spanX = right - grid.firstLeft;
    const float spanY = bottom - grid.firstTop;
    // The square starts at the origin texel and runs on past the picture's edges into its repeat.
    const float u = static_cast<float>(terrain.originColumn) / static_cast<float>(width);
    const float v = static_cast<float>(terrain.originRow) / static_cast<float>(height);
    batch.DrawPicture(picture, left, top, shownRight - left, shownBottom - top, u + (left - grid.firstLeft) / spanX,
                      v + (top - grid.firstTop) / spanY, u + (shownRight - grid.firstLeft) / spanX,
                      v + (shownBottom - grid.firstTop) / spanY);
}

void DrawMapMarkers(UiBatch& batch, const MapView& view, const std::vector<HudMapMarker>& markers, bool labels)
{
    // The squares first, so no square covers part of a label drawn before it.
    for (const HudMapMarker& marker : markers) {
        float px = 0.0f;
        float py = 0.0f;
        WorldToMap(view, marker.x, marker.z, px, py);
        if (!view.Contains(px, py))
            continue;
        const float half = marker.remotePlayer ? kPlayerMarkerHalf : kMarkerHalf;
        FillCentredSquare(batch, px, py, 2.0f * half + 2.0f, kMarkerEdge);
        FillCentredSquare(batch, px, py, 2.0f * half, marker.colour);
    }
    if (!labels)
        return;
    std::vector<LabelBox> placed;
    for (const HudMapMarker& marker : markers) {
        float px = 0.0f;
        float py = 0.0f;
        WorldToMap(view, marker.x, marker.z, px, py);
        if (!view.Contains(px, py) || marker.label.empty())
            continue;
        const float half = marker.remotePlayer ? kPlayerMarkerHalf : kMarkerHalf;
        // Beside the marker, pulled back inside the view's right edge.
        const float textWidth = batch.MeasureText(marker.label.c_str(), kLabelScale);
        const float left = std::min(view.x + view.width - textWidth - 2.0f, px + half + 4.0f);
        const float labelHeight = kLabelScale * (batch.lineHeight + 2.0f);
        const std::optional<LabelBox> box =
            FreeLabelBox(view, placed, left - 2.0f, py - labelHeight / 2.0f - 1.0f, textWidth + 4.0f, labelHeight + 2.0f);
        if (!box)
            continue;
        placed.push_back(*box);
        batch.FillRect(box->left, box->top, box->right - box->left, box->bottom - box->top, kLabelBacking);
        batch.DrawTextShadowed(left, box->top + 1.0f, marker.label.c_str(), kLabelText, kLabelScale);
    }
}

void DrawMapArrow(UiBatch& batch, float px, float py, float dirX, float dirZ, float size)
{
    const float dot = 0.9f * size;
    FillCentredSquare(batch, px, py, dot + 2.0f, kArrowEdge);
    FillCentredSquare(batch, px, py, dot, kArrowFill);
    const float length = std::sqrt(dirX * dirX + dirZ * dirZ);
    const bool level = length >= 0.0001f;
    const float screenX = level ? dirX / length : 0.0f;
    const float screenY = level ? -dirZ / length : -1.0f;
    for (int i = 1; i <= 3; ++i) {
        const float half = (0.3f - 0.06f * static_cast<float>(i)) * size;
        const float distance = (0.33f * static_cast<float>(i) + 0.35f) * size;
        const float cx = px + distance * screenX;
        const float cy = py + distance * screenY;
        FillCentredSquare(batch, cx, cy, 2.0f * half + 2.0f, kArrowEdge);
        FillCentredSquare(batch, cx, cy, 2.0f * half, kArrowFill);
    }
}
