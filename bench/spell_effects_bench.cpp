// The spell effects' costs per fixed step: one step of a system at every cap (12000
// particles, 16000 whirl debris, 12 fire whirls, 24 zones) over loaded ground among
// creatures; the remote system replaying a flood of hostile peer records and stepping; and
// an area spell's hits resolved by the rules against 200 creatures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "rules/area_hits.h"
#include "rules/hit_targets.h"
#include "rules/hit_resolution.h"
#include "scene/spells/remote_spells.h"
#include "scene/spells/spell_effect_system.h"
#include "scene/spells/spell_ground.h"
#include "scene/spells/spell_rule_lists.h"
#include "scene/spells/spell_step.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr float kStepSeconds = 1.0f / 60.0f;
// Added or assigned as the lifetime of whirls, zones and particles, in seconds. It is far longer
// than a run, so a load built once before the timed loop does not age out during it.
constexpr float kForever = 1.0e9f;

// Creatures as spheres of radius 0.5 in flat arrays, ids 1 and up.
class FlatCreatures : public game::HitTargets {
public:
    // Parallel to centres: entry i of both lists belongs to id i + 1, so the two must grow
    // together. Add is the only method that grows them.
    std::vector<game::CombatStats> stats;
    std::vector<Vector3> centres;

    // Gives the new creature the next id, which is the list size after the call. GetCombatStats
    // hands out pointers into stats, and growth here can move that storage, so add every creature
    // before a step or a rule asks for one.
    void Add(const Vector3& centre)
    {
        game::CombatStats s;
        s.level = 20;
        // Floats near 1e30 lie about 7.6e22 apart, so subtracting ordinary damage leaves the
        // health unchanged. The creatures therefore stay equally alive however many iterations
        // run.
        s.maxHealth = 1e30f;
        s.health = 1e30f;
        stats.push_back(s);
        centres.push_back(centre);
    }
    // The lower bound is tested first because a negative id cast to size_t would become a huge
    // number. With 200 creatures, ids 1 to 200 pass, while 0 and 201 fail.
    bool Has(std::int32_t id) const { return id >= 1 && static_cast<std::size_t>(id) <= centres.size(); }
    game::CombatStats* GetCombatStats(std::int32_t id) override
    {
        return Has(id) ? &stats[static_cast<std::size_t>(id - 1)] : nullptr;
    }
    std::int32_t GetSpeciesIndex(std::int32_t id) const override { return Has(id) ? 0 : -1; }
    bool GetEntityCentre(std::int32_t id, Vector3& centre) const override
    {
        // For an unknown id the caller's centre is left as it was, so only a true result makes it
        // meaningful.
        if (!Has(id)) return false;
        centre = centres[static_cast<std::size_t>(id - 1)];
        return true;
    }
    void CollectEntitiesInRadius(const Vector3& centre, float radius, std::vector<std::int32_t>& ids) const override
    {
        // Widening the search by the creature's own radius makes this a sphere against sphere
        // test. With radius 5 the reach is 5.5, and a centre exactly 5.5 away still counts.
        // Squared lengths are compared to spare a square root, and ids are appended without
        // clearing what the caller already had.
        const float reach = radius + 0.5f;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            const Vector3 d = centres[i] - centre;
            if (d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach) ids.push_back(static_cast<std::int32_t>(i + 1));
        }
    }
};

World MakeGround()
{
    World world;
    // Stone fills y 59 and below, so the open surface lies at y 60. That is the height FillToCaps
    // gives its zones, with whirls, particles and creatures a little above it.
    const auto fill = [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
        return y < 60 ? blocks::kStone : blocks::kAir;
    };
    for (std::int32_t cx = -2; cx < 2; ++cx)
        for (std::int32_t cz = -2; cz < 2; ++cz) world_testing::AddColumn(world, cx, cz, fill, 0b11u << kSlotOfYZero);
    return world;
}

