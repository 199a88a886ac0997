#include "session/frame/opening/player_placement.h"

#include <cmath>
#include <string>

#include "world/world.h"

namespace {

constexpr char kGeneratingStep[] = "Generando el terreno";
constexpr char kPlacingStep[] = "Colocando al jugador";
constexpr char kSearchingStep[] = "Buscando tierra firme";

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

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
        if (placement.position.y >= kUnplacedSavedHeight) {
            placement.position =
                world.FindSafeSurfaceNear(Floor(placement.position.x), Floor(placement.position.z));
            placement.onSurface = true;
            placement.left = !WaitForColumnsLoaded(context, placement.position, 0.97f, 0.98f, kPlacingStep);
        }
        return placement;
    }

    if (context.drawFrame && !context.drawFrame(0.03f, kSearchingStep, std::string())) {
        placement.left = true;
        return placement;
    }
    const Vector3 spawn = world.FindSpawnPoint(kSpawnSearchX, kSpawnSearchZ);
    placement.position = Vector3(spawn.x, kSpawnWaitHeight, spawn.z);
    if (!WaitForColumnsLoaded(context, placement.position, 0.03f, 0.95f, kGeneratingStep)) {
        placement.left = true;
        return placement;
    }
    placement.position = world.FindSafeSurfaceNear(Floor(spawn.x), Floor(spawn.z));
    placement.onSurface = true;
    placement.left = !WaitForColumnsLoaded(context, placement.position, 0.95f, 0.97f, kPlacingStep);
    return placement;
}
