// Small stateless curves shared by the biped animator, the staff casting, the player-motion
// layer and the first-person hands, so that an action looks the same in both views. Angles in
// radians, offsets in voxels of the model.
#pragma once

#include <array>
#include <cstdint>

#include "models/definitions/creature_species.h"
#include "models/pose/pose_state.h"

// How a race moves: bulk 1 is neutral (larger is heavier), spring adds liveliness to casting
// arms, jerk 0..1 snaps timed motions to steps.
struct MotionTraits {
    float bulk = 1.0f;
    float spring = 0.0f;
    float jerk = 0.0f;
};

// The traits of the species' id, compared whole and case-sensitively; neutral for any other.
MotionTraits RaceMotionTraits(const game::CreatureSpecies& species);

// 0.5 - 0.5 cos(pi x), x clamped to 0..1.
float EaseHalfCosine(float x);

// The current idle fidget's position on its 0..11 key scale.
float FidgetClock(const PoseState& state, float jerk);
// The in/out weight of fidget kind 1..4 at key position k.
float FidgetEnvelope(std::uint8_t kind, float k);

// The climb-over pose at progress u (0..1).
struct ClimbOverPose {
    float bodyLift = 0.0f;
    float bodyAdvance = 0.0f;
    float handHeight = 0.0f;
    float handReach = 0.0f;
    float rightFootHeight = 0.0f;
    float rightFootReach = 0.0f;
    float leftFootHeight = 0.0f;
    float leftFootReach = 0.0f;
    float bodyPitch = 0.0f;
};
ClimbOverPose ClimbOverKeys(float u);

// Extra hand pitch of a carried tool while walking.
float ToolWalkBob(float phase, float walk);

// The hand drop (voxels) and hand pitch t seconds after the held item changed.
void EquipSwapCurve(float t, float& drop, float& pitch);

// The eating action at normalised time x: the hand rises, three bites, the hand leaves.
float EatHandEnvelope(float x);
float EatChewPulse(float x);
// 0..3 bites taken so far; each rise is one bite effect.
int EatBiteCount(float x);
float EatHoldEnvelope(float x);

// The use action at normalised time x.
float UseEnvelope(float x);
float UseLiftCurve(float x);
float UseTiltCurve(float x);
