/*
 * Builds a one-line log report on the village around the nearest well. StepVillageProbe keeps the
 * clock and calls VillageProbeReport, which picks the well, gathers the pieces sharing its group
 * key and then the settler species whose creatures carry that same key. The VillageProbe passed in
 * holds what lasts between looks: the next look's time, the wells already reported and the reused
 * piece list.
 */
#include "session/play/creatures/village_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"
#include "worldgen/structure_definitions.h"

namespace {

constexpr double kLookEverySeconds = 5.0;
constexpr std::int32_t kPieceRadius = 96;
constexpr char kWellId[] = "well";
constexpr std::uint64_t kVillageNumberBits = 0xFull;
constexpr std::uint64_t kCityNumberBits = 0xFFull;

// The settlement a piece belongs to: its key without the piece's number.
std::uint64_t GroupOf(std::uint64_t key)
{
    // The key's top bit, read as the sign, marks a city and selects how many low bits are cleared:
    // 0x1237 becomes 0x1230 as a village key.
    return static_cast<std::int64_t>(key) >= 0 ? key & ~kVillageNumberBits : key & ~kCityNumberBits;
}

float DistanceSquaredToCentre(const StructurePlacement& piece, const Vector3& feet)
{
    const float dx = static_cast<float>(piece.x0) + static_cast<float>(piece.width) * 0.5f - feet.x;
    const float dz = static_cast<float>(piece.z0) + static_cast<float>(piece.depth) * 0.5f - feet.z;
    return dx * dx + dz * dz;
}

bool IsSettler(const game::CreatureSpecies& species)
{
    return species.factionId == "villagers" || species.factionId == "city_guards";
}

}  // namespace

VillageProbe OpenVillageProbe()
{
    VillageProbe probe;
    probe.on = std::getenv(kVillageProbeVariable) != nullptr;
    return probe;
}

std::string VillageProbeReport(VillageProbe& probe, const World& world, const creatures::CreatureWorld& creatures,
                               const Vector3& feet)
{
    probe.pieces.clear();
    world.FindVillagesNear(static_cast<std::int32_t>(std::floor(feet.x)), static_cast<std::int32_t>(std::floor(feet.z)),
                           kPieceRadius, probe.pieces);
    // Points into probe.pieces, so that list must stay unchanged until the report is built.
    const StructurePlacement* well = nullptr;
    for (const StructurePlacement& piece : probe.pieces) {
        // City wells are passed over, so the group below is a village's.
        if (piece.definition == nullptr || piece.definition->id != kWellId || static_cast<std::int64_t>(piece.key) < 0)
            continue;
        if (well == nullptr || DistanceSquaredToCentre(piece, feet) < DistanceSquaredToCentre(*well, feet)) well = &piece;
    }
    // Only the nearest well is tested: once it has been reported the look ends, even with another
    // well farther off in range.
    if (well == nullptr ||
        std::find(probe.reportedWells.begin(), probe.reportedWells.end(), well->key) != probe.reportedWells.end())
        return {};

    const std::uint64_t group = GroupOf(well->key);
    std::vector<std::uint64_t> seen;  // a city or village listed twice by the search counts once
    std::string pieceNames;
    for (const StructurePlacement& piece : probe.pieces) {
        if (piece.definition == nullptr || GroupOf(piece.key) != group) continue;
        if (std::find(seen.begin(), seen.end(), piece.key) != seen.end()) continue;
        seen.push_back(piece.key);
        pieceNames += " " + piece.definition->id;
    }
    // The people of the village: its settlers carry the village's key.
    std::vector<std::string> neighbours;
    for (const creatures::Creature& creature : creatures.creatures) {
        // creature.cityKey holds a village's key as well as a city's, so it compares directly with
        // the group.
        if (creature.removed != 0 || creature.villager == 0 || creature.cityKey != group) continue;
        const game::CreatureSpecies* species = creatures.SpeciesOf(creature);
        if (species == nullptr || !IsSettler(*species)) continue;
        if (std::find(neighbours.begin(), neighbours.end(), species->id) == neighbours.end())
            neighbours.push_back(species->id);
    }
    // Leaving before the well is remembered lets a village whose settlers are not there yet be
    // tried again on a later look.
    if (neighbours.empty()) return {};
    probe.reportedWells.push_back(well->key);
    std::string neighbourNames;
    for (const std::string& name : neighbours) neighbourNames += " " + name;
    char head[96];
    std::snprintf(head, sizeof head, "SONDA aldea: pozo en %d, %d: %u piezas:", well->x0, well->z0,
                  static_cast<unsigned>(seen.size()));
    char middle[32];
    std::snprintf(middle, sizeof middle, " · %u vecinos:", static_cast<unsigned>(neighbours.size()));
    return head + pieceNames + middle + neighbourNames;
}

void StepVillageProbe(VillageProbe& probe, double realTime, const World& world,
                      const creatures::CreatureWorld* creatures, const Vector3& feet)
{
    if (!probe.on || creatures == nullptr) return;
    // A wait longer than one interval means the clock went back: with nextAt at 905 and realTime
    // at 2, 7 < 905 pulls nextAt to 2 and the look happens now.
    if (realTime + kLookEverySeconds < probe.nextAt) probe.nextAt = realTime;  // a new session's clock
    if (realTime < probe.nextAt) return;
    // Set before the report, so a look that finds nothing waits its 5 s too.
    probe.nextAt = realTime + kLookEverySeconds;
    const std::string line = VillageProbeReport(probe, world, *creatures, feet);
    if (!line.empty()) LogPrintf("%s", line.c_str());
}
