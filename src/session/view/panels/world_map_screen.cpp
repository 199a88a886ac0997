/*
 * Lays out and paints the full-screen map, and turns mouse drags into movement of the map's
 * centre. The panel rectangle depends only on the UI size, and the map view takes that same
 * rectangle plus the centre and zoom held in the panel keys. Terrain, markers, the player's arrow
 * and the cursor's world point all go through that one view, so they agree within a frame. A drag
 * writes a new centre into the panel keys, which the next view built from them picks up.
 */
#include "session/view/panels/world_map_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "session/state/input/panel_keys_state.h"
#include "session/view/hud/hud_pieces.h"
#include "session/view/hud/interface_palette.h"

namespace {

constexpr std::uint32_t kScreenFill = PackRgba(5, 8, 12, 238);
constexpr std::uint32_t kPanelFill = PackRgba(14, 18, 24, 255);
constexpr std::uint32_t kLegendBox = PackRgba(0, 0, 0, 170);
constexpr std::uint32_t kLegendLabel = PackRgba(225, 228, 232, 255);
constexpr std::uint32_t kPositionColour = PackRgba(200, 210, 220, 255);
constexpr std::uint32_t kHelpColour = PackRgba(180, 190, 200, 255);

constexpr float kTextTop = 18.0f;
constexpr float kLegendInset = 10.0f;
constexpr float kLegendScale = 0.8f;
constexpr float kLegendSquare = 8.0f;
// The label starts 6 + 14 = 20 units into the box, so of the 26 extra units 6 remain to the right
// of the widest label.
constexpr float kLegendLabelOffset = 14.0f;   // from the square's left edge
constexpr float kLegendExtraWidth = 26.0f;    // beyond the widest label
constexpr float kLegendSquareLeft = 6.0f;     // from the box's left edge
constexpr float kHelpScale = 0.9f;
constexpr float kHelpBelowPanel = 14.0f;

// Sizes the box from the measured labels before drawing any, because the fill has to lie beneath
// the text. The height follows the row count of kMapLegend, and the box is anchored to the panel's
// bottom edge, so an added row makes it grow upwards.
void DrawLegend(UiBatch& batch, const MapPanel& panel)
{
    const float rowHeight = batch.LineAdvance(kLegendScale) + 2.0f;
    float widest = 0.0f;
    for (const MapLegendRow& row : kMapLegend)
        widest = std::max(widest, batch.MeasureText(row.label, kLegendScale));
    const float rows = static_cast<float>(std::size(kMapLegend));
    // The extra 8 units are split into 4 above the first row and 4 below the last.
    const float boxHeight = rows * rowHeight + 8.0f;
    const float boxX = panel.x + kLegendInset;
    const float boxY = panel.y + panel.height - kLegendInset - boxHeight;
    batch.FillRect(boxX, boxY, widest + kLegendExtraWidth, boxHeight, kLegendBox);
    float y = boxY + 4.0f;
    for (const MapLegendRow& row : kMapLegend) {
        const float squareX = boxX + kLegendSquareLeft;
        // The 2 units of row spacing are taken off first, so the square is centred on the text
        // line: a line advance of 14 gives a row of 16 and a square 3 units below the row's top.
        batch.FillRect(squareX, y + (rowHeight - 2.0f - kLegendSquare) / 2.0f, kLegendSquare, kLegendSquare,
                       PackRgba(row.r, row.g, row.b, 255));
        batch.DrawTextShadowed(squareX + kLegendLabelOffset, y, row.label, kLegendLabel, kLegendScale);
        y += rowHeight;
    }
}

}  // namespace

// The size is not clamped, so a window narrower or lower than the margins gives a negative extent.
// At 1280 × 720 the panel is 1232 × 620 and ends at y 672, which leaves 48 units for the help
// line.
MapPanel WorldMapPanel(float uiWidth, float uiHeight)
{
    return {kMapPanelLeft, kMapPanelTop, uiWidth - kMapPanelSideMargins, uiHeight - kMapPanelHeightMargins};
}

