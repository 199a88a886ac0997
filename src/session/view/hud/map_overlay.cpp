#include "session/view/hud/map_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "render/world_palette.h"
#include "saves/world_map.h"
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

// The two tiles looked up last, so nearly every cell and its northern neighbour skip the
// hash lookup; a miss takes the older place.
class TileCache {
public:
    explicit TileCache(const WorldMap& map) : map_(map) {}

    // The sample of map cell (cx, cz); null when its tile was never explored.
    const MapSample* Cell(std::int32_t cx, std::int32_t cz)
    {
        // Floor division by 16: C++20 shifts keep the sign, so cell -1 is in tile -1.
        const std::int32_t tileX = cx >> 4;
        const std::int32_t tileZ = cz >> 4;
        const MapColumn* column = Tile(tileX, tileZ);
        if (column == nullptr)
            return nullptr;
        const std::int32_t row = cz - kMapSamplesPerSide * tileZ;
        const std::int32_t col = cx - kMapSamplesPerSide * tileX;
        return &(*column)[static_cast<std::size_t>(row * kMapSamplesPerSide + col)];
    }

private:
    struct Entry {
        std::int32_t tileX = 0;
        std::int32_t tileZ = 0;
        const MapColumn* column = nullptr;
        bool filled = false;
    };

    const MapColumn* Tile(std::int32_t tileX, std::int32_t tileZ)
    {
        for (const Entry& entry : entries_) {
            if (entry.filled && entry.tileX == tileX && entry.tileZ == tileZ)
                return entry.column;
        }
        const auto found = map_.columns.find(MapColumnKey(tileX, tileZ));
        Entry& entry = entries_[next_];
        next_ = 1 - next_;
        entry = {tileX, tileZ, found != map_.columns.end() ? &found->second : nullptr, true};
        return entry.column;
    }

    const WorldMap& map_;
    std::array<Entry, 2> entries_{};
    std::size_t next_ = 0;
};

// Water darkens with depth; other ground is lit on a step down to the north and shaded on a
// step up, so slopes read from above.
float CellShade(const MapSample& cell, const MapSample* north)
{
    if (cell.block == kMapWaterBlock)
        return 1.05f - 0.04f * static_cast<float>(cell.depth);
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

// The first column at or after `column` that a row sampled every `step` columns from
// `column` visits in the next tile.
std::int32_t FirstSampleInNextTile(std::int32_t column, std::int32_t step)
{
    const std::int32_t nextTile = ((column >> 4) + 1) * kMapSamplesPerSide;
    return column + (nextTile - column + step - 1) / step * step;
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
    const float cell = std::max(view.zoom, kSmallestCell);
    const std::int32_t step = cell < 1.0f ? static_cast<std::int32_t>(std::floor(1.0f / cell)) : 1;
    const float halfZoom = view.zoom / 2.0f;
    const auto firstColumn = static_cast<std::int32_t>(std::floor((view.centreX - view.width / view.zoom) / 2.0f));
    const auto firstRow = static_cast<std::int32_t>(std::floor((view.centreZ + view.height / view.zoom) / 2.0f));
    const std::int32_t columns = static_cast<std::int32_t>(std::floor(view.width / cell)) + 2;
    const std::int32_t rows = static_cast<std::int32_t>(std::floor(view.height / cell)) + 2;
    const float firstLeft =
        (2.0f * static_cast<float>(firstColumn) - view.centreX) * halfZoom + view.x + view.width / 2.0f;
    const float coveredRight = firstLeft + static_cast<float>(columns) * cell;
    const float viewRight = view.x + view.width;
    const float viewBottom = view.y + view.height;
    const float span = static_cast<float>(step) * cell;

    TileCache tiles(map);
    std::size_t quads = 0;
    for (std::int32_t i = 0; i < rows; i += step) {
        const std::int32_t row = firstRow - i;
        const float rowTop = view.y + view.height / 2.0f - (2.0f * static_cast<float>(row + 1) - view.centreZ) * halfZoom;
        const float top = std::max(rowTop, view.y);
        const float height = std::min(rowTop + span, viewBottom) - top;
        if (height <= 0.0f)
            continue;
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
        for (std::int32_t j = 0; j < columns;) {
            const std::int32_t column = firstColumn + j;
            const float cellLeft = firstLeft + static_cast<float>(j) * cell;
            const MapSample* sample = tiles.Cell(column, row);
            if (sample == nullptr || sample->block == 0) {
                if (runOpen)
                    closeRun(cellLeft);
                // A tile never explored has nothing to draw up to its end.
                j = sample == nullptr ? FirstSampleInNextTile(column, step) - firstColumn : j + step;
                continue;
            }
            j += step;
            const std::uint32_t colour = colours.Of(*sample, tiles.Cell(column, row + 1));
            if (runOpen && colour == runColour)
                continue;
            if (runOpen)
                closeRun(cellLeft);
            runOpen = true;
            runLeft = cellLeft;
            runColour = colour;
        }
        if (runOpen)
            closeRun(coveredRight);
    }
    return quads;
}

void DrawMapMarkers(UiBatch& batch, const MapView& view, const std::vector<HudMapMarker>& markers, bool labels)
{
    for (const HudMapMarker& marker : markers) {
        float px = 0.0f;
        float py = 0.0f;
        WorldToMap(view, marker.x, marker.z, px, py);
        if (!view.Contains(px, py))
            continue;
        const float half = marker.remotePlayer ? kPlayerMarkerHalf : kMarkerHalf;
        FillCentredSquare(batch, px, py, 2.0f * half + 2.0f, kMarkerEdge);
        FillCentredSquare(batch, px, py, 2.0f * half, marker.colour);
        if (!labels || marker.label.empty())
            continue;
        // Beside the marker, pulled back inside the view's right edge.
        const float textWidth = batch.MeasureText(marker.label.c_str(), kLabelScale);
        const float left = std::min(view.x + view.width - textWidth - 2.0f, px + half + 4.0f);
        const float labelHeight = kLabelScale * (batch.lineHeight + 2.0f);
        batch.FillRect(left - 2.0f, py - labelHeight / 2.0f - 1.0f, textWidth + 4.0f, labelHeight + 2.0f,
                       kLabelBacking);
        batch.DrawTextShadowed(left, py - labelHeight / 2.0f, marker.label.c_str(), kLabelText, kLabelScale);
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
