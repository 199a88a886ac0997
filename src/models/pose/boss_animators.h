// The dungeon bosses' own animation sets. PoseModel runs the one a boss's body style and
// animation set name after (or instead of) the body's ordinary motion; each keeps its smoothed
// values in PoseState::bossSmooth.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

// Laid over the ordinary biped walk.
void AnimateDungeonBiped(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                         ModelPose& pose);

// The swimmers, instead of the plain swim.
void AnimateEscila(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                   ModelPose& pose);
void AnimateGorgona(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                    ModelPose& pose);
void AnimateReyTriton(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose);
void AnimateLeviatan(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose);
void AnimateKarybdis(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose);
void AnimateKraken(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                   ModelPose& pose);

// The flyers, instead of the plain flap.
void AnimateDragonFlight(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                         ModelPose& pose);
void AnimateKukulcan(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose);
void AnimateZephyros(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose);
void AnimateAethelgard(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                       ModelPose& pose);

// The excavator replaces every quadruped layer; the other three add to a posed quadruped.
void AnimateExcavadora(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                       ModelPose& pose);
void AnimateHrimfaxi(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose);
void AnimateVorgrath(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose);
void AnimateBehemoth(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose);

// The hoppers, instead of the plain hop.
void AnimateOuroboros(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose);
void AnimateAnkhor(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                   ModelPose& pose);