void FillToCaps(SpellEffectSystem& system, const World& world)
{
    CreateParticleGpuResources(system, nullptr);
    for (std::size_t i = 0; i < kFireWhirlSlots; ++i) {
        SpawnFireWhirl(system, &world, {static_cast<float>(i) * 4.0f - 24.0f, 61.0f, -10.0f}, {1, 0, 0}, 1.0f);
        // Indexing by i relies on the i-th spawn taking slot i, which needs a system without
        // whirls on entry. The spawn's own age and duration are overwritten so that the whirls
        // last through the run.
        system.fireWhirls[i].age = 1.0f;
        system.fireWhirls[i].duration = kForever;
    }
    WhirlParticle debris;
    debris.height = 0.5f;
    debris.radiusFactor = 1.0f;
    debris.angularSpeed = 5.0f;
    for (std::size_t i = 0; i < kWhirlParticleCap; ++i) {
        // Deals the debris out in turn, so the whirls carry equal shares to within one piece:
        // 16000 over 12 slots gives 1334 to the first four and 1333 to the rest.
        debris.slot = static_cast<std::uint16_t>(i % kFireWhirlSlots);
        system.whirlParticles.push_back(debris);
    }
    const game::SpellId kinds[] = {game::SpellId::kThunderstorm, game::SpellId::kSporeCloud, game::SpellId::kBloom,
                                   game::SpellId::kShadowVortex, game::SpellId::kThornRing, game::SpellId::kTimeStop,
                                   game::SpellId::kBlizzard,     game::SpellId::kTeslaOrb};
    for (std::size_t i = 0; i < kSpellZoneCap; ++i) {
        // Cycles through the eight kinds, so 24 zones hold three of each. They stand in rows of
        // six, 8 blocks apart: zone 7 is a spore cloud at x -12, z 8.
        SpellZone* zone = system.AddSpellZone(SpellKind(kinds[i % 8]),
                                              {static_cast<float>(i % 6) * 8.0f - 20.0f, 60.0f,
                                               static_cast<float>(i / 6) * 8.0f},
                                              5.0f, kForever, 1.0f);
        zone->age = 1.0f;
    }
    // The list size serves as both the loop condition and the particle's number, so the loop ends
    // only if EmitParticle keeps adding up to the cap. Particle 100 lands at x 0 and z about 7,
    // with 0 and 4 as its last two arguments.
    while (system.particles.size() < kSpellParticleCap) {
        const float i = static_cast<float>(system.particles.size());
        system.EmitParticle({std::fmod(i, 40.0f) - 20.0f, 62.0f, std::fmod(i * 0.37f, 30.0f)}, {0.1f, 0.2f, 0.0f},
                            kForever, 0.1f, static_cast<std::uint8_t>(system.particles.size() % 4),
                            static_cast<std::uint8_t>(system.particles.size() % 6));
    }
}

void BM_UpdateParticlesAtCaps(benchmark::State& state)
{
    World world = MakeGround();
    FlatCreatures creatures;
    for (int i = 0; i < 200; ++i) {
        creatures.Add({static_cast<float>(i % 20) * 2.0f - 20.0f, 61.0f, static_cast<float>(i / 20) * 3.0f});
    }
    SpellEffectSystem system;
    FillToCaps(system, world);
    double worstMs = 0.0;
    for (auto _ : state) {
        UpdateParticles(system, kStepSeconds, &world, nullptr, &creatures);
        // updateMs is read after each step, so the largest value survives the averaging that the
        // benchmark's own time goes through.
        worstMs = std::max(worstMs, static_cast<double>(system.updateMs));
        benchmark::DoNotOptimize(system.hits.data());
    }
    // These counts are taken after the last step, so they show whether the load was still at its
    // caps when timing ended.
    state.counters["particles"] = system.particleCount;
    state.counters["whirl_particles"] = system.whirlParticleCount;
    state.counters["whirls"] = system.activeWhirls;
    state.counters["zones"] = static_cast<double>(system.zones.size());
    state.counters["worst_step_ms"] = worstMs;
}
BENCHMARK(BM_UpdateParticlesAtCaps)->Unit(benchmark::kMillisecond);

// Every spell id and out-of-range id, as travelling, ground, level-up and bogus kinds, with
// powers and speeds of a billion, below zero, NaN and the float limit.
std::vector<RemoteSpellEffect> HostileRecords()
{
    std::vector<RemoteSpellEffect> records;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int spell = 0; spell < 256; spell += 1) {
        // Keeps ids 0 to 30 and 255, which is 32 ids. With four values and four kinds each, that
        // makes 512 records.
        if (spell > 30 && spell != 255) continue;
        // Each value fills both of the record's last two fields. 3.0e38 is still finite, but
        // doubling it overflows a float to infinity.
        for (const float value : {1.0e9f, -1.0e9f, nan, 3.0e38f}) {
            for (const std::uint8_t kind : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{200}}) {
                records.push_back({kind, static_cast<std::uint8_t>(spell), {0, 62, -8}, {0, 61, 4}, {0, 0, 1}, value,
                                   value});
            }
        }
    }
    return records;
}

