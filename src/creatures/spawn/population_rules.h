// The small rules every population decision shares: the hour window of a species, the
// habitat test of a sampled column, the biome cells of the fauna, and the runs of records
// that make up a group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "creatures/world/creature_record.h"
#include "creatures/world/habitat_sample.h"
#include "models/definitions/creature_species.h"

namespace creatures {

class CreatureWorld;

// True inside the species' spawn hours; a window whose end is below its start wraps midnight.
bool IsInHours(const game::CreatureSpecies& species, float hour);
// A species that lists at least one cave stratum.
bool IsCaveDweller(const game::CreatureSpecies& species);
// The species may live at the column: ocean columns serve only swimmers and flyers, one of
// the two biomes must be listed and the climate must lie within its ranges.
bool HabitatPointMatches(const game::CreatureSpecies& species, const HabitatPoint& point);
// max(32, drawing distance × factor + 8): beyond it from every player a creature is frozen.
float ActivityRadius(const game::CreatureSpecies& species, float drawDistanceFactor);
// How many active creatures the bring-near pass keeps around the player: 24 × the drawing
// distance factor, within 8..48.
std::uint32_t BringNearTarget(float drawDistanceFactor);

// A biome cell is a (base, zone) pair of biome ids; its key is below 4096.
inline constexpr std::size_t kBiomeCellCount = 4096;
std::uint16_t BiomeCellKey(std::uint32_t baseBiome, std::uint32_t zoneBiome);
// The zone part's name, then "/" and the base part's name when they differ; parts of 40 or
// more read as plains.
std::string BiomeCellName(std::uint16_t key);

// Every living record of the group becomes awake.
void WakeGroup(std::vector<Creature>& list, std::int32_t groupId);
// The species' unscaled body on a new reserve or fauna record, head level.
void SetUnscaledBody(Creature& record, const game::CreatureSpecies& kind);

// The spot moved by spread × (u − 0.5) in x, then in z (two draws of the creature world).
Vector3 ScatterAround(CreatureWorld& world, const Vector3& spot, float spread);

// A record that neither belongs to a village nor was spawned on its own.
inline bool IsReserveKind(const Creature& creature) { return creature.villager == 0 && creature.oneOff == 0; }
// True when record i starts its run: the list's first, after another group, or beside a
// villager or one-off record.
bool StartsRun(const std::vector<Creature>& list, std::size_t i);
// The index after the run that starts at (or contains) record i.
std::size_t RunEnd(const std::vector<Creature>& list, std::size_t i);

}  // namespace creatures
