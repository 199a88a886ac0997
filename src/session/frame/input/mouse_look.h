// The mouse captured for play and turning the camera by its raw motion.
#pragma once

#include "core/vector_math.h"

struct GameSession;
struct Settings;

inline constexpr float kPitchLimit = 1.55f;                 // radians up or down
inline constexpr float kSensitivityPerSettingUnit = 0.0025f;  // radians per unit of motion

// Turns the camera by a mouse motion; the pitch stays within ±1.55.
void CameraLook(Camera& camera, float sensitivity, float dx, float dy);

// The camera's own sensitivity once the settings put it there, else the settings' value
// (0.0025 radians per unit at sensitivity 1).
float LookSensitivity(const Camera& camera, const Settings* settings);

// The mouse is captured while the setting asks for it and the player plays: alive, with no
// pause menu, panel or dialog in the way.
bool WantsMouseCapture(bool captureSetting, bool pauseMenuOpen, bool panelOpen, bool alive, bool dialogOpen);

// Once per frame in the panel keys: the capture request, then the motion to the open dance
// wheel's aim, or else to the camera while the mouse is captured or the right button held,
// with no panel open.
void RunMouseLook(GameSession& session);
