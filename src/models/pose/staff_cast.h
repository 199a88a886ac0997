// The staff spell of a biped: a charge pose that grows while the attack is held, a strike
// pose, and a release timeline from one to the other and back to rest. Higher staff tiers
// move more grandly. Offsets in voxels, rotations in radians, relative to the part's rest.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"
#include "models/pose/species_lookups.h"

// Offset and rotation of one hand.
struct HandPose {
    Vector3 offset{0.0f, 0.0f, 0.0f};
    Vector3 rotation{0.0f, 0.0f, 0.0f};
};

struct CastPose {
    Vector3 rightOffset{0.0f, 0.0f, 0.0f};
    Vector3 rightRotation{0.0f, 0.0f, 0.0f};
    Vector3 leftOffset{0.0f, 0.0f, 0.0f};
    Vector3 leftRotation{0.0f, 0.0f, 0.0f};
    float gripWeight = 0.0f;     // how much the free hand joins the staff
    float bodyLift = 0.0f;       // body offset y
    float bodyAdvance = 0.0f;    // body offset z
    float bodyTilt = 0.0f;       // body rotation x, taken off the head's
    float rightFootLift = 0.0f;  // foot_r offset y
    float feetLift = 0.0f;       // both feet offset y
    float feetSpread = 0.0f;     // foot_r offset x, taken off foot_l's
};

// What every key pose is built from.
struct CastRig {
    CastPose rest;  // the plain staff hold and the left hand's rest motion
    Vector3 rightAnchor{0.0f, 0.0f, 0.0f};
    Vector3 leftAnchor{0.0f, 0.0f, 0.0f};
    float rightUnit = 1.0f / 6.0f;  // reach unit of each hand
    float leftUnit = 1.0f / 6.0f;
    float aimPitch = 0.0f;
    float swingScale = 1.0f;
    float elfReach = 1.0f;
    float now = 0.0f;         // the pose clock
    float chargeTime = 0.0f;  // seconds the charge has been held
    RaceKind raceKind = RaceKind::kHuman;
    std::uint8_t tier = 0;
    std::uint8_t element = 0;  // 0 fire, 1 ice, 2 lightning, 3 poison, 4 shadow, 5 holy
};

// Lays the cast over the hands and the pose when a charge or a release is showing and returns
// the grip weight; otherwise returns 0 and leaves the hands and the pose as they were.
float AnimateStaffCast(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                       const HandPose& restRight, const HandPose& restLeft, const Vector3& rightAnchor,
                       const Vector3& leftAnchor, float aimPitch, float walk, HandPose& rightHand,
                       HandPose& leftHand, ModelPose& pose);

CastPose CastChargePose(const CastRig& rig, float charge);
CastPose CastStrikePose(const CastRig& rig);
CastPose CastReleasePose(const CastRig& rig, float timeSinceRelease, float chargeAtRelease);
// Component-wise a + (b - a) * w over every value.
CastPose LerpCastPose(const CastPose& a, const CastPose& b, float w);
