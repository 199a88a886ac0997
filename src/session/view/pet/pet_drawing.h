#pragma once

// The session's pet drawn with the creature models: in the sun's shadow pass or the main one.

struct AppContext;
struct SessionPet;
class IRenderDevice;

// The pet drawn in the shadow or the main pass, its animation moved on by the frame's time.
void DrawSessionPet(SessionPet& pets, const AppContext& app, IRenderDevice& device, bool shadowPass,
                    float simSeconds);
