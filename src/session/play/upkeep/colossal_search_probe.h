// The colossal search probe (VELK_SONDA_COLOSAL_BUSCA = a definition id): once per run, 6 s
// of steps in, finds the nearest structure of that kind around the player and logs where
// its mouth and boss arenas are, with a safe spot to travel to, or why none was sited.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "session/state/upkeep/probe_runs.h"

struct ColossalDefinition;
struct DungeonPlan;
struct World;

inline constexpr float kColossalProbeDelaySeconds = 6.0f;
inline constexpr float kColossalProbeStepSeconds = 1.0f / 60.0f;
inline constexpr float kColossalRegionBlocks = 8192.0f;
inline constexpr std::int32_t kColossalSearchLastRing = 11;  // the first ring past 81,920 blocks

// True on the one step where the run's step clock first passes 6 s; never again after.
bool ColossalSearchProbeDue(ColossalSearchProbeRun& run);

// The plan a region holds (none: empty) and the note of a region without one.
using ColossalRegionPlan = std::function<std::shared_ptr<const DungeonPlan>(std::int32_t rx, std::int32_t rz)>;
using ColossalRegionMiss = std::function<void(std::int32_t rx, std::int32_t rz)>;

struct ColossalRingSearch {
    std::shared_ptr<const DungeonPlan> best;  // the plan whose centre is nearest; empty: none
    float distance = 0.0f;                    // horizontal, blocks
    std::uint32_t regionsAsked = 0;
};

// Rings of regions at Chebyshev distance 0, 1, … 11 around the player's region, stopping
// before ring k (k ≥ 2) once a plan nearer than (k − 1) × 8192 is known.
ColossalRingSearch SearchColossalRings(float x, float z, const ColossalRegionPlan& planFor,
                                       const ColossalRegionMiss& noPlan);

// The horizontal middle of a plan's carved box.
Vector3 ColossalPlanCentre(const DungeonPlan& plan);

// The probe's lines for definition `id` searched from `position` in `world`.
std::vector<std::string> ColossalSearchLines(World& world, const std::vector<ColossalDefinition>& definitions, std::string_view id,
                                             const Vector3& position);

// Logs the probe's lines (see above).
void ProbeColossalSearch(World& world, std::string_view id, const Vector3& position);

// Once per step: counts the run's clock and, on the due step, runs the probe when the
// variable names a definition.
void StepColossalSearchProbe(ColossalSearchProbeRun& run, World& world, const Vector3& position);
