// The four-legged animator: a gait layer (trot, amble, bound, gallop) for legs, body, head and
// tail, then a layer of attack poses, idle fidgets, the fury heave, the jaw (slot hand_r) and
// the fury piece (slot hand_l). Front legs are foot_r and foot_l, hind legs foot_back_r/l.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

// Legs in the creature's gait, body bob and roll, head nod and the tail wag.
void AnimateQuadrupedBody(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                          ModelPose& pose);
// Attack poses 1..12, idle fidgets and water shake, fury heave, jaw and fury piece, on top of
// AnimateQuadrupedBody.
void AnimateQuadruped(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose);
// Pitches the body and both front legs by angle about the hind right leg's joint; positive
// lifts the front. Nothing without a hind right leg part or for an angle below 0.0001.
void PitchFrontAboutHindFeet(const game::CreatureSpecies& species, float angle, ModelPose& pose);
// Sitting on the hind legs with weight 0..1; nothing at or below 0.001.
void SitOnHaunches(const game::CreatureSpecies& species, float weight, ModelPose& pose);
// Smoothstep of x mapped from lo..hi onto 0..1.
float SmoothstepRange(float x, float lo, float hi);
