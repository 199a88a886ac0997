/*
 * Turns a pose into one world matrix per part and answers questions from those matrices: where a
 * bone is, where a held item's tip is, how each part is placed. Products read left to right, the
 * leftmost matrix acting on a point first. ComputeBoneMatrices does the posing, and the queries
 * call it afresh on a local array, so nothing is kept between calls. PosedPartIndex guards the
 * bone lookup, and a position query that finds no part returns false without writing its result.
 */
#include "models/draw/bone_matrices.h"

#include <algorithm>

#include "models/draw/matrix_chain.h"
#include "models/model_library.h"
#include "models/pose/motion_math.h"
#include "models/pose/species_lookups.h"

using namespace matrix_chain;

namespace {

// One past the last slot, so the slot test in ComputeBoneMatrices sends such a part down the
// branch that uses only its own rotation and offset.
constexpr std::size_t kNoPoseSlot = kPoseSlotCount;

// The pose slot of a part: its extra slot's, else its bone's; none for a plain extra part.
std::size_t PoseSlotOf(const game::ModelPart& part)
{
    // extraSlot counts from 1, with 0 for none: an extraSlot of 1 lands on kFirstExtraPoseSlot
    // itself.
    if (part.extraSlot != 0)
        return kFirstExtraPoseSlot + part.extraSlot - 1u;
    if (part.bone == game::BoneId::kExtra)
        return kNoPoseSlot;
    return static_cast<std::size_t>(part.bone);
}

Vector3 HeldGripAt(const game::CreatureSpecies& species, const HeldModel& held)
{
    return held.isTool != 0 ? species.toolGripAt : species.weaponGripAt;
}

float HeldScale(const game::CreatureSpecies& species, const HeldModel& held)
{
    return held.scale * (held.isTool != 0 ? species.toolScale : species.weaponScale);
}

// The item's tip through the right hand's matrix.
Vector3 TipThroughHand(const game::CreatureSpecies& species, const HeldModel& held, const Matrix4& hand)
{
    // The offset is measured from the item's grip, so the grip lands on the species' grip point at
    // every scale. A tip 10 units from the grip at scale 0.5 ends 5 units from that point, still
    // in the hand's own space.
    return TransformPoint((held.tip - held.grip) * HeldScale(species, held) + HeldGripAt(species, held), hand);
}

}  // namespace

std::size_t ComputeBoneMatrices(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                                BoneMatrices& bones)
{
    // Voxels become world units first, then the body turns about its feet, and only then moves to
    // its place.
    Matrix4 root = Chain({ScaleMatrix4(species.voxelSize), RotationYMatrix4(pose.modelYaw), T(position)});
    // The tilt goes in front of the root, where lengths are still voxels, so pivotHeight is a
    // voxel height. With a pivotHeight of 10, the point 10 voxels above the origin stays put while
    // the rest turns around it.
    if (pose.bodyPitch != 0.0f || pose.bodyRoll != 0.0f)
        root = Chain({T(0.0f, -pose.pivotHeight, 0.0f), MakeRotationZ(pose.bodyRoll), MakeRotationX(pose.bodyPitch),
                      T(0.0f, pose.pivotHeight, 0.0f), root});

    const std::size_t count = std::min(species.parts.size(), bones.size());
    for (std::size_t i = 0; i < count; ++i) {
        const game::ModelPart& part = species.parts[i];
        const std::size_t slot = PoseSlotOf(part);
        Matrix4 local;
        if (slot < kPoseSlotCount) {
            const PartTransform& moved = pose.slots[slot];
            local = Chain({ScaleMatrix4(moved.scale), RotationFromEuler(part.rotation + moved.rotation),
                           T(part.offset + moved.offset)});
        } else {
            local = MultiplyMatrix4(RotationFromEuler(part.rotation), T(part.offset));
        }
        // Parents always come earlier; anything else hangs from the root.
        const bool hasParent = part.parent >= 0 && static_cast<std::size_t>(part.parent) < i;
        // The parent's matrix already holds its own ancestors and the root, so one product is
        // enough. This works only because the parent was filled earlier in the loop.
        bones[i] = MultiplyMatrix4(local, hasParent ? bones[static_cast<std::size_t>(part.parent)] : root);
    }
    return count;
}

