// The long crawler: a chain of links (head end, up to eight segments, an optional tail)
// whose headings trail one another, swayed by a travelling wave, with a rippling pair of
// legs per segment. Its attacks set smoothed targets, so every change glides.
#pragma once

#include <array>
#include <cstddef>

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

// The posture an attack asks for this frame; the animator approaches it.
struct CentipedeTargets {
    std::array<float, kCrawlLinkCount> pitch{};
    std::array<float, kCrawlLinkCount> bend{};
    float lift = 0.0f;
    float follow = 1.0f;
    float sway = 0.0f;
    float stride = 1.0f;
    float headPitch = 0.0f;
    float headYaw = 0.0f;
    float spread = 0.0f;
    float rate = 9.0f;
};

void AnimateCentipede(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose);
// Diving into the ground with weight w, for a chain of links links spaced spacing apart.
void BurrowDown(float w, std::size_t links, float spacing, CentipedeTargets& targets);
// The total yaw of link i: the sway wave, its heading behind the head and its own bend.
float CentipedeBend(const PoseState& state, std::size_t link);
