/*
 * Draws a square map centred on the player in three layers: terrain, then markers over it, then
 * the arrow over both.
 */
#include "session/frame/hud/minimap.h"

#include "session/frame/game_session.h"
#include "session/frame/hud/map_markers.h"

MapView MinimapView(float x, float y, float size, const Vector3& player)
{
    return {x, y, size, size, player.x, player.z, kMinimapZoom};
}

void DrawMinimapContents(const GameSession& session, UiBatch& batch, float x, float y, float size)
{
    const MapView view = MinimapView(x, y, size, session.player.playerBody.position);
    DrawMapTerrain(batch, session.world.map, view);
    DrawMapMarkers(batch, view, CollectMapMarkers(session, false), false);
    // The view is given position and zoom but no heading, so only the arrow turns with the camera.
    const Vector3 forward = CameraForward(session.player.camera);
    DrawMapArrow(batch, x + size / 2.0f, y + size / 2.0f, forward.x, forward.z, kMinimapArrowSize);
}
