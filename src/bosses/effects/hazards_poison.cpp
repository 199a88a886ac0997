// Poison: globs fly to their landing point; a bouncing glob splashes (60 % of its reach, half
// its damage) and hops once more, any other leaves a pool. Pools puff, poison once a second
// and shrink over their last 1.5 s.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/player_hit_tests.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::LobbedGlob;
using creatures::PoisonPool;

constexpr BlockId kPoisonColour = blocks::kSpireCrystalCyanPlaced;
constexpr float kSplashReach = 0.6f;
constexpr float kSplashDamage = 0.5f;
// A glob of 20 damage leaves a pool that deals 6 per tick, on top of the full hit on landing.
constexpr float kPoolDamageShare = 0.3f;  // of the glob's damage, per tick
constexpr float kPoolTickSeconds = 1.0f;
constexpr float kPoolShrinkSeconds = 1.5f;

// Must be given a glob that does not live in the list, because the push at the end may move the
// list's storage.
void Splash(const EffectContext& context, const LobbedGlob& glob)
{
    const Vector3& at = glob.target;
    EmitBurst(context, at + Vector3{0.0f, 0.3f, 0.0f}, {0.0f, 2.5f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.1f, 0.5f,
              12.0f, kPoisonColour, 8);
    PlaySoundAt(context, at, audio::kSoundSlimeSquish, 0.8f, 0.9f, 35.0f);
    creatures::CreatureWorld& creatures = context.creatures;
    if (creatures.joinedClient == 0) {
        // A glob with radius 3 and damage 20 hits here within 1.8 for 10. The hop below copies the
        // original values, so its pool gets the full radius and damage.
        HitTestPoison(creatures, at, glob.radius * kSplashReach, glob.damage * kSplashDamage, glob.sourceLevel,
                      glob.sourceId);
    }
    // The second hop goes in past the list's limit: the glob is already counted.
    LobbedGlob hop = glob;
    hop.start = at;
    hop.target = glob.bounceTarget;
    hop.elapsed = 0.0f;
    // With no bounces left, the next landing goes to LeavePool, so a glob hops once at most.
    hop.bounces = 0;
    // A hop over 10 blocks takes 0.3 + 0.35 = 0.65 s. The fixed part keeps the flight time above
    // zero even when the glob bounces on the spot.
    hop.flightTime = 0.03f * std::sqrt(HorizontalDistanceSqXZ(at, glob.bounceTarget)) + 0.35f;
    creatures.bossEffects.globs.push_back(hop);
}

void LeavePool(const EffectContext& context, const LobbedGlob& glob)
{
    const Vector3& at = glob.target;
    EmitBurst(context, at + Vector3{0.0f, 0.3f, 0.0f}, {0.0f, 3.5f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.12f, 0.6f,
              12.0f, kPoisonColour, 16);
    PlaySoundAt(context, at, audio::kSoundSlimeSquish, 1.0f, 0.55f, 40.0f);
    PoisonPool pool;
    pool.centre = at;
    pool.radius = glob.radius;
    pool.remaining = glob.cloudTime;
    pool.total = glob.cloudTime;
    pool.tickDamage = glob.damage * kPoolDamageShare;
    pool.sourceLevel = glob.sourceLevel;
    pool.sourceId = glob.sourceId;
    creatures::CreatureWorld& creatures = context.creatures;
    pool.cells = TakeSpareCells(creatures.bossEffects);
    // The cells serve the puffs; the damage goes by centre and radius, so a pool over no ground
    // still poisons.
    CollectGroundCells(context.world, at, glob.radius, creatures::kMaxEffectCells, pool.cells);
    auto& pools = creatures.bossEffects.poisonPools;
    // A full list gives up its first pool before the new one goes in, so a landing glob is never
    // left without its pool.
    if (pools.size() >= creatures::kMaxPoisonPools) EraseCellRecordAt(creatures.bossEffects, pools, 0);
    pools.push_back(std::move(pool));
    // The landing itself hits once with the glob's whole damage, apart from the pool's ticks.
    if (creatures.joinedClient == 0) {
        HitTestPoison(creatures, at, glob.radius, glob.damage, glob.sourceLevel, glob.sourceId);
    }
}

// Returns false when the pool ran out and was removed.
bool AgePool(const EffectContext& context, std::size_t index, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    auto& pools = creatures.bossEffects.poisonPools;
    PoisonPool& pool = pools[index];
    pool.remaining -= dt;
    if (pool.remaining <= 0.0f) {
        RemoveCellRecordAt(creatures.bossEffects, pools, index);
        return false;
    }
    pool.puffTimer -= dt;
    // A pool without cells skips this, since RandomCellTop needs at least one to pick from.
    if (pool.puffTimer <= 0.0f && !pool.cells.empty()) {
        pool.puffTimer = creatures.RandomRange(0.15f, 0.4f);
        EmitBurst(context, RandomCellTop(creatures, pool.cells, 1.1f), {0.0f, 0.8f, 0.0f}, kUnstatedBox,
                  kUnstatedJitter, 0.08f, 0.8f, 0.0f, kPoisonColour, 2);
    }
    // A joined client ages the pool and shows its puffs but stops before the tick timer, which
    // therefore runs only where damage is dealt.
    if (creatures.joinedClient != 0) return true;
    pool.tickTimer -= dt;
    if (pool.tickTimer <= 0.0f) {
        pool.tickTimer = kPoolTickSeconds;
        // The reach follows the remaining time: a pool of radius 4 with 0.75 s left poisons within
        // 2. A pool that lasts less than 1.5 s in all never has its full reach.
        const float reach = pool.radius * std::clamp(pool.remaining / kPoolShrinkSeconds, 0.0f, 1.0f);
        HitTestPoison(creatures, pool.centre, reach, pool.tickDamage, pool.sourceLevel, pool.sourceId);
    }
    return true;
}

}  // namespace

void UpdateLobbedGlobs(const EffectContext& context, float dt)
{
    auto& globs = context.creatures.bossEffects.globs;
    std::size_t i = 0;
    while (i < globs.size()) {
        globs[i].elapsed += dt;
        if (globs[i].elapsed < globs[i].flightTime) {
            ++i;
            continue;
        }
        // Copied and removed before it lands, because Splash appends to this same list and a
        // reference into it could dangle.
        const LobbedGlob glob = globs[i];
        RemoveRecordAt(globs, i);
        if (glob.bounces != 0) {
            // The hop lands at the end of the list, so this loop still reaches it and ages it by
            // dt in the same call.
            Splash(context, glob);
        } else {
            LeavePool(context, glob);
        }
    }
}

void UpdatePoisonPools(const EffectContext& context, float dt)
{
    std::size_t i = 0;
    while (i < context.creatures.bossEffects.poisonPools.size()) {
        // AgePool returns false after it has removed the pool, and the index then stays for
        // whichever pool is now there.
        if (AgePool(context, i, dt)) ++i;
    }
}

}  // namespace game
