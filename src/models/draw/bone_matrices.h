// Where the parts of a posed model sit in the world: one matrix per part (model voxels of
// the part's joint to world), and the small queries built on them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"

struct ModelLibrary;

using BoneMatrices = std::array<Matrix4, game::kMaxCreatureParts>;

// One part as placed in the world.
struct PartPlacement {
    std::uint16_t model = kNoModel;  // for the colour variant
    std::uint8_t mirror = 0;
    Matrix4 transform;  // model voxels to world: T(-pivot) * bone
    Vector3 centre;     // world position of the middle of the part's model box
};

// Fills the matrices of the first min(32, parts) parts and returns that count.
std::size_t ComputeBoneMatrices(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                                BoneMatrices& bones);
// Grows or shrinks the first count matrices about the position; nothing for scale 1.
void ScaleBoneMatrices(BoneMatrices& bones, std::size_t count, const Vector3& position, float scale);
// S(fit scale) * T(fit offset) of armour slot 0 helmet, 1 chest, 2 legs, 3 boots.
Matrix4 ArmorFitMatrix(const game::CreatureSpecies& species, std::size_t slot);
// The world position of the part on the bone; false, nothing written, when it is not posed.
bool BonePosition(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                  game::BoneId bone, Vector3& point);
// The world position of the held item's working end; false without a model, a tip or a
// posed right hand.
bool HeldItemTipPosition(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                         const HeldModel& held, Vector3& point);
// The right hand and the item's tip (the hand itself without a tip); false without a
// posed right hand.
bool HandAndTipPositions(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                         const HeldModel& held, Vector3& hand, Vector3& tip);
// Every posed part but the saddles, whose model is in the library. The list is cleared
// first; the caller keeps it from frame to frame.
void CollectPartPlacements(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                           std::int32_t variant, float scale, const ModelLibrary& library,
                           std::vector<PartPlacement>& placements);

// The index of the posed part on the bone, or -1 when it has none or it lies past count.
std::int32_t PosedPartIndex(const game::CreatureSpecies& species, game::BoneId bone, std::size_t count);
