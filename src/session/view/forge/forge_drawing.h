// What the open sculpt forge draws and where it holds the camera: the weapon on the anvil
// seen on its orbit, the material list beside it, and the view's meshes let go at exit.
// Touches only the forge's record, the camera and the device.
#pragma once

struct Camera;
struct IRenderDevice;
struct ModelAssets;
struct SessionForge;

// The forge's view holds the camera while it is open; true while it does.
bool PlaceCameraAtForgeView(const SessionForge& forge, Camera& camera);
// While the forge is open; nothing without a device or the models.
void DrawSculptForgeView(SessionForge& forge, IRenderDevice* device, ModelAssets* models);
// The forge's material list beside the view, with the HUD.
void DrawSculptForgePanel(const SessionForge& forge);
// At exit, with the other device resources.
void ReleaseSculptForgeMeshes(SessionForge& forge, IRenderDevice* device);
