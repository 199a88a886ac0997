// The fauna wildcards at work: on each refresh of a player's habitat sample the poorest
// biome cell near that player gets a free fauna group re-made as a species that lives there
// at this hour. Faster players get more groups per refresh.
#include <algorithm>
#include <string>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/spawn/fauna_scheme.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr float kIdleSpread = 3.0f;
constexpr float kGroupSpread = 1.2f;
// Larger than a real time since death, so the first removed record replaces it in the minimum.
constexpr float kNoDeath = 1e9f;
constexpr int kSpotTries = 2;
constexpr std::uint32_t kZoneWeight = 3;
constexpr float kProbePeriod = 10.0f;
constexpr std::size_t kListLimit = 560;

bool IsFaunaProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_FAUNA");
    return on;
}

// Ocean columns count only for a player who stands in the ocean.
bool CountsPoint(const HabitatSample& sample, const HabitatPoint& point)
{
    // The first point of the sample stands for the player's own column, so it decides whether
    // ocean counts.
    return point.baseBiome != 0 || sample.points[0].baseBiome == 0;
}

// SpawnFaunaFor takes the key apart again as base key >> 6 and zone key & 63: key 197 is base 3
// with zone 5.
std::uint16_t CellOf(const HabitatPoint& point) { return BiomeCellKey(point.baseBiome, point.zoneBiome); }

// The group of fauna records that starts at k: at most 4, up to another group id.
std::size_t FaunaGroupEnd(const std::vector<Creature>& list, std::size_t k)
{
    // Starts past k, so the group has at least one record and the caller's loop over it is never
    // empty.
    std::size_t end = k + 1;
    while (end < list.size() && end < k + kFaunaGroupSize && list[end].groupId == list[k].groupId) ++end;
    return end;
}

}  // namespace

// Runs the spawning for the host as owner 0, then for each remote player whose sample is new. A
// sample is used once, so the rate follows the sampling and not the frame rate.
void CreatureWorld::SpawnFauna(const SpeciesList& speciesList, const World& world, const Vector3& hostPos,
                               bool refreshed, bool underground, float dt)
{
    if (faunaSpecies.empty()) return;
    // Keeps a pointer to the caller's list, which must therefore outlive its use by the creature
    // world.
    species = &speciesList;
    const auto spawnFor = [&](std::uint8_t owner, const Vector3& at, const HabitatSample& sample) {
        SpawnFaunaFor(speciesList, world, owner, at, sample);
    };
    if (refreshed && !underground) spawnFor(0, hostPos, localSample);
    for (std::size_t t = 0; t < remoteTracks.size(); ++t) {
        if (remoteTracks[t].valid == 0 || remoteTracks[t].freshSample == 0) continue;
        // Cleared before the underground test, so a sample taken in a cave is used up without
        // spawning.
        remoteTracks[t].freshSample = 0;
        const PlayerTrack track = remoteTracks[t];
        if (!IsUnderground(world, track.position)) spawnFor(track.slot, track.position, track.sample);
    }

    faunaProbeClock += dt;
    if (!IsFaunaProbeOn() || faunaProbeClock < kProbePeriod) return;
    faunaProbeClock = 0.0f;
    LogFaunaProbe(speciesList);
}

