// The player's arrows in flight drawn with the arrow model. Reads the weapons' arrows and
// keeps its drawn list there.
#pragma once

#include "core/vector_math.h"

class IRenderDevice;
struct ModelAssets;
struct SessionWeapons;

// The player's arrows in flight, drawn with the arrow model pointing along their flight;
// it reads the weapons' arrows and keeps its drawn list there. Nothing without models.
void DrawPlayerArrows(SessionWeapons& weapons, const ModelAssets* models, IRenderDevice& device,
                      const Matrix4& viewProjection);
