// The markers of boss attacks and their hazards: leap and strike rings, thrown blocks,
// falling hazards, hooks, bone walls, stunned creatures and the hazard lists of the attack
// effects, built once per main pass after the creature loop and drawn every pass after the
// model batch.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "world/single_block_mesher.h"

class IRenderDevice;
struct ModelLibrary;

namespace creatures {

// Main pass only: empties the marker and hazard lists and builds them again from the
// creatures and the attack-effect lists; the boss kinds' effects join within their range of
// the camera. A world without a boss port builds the port-free markers only.
void BuildAttackMarkers(CreatureWorld& world, const SpeciesList& speciesList, const ModelLibrary& library,
                        const Vector3& camera);

// Draws this pass's effect blocks (the main pass adds the attack effects' debris first and
// empties the list afterwards), then, in the main pass, the instanced lists, the queued
// models and the falling hazards that have a model.
// The meshes of the boxes are made on first use with the mesher.
void DrawAttackMarkers(CreatureWorld& world, IRenderDevice& device, const ModelLibrary& library,
                       const SingleBlockMesher& mesher, const float (&viewPlanes)[4][4], bool shadowPass);

}  // namespace creatures
