/*
 * Passes the session's device to one release function per room, each with the part of the session
 * state that it works on. FinishSession calls it before it releases the creature effect meshes and
 * unloads the world's columns.
 */
#include "session/frame/loop/room_device_release.h"

#include "scene/horizon_builder.h"
#include "scene/voxel_clouds.h"
#include "scene/weather_drawing.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/play/ambient/ambient_frame.h"
#include "session/play/spells/spell_frame.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/view/drawing/world_effects_drawing.h"
#include "session/view/drawing/world_events_drawing.h"
#include "session/view/dungeons/dungeon_trap_drawing.h"
#include "session/view/forge/forge_drawing.h"
#include "session/view/vehicles/vehicle_drawing.h"

void ReleaseRoomDeviceResources(GameSession& session)
{
    // Read once, so every release below is given the same device; the world's columns are left to
    // ReleaseDeviceResources.
    IRenderDevice* device = Device(session);
    ReleaseWeatherGpuResources(session.world.sky.weather, device);
    ReleaseWorldEffectMeshes(session.upkeep, device);
    ReleaseSessionSpellResources(session.spells, device);
    ReleaseSessionGroundDropMeshes(session.world.groundObjects, device);
    ReleaseCloudMeshes(session.world.sky.clouds, device);
    ReleaseAmbientResources(session.ambient, device);
    ReleaseSculptForgeMeshes(session.forge, device);
    ReleaseWorldEventMeshes(session.world, device);
    ReleaseDungeonTrapMeshes(session.world.dungeons, device);
    ReleaseVehicleParticleMeshes(session.rules.vehicles, device);
    ReleaseHorizonTiles(session.world.sky.horizon, device);
}
