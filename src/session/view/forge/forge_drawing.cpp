#include "session/view/forge/forge_drawing.h"

#include "models/assets/model_assets.h"
#include "session/state/forge/forge_state.h"

// An orbit round the weapon on the anvil.
bool PlaceCameraAtForgeView(const SessionForge& forge, Camera& camera)
{
    const SculptView& view = forge.forge;
    if (!forge.forgeOpen || !view.active) return false;
    camera.position = SculptCameraEye(view);
    camera.yaw = SculptCameraYaw(view);
    camera.pitch = SculptCameraPitch(view);
    return true;
}

void DrawSculptForgeView(SessionForge& forge, IRenderDevice* device, ModelAssets* models)
{
    if (!forge.forgeOpen || models == nullptr) return;
    DrawSculptView(forge.forge, device, models->library, models->sculptCache);
}

// The forge's material list beside its view comes with «Session surface: commands, chat, map,
// codex, goals and the skill tree»; until then the open forge shows its view alone.
void DrawSculptForgePanel(const SessionForge& /*forge*/) {}

void ReleaseSculptForgeMeshes(SessionForge& forge, IRenderDevice* device) { ReleaseSculptView(forge.forge, device); }
