// The explored world seen from above inside a rectangle of the screen: the ground coloured by
// each explored spot's surface block and shaded by height, the markers as small squares, and
// the player as a dot with three shrinking dots ahead of it. The minimap and the world map
// page both draw through it; their frames and captions are their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct HudMapMarker;
struct MapTerrainPicture;
struct UiBatch;
struct WorldMap;

// A rectangle in UI units showing the world around (centreX, centreZ); one map cell covers
// 2 x 2 blocks and is `zoom` units wide. North (larger z) is up.
struct MapView {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float centreX = 0.0f;
    float centreZ = 0.0f;
    float zoom = 3.0f;

    // Left and top edges inside, right and bottom edges outside.
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A world point on the view, and back.
void WorldToMap(const MapView& view, float worldX, float worldZ, float& mapX, float& mapY);
void MapToWorld(const MapView& view, float mapX, float mapY, float& worldX, float& worldZ);

// The explored ground inside the view, neighbouring cells of one colour merged into one quad;
// returns how many quads it added.
std::size_t DrawMapTerrain(UiBatch& batch, const WorldMap& map, const MapView& view);

// The same ground as DrawMapTerrain, as one picture with a texel per sampled cell, kept in
// `terrain`: a view moved by whole cells scrolls it and paints (and marks for sending) only
// the cells uncovered; other cells or a changed map paint it anew. Views zoomed out below a
// quarter unit per cell fall back to the quads.
void DrawMapTerrainPicture(UiBatch& batch, MapTerrainPicture& terrain, const WorldMap& map, const MapView& view);

// The markers whose point lies inside the view (other players smaller), each with its name
// beside it when `labels` is set.
void DrawMapMarkers(UiBatch& batch, const MapView& view, const std::vector<HudMapMarker>& markers, bool labels);

// The player at (px, py) facing the horizontal direction (dirX, dirZ); straight up when the
// direction has no length.
void DrawMapArrow(UiBatch& batch, float px, float py, float dirX, float dirZ, float size);
