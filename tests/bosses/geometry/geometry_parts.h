// Model parts for the boss geometry tests: a part on a bone or on a named slot, at a point.
#pragma once

#include <cstddef>

#include "models/definitions/creature_species.h"

namespace bosses_testing {

inline game::ModelPart& AddBonePart(game::CreatureSpecies& s, game::BoneId bone, const Vector3& at,
                                    const Vector3& pivot = {})
{
    s.parts.emplace_back();
    game::ModelPart& part = s.parts.back();
    part.bone = bone;
    part.at = at;
    part.pivot = pivot;
    s.boneIndex[static_cast<std::size_t>(bone)] = static_cast<std::int32_t>(s.parts.size() - 1);
    return part;
}

inline game::ModelPart& AddSlotPart(game::CreatureSpecies& s, game::ExtraSlot slot, const Vector3& at,
                                    const Vector3& offset = {})
{
    s.parts.emplace_back();
    game::ModelPart& part = s.parts.back();
    part.at = at;
    part.offset = offset;
    part.extraSlot = static_cast<std::uint8_t>(slot + 1);
    s.extraIndex[slot] = static_cast<std::int32_t>(s.parts.size());
    return part;
}

}  // namespace bosses_testing
