// The building blocks the emote routines share. Offsets are in model voxels, measured on the
// character's rig, so one choreography fits small and tall characters alike. For a hand or a
// foot, +x is outward on the right side; a left-side value is the right-side value mirrored.
#pragma once

#include <array>
#include <cstddef>

#include "core/vector_math.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

enum class Side { kRight, kLeft };
inline constexpr Side kBothSides[] = {Side::kRight, Side::kLeft};

// +1 for the right side, -1 for the left: the sign of a value written as plus-or-minus.
inline float SideSign(Side side) { return side == Side::kRight ? 1.0f : -1.0f; }
inline Side OtherSide(Side side) { return side == Side::kRight ? Side::kLeft : Side::kRight; }
inline PartTransform& Part(ModelPose& pose, std::size_t slot) { return pose.slots[slot]; }
// The fraction of a beat.
float Frac(float x);
// Whether floor(beat) is even.
bool EvenBeat(float beat);
// How far out arms held straight reach.
float ArmSpan(const game::RigProportions& rig);
// Lifts the body and both feet together.
void Hop(ModelPose& pose, float height);

// Rises over the first `attack` beats and falls over the last `release` beats before `end`.
float EmoteEnvelope(float t, float attack, float end, float release);
// A soft window over fmod(t, period): 1 between from and to - edge, ramping over `edge` beats
// before each.
float EmoteWindow(float t, float period, float from, float to, float edge);
// A dance section: the window joined with its copy one period later, so the ramp into a
// section at the start of the cycle begins at the end of the previous one.
float DanceWindow(float t, float period, float from, float to, float edge);
// Each beat moves to the next of eight keys within the first `span` of the beat, then holds.
Vector3 KeyCycle8(const std::array<Vector3, 8>& keys, float beat, float span);
// A quick jerk that rings out: 0 before 0 and after 2.
float StringPull(float x);

// The hand or foot slot of a side.
std::size_t HandSlot(Side side);
std::size_t FootSlot(Side side);
// Adds a right-side offset to the side's slot, mirrored for the left, scaled by w.
void AddMirrored(ModelPose& pose, std::size_t slot, Side side, const Vector3& right, float w);
// The hand comes forward first, then travels sideways and up, so it does not cross the body.
void HandArc(ModelPose& pose, Side side, float progress, float dx, float dy, float dz, float w);
// Tilts the foot so its toe (positive angle) or heel stays on the ground.
void FootTilt(const PoseState& state, ModelPose& pose, std::size_t footSlot, float angle, float w);
// The common groove: a dip on every beat, a sway over two beats and a nod twice a beat.
void BodyBounce(ModelPose& pose, float beat, float amount);
// The hand rests on the hip.
void HandOnHip(ModelPose& pose, Side side, float w);
// Raises hands that a bowing or tilting body would push into the floor.
void ClampHandsAboveGround(const PoseState& state, ModelPose& pose);
