/*
 * Turns the player's position into one square view, then adds ground, markers and arrow to the
 * batch in that order.
 */
#include "session/view/hud/minimap.h"

#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "saves/world_map.h"
#include "session/view/hud/map_markers.h"

MapView MinimapView(float x, float y, float size, const Vector3& player)
{
    return {x, y, size, size, player.x, player.z, kMinimapZoom};
}

void DrawMinimapContents(const MinimapSources& sources, UiBatch& batch, float x, float y, float size)
{
    const MapView view = MinimapView(x, y, size, sources.player.playerBody.position);
    DrawMapTerrain(batch, sources.world.map, view);
    DrawMapMarkers(batch, view, CollectMapMarkers(sources.world, sources.use, sources.lan, false), false);
    const Vector3 forward = CameraForward(sources.player.camera);
    // The view is centred on the player, so the square's middle is the player's point and needs no
    // WorldToMap call.
    DrawMapArrow(batch, x + size / 2.0f, y + size / 2.0f, forward.x, forward.z, kMinimapArrowSize);
}
