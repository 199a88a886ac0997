// The per-attack and per-step costs of combat: one blow through HitCreature with
// a full list of on-hit effects, and one fixed step of 256 projectiles flying
// among about 200 creatures over loaded terrain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "rules/effect_maker.h"
#include "rules/hit_resolution.h"
#include "rules/projectiles.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

// A creature world as flat arrays, ids 0 to n - 1, every body a sphere of radius
// 0.5: the brute-force search a small world would do, without a map to walk.
class FlatCreatureWorld : public game::HitTargets {
public:
    // Parallel to `centres`: one index, which is also the creature's id, serves both. `Add`
    // appends to the two together and nothing removes from them.
    std::vector<game::CombatStats> stats;
    std::vector<Vector3> centres;
    static constexpr float kBodyRadius = 0.5f;

    void Add(const game::CombatStats& entity, const Vector3& centre)
    {
        stats.push_back(entity);
        centres.push_back(centre);
    }
    bool Has(std::int32_t id) const { return id >= 0 && static_cast<std::size_t>(id) < stats.size(); }

    // The pointer leads into the vector, so a later `Add` may leave it dangling. `Arena` adds all
    // its creatures before any blow is struck.
    game::CombatStats* GetCombatStats(std::int32_t id) override
    {
        return Has(id) ? &stats[static_cast<std::size_t>(id)] : nullptr;
    }
    // Index 0 is the one species that `Arena` puts in its table.
    std::int32_t GetSpeciesIndex(std::int32_t id) const override { return Has(id) ? 0 : -1; }
    bool GetEntityCentre(std::int32_t id, Vector3& centre) const override
    {
        if (!Has(id)) {
            return false;
        }
        centre = centres[static_cast<std::size_t>(id)];
        return true;
    }
    // The nearest living sphere the ray enters within `length`. `direction` must have length 1, or
    // the projection below is no distance. Without a hit, `id` and `distance` are left as they
    // were.
    bool RayPickEntity(const Vector3& origin, const Vector3& direction, float length, std::int32_t& id,
                       float& distance) const override
    {
        bool hit = false;
        // A centre farther off than this on a single axis cannot have its sphere touched within
        // `length`, so most of the bodies can be dropped before any multiplying.
        const float reach = length + kBodyRadius;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            const Vector3 offset = centres[i] - origin;
            if (std::fabs(offset.x) > reach || std::fabs(offset.y) > reach || std::fabs(offset.z) > reach ||
                stats[i].health <= 0.0f) {
                continue;
            }
            // `along` is how far down the ray the centre lies, and Pythagoras gives its squared
            // distance from the ray. Offset (3, 0.3, 0) with direction (1, 0, 0) gives 3 and 0.09;
            // that is under 0.25, so the ray enters at 3 - sqrt(0.16) = 2.6.
            const float along = offset.x * direction.x + offset.y * direction.y + offset.z * direction.z;
            const float missSquared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z - along * along;
            if (missSquared > kBodyRadius * kBodyRadius) {
                continue;
            }
            const float enter = along - std::sqrt(std::max(0.0f, kBodyRadius * kBodyRadius - missSquared));
            // A negative entry means the sphere is behind the origin or already around it, and
            // neither counts as a hit. `hit` is tested before `distance`, which holds nothing of
            // ours until the first hit; on a tie the lower id stays.
            if (enter < 0.0f || enter > length || (hit && enter >= distance)) {
                continue;
            }
            hit = true;
            id = static_cast<std::int32_t>(i);
            distance = enter;
        }
        return hit;
    }
};

constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kCreatures = 200;

// At 1e30 neighbouring floats are some 1e22 apart, so a blow of 40 leaves the health unchanged.
// The targets outlast any number of iterations and the ray search keeps finding them.
game::CombatStats Sturdy()
{
    game::CombatStats stats;
    stats.level = 20;
    stats.maxHealth = 1e30f;
    stats.health = 1e30f;
    stats.armor = 50.0f;
    stats.resistFire = 0.2f;
    return stats;
}

// Eight entries, the most a list holds: a bonus, a pierce, three that last, a
// knockback, lifesteal and a spell proc, some on criticals and some by chance.
game::EffectList FullEffectList()
{
    using game::EffectTrigger;
    using game::EffectType;
    game::EffectList list = {
        MakeEffect(EffectTrigger::kHit, EffectType::kBonusVs, 0.25f, 0, 1),
        MakeEffect(EffectTrigger::kHit, EffectType::kArmorPierce, 0.3f, 0, 1),
        MakeEffect(EffectTrigger::kHit, EffectType::kBleed, 0.2f, 4, 0.5f),
        MakeEffect(EffectTrigger::kCrit, EffectType::kBurn, 0.3f, 3, 1),
        MakeEffect(EffectTrigger::kHit, EffectType::kSlow, 0.7f, 2, 0.4f),
        MakeEffect(EffectTrigger::kHit, EffectType::kKnockback, 1.5f, 0, 1),
        MakeEffect(EffectTrigger::kHit, EffectType::kLifesteal, 0.1f, 0, 1),
        MakeEffect(EffectTrigger::kCrit, EffectType::kSpell, 1.0f, 0, 0.3f),
    };
    // These indices follow the order of the list above: 0 is the bonus and 7 the spell. Reordering
    // the entries means changing them too.
    list[0].tag = "beast";
    list[7].spell = game::SpellId::kFireball;
    return list;
}

