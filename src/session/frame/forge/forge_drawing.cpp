#include "models/assets/model_assets.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/frame/forge/forge_drawing.h"
#include "session/frame/forge/sculpt_forge.h"
#include "session/frame/game_session.h"

// The forge's view holds the camera while it is open: an orbit round the weapon on the anvil.
bool PlaceCameraAtForgeView(GameSession& session, Camera& camera)
{
    const SculptView& view = session.forge.forge;
    if (!session.forge.forgeOpen || !view.active) return false;
    camera.position = SculptCameraEye(view);
    camera.yaw = SculptCameraYaw(view);
    camera.pitch = SculptCameraPitch(view);
    return true;
}

void DrawSculptView(GameSession& session)
{
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    if (!session.forge.forgeOpen || session.app.models == nullptr) return;
    ModelAssets& models = *session.app.models;
    DrawSculptView(session.forge.forge, device, models.library, models.sculptCache);
}

// The forge's material list beside its view comes with «Session surface: commands, chat, map,
// codex, goals and the skill tree»; until then the open forge shows its view alone.
void DrawSculptForgePanel(GameSession&)
{
}

void ReleaseSculptForgeMeshes(GameSession& session)
{
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    ReleaseSculptView(session.forge.forge, device);
}
