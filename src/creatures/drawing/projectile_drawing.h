// The models of creature projectiles in flight, drawn outside any model batch: arrows and darts
// point along their flight, everything else tumbles.
#pragma once

#include <vector>

#include "creatures/world/creature_record.h"

class IRenderDevice;
struct ModelLibrary;

namespace creatures {

// The four side planes (nx, ny, nz, d) of a view.
void ViewPlanesOf(const Matrix4& viewProjection, float planes[4][4]);

// `planes` are the four side planes (nx, ny, nz, d) of the view.
void DrawCreatureProjectiles(const std::vector<CreatureProjectile>& projectiles, IRenderDevice& device,
                             const ModelLibrary& library, const float planes[4][4]);

// The model-to-world matrix of one projectile whose model is x × y × z voxels; false for a
// pointed one that does not move.
bool ProjectileMatrix(const CreatureProjectile& projectile, const Vector3& modelSize, Matrix4& matrix);

}  // namespace creatures