// Lists the sample's biome cells with their richness, then walks the owner's fauna groups and
// re-makes free ones in the poorest cell that can take them. It ends when the allowance of groups
// is spent, the records run out or no cell is left to fill. Cells marked exhausted stay so for the
// whole call, and no record is added or removed: groups are rewritten in place.
void CreatureWorld::SpawnFaunaFor(const SpeciesList& speciesList, const World& world, std::uint8_t owner,
                                  const Vector3& at, const HabitatSample& sample)
{
    std::vector<FaunaCellEntry>& cells = faunaCells;
    cells.clear();
    for (std::uint32_t j = 0; j < kHabitatPointCount; ++j) {
        const HabitatPoint& point = sample.points[j];
        if (!CountsPoint(sample, point)) continue;
        const std::uint16_t key = CellOf(point);
        if (std::any_of(cells.begin(), cells.end(), [&](const FaunaCellEntry& c) { return c.key == key; })) continue;
        // One entry per cell, remembering the first point that showed it and starting from the
        // table's count of possible creatures.
        cells.push_back({key, j, faunaTable[key], false});
    }
    for (const Creature& record : creatures) {
        if (record.faunaSlot == 0 || record.ownerSlot != owner || record.removed != 0 || record.awake == 0) continue;
        for (FaunaCellEntry& cell : cells) {
            // Living, awake wildcards count as well: a cell with 12 in the table and two full
            // groups of 4 stands at 20.
            if (cell.key == record.faunaCell) ++cell.value;
        }
    }
    std::uint32_t groups = GroupsPerProbe(owner);
    const float wait = FallenGroupWait(owner);

    for (std::size_t k = 0; k < creatures.size() && groups > 0; ++k) {
        const Creature& head = creatures[k];
        // Only leaders open a group, so the loop passes over the other members one by one.
        if (head.faunaSlot == 0 || head.leader == 0 || head.ownerSlot != owner) continue;
        const std::size_t end = FaunaGroupEnd(creatures, k);
        bool living = false;
        bool awake = false;
        float smallestDead = kNoDeath;
        for (std::size_t i = k; i < end; ++i) {
            if (creatures[i].removed != 0) {
                // The smallest time belongs to the latest death, which is the one the wait is
                // measured from.
                smallestDead = std::min(smallestDead, creatures[i].deadTime);
                continue;
            }
            living = true;
            awake = awake || creatures[i].awake != 0;
        }
        // A group is free when nobody in it is awake and either someone still lives, asleep, or
        // the latest death is old enough. With a wait of 60, dead times of 90, 80 and 30 are not
        // free yet, while a sleeping group is free at once.
        if (awake || (!living && smallestDead < wait)) continue;

        // The poorest cell that some species can fill now.
        FaunaCellEntry* chosen = nullptr;
        std::uint32_t pickedSpecies = 0;
        // Each pass chooses a cell, marks one exhausted or returns, so the loop must end.
        while (chosen == nullptr) {
            FaunaCellEntry* poorest = nullptr;
            for (FaunaCellEntry& cell : cells) {
                if (cell.exhausted || cell.value >= kFaunaWellPopulated) continue;
                // The strict comparison lets the cell seen first in the sample win a tie.
                if (poorest == nullptr || cell.value < poorest->value) poorest = &cell;
            }
            // Returns instead of going on to the next group, because cells only fill up or become
            // exhausted during a call and a later group would find none either.
            if (poorest == nullptr) return;
            const HabitatPoint& first = sample.points[poorest->firstPoint];
            const std::uint32_t base = poorest->key >> 6;
            const std::uint32_t zone = poorest->key & 63u;
            // Gives 0 for a species that is unknown, out of its hours or unsuited to the cell's
            // first point. A species that lists the zone biome counts three times, but only where
            // the zone differs from the base.
            const auto weightOf = [&](std::uint32_t index) -> std::uint32_t {
                const game::CreatureSpecies* kind = game::GetCreatureSpecies(speciesList, index);
                if (kind == nullptr || !IsInHours(*kind, hour) || !HabitatPointMatches(*kind, first)) return 0;
                return zone != base && ((kind->spawnBiomes >> zone) & 1u) != 0 ? kZoneWeight : 1;
            };
            std::uint32_t sum = 0;
            for (std::uint32_t index : faunaSpecies) sum += weightOf(index);
            if (sum == 0) {
                poorest->exhausted = true;
                continue;
            }
            // A weighted draw: with weights 1, 3, 1 and a random 0.5, r is 2; the first species
            // takes off 1, and the remaining 1 is below 3, so the second is picked. The remainder
            // guards against a product rounded up to sum, which would pick nobody.
            std::uint32_t r = static_cast<std::uint32_t>(RandomUnit() * static_cast<float>(sum)) % sum;
            for (std::uint32_t index : faunaSpecies) {
                const std::uint32_t weight = weightOf(index);
                if (r < weight) {
                    pickedSpecies = index;
                    break;
                }
                r -= weight;
            }
            chosen = poorest;
        }
        // Spent before the spot search, so a failed search uses up allowance too and the work per
        // refresh stays bounded.
        --groups;

        const game::CreatureSpecies& kind = speciesList[pickedSpecies];
        // Species that neither swim nor fly are kept off ocean points, even when the cell itself
        // matches.
        const bool anyPoint = kind.swimmer || kind.movementType == game::MovementType::kAir;
        std::array<std::uint32_t, kHabitatPointCount> candidates{};
        std::uint32_t m = 0;
        for (std::uint32_t j = 0; j < kHabitatPointCount; ++j) {
            const HabitatPoint& point = sample.points[j];
            if (CellOf(point) == chosen->key && (anyPoint || point.baseBiome != 0)) candidates[m++] = j;
        }
        Vector3 spot;
        bool found = false;
        // With no candidates the loop body is skipped, which also avoids a remainder by zero, and
        // the cell ends up exhausted.
        for (int attempt = 0; attempt < kSpotTries && m > 0 && !found; ++attempt) {
            const std::uint32_t pick = static_cast<std::uint32_t>(RandomUnit() * static_cast<float>(m)) % m;
            const HabitatPoint& point = sample.points[candidates[pick]];
            // Candidate 0 is the player's own column, so its search gets the larger pair of
            // numbers, 45 and 85, in place of 4 and 24.
            const bool centre = candidates[pick] == 0;
            found = FindHabitatSpot(world, kind, {point.x, at.y, point.z}, centre ? 45.0f : 4.0f,
                                    centre ? 85.0f : 24.0f, spot);
        }
        if (!found) {
            // The group keeps its old records, and the next free group tries another cell.
            chosen->exhausted = true;
            continue;
        }

        // Held to 1 to 4: a spawnGroup of 0 gives one creature, 7 gives four.
        const std::uint32_t size =
            static_cast<std::uint32_t>(std::clamp(kind.spawnGroup, 1, static_cast<std::int32_t>(kFaunaGroupSize)));
        const std::int32_t variant = static_cast<std::int32_t>(PickVariant(kind, RandomUnit()));
        // Saved before the loop resets the records, and given back to each of them so the slot
        // remains one group.
        const std::int32_t groupId = creatures[k].groupId;
        for (std::size_t i = k; i < end; ++i) {
            const std::uint32_t l = static_cast<std::uint32_t>(i - k);
            Creature& record = creatures[i];
            InitCreatureDefaults(record);
            record.ownerSlot = owner;
            record.speciesIndex = pickedSpecies;
            record.groupId = groupId;
            record.variant = variant;
            record.faunaSlot = 1;
            record.faunaCell = chosen->key;
            record.leader = l == 0 ? 1 : 0;
            // On the trail each creature follows the record before it: with k = 20 and size 3, 21
            // follows 20 and 22 follows 21. These are positions in the creature list, so the
            // records must keep their places.
            const bool follows = kind.behavior == game::WanderBehavior::kTrail && l > 0 && l < size;
            record.followIndex = follows ? static_cast<std::int32_t>(i) - 1 : -1;
            SetUnscaledBody(record, kind);
            record.view.yaw = kTwoPi * RandomUnit();
            record.targetYaw = record.view.yaw;
            record.idleTimer = kIdleSpread * RandomUnit();
            InitCreature(record, kind);
            // Places beyond the species' group size are filled as removed records. They keep the
            // group id and fauna mark, so FaunaGroupEnd still finds the whole slot next time.
            if (l >= size) {
                record.removed = 1;
                record.position = spot;
                record.body.position = spot;
                continue;
            }
            PlaceCreature(record, kind, world, ScatterAround(*this, spot, kGroupSpread));
            RollLevelAndRank(record, kind, world);
            // Set after the level and rank roll, so fauna has its species' plain size whatever was
            // rolled.
            record.scale = 1.0f;
            record.body.width = kind.width;
            record.body.height = kind.height;
        }
        // Comes after the loop, when the whole group has been rewritten.
        WakeGroup(creatures, groupId);
        // Lets the next group of this call see the new arrivals: with cells at 10 and 12, a group
        // of 4 raises the first to 14 and the next group goes to the second.
        chosen->value += size;
    }
}

