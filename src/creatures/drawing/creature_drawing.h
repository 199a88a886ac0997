// The drawing of a creature world for one render pass: every awake creature posed and drawn
// with its species' model, the pieces of slain creatures and the creatures' projectiles. The
// session calls it in the shadow pass (shadow set, time step 0) and then in the main pass; only
// the main pass advances animation, consumes swing starts and breaks dead creatures apart.
// The boxes that show boss attacks are drawn with meshes the mesher makes.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "world/single_block_mesher.h"

class IRenderDevice;
struct ModelLibrary;

namespace creatures {

void DrawCreatures(CreatureWorld& world, IRenderDevice& device, const ModelLibrary& library,
                   const SpeciesList& speciesList, const Matrix4& viewProjection, const Vector3& camera,
                   float timeStep, bool shadowPass, const SingleBlockMesher& mesher);

}  // namespace creatures
