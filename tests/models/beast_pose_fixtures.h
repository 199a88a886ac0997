#pragma once

// Winged, four-legged and hopping boss bodies for the animator tests: the parts the animators read, on no real model,
// and a run of frames at 1/60 s.

#include <cstdint>
#include <initializer_list>

#include "models/definitions/creature_species.h"
#include "models/pose/boss_animators.h"
#include "pose_fixtures.h"

namespace beast_pose_test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void AddBone(game::CreatureSpecies& species, game::BoneId bone, const Vector3& at)
{
    pose_test::AddPart(species, bone, bone == game::BoneId::kBody ? -1 : 0, game::kNoModelId, at, {0, 0, 0});
}

// An extra part (segment, leg, stone, tentacle) hung on the body.
inline void AddExtra(game::CreatureSpecies& species, game::ExtraSlot slot, const Vector3& at)
{
    const std::int32_t index = pose_test::AddPart(species, game::BoneId::kExtra, 0, game::kNoModelId, at, {0, 0, 0});
    species.parts.back().extraSlot = static_cast<std::uint8_t>(slot + 1);
    species.extraIndex[slot] = index + 1;
}

// A body at (0, 10, 0) and the bones named, each a little off it.
inline game::CreatureSpecies Boss(game::BodyStyle style, game::BossAnimation set,
                                  std::initializer_list<game::BoneId> bones)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = "boss";
    species.style = style;
    species.dungeon = set;
    species.boss.present = true;
    AddBone(species, game::BoneId::kBody, {0, 10, 0});
    float z = 1.0f;
    for (game::BoneId bone : bones) {
        AddBone(species, bone, {0.5f * z, 10.0f + z, 2.0f * z});
        z += 1.0f;
    }
    return species;
}

inline constexpr std::initializer_list<game::BoneId> kFourLegs{game::BoneId::kHead, game::BoneId::kFootR,
                                                               game::BoneId::kFootL, game::BoneId::kFootBackR,
                                                               game::BoneId::kFootBackL, game::BoneId::kTail};

using Animator = void (*)(const game::CreatureSpecies&, const PoseParams&, float, PoseState&, ModelPose&);

// The pose after `seconds` of frames with the same inputs.
inline ModelPose RunFrames(Animator animate, const game::CreatureSpecies& species, const PoseParams& params,
                     float seconds, PoseState& state)
{
    ModelPose pose;
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        state.clock += kFrame;
        ResetModelPose(pose);
        animate(species, params, kFrame, state, pose);
    }
    return pose;
}

}  // namespace beast_pose_test
