#include "session/frame/opening/player_placement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "session/play/weapons/player_targets.h"
#include "world/player_box.h"
#include "world/safe_surface_clear.h"
#include "world/world.h"

namespace {

constexpr char kGeneratingStep[] = "Generando el terreno";
constexpr char kPlacingStep[] = "Colocando al jugador";
constexpr char kSearchingStep[] = "Buscando tierra firme";

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// The safe ground near the point where none of the players the network lists stands; read
// after a wait, so the states they sent meanwhile are in.
Vector3 ClearSurfaceNear(LoadingWaitContext& context, const Vector3& point)
{
    return FindSafeSurfaceClearOf(context.world, Floor(point.x), Floor(point.z), OtherPlayersOf(context.lanSession).feet);
}

bool ABodyStandsAt(LoadingWaitContext& context, const Vector3& feet)
{
    const std::vector<Vector3> others = OtherPlayersOf(context.lanSession).feet;
    return std::any_of(others.begin(), others.end(), [&feet](const Vector3& other) { return PlayerBoxesOverlap(feet, other); });
}

}  // namespace

Placement PlacePlayer(LoadingWaitContext& context, const std::optional<Vector3>& savedPosition)
{
    Placement placement;
    World& world = context.world;
    if (savedPosition.has_value()) {
        placement.position = *savedPosition;
        if (!WaitForColumnsLoaded(context, placement.position, 0.0f, 0.97f, kGeneratingStep)) {
            placement.left = true;
            return placement;
        }
        if (placement.position.y >= kUnplacedSavedHeight || ABodyStandsAt(context, placement.position)) {
            placement.position = ClearSurfaceNear(context, placement.position);
            placement.onSurface = true;
            placement.left = !WaitForColumnsLoaded(context, placement.position, 0.97f, 0.98f, kPlacingStep);
        }
        return placement;
    }

    if (context.drawFrame && !context.drawFrame(0.03f, kSearchingStep, std::string())) {
        placement.left = true;
        return placement;
    }
    // The wait streams the sections round the height it waits at: waiting at the surface the
    // search expects streams the ones the player will stand among, instead of a second pass
    // for them once the player is on the ground.
    const Vector3 spawn = world.FindSpawnPoint(kSpawnSearchX, kSpawnSearchZ);
    placement.position = spawn;
    if (!WaitForColumnsLoaded(context, placement.position, 0.03f, 0.95f, kGeneratingStep)) {
        placement.left = true;
        return placement;
    }
    placement.position = ClearSurfaceNear(context, spawn);
    placement.onSurface = true;
    placement.left = !WaitForColumnsLoaded(context, placement.position, 0.95f, 0.97f, kPlacingStep);
    return placement;
}
