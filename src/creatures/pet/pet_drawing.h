// The pet in the passes: posed in the main pass, drawn as it stands in the shadow pass.
#pragma once

#include <vector>

#include "creatures/pet/pet.h"
#include "models/pose/pose_params.h"

class IRenderDevice;
struct ModelLibrary;

namespace creatures {

// What the posing is told about the pet this frame.
PoseParams PetPoseInputs(const Pet& pet, const game::CreatureSpecies& species);

// Nothing without a pet, a device or a valid species. A knocked-out pet holds its pose.
void DrawPet(Pet& pet, IRenderDevice* device, const ModelLibrary& library,
             const std::vector<game::CreatureSpecies>& species, float animationTime);

void DrawPetShadow(Pet& pet, IRenderDevice* device, const ModelLibrary& library,
                   const std::vector<game::CreatureSpecies>& species);

}  // namespace creatures
