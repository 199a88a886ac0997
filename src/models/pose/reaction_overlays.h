// Short reactions laid over a posed model after its body animator: a flinch and tumble when
// hit, a lunge, an arm strike, the stagger after a parry, the wind-up before an attack and a
// mount's jump and rear. Each reads one event clock of the pose parameters, does nothing
// outside its time window and adds to the pose already there.
#pragma once

#include <cstdint>

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

// mountEvents bits, left for the caller each frame.
inline constexpr std::uint8_t kMountJumped = 1;
inline constexpr std::uint8_t kMountLanded = 2;
inline constexpr std::uint8_t kMountReared = 4;

// How far the biped overlays move, from the height of the head part: 1 for a head at or
// below 0.5 voxels, else head / 8.5 kept within 0.5..2.2.
float RigScale(const game::CreatureSpecies& species);
// The non-biped overlays' factor: voxelSize / 0.1 kept within 0.5..3.
float OverlaySizeFactor(const game::CreatureSpecies& species);
// Rises over `rise`, holds for `hold`, falls over `fall`, each edge smoothstepped.
float TrapezoidEnvelope(float t, float rise, float hold, float fall);
// Pitches the body about the hind foot instead of its own pivot.
void PitchAboutHindFeet(const game::CreatureSpecies& species, float angle, ModelPose& pose);

void ApplyHitFlinch(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state,
                    ModelPose& pose);
void ApplyAttackSwing(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state,
                      ModelPose& pose);
void ApplyAttackStrike(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state,
                       ModelPose& pose);
void ApplyParryStagger(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                       ModelPose& pose);
void ApplyTelegraphWindup(const game::CreatureSpecies& species, const PoseParams& params, float dt,
                          PoseState& state, ModelPose& pose);
// speed is the horizontal speed the dispatcher measured.
void AnimateMountJump(const game::CreatureSpecies& species, const PoseParams& params, float dt, float speed,
                      PoseState& state, ModelPose& pose);

// All six in their fixed order, as the dispatcher lays them on every model.
void ApplyReactionOverlays(const game::CreatureSpecies& species, const PoseParams& params, float dt, float speed,
                           PoseState& state, ModelPose& pose);