MapView WorldMapView(const SessionPanelKeys& keys, float uiWidth, float uiHeight)
{
    const MapPanel panel = WorldMapPanel(uiWidth, uiHeight);
    return {panel.x, panel.y, panel.width, panel.height, keys.mapCentreX, keys.mapCentreZ, keys.mapZoom};
}

void DragMapCentre(SessionPanelKeys& keys, float dx, float dy)
{
    // The floor on the zoom limits how far one unit of drag can move the map. At zoom 4 a unit is
    // worth 0.5 blocks, so dragging 10 units right lowers the centre's x by 5.
    const float blocksPerUnit = 2.0f / std::max(keys.mapZoom, kMapZoomMin);
    keys.mapCentreX -= dx * blocksPerUnit;
    keys.mapCentreZ += dy * blocksPerUnit;
}

std::string MapPositionLine(float playerX, float playerZ, bool mouseOverPanel, float cursorX, float cursorZ)
{
    // snprintf cuts a text that would overrun the buffer, and the buffer is reused for the cursor
    // part once the first part has been copied into the string.
    char text[160];
    std::snprintf(text, sizeof text, "Tú: %.0f, %.0f   ·   N arriba", playerX, playerZ);
    std::string line = text;
    if (mouseOverPanel) {
        std::snprintf(text, sizeof text, "   ·   cursor: %.0f, %.0f", cursorX, cursorZ);
        line += text;
    }
    return line;
}

// Paints from back to front, with no depth to sort it out: a later call covers an earlier one. The
// outline therefore follows the terrain, markers and arrow, and the legend follows the outline.
void DrawWorldMapScreen(UiBatch& batch, float uiWidth, float uiHeight, const WorldMapScene& scene)
{
    batch.FillRect(0.0f, 0.0f, uiWidth, uiHeight, kScreenFill);
    const MapView view = WorldMapView(scene.keys, uiWidth, uiHeight);
    const MapPanel panel = WorldMapPanel(uiWidth, uiHeight);
    batch.FillRect(panel.x, panel.y, panel.width, panel.height, kPanelFill);
    DrawMapTerrainPicture(batch, scene.terrain, scene.map, view);
    DrawMapMarkers(batch, view, scene.markers, true);
    const Vector3 feet = scene.feet;
    float playerX = 0.0f;
    float playerY = 0.0f;
    WorldToMap(view, feet.x, feet.z, playerX, playerY);
    // With the map dragged away the player may fall outside the panel, and the arrow is then left
    // out rather than drawn over the margins.
    if (panel.Contains(playerX, playerY))
        DrawMapArrow(batch, playerX, playerY, std::sin(scene.yaw), std::cos(scene.yaw), kMapArrowSize);
    batch.DrawRectOutline(panel.x, panel.y, panel.width, panel.height, 1.0f, palette::kOutline);
    DrawCompassLetters(batch, panel.x + panel.width / 2.0f, panel.y + panel.height / 2.0f, panel.width / 2.0f,
                       panel.height / 2.0f, -kCompassInset, 1.0f, GetLanguage() == 1);
    DrawLegend(batch, panel);
    batch.DrawTextShadowed(kMapPanelLeft, kTextTop, kMapTitle, palette::kLime, 1.0f);

    const float mouseX = scene.mouseX;
    const float mouseY = scene.mouseY;
    float cursorX = 0.0f;
    float cursorZ = 0.0f;
    // Converted even when the mouse is outside the panel; MapPositionLine then ignores the result.
    MapToWorld(view, mouseX, mouseY, cursorX, cursorZ);
    const std::string line = MapPositionLine(feet.x, feet.z, panel.Contains(mouseX, mouseY), cursorX, cursorZ);
    DrawRightAlignedText(batch, panel.x + panel.width, kTextTop, line.c_str(), kPositionColour, 1.0f);
    DrawCentredText(batch, uiWidth, panel.y + panel.height + kHelpBelowPanel, kMapHelp, kHelpColour, kHelpScale);
}
