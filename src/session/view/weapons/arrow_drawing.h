// The arrows in flight drawn with the arrow model: the player's own and those the other
// players shot. Reads both arrow lists and keeps its drawn list in the weapons' record.
#pragma once

#include "core/vector_math.h"

class IRenderDevice;
struct ModelAssets;
struct SessionWeapons;
namespace game {
struct ProjectileList;
}  // namespace game

// The player's arrows and the other players' arrows, each drawn with the arrow model
// pointing along its flight. Nothing without models.
void DrawPlayerArrows(SessionWeapons& weapons, const game::ProjectileList& othersArrows, const ModelAssets* models,
                      IRenderDevice& device, const Matrix4& viewProjection);