// The context points at the other members of the same arena, so an arena must stay where it was
// built: the context of a copy would still point into the original.
struct Arena {
    FlatCreatureWorld creatures;
    game::SpeciesTable species;
    game::CombatRules rules;
    std::uint32_t rng = 0xC0FFEEu;
    std::vector<game::HitEvent> events;
    std::vector<std::int32_t> dotTargets;
    game::EffectList effects = FullEffectList();
    game::HitContext context;

    Arena()
    {
        game::HitSpecies wolf;
        wolf.temper = game::kHostileTemper;
        wolf.bodyStyle = game::kQuadrupedBody;
        wolf.effects = {MakeEffect(game::EffectTrigger::kHurt, game::EffectType::kThorns, 2, 0, 0.5f)};
        species.species.push_back(wolf);
        for (int i = 0; i < kCreatures; ++i) {
            // Twenty to a row and ten rows, x from 1.5 to 58.5 and z from 20 to 74. Creature 47 is
            // the eighth of the third row, at (22.5, 66, 32).
            const Vector3 centre(static_cast<float>(i % 20) * 3.0f + 1.5f, 66.0f,
                                 static_cast<float>(i / 20) * 6.0f + 20.0f);
            creatures.Add(Sturdy(), centre);
        }
        context.world = &creatures;
        context.species = &species;
        context.rules = &rules;
        context.rng = &rng;
        context.hitEvents = &events;
        context.dotTargets = &dotTargets;
        context.effects = &effects;
        context.critChance = 0.3f;
        context.critBonus = 0.5f;
        context.attackerSlot = 0;
        // Both callbacks do nothing, so what a game would do on a status or a cast is not in the
        // measured time.
        context.onStatus = [](std::uint32_t, game::StatusKind, float, float) {};
        context.castSpell = [](game::SpellId, float, const Vector3&) {};
    }
};

void BM_HitCreatureWithFullEffects(benchmark::State& state)
{
    Arena arena;
    std::uint32_t target = 0;
    for (auto _ : state) {
        const game::DamageResult result =
            game::HitCreature(arena.context, target, 40.0f, 25, game::DamageKind::kFire, {0, 66, 0});
        benchmark::DoNotOptimize(result);
        target = (target + 1) % kCreatures;
        // The events pile up over the blows. Clearing them now and then bounds the memory, and the
        // vector keeps its capacity, so later blows seldom pay for growth.
        if (arena.events.size() > 4096) {
            arena.events.clear();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hits_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HitCreatureWithFullEffects);

// Terrain: a floor at y 64 and a few walls, so block rays walk real cells.
World MakeTerrain()
{
    World world;
    // Columns are 32 blocks wide, so the ground runs from -32 to 95 in x and to 127 in z, beyond
    // the creatures on every side.
    for (std::int32_t cx = -1; cx <= 2; ++cx) {
        for (std::int32_t cz = -1; cz <= 3; ++cz) {
            world_testing::AddColumn(world, cx, cz, [](std::int32_t x, std::int32_t y, std::int32_t z) {
                if (y <= 64) {
                    return blocks::kStone;
                }
                // Pillars one block thick, from y 65 to 69, where x is a multiple of 16 and z of
                // 24.
                return (x % 16 == 0 && z % 24 == 0 && y < 70) ? blocks::kStone : blocks::kAir;
            });
        }
    }
    return world;
}

// Starts a flyer at z 5, short of the first row of creatures, heading towards them. The seed is
// advanced twice, so the start and the slant come from different numbers. `dz` is the sideways x
// part of the direction, from -0.5 to 0.49: seed 7 starts at x 7.5 with a slant of 0.48.
void LaunchFrom(game::ProjectileList& list, std::uint32_t& seed)
{
    const float x = static_cast<float>(seed % 60u) + 0.5f;
    seed = seed * 1664525u + 1013904223u;
    const float dz = static_cast<float>(seed % 100u) / 100.0f - 0.5f;
    seed = seed * 1664525u + 1013904223u;
    game::LaunchProjectile(list, {x, 67.0f, 5.0f}, {dz, 0.05f, 1.0f}, 30.0f, 10.0f, 25, 9.0f, 1, 0.5f);
}

void BM_UpdateProjectiles256Among200(benchmark::State& state)
{
    const World world = MakeTerrain();
    Arena arena;
    game::ProjectileList list;
    std::uint32_t seed = 7;
    while (list.projectiles.size() < game::kMaxProjectiles) {
        LaunchFrom(list, seed);
    }
    for (auto _ : state) {
        game::UpdateProjectiles(list, kStepSeconds, world, arena.context);
        // Refilling the list is upkeep of the benchmark, so it is kept out of the step's time.
        state.PauseTiming();
        // Keep the list full of fresh flyers so every step does the full work.
        for (game::Projectile& projectile : list.projectiles) {
            // A stuck projectile no longer flies, so it is marked as spent and leaves with the
            // expired ones in the erase below.
            if (projectile.stuck != 0) {
                projectile.life = 0.0f;
            }
        }
        std::erase_if(list.projectiles, [](const game::Projectile& p) { return p.life <= 0.0f; });
        while (list.projectiles.size() < game::kMaxProjectiles) {
            LaunchFrom(list, seed);
        }
        arena.events.clear();
        state.ResumeTiming();
    }
    // Read after the last refill, so it shows the full list and not how many were left by a step.
    state.counters["flying"] = static_cast<double>(list.projectiles.size());
}
BENCHMARK(BM_UpdateProjectiles256Among200)->Unit(benchmark::kMicrosecond);

}  // namespace
