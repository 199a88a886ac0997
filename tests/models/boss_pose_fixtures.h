#pragma once

// Dungeon bosses built by hand for the animator tests: a biped with or without some parts, and
// extra parts (crows, orbs, tentacles) on named slots. Posing reads only the parts' places, so
// the models behind them are never loaded.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"
#include "pose_fixtures.h"

namespace boss_pose_test {

inline constexpr std::uint16_t kAnyModel = 1;

inline std::int32_t AddBone(game::CreatureSpecies& species, game::BoneId bone, std::int32_t parent, const Vector3& at)
{
    return pose_test::AddPart(species, bone, parent, kAnyModel, at, {1.0f, 1.0f, 1.0f});
}

inline std::int32_t AddExtra(game::CreatureSpecies& species, game::ExtraSlot slot, std::int32_t parent,
                             const Vector3& at)
{
    const std::int32_t index = AddBone(species, game::BoneId::kExtra, parent, at);
    species.parts[static_cast<std::size_t>(index)].extraSlot = static_cast<std::uint8_t>(slot + 1);
    species.extraIndex[slot] = index + 1;
    return index;
}

// A boss of the body style and animation set, with a body and the bones listed on it.
inline game::CreatureSpecies Boss(game::BodyStyle style, game::BossAnimation animation,
                                  std::initializer_list<game::BoneId> bones)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = "boss_fixture";
    species.style = style;
    species.dungeon = animation;
    species.boss.present = true;
    const std::int32_t body = AddBone(species, game::BoneId::kBody, -1, {0.0f, 10.0f, 0.0f});
    for (game::BoneId bone : bones) {
        Vector3 at{0.0f, 18.0f, 0.0f};
        if (bone == game::BoneId::kHandR)
            at = {-5.5f, 15.0f, 0.0f};
        else if (bone == game::BoneId::kHandL)
            at = {5.5f, 15.0f, 0.0f};
        else if (bone == game::BoneId::kFootR || bone == game::BoneId::kFootL)
            at = {bone == game::BoneId::kFootR ? -2.0f : 2.0f, 6.0f, 0.0f};
        else if (bone == game::BoneId::kTail)
            at = {0.0f, 9.0f, -6.0f};
        else if (bone == game::BoneId::kHead)
            at = {0.0f, 20.0f, 3.0f};
        AddBone(species, bone, body, at);
    }
    return species;
}

inline game::CreatureSpecies BipedBoss(game::BossAnimation animation)
{
    using game::BoneId;
    return Boss(game::BodyStyle::kBiped, animation,
                {BoneId::kHead, BoneId::kHandR, BoneId::kHandL, BoneId::kFootR, BoneId::kFootL, BoneId::kTail});
}

inline PoseState StateAtClock(float clock)
{
    PoseState state = pose_test::FreshState();
    state.clock = clock;
    return state;
}

// The same frames posed through the dispatcher for a plain species and its boss twin, from
// fresh states: what differs is the boss's own animator.
inline std::pair<ModelPose, ModelPose> PoseBoth(const game::CreatureSpecies& plain, const game::CreatureSpecies& boss,
                                                const PoseParams& params, int frames = 100)
{
    PoseState plainState = pose_test::FreshState();
    PoseState bossState = pose_test::FreshState();
    std::pair<ModelPose, ModelPose> poses;
    for (int frame = 0; frame < frames; ++frame) {
        PoseModel(plain, params, 0.1f, plainState, poses.first);
        PoseModel(boss, params, 0.1f, bossState, poses.second);
    }
    return poses;
}

}  // namespace boss_pose_test