// Reports on the host's own creatures only, those with owner slot 0, and changes nothing.
void CreatureWorld::LogFaunaProbe(const SpeciesList& speciesList) const
{
    std::uint32_t active = 0;
    std::uint32_t wild = 0;
    std::string list;
    std::int32_t lastGroup = 0;
    bool anyListed = false;
    for (const Creature& record : creatures) {
        if (record.ownerSlot != 0 || record.removed != 0 || record.awake == 0 || !IsReserveKind(record)) continue;
        ++active;
        if (record.faunaSlot != 0) ++wild;
    }
    for (const Creature& record : creatures) {
        if (record.ownerSlot != 0 || record.removed != 0 || record.awake == 0 || !IsReserveKind(record) ||
            record.faunaSlot == 0) {
            continue;
        }
        // Members of a group lie side by side, so comparing with the last listed id is enough to
        // name each group once.
        if (anyListed && record.groupId == lastGroup) continue;
        // Tested before adding, so the list can run past the limit by one entry; the dots below
        // then show the cut.
        if (list.size() > kListLimit) break;
        const game::CreatureSpecies* kind = game::GetCreatureSpecies(speciesList, record.speciesIndex);
        if (!list.empty()) list += ", ";
        list += BiomeCellName(record.faunaCell) + " " + (kind != nullptr ? kind->name : std::string("?"));
        lastGroup = record.groupId;
        anyListed = true;
    }
    if (list.size() > kListLimit) list += "...";

    bool anyCell = false;
    std::uint16_t poorest = 0;
    for (const HabitatPoint& point : localSample.points) {
        if (!CountsPoint(localSample, point)) continue;
        const std::uint16_t key = CellOf(point);
        // The first counted cell replaces the starting 0 without comparison. This looks at the
        // table alone, while the living wildcards of the cell are counted separately below.
        if (!anyCell || faunaTable[key] < faunaTable[poorest]) poorest = key;
        anyCell = true;
    }
    std::uint32_t wildHere = 0;
    if (anyCell) {
        for (const Creature& record : creatures) {
            if (record.ownerSlot == 0 && record.faunaSlot != 0 && record.removed == 0 && record.awake != 0 &&
                record.faunaCell == poorest) {
                ++wildHere;
            }
        }
    }
    const std::string here = wildHere > 0 ? " + " + std::to_string(wildHere) + " de comodín" : std::string();
    LogPrintf("SONDA fauna: %u activas (%u comodín: %s), bioma más pobre cerca: %s (%u posibles%s); vas a %.1f "
              "bloques/s: %u grupos por sondeo; un grupo caído vuelve a los %.0f s (peligro %d)",
              active, wild, list.empty() ? "ninguno" : list.c_str(),
              anyCell ? BiomeCellName(poorest).c_str() : "ninguno", anyCell ? faunaTable[poorest] : 0u, here.c_str(),
              static_cast<double>(playerSpeed), GroupsPerProbe(0), static_cast<double>(FallenGroupWait(0)), zoneLevel);
}

}  // namespace creatures
