/*
 * Measures both ends of creature state sending: building the snapshots on the host and applying
 * one on a guest. Both benchmarks start from the same fixed host world, filled by formula without
 * random numbers, so runs are comparable. The host side gathers its sources once per send and then
 * builds one snapshot per guest position from them. The guest side first brings a second world up
 * to the full creature list in batches, outside the timed loop, and then applies one guest's
 * snapshot to it over and over with rising stamps.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "creatures/world/creature_sync.h"
#include "models/definitions/creature_species.h"

// The creature states of a full server: 2000 awake creatures spread over 31 guests who stand
// apart, each guest's snapshot built once per send (target: 2 ms for the 31 of one send),
// and a guest applying a snapshot of 120 entries to a list of 2000 records (target: 0.3 ms).

namespace {

using creatures::CreatureStateEntry;
using creatures::CreatureWorld;
using creatures::LeapRecord;

constexpr int kCreatures = 2000;
constexpr int kGuests = 31;
constexpr float kGuestSpacing = 60.0f;

// One species on default movement, one in the air and one boss with three attacks. The defaults
// are set first so that the assignments below them stand. FillHost picks from this list by index,
// so the order matters.
std::vector<game::CreatureSpecies> BenchSpecies()
{
    std::vector<game::CreatureSpecies> list(3);
    for (game::CreatureSpecies& s : list) game::InitCreatureSpecies(s);
    list[0].id = "wolf";
    list[1].id = "hawk";
    list[1].movementType = game::MovementType::kAir;
    list[2].id = "torvald";
    list[2].boss.present = true;
    list[2].boss.attacks.resize(3);
    return list;
}

// The guests stand on a line 60 blocks apart; the creatures around them in rings.
Vector3 GuestPosition(int guest) { return {static_cast<float>(guest) * kGuestSpacing, 70.0f, 0.0f}; }

// The host keeps a pointer to the species list, so the list has to outlive it. Creatures are dealt
// to the guests in turn: 2000 over 31 gives the first 16 guests 65 each and the others 64.
void FillHost(CreatureWorld& host, const std::vector<game::CreatureSpecies>& species)
{
    host.species = &species;
    for (int i = 0; i < kCreatures; ++i) {
        creatures::Creature& creature = host.creatures.emplace_back();
        creatures::InitCreatureDefaults(creature);
        // Every 97th creature is the boss, 21 in all from 0 to 1940. The others alternate between
        // species 0 and 1 by even and odd index.
        const std::uint32_t kind = i % 97 == 0 ? 2u : static_cast<std::uint32_t>(i % 2);
        host.InitCreature(creature, species[kind]);
        creature.speciesIndex = kind;
        creature.awake = 1;
        const float angle = static_cast<float>(i) * 2.399963f;
        // The radius runs from 5 to 103 in steps of 2, further than the 60 blocks between guests,
        // so neighbouring groups overlap. Creature 60 gets radius 25 around guest 29, who stands
        // at x = 1740.
        const float radius = 5.0f + static_cast<float>(i % 50) * 2.0f;
        const Vector3 around = GuestPosition(i % kGuests);
        creature.position = {around.x + radius * std::cos(angle), 70.0f, around.z + radius * std::sin(angle)};
        creature.moving = static_cast<std::uint8_t>(i & 1);
        creature.view.yaw = angle;
    }
}

void BM_BuildCreatureSnapshotForEveryGuest(benchmark::State& state)
{
    const std::vector<game::CreatureSpecies> species = BenchSpecies();
    CreatureWorld host;
    FillHost(host, species);
    // Declared outside the loop so that later sends can reuse the memory of earlier ones.
    std::vector<CreatureStateEntry> entries;
    std::vector<LeapRecord> leaps;
    creatures::SnapshotSources sources;
    std::size_t sent = 0;
    for (auto _ : state) {
        // As the host sends: the shown creatures gathered once, then each guest's snapshot.
        creatures::GatherSnapshotSources(host, sources, true);
        for (int guest = 0; guest < kGuests; ++guest) {
            creatures::BuildCreatureSnapshot(host, sources, entries, GuestPosition(guest),
                                             creatures::kCreatureStateRadius, true, &leaps);
            sent += entries.size();
        }
        benchmark::DoNotOptimize(entries.data());
    }
    // Averaged over the iterations, this is the number of entries for all 31 guests together, not
    // for one.
    state.counters["entries_per_send"] =
        benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildCreatureSnapshotForEveryGuest)->Unit(benchmark::kMillisecond);

void BM_ApplyCreatureSnapshotOverTwoThousandRecords(benchmark::State& state)
{
    const std::vector<game::CreatureSpecies> species = BenchSpecies();
    CreatureWorld host;
    FillHost(host, species);
    std::vector<CreatureStateEntry> entries;
    std::vector<LeapRecord> leaps;
    creatures::SnapshotSources sources;
    creatures::GatherSnapshotSources(host, sources, true);
    // The snapshot applied in the loop is that of the middle guest, number 15 at x = 900, who has
    // neighbours on both sides.
    creatures::BuildCreatureSnapshot(host, sources, entries, GuestPosition(kGuests / 2),
                                     creatures::kCreatureStateRadius, true, &leaps);

    // The guest already shows every creature: its list is as long as the host's.
    CreatureWorld guest;
    guest.joinedClient = 1;
    creatures::SnapshotScratch scratch;
    std::vector<CreatureStateEntry> everything;
    // One snapshot is filled from at most kMostCreatureStates creatures, so the host list is cut
    // into slices of that size, the last one shorter if need be. Each slice goes through a world
    // of its own.
    for (std::size_t first = 0; first < host.creatures.size(); first += creatures::kMostCreatureStates) {
        CreatureWorld part;
        part.species = &species;
        const std::size_t last = std::min(host.creatures.size(), first + creatures::kMostCreatureStates);
        part.creatures.assign(host.creatures.begin() + static_cast<std::ptrdiff_t>(first),
                              host.creatures.begin() + static_cast<std::ptrdiff_t>(last));
        creatures::GatherSnapshotSources(part, sources, true);
        // The huge radius around the origin keeps distance from leaving any creature of the slice
        // out.
        creatures::BuildCreatureSnapshot(part, sources, everything, {}, 1e9f, true, nullptr);
        // The stamp is the slice's first index plus one, so it starts at 1 and rises from slice to
        // slice.
        creatures::ApplyCreatureSnapshot(guest, scratch, everything.data(), static_cast<std::uint32_t>(everything.size()),
                                         species, 0.0f, nullptr, static_cast<std::uint32_t>(first + 1));
    }
    // Above every stamp used while filling the guest, which stay at 2000 or less. The loop raises
    // it further, so each snapshot is newer than the one before.
    std::uint32_t stamp = 10'000;
    for (auto _ : state) {
        creatures::ApplyCreatureSnapshot(guest, scratch, entries.data(), static_cast<std::uint32_t>(entries.size()),
                                         species, 0.0f, leaps.data(), stamp);
        stamp += 50;
    }
    state.counters["records"] = static_cast<double>(guest.creatures.size());
}
BENCHMARK(BM_ApplyCreatureSnapshotOverTwoThousandRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
