// The once-a-minute summary of the host's reserve under the reserve and fauna probes.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"
#include "creatures/world/tick_probes.h"
#include "creatures/world/tick_steps.h"

namespace creatures {

namespace {

constexpr float kReportPeriod = 60.0f;
constexpr std::size_t kListedGroups = 5;
// Squares of 32, 64 and 128 blocks: distances are compared squared, so no root is taken.
constexpr float kNear32Sq = 1024.0f;
constexpr float kNear64Sq = 4096.0f;
constexpr float kNear128Sq = 16384.0f;
constexpr float kStartHostileSq = 22500.0f;

bool IsReportOn()
{
    // Looked up on the first call and kept, so a variable set later in the run changes nothing.
    static const bool on = IsProbeVariableSet("VELK_SONDA_RESERVA") || IsProbeVariableSet("VELK_SONDA_FAUNA");
    return on;
}

bool IsSpeciesListOn()
{
    // Asked only when a summary is being printed, so this variable alone shows nothing: one of the
    // two above must be set too.
    static const bool on = IsProbeVariableSet("VELK_SONDA_ESPECIES");
    return on;
}

// Tallies of one pass, built afresh for each summary. The first five split the host's records, and
// a record lands in exactly one of them. Groups, orphans and the habitat counts go by run of
// records, headless by single record.
struct Census {
    std::uint32_t active = 0;
    std::uint32_t frozen = 0;
    std::uint32_t asleepInHours = 0;
    std::uint32_t asleepByHour = 0;
    std::uint32_t dead = 0;
    std::uint32_t groups = 0;
    std::uint32_t activeWithHabitat = 0;
    std::uint32_t asleepWithHabitat = 0;
    std::string asleepList;
    std::uint32_t orphans = 0;
    std::uint32_t headless = 0;
    std::uint32_t near32 = 0;
    std::uint32_t near64 = 0;
    std::uint32_t near128 = 0;
    std::uint32_t newHostiles = 0;
    std::uint32_t oldHostiles = 0;
};

bool IsHostRecord(const CreatureWorld& cw, const Creature& record)
{
    // The species test is part of the filter so that callers can dereference SpeciesOf for a
    // record that passed.
    return record.ownerSlot == 0 && IsReserveKind(record) && record.mountedShooter == 0 &&
           cw.SpeciesOf(record) != nullptr;
}

void AppendEntry(std::string& list, const std::string& entry)
{
    if (!list.empty()) list += ", ";
    list += entry;
}

}  // namespace

// Gathers dt until a minute is full, then takes the census, ranks the groups that failed most,
// prints and clears the minute's counters.
void CreatureWorld::ReportReserve(const SpeciesList& speciesList, const Vector3& hostPos, bool underground, float dt)
{
    if (!IsReportOn()) return;
    report.reportClock += dt;
    if (report.reportClock < kReportPeriod) return;
    // SpeciesOf is handed just a record, so the list is stored before the first lookup below.
    species = &speciesList;

    Census census;
    const std::size_t n = creatures.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Creature& record = creatures[i];
        if (!IsHostRecord(*this, record)) continue;
        const game::CreatureSpecies& kind = *SpeciesOf(record);
        const float radius = ActivityRadius(kind, drawDistanceFactor);
        const float distSq = NearestPlayerDistanceSq(record.position, hostPos);
        const bool caveNow = IsCaveDweller(kind) && underground;
        // Removal is tested first: a dead record still marked awake counts as dead only.
        if (record.removed != 0) {
            ++census.dead;
        } else if (record.awake != 0) {
            // The rings are cumulative: at 40 blocks the square is 1600, which misses near32 but
            // adds to near64 and near128.
            if (distSq < kNear32Sq) ++census.near32;
            if (distSq < kNear64Sq) ++census.near64;
            if (distSq < kNear128Sq) ++census.near128;
            if (kind.temper == game::Temper::kHostile && distSq < kStartHostileSq) {
                ++(kind.farFromStart ? census.newHostiles : census.oldHostiles);
            }
            // Awake yet beyond its activity radius counts as frozen: with a radius of 64, a
            // creature at 70 blocks has 4900 against 4096.
            ++(distSq > radius * radius ? census.frozen : census.active);
        } else if (record.inCave != 0 || caveNow || IsInHours(kind, hour)) {
            // Cave records, and cave dwellers while the underground flag is set, count as in hours
            // whatever the clock says.
            ++census.asleepInHours;
        } else {
            ++census.asleepByHour;
        }
        if (record.removed == 0 && record.followIndex >= 0) {
            const std::size_t head = static_cast<std::size_t>(record.followIndex);
            // The bound is checked before creatures[head] is read. A follower is headless when its
            // index runs past the end, or points into another group or at a removed record.
            if (head >= n || creatures[head].groupId != record.groupId || creatures[head].removed != 0) {
                ++census.headless;
            }
        }
        // What follows is counted once per run, at its first record, whose species and failures
        // stand for the whole group.
        if (!StartsRun(creatures, i) || record.faunaSlot != 0) continue;
        ++census.groups;
        const std::size_t end = RunEnd(creatures, i);
        bool awake = false;
        for (std::size_t k = i; k < end; ++k) awake = awake || (creatures[k].removed == 0 && creatures[k].awake != 0);
        if ((IsInHours(kind, hour) || caveNow) && HasHabitatNear(kind, 0, underground)) {
            if (awake) {
                ++census.activeWithHabitat;
            } else {
                ++census.asleepWithHabitat;
                // The count has already grown, so the first five are listed while the total goes
                // on: of 8 sleeping groups, 5 are named and 8 reported.
                if (census.asleepWithHabitat <= kListedGroups) {
                    char entry[200];
                    // A try time already past shows as 0 s; 130 against a reserve clock of 100
                    // shows 30.
                    std::snprintf(entry, sizeof entry, "%s (grupo %u, %u fallos, espera %.0f s)", kind.name.c_str(),
                                  static_cast<unsigned>(record.groupId), static_cast<unsigned>(record.failures),
                                  static_cast<double>(std::max(0.0f, record.nextTryTime - reserveClock)));
                    AppendEntry(census.asleepList, entry);
                }
            }
        }
        bool otherLiving = false;
        for (std::size_t k = i + 1; k < end; ++k) otherLiving = otherLiving || creatures[k].removed == 0;
        // An orphaned group has a removed first record, another member alive and none of the
        // living awake.
        if (record.removed != 0 && otherLiving && !awake) ++census.orphans;
    }

