// The hazards boss attacks leave, after the creature loop of the attack-effects pass: each
// list moves, strikes, expires and tests the players, in the fixed order of UpdateHazards.
// Everything moves and expires on every instance; only a host or a solo game queues damage
// (the scarab still spends its bite on a joined client). Particles and sounds of the falling
// hazards, whirlwinds, carts, fences, columns and the burning embers show only within 96
// blocks of the local player.
#pragma once

namespace game {

struct EffectContext;

// Every list below, in this order, once per pass.
void UpdateHazards(const EffectContext& context, float dt);

// Scarabs chase the nearest player, climb at most 1.1 blocks, bite and die.
void UpdateScarabs(const EffectContext& context, float dt);
// Strikes that wait their delay, then fall as a bolt.
void UpdatePendingLightning(const EffectContext& context, float dt);
// Globs in flight: a bouncing one splashes and hops on, the others leave a poison pool.
void UpdateLobbedGlobs(const EffectContext& context, float dt);
// Pools that puff and poison once a second, shrinking over their last 1.5 s.
void UpdatePoisonPools(const EffectContext& context, float dt);
// Strips of fire and lava: embers, the half-second burn tick, lava floors tied to their boss.
void UpdateBurningGround(const EffectContext& context, float dt);
// Thrown ice blocks that shatter where they land.
void UpdateFallingIceBlocks(const EffectContext& context, float dt);
// Dynamite and cannon balls on an arc, rocks, ice and anvil sparks dropped from above.
void UpdateFallingHazards(const EffectContext& context, float dt);
// Whirlwinds circling their anchor, closing in as they age, dragging once a second.
void UpdateWhirlwinds(const EffectContext& context, float dt);
// Carts rolling down their track, running each player over once, crashing at its end.
void UpdateMineCarts(const EffectContext& context, float dt);
// Fences of lightning between two coils, shocking each player once.
void UpdateLightningFences(const EffectContext& context, float dt);
// Columns that rumble, rise and throw the players on them upward, then crack and stand.
void UpdateBasaltColumns(const EffectContext& context, float dt);

}  // namespace game
