// The world map screen: its panel over the whole screen, the drag and the point
// conversions, and its frame, compass letters, legend and texts (the tiles, markers and
// the player's arrow are drawn by the map's own room).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "session/view/hud/map_overlay.h"

struct HudMapMarker;
struct MapTerrainPicture;
struct SessionPanelKeys;
struct UiBatch;
struct WorldMap;

inline constexpr float kMapPanelLeft = 24.0f;
inline constexpr float kMapPanelTop = 52.0f;
inline constexpr float kMapPanelSideMargins = 48.0f;    // left and right together
inline constexpr float kMapPanelHeightMargins = 100.0f;  // above and below together
inline constexpr float kCompassInset = 12.0f;
inline constexpr float kMapArrowSize = 9.0f;
inline constexpr char kMapTitle[] = "Mapa del mundo";
inline constexpr char kMapHelp[] =
    "Rueda: zoom   ·   Arrastrar: mover   ·   Espacio: centrar   ·   M o Esc: cerrar";

// The legend's rows: label and colour, bottom-left of the panel.
struct MapLegendRow {
    const char* label;
    std::uint8_t r, g, b;
};
inline constexpr MapLegendRow kMapLegend[] = {
    {"Aldea", 255, 220, 90},    {"Mazmorra", 190, 120, 255}, {"Campamento enemigo", 240, 80, 70},
    {"Lugar", 200, 200, 200},   {"Tu cama", 90, 170, 255},   {"Tu tumba", 235, 235, 235},
};

struct MapPanel {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// (24, 52, W − 48, H − 100).
MapPanel WorldMapPanel(float uiWidth, float uiHeight);

// The map's view of this frame with the panel keys' centre and zoom.
MapView WorldMapView(const SessionPanelKeys& keys, float uiWidth, float uiHeight);

// A drag by (dx, dy) units moves the centre by 2 / zoom per unit: x against the motion,
// z with it, so the world follows the mouse (larger z is drawn higher).
void DragMapCentre(SessionPanelKeys& keys, float dx, float dy);

// "Tú: x, z   ·   N arriba", with the world point under the mouse when it is over the panel.
std::string MapPositionLine(float playerX, float playerZ, bool mouseOverPanel, float cursorX, float cursorZ);

// What the screen shows: the panel keys' centre and zoom, the explored map, its markers,
// the player's feet and view yaw, the mouse in UI units; the ground picture kept between frames.
struct WorldMapScene {
    const SessionPanelKeys& keys;
    const WorldMap& map;
    MapTerrainPicture& terrain;
    const std::vector<HudMapMarker>& markers;
    Vector3 feet;
    float yaw = 0.0f;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
};

// The whole screen: the dark fill, the panel with its tiles, markers and arrow, the
// outline, the compass letters, the legend, the title, the position line and the help.
void DrawWorldMapScreen(UiBatch& batch, float uiWidth, float uiHeight, const WorldMapScene& scene);
