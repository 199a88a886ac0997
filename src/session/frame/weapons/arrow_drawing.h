#pragma once

#include "core/vector_math.h"

struct GameSession;
class IRenderDevice;

// The player's arrows in flight, drawn with the arrow model pointing along their flight.
void DrawPlayerArrows(GameSession& session, IRenderDevice& device, const Matrix4& viewProjection);
