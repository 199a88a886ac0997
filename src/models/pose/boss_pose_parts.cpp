#include "models/pose/boss_pose_parts.h"

const game::ModelPart* BossBonePart(const game::CreatureSpecies& species, game::BoneId bone)
{
    return species.FindPart(bone);
}

const game::ModelPart* BossExtraPart(const game::CreatureSpecies& species, game::ExtraSlot slot)
{
    if (slot >= game::kExtraSlotCount)
        return nullptr;
    const std::int32_t entry = species.extraIndex[slot];
    if (entry <= 0 || static_cast<std::size_t>(entry) > species.parts.size())
        return nullptr;
    return &species.parts[static_cast<std::size_t>(entry - 1)];
}

PartTransform* BossBoneSlot(const game::CreatureSpecies& species, ModelPose& pose, game::BoneId bone)
{
    if (bone == game::BoneId::kExtra || species.FindPart(bone) == nullptr)
        return nullptr;
    return &pose.slots[static_cast<std::size_t>(bone)];
}

PartTransform* BossExtraSlot(const game::CreatureSpecies& species, ModelPose& pose, game::ExtraSlot slot)
{
    if (BossExtraPart(species, slot) == nullptr)
        return nullptr;
    return &pose.slots[kFirstExtraPoseSlot + slot];
}

void SetUniformScale(PartTransform& slot, float scale)
{
    slot.scale = {scale, scale, scale};
}
