// The village probe (VELK_SONDA_ALDEA, any value): every 5 s of real time it names the
// village well nearest the player, the pieces of its village and the kinds of people living
// there, once per well that has somebody.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "session/state/upkeep/probe_runs.h"

struct World;
namespace creatures {
class CreatureWorld;
}

inline constexpr char kVillageProbeVariable[] = "VELK_SONDA_ALDEA";

// The probe as the process's environment sets it.
VillageProbe OpenVillageProbe();

// "SONDA aldea: pozo en …" for the nearest well with people not reported yet, which it then
// remembers; empty when there is none.
std::string VillageProbeReport(VillageProbe& probe, const World& world, const creatures::CreatureWorld& creatures,
                               const Vector3& feet);

// Looks when the probe is on and its time has come, and logs what it finds.
void StepVillageProbe(VillageProbe& probe, double realTime, const World& world,
                      const creatures::CreatureWorld* creatures, const Vector3& feet);
