// The fence probe (VELK_SONDA_VALLA): shuts the player inside a ring of fences and reports,
// once a second, how far he got out of it and how high he climbed; a fence must hold him.
#pragma once

#include <cstdint>
#include <string>

#include "session/state/upkeep/probe_runs.h"

struct PhysicsBody;
struct World;

inline constexpr double kFenceProbeDelaySeconds = 25.0;  // wall time after the program's first step
inline constexpr std::uint32_t kFenceProbeReports = 25;  // one a second after the ring
inline constexpr std::int32_t kFenceRingDistance = 3;    // Chebyshev distance from the feet block

// Sets a fence in every passable cell at distance exactly 3 from the centre, at its level
// and one below; gives how many were set.
std::uint32_t BuildFenceRing(World& world, const Vector3i& centre);

// "SONDA valla: anillo de …" with the count and the centre, marked when fences are low.
std::string FenceRingLine(std::uint32_t fences, const Vector3i& centre, bool lowFence);
// "SONDA valla: a …" with the larger horizontal distance from the centre of the ring's middle
// block and the height above where the body started.
std::string FenceDistanceLine(const FenceProbeRun& run, const Vector3& feet);

// One step of the probe: the ring once the delay has passed and the player lives, then the
// distance lines. `now` is monotonic nanoseconds.
void StepFenceProbe(FenceProbeRun& run, World& world, const PhysicsBody& body, bool playerDead,
                    std::int64_t nowNanoseconds);

// True when VELK_SONDA_VALLA is set (read once per process).
bool IsFenceProbeOn();
