// The clocks and blends of a player character's own motions (sprint and skid, jumps and
// landings, swimming, ladders, item swaps and uses, spell casts, idle fidgets), kept in the
// state for the biped animator to read. Writes only the state, never a pose.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

// What PoseModel has worked out this frame for the layer.
struct PlayerMotionInput {
    float dt = 0.0f;         // already capped
    float speed = 0.0f;      // horizontal, blocks per second
    float sizeRatio = 1.0f;  // voxelSize / 0.1
    bool airborne = false;
};

void UpdatePlayerMotion(const game::CreatureSpecies& species, const PoseParams& params,
                        const PlayerMotionInput& input, PoseState& state);