void ScaleBoneMatrices(BoneMatrices& bones, std::size_t count, const Vector3& position, float scale)
{
    if (scale == 1.0f)
        return;
    // Moves the position to the origin, scales there and moves back, so the position itself stays
    // where it was.
    const Matrix4 about = Chain({T(Negated(position)), ScaleMatrix4(scale), T(position)});
    for (std::size_t i = 0; i < count; ++i)
        bones[i] = MultiplyMatrix4(bones[i], about);
}

Matrix4 ArmorFitMatrix(const game::CreatureSpecies& species, std::size_t slot)
{
    return MultiplyMatrix4(ScaleMatrix4(species.armorFitScale[slot]), T(species.armorFitOffset[slot]));
}

std::int32_t PosedPartIndex(const game::CreatureSpecies& species, game::BoneId bone, std::size_t count)
{
    const std::size_t b = static_cast<std::size_t>(bone);
    if (b >= species.boneIndex.size())
        return -1;
    const std::int32_t index = species.boneIndex[b];
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        return -1;
    return index;
}

bool BonePosition(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                  game::BoneId bone, Vector3& point)
{
    if (species.parts.empty())
        return false;
    BoneMatrices bones;
    // The inner call fills bones before the index is looked up, and its count keeps that index
    // inside the filled entries.
    const std::int32_t index = PosedPartIndex(species, bone, ComputeBoneMatrices(species, pose, position, bones));
    if (index < 0)
        return false;
    point = MatrixOrigin(bones[static_cast<std::size_t>(index)]);
    return true;
}

bool HeldItemTipPosition(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                         const HeldModel& held, Vector3& point)
{
    if (held.model == kNoModel || held.hasTip == 0 || species.parts.empty())
        return false;
    BoneMatrices bones;
    const std::int32_t hand =
        PosedPartIndex(species, game::BoneId::kHandR, ComputeBoneMatrices(species, pose, position, bones));
    if (hand < 0)
        return false;
    point = TipThroughHand(species, held, bones[static_cast<std::size_t>(hand)]);
    return true;
}

bool HandAndTipPositions(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                         const HeldModel& held, Vector3& hand, Vector3& tip)
{
    if (species.parts.empty())
        return false;
    BoneMatrices bones;
    const std::int32_t index =
        PosedPartIndex(species, game::BoneId::kHandR, ComputeBoneMatrices(species, pose, position, bones));
    if (index < 0)
        return false;
    const Matrix4& bone = bones[static_cast<std::size_t>(index)];
    hand = MatrixOrigin(bone);
    tip = held.model != kNoModel && held.hasTip != 0 ? TipThroughHand(species, held, bone) : hand;
    return true;
}

void CollectPartPlacements(const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position,
                           std::int32_t variant, float scale, const ModelLibrary& library,
                           std::vector<PartPlacement>& placements)
{
    placements.clear();
    BoneMatrices bones;
    const std::size_t count = ComputeBoneMatrices(species, pose, position, bones);
    ScaleBoneMatrices(bones, count, position, scale);
    for (std::size_t i = 0; i < count; ++i) {
        const game::ModelPart& part = species.parts[i];
        // Skipped parts leave no gap in the list, so an index into placements is not a part index.
        if (part.saddle)
            continue;
        const std::uint16_t modelId = VariantPartModel(species, i, variant);
        const VoxelModel* model = library.GetModel(modelId);
        if (model == nullptr)
            continue;
        PartPlacement placement;
        placement.model = modelId;
        placement.mirror = part.mirror ? 1 : 0;
        placement.transform = MultiplyMatrix4(T(Negated(part.pivot)), bones[i]);
        // Half the box size is its middle in voxels: a model of 8 by 4 by 8 gives (4, 2, 4), which
        // the transform then carries into the world.
        const Vector3 half{model->sizeX * 0.5f, model->sizeY * 0.5f, model->sizeZ * 0.5f};
        placement.centre = TransformPoint(half, placement.transform);
        placements.push_back(placement);
    }
}