void BM_RemoteSystemHostileRecords(benchmark::State& state)
{
    World world = MakeGround();
    FlatCreatures creatures;
    for (int i = 0; i < 50; ++i) creatures.Add({static_cast<float>(i % 10) - 5.0f, 61.5f, static_cast<float>(i / 10)});
    SpellEffectSystem remote;
    CreateParticleGpuResources(remote, nullptr);
    remote.remote = 1;
    const std::vector<RemoteSpellEffect> records = HostileRecords();
    for (auto _ : state) {
        // The whole flood is replayed before every single step, and nothing is cleared here
        // between iterations. Later steps therefore also carry whatever the system kept from
        // earlier floods, which the particle and zone counters show at the end.
        for (const RemoteSpellEffect& record : records) ReplayRemoteEffect(remote, record, &world, &creatures);
        UpdateParticles(remote, kStepSeconds, &world, nullptr, &creatures);
        benchmark::DoNotOptimize(remote.particles.data());
    }
    state.counters["records_per_step"] = static_cast<double>(records.size());
    state.counters["particles"] = remote.particleCount;
    state.counters["zones"] = static_cast<double>(remote.zones.size());
}
BENCHMARK(BM_RemoteSystemHostileRecords)->Unit(benchmark::kMillisecond);

// A full-power ice nova over 200 creatures packed within its radius: the step hands its hit
// over and the rules deal it to everyone in reach.
void BM_AreaSpellHitsOn200Creatures(benchmark::State& state)
{
    FlatCreatures creatures;
    for (int i = 0; i < 200; ++i) {
        // Turning by a fixed angle while the distance grows with the square root spreads the
        // creatures evenly over the disc. Creature 50 stands at 5.5 * sqrt(0.25) = 2.75, so a
        // quarter of them fill the inner half of the radius. The last one stays just inside 5.5.
        const float angle = static_cast<float>(i) * 2.3999632f;
        const float reach = 5.5f * std::sqrt(static_cast<float>(i) / 200.0f);
        creatures.Add({reach * std::cos(angle), 61.0f, reach * std::sin(angle)});
    }
    game::SpeciesTable species;
    // FlatCreatures reports species 0 for every known id, so the table needs this one default
    // entry for that index to exist.
    species.species.push_back({});
    std::uint32_t rng = 0xC0FFEEu;
    std::vector<game::HitEvent> events;
    game::HitContext context;
    // The context keeps pointers to these locals, so they must outlive the loop that uses it.
    context.world = &creatures;
    context.species = &species;
    context.rng = &rng;
    context.hitEvents = &events;
    context.onStatus = [](std::uint32_t, game::StatusKind, float, float) {};
    game::SpellPowerTable power{};
    game::SetSpellPower(power, SpellKind(game::SpellId::kIceNova), 30.0f);

    SpellEffectSystem system;
    CreateParticleGpuResources(system, nullptr);
    std::vector<game::SpellImpact> impacts;
    std::size_t struck = 0;
    for (auto _ : state) {
        // The order matters: the step has to run after the spawn to produce the hits, which are
        // then turned into impacts and dealt by the rules. World and device are null here, so only
        // the creatures take part.
        SpawnGroundSpellEffect(system, SpellKind(game::SpellId::kIceNova), nullptr, {0, 61, 0}, {0, 0, 1}, 1.0f);
        UpdateParticles(system, kStepSeconds, nullptr, nullptr, &creatures);
        impacts.clear();
        AppendSpellImpacts(system.hits, impacts);
        // Emptied before the rules run, so struck counts the events of one cast and not a running
        // sum. The counter after the loop reports the last cast.
        events.clear();
        game::ApplySpellImpacts(context, impacts, power, 20);
        struck = events.size();
        // Removes what this cast left behind, so that leftovers do not pile up and make later
        // iterations dearer than the first.
        system.particles.clear();
        system.flashes.clear();
        system.groundMarks.clear();
    }
    state.counters["hit_events"] = static_cast<double>(struck);
}
BENCHMARK(BM_AreaSpellHitsOn200Creatures)->Unit(benchmark::kMicrosecond);

}  // namespace
