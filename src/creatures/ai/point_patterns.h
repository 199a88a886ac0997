// Small formulas shared by the creature code and the boss scripts: distances, the push
// between overlapping bodies, a blink cycle, and the point patterns that place minions,
// hazards and formation slots. The boss code relies on their exact values.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

// Horizontal distance from p to the segment a→b.
float DistanceToSegmentXZ(const Vector3& p, const Vector3& a, const Vector3& b);
std::int32_t FloorToInt(float x);

// The push strength (0 when the bodies do not overlap) and its unit direction from the
// player to the body.
float OverlapPush(const Vector3& player, const Vector3& body, float radius, float height, float& nx, float& nz);

// 1.6 s of fast full flashes, slower half flashes until 3.4 s, then dark until 4.2 s.
float BlinkFactor(float t);

// False when the sphere lies wholly outside one of the four planes (nx, ny, nz, d).
bool SphereInsideViewPlanes(const float planes[4][4], const Vector3& centre, float radius);

Vector3 RingPoint(const Vector3& centre, float startAngle, float radius, std::int32_t i, std::int32_t n);
Vector3 QuarterTurnPoint(const Vector3& centre, float startAngle, float radius, std::int32_t i);
// Boss scripts place hazards with it.
Vector3 QuarterTurnDirection(float startAngle, std::int32_t i);
Vector3 SpiralPoint(const Vector3& centre, float startAngle, std::int32_t i);
Vector3 ScatterPointThirds(const Vector3& centre, std::uint32_t id, std::int32_t i);
Vector3 ScatterPointMod13(const Vector3& centre, std::uint32_t id, std::int32_t i);
Vector3 ScatterPointGolden(const Vector3& centre, std::uint32_t id, std::int32_t i);
// Boss scripts place hazards with it.
Vector3 ScatterPointScaled(const Vector3& centre, std::uint32_t id, float scale, std::int32_t i);
Vector3 ScatterPointWide(const Vector3& centre, std::uint32_t id, std::int32_t i, bool wide);
Vector3 ScatterPointOctant(const Vector3& centre, std::uint32_t id, float radius, std::int32_t i);

// Slot i of a two-sided column of flankers ahead of the centre along the heading.
Vector3 FlankSlotPoint(const Vector3& centre, float heading, float scale, std::int32_t i);
// Slot i of n in a bowed line across the target, facing away from the centre.
Vector3 LineFormationPoint(const Vector3& centre, const Vector3& target, std::int32_t i, std::int32_t n);
// Point i of n from just beyond the reach to 1.5 blocks past the target.
Vector3 LinePointTowards(const Vector3& centre, float reach, const Vector3& target, std::int32_t i, std::int32_t n);
// Boss scripts place hazards with it.
float FanAngle(float base, std::int32_t i, std::int32_t n);
// Boss scripts place minions and hazards with it.
float SweepAngle(float base, float widthDegrees, float t);
// The offset of the point from the centre turned by the fan's share of the spread and scaled.
Vector3 FanPointAround(const Vector3& centre, const Vector3& point, float spreadDegrees, std::int32_t i,
                       std::int32_t n, float scale);

float ChainSegmentOffset(std::int32_t i, float spacing);

}  // namespace creatures
