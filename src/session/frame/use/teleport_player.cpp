#include "session/frame/use/teleport_player.h"

#include <cmath>

#include "session/frame/game_session.h"
#include "session/frame/opening/loading_wait.h"
#include "world/body_movement.h"

void TeleportPlayer(GameSession& session, const Vector3& point, bool surfaceSearch)
{
    Vector3 target = point;
    if (surfaceSearch && session.world.world != nullptr) {
        World& world = *session.world.world;
        IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
        if (device != nullptr) {
            std::int64_t lastPump = 0;
            LoadingWaitContext context{world, device, session.lanSession, lastPump, {}};
            WaitForColumnsLoaded(context, point, 0.0f, 1.0f, {});
        }
        target = world.FindSafeSurfaceNear(static_cast<std::int32_t>(std::floor(point.x)),
                                           static_cast<std::int32_t>(std::floor(point.z)));
    }
    PhysicsBody& body = session.player.playerBody;
    body.position = target;
    body.velocity = {};
    session.player.previousStepPosition = target;
    session.player.renderOffset = {};
    session.player.camera.position = EyePosition(body);
}
