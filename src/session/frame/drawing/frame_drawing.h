// The frame's world part, after the camera is placed: the world streams around the player
// facing the camera's way, then the scene is drawn in its fixed order (drawing origin, scene
// light, sky backdrop, sun shadows, distant terrain, world and placed models, clouds, drops,
// players, creatures, effects and the held model), before the interface.
#pragma once

class IRenderDevice;
struct GameSession;

void StreamWorldAroundCamera(GameSession& session);
void DrawSessionScene(GameSession& session, IRenderDevice& device);
