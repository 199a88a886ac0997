// The pose of one model for one frame: a transform per body slot and a short tail for the
// whole model. Offsets in voxels of the part's model, angles in radians.
#pragma once

#include <array>
#include <cstddef>

#include "core/vector_math.h"

// Slots 0..13 belong to the bones (0 body .. 13 extra, which has no slot of its own);
// slot kFirstExtraPoseSlot + n to extra slot n (segments, legs, antennae).
inline constexpr std::size_t kPoseSlotCount = 42;
inline constexpr std::size_t kFirstExtraPoseSlot = 14;

inline constexpr std::size_t kSlotBody = 0;
inline constexpr std::size_t kSlotHead = 1;
inline constexpr std::size_t kSlotHandR = 2;
inline constexpr std::size_t kSlotHandL = 3;
inline constexpr std::size_t kSlotFootR = 4;
inline constexpr std::size_t kSlotFootL = 5;
inline constexpr std::size_t kSlotFootBackR = 6;
inline constexpr std::size_t kSlotFootBackL = 7;
inline constexpr std::size_t kSlotTail = 8;
inline constexpr std::size_t kSlotWingR = 9;
inline constexpr std::size_t kSlotWingL = 10;
inline constexpr std::size_t kSlotFootMidR = 11;
inline constexpr std::size_t kSlotFootMidL = 12;

struct PartTransform {
    Vector3 offset{0.0f, 0.0f, 0.0f};    // added to the part's attachment point
    Vector3 rotation{0.0f, 0.0f, 0.0f};  // Euler angles, through RotationFromEuler
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

struct ModelPose {
    std::array<PartTransform, kPoseSlotCount> slots{};
    float modelYaw = 0.0f;     // yaw of the whole model
    float bodyPitch = 0.0f;    // pitch of the whole model about the point pivotHeight up
    float pivotHeight = 0.0f;  // voxels above the origin
    float glideLean = 0.0f;
    float bodyRoll = 0.0f;     // roll about the same point
    float gliderPitch = 0.0f;
    float clock = 0.0f;        // seconds since the pose state was created
};

// Every slot to identity, every tail field to 0.
void ResetModelPose(ModelPose& pose);