    std::vector<FailedGroup> ranking = report.failedGroups;
    std::sort(ranking.begin(), ranking.end(), [](const FailedGroup& a, const FailedGroup& b) {
        // Ties go to the lower group id, which fixes the order: groups 7, 4 and 9 with 3, 3 and 5
        // failures come out as 9, 4, 7.
        return a.count != b.count ? a.count > b.count : a.groupId < b.groupId;
    });
    std::string ranked;
    for (std::size_t k = 0; k < ranking.size() && k < kListedGroups; ++k) {
        const game::CreatureSpecies* kind = game::GetCreatureSpecies(speciesList, ranking[k].speciesIndex);
        char entry[200];
        std::snprintf(entry, sizeof entry, "%s (grupo %d: %u)", kind != nullptr ? kind->name.c_str() : "?",
                      ranking[k].groupId, ranking[k].count);
        AppendEntry(ranked, entry);
    }
    const std::string cell =
        BiomeCellName(BiomeCellKey(localSample.points[0].baseBiome, localSample.points[0].zoneBiome));

    // The arguments must keep the order and types of the format. The entries figure is the whole
    // creature list, whereas the groups are the host's alone.
    LogPrintf("SONDA reserva%s: %u activas despiertas, %u dormidas; apagadas %u en su horario y %u por la hora; %u "
              "muertas; %u grupos (%zu entradas); el minuto: %u intentos, %u aciertos, %u fallos, %zu grupos "
              "distintos, %u encendidos ahí mismo, %zu grupos sin hábitat cerca (no gastan); recolocados por la "
              "correa %u (fallan %u); con hábitat cerca (en %s): %u grupos activos y %u apagados (%s); más fallos: "
              "%s; huérfanos (la cabeza muerta y los demás apagados) %u; filas sin cabeza %u; FindHabitatSpot "
              "descarta: %u sin cargar, %u cerca del jugador, %u en una aldea, %u de otro bioma, %u sin suelo o sin "
              "agua",
              IsOldReserveOn() ? " (VIEJA)" : "", census.active, census.frozen, census.asleepInHours,
              census.asleepByHour, census.dead, census.groups, creatures.size(), report.reserveAttempts,
              report.reserveSuccesses, report.reserveFailures, report.triedGroups.size(), report.wokenInPlace,
              report.noHabitatGroups.size(), ownerCounts[0], ownerCounts[1], cell.c_str(), census.activeWithHabitat,
              census.asleepWithHabitat, census.asleepList.empty() ? "ninguno" : census.asleepList.c_str(),
              ranked.empty() ? "ninguno" : ranked.c_str(), census.orphans, census.headless,
              habitatRejects[kRejectNotLoaded], habitatRejects[kRejectNearPlayer], habitatRejects[kRejectVillage],
              habitatRejects[kRejectBiome], habitatRejects[kRejectNoGround]);
    LogPrintf("SONDA reserva: cerca del jugador, vivas y encendidas: %u a menos de 32, %u a menos de 64 y %u a menos "
              "de 128; traídas cerca en el minuto: %u (grupos dormidos lejos, a un sitio de su hábitat que no se ve)",
              census.near32, census.near64, census.near128, report.broughtNear);
    if (IsSpeciesListOn()) {
        // Covers the same records as active plus frozen, so the figures add up to those two.
        // Species sharing a name are merged.
        std::vector<std::pair<std::string, std::uint32_t>> counts;
        for (const Creature& record : creatures) {
            if (!IsHostRecord(*this, record) || record.removed != 0 || record.awake == 0) continue;
            const std::string& name = SpeciesOf(record)->name;
            auto at = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == name; });
            if (at == counts.end()) {
                counts.emplace_back(name, 1);
            } else {
                ++at->second;
            }
        }
        std::string list;
        for (const auto& [name, count] : counts) AppendEntry(list, name + " " + std::to_string(count));
        LogPrintf("SONDA especies: %zu especies: %s", counts.size(), list.empty() ? "ninguna" : list.c_str());
    }
    LogPrintf("SONDA inicio: hostiles vivas y encendidas a menos de 150 del jugador: %u de la fauna de la 0.7 "
              "(farFromStart) y %u de antes",
              census.newHostiles, census.oldHostiles);

    // The clock restarts at zero, so time past the minute is dropped. The counters are cleared
    // with it, so that the next figures cover one period.
    report.reportClock = 0.0f;
    report.reserveAttempts = 0;
    report.reserveSuccesses = 0;
    report.reserveFailures = 0;
    report.wokenInPlace = 0;
    habitatRejects.fill(0);
    ownerCounts.fill(0);
    report.broughtNear = 0;
    report.triedGroups.clear();
    report.noHabitatGroups.clear();
    report.failedGroups.clear();
}

}  // namespace creatures
