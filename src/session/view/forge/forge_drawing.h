// What the open sculpt forge draws and where it holds the camera: the weapon on the anvil
// seen on its orbit, the material list beside it, and the view's meshes let go at exit.
// Touches only the forge's record, the camera, the device and the HUD batch.
#pragma once

struct Camera;
struct IRenderDevice;
struct ModelAssets;
struct SessionForge;
struct UiBatch;
namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

// The forge's view holds the camera while it is open; true while it does.
bool PlaceCameraAtForgeView(const SessionForge& forge, Camera& camera);
// While the forge is open; nothing without a device or the models.
void DrawSculptForgeView(SessionForge& forge, IRenderDevice* device, ModelAssets* models);
// While the forge is open, with the HUD: the eight materials at the top left with how many
// of each the inventory holds (an unknown material item counts 0), the chosen one
// highlighted, and the pieces on the weapon against its capacity.
void DrawSculptForgePanel(const SessionForge& forge, const game::Inventory& inventory,
                          const game::ItemRegistry* items, UiBatch& batch);
// At exit, with the other device resources.
void ReleaseSculptForgeMeshes(SessionForge& forge, IRenderDevice* device);
