// Mine carts roll down their track at their speed, run each player over once, crash at the
// end of the track and lie there for their lifetime.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/player_hit_tests.h"
#include "bosses/state/boss_players.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::MineCart;

// Tracks up to this length get a fixed direction, which keeps the division by the length away from
// zero.
constexpr float kShortestTrack = 0.05f;
constexpr float kRollSoundSeconds = 0.4f;

// The result has length one as long as the track length is the distance from start to end; Roll
// relies on that when it multiplies by the distance travelled.
Vector3 TrackDirection(const MineCart& cart)
{
    if (cart.trackLength <= kShortestTrack) return {0.0f, 0.0f, 1.0f};
    return (cart.end - cart.start) * (1.0f / cart.trackLength);
}

void Roll(const EffectContext& context, MineCart& cart, const Vector3& direction, bool near, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    // The place is worked out from the start each time, so rounding errors do not add up over the
    // steps. At speed 8 on a track of 20, 3 s would give 24 and is held at 20, the exact end.
    const float travelled = std::min(cart.trackLength, cart.speed * cart.elapsed);
    cart.position = cart.start + direction * travelled;
    if (near) {
        if (HazardChance(creatures, 30.0f * dt)) {
            const BlockId colour = HazardChance(creatures, 0.5f) ? blocks::kStoneSlab : blocks::kLimestoneBricksSlab;
            EmitBurst(context, cart.position + Vector3{0.0f, 0.15f, 0.0f} - direction * 0.5f,
                      Vector3{0.0f, 1.5f, 0.0f} - direction * 2.0f, kUnstatedBox, kUnstatedJitter, 0.05f, 0.3f, 0.0f,
                      colour, 1);
        }
        // The remainder is below dt just after each multiple of 0.4 s. With steps of 0.05 s, 0.42
        // leaves 0.02 and plays the sound, while 0.47 leaves 0.07 and does not.
        if (std::fmod(cart.elapsed, kRollSoundSeconds) < dt) {
            PlaySoundAt(context, cart.position, audio::kSoundCartRoll, 0.9f, 1.0f, 50.0f);
        }
    }
    // The hit test comes before the crash check, so the step that reaches the end can still run a
    // player over. Only the side that is not a joined client deals the damage.
    if (creatures.joinedClient == 0) {
        for (const BossPlayer& player : BossPlayers(creatures)) {
            HitTestMineCart(creatures, cart, BossPlayerBit(player.index), direction, player.point);
        }
    }
    // A track of length zero passes this on its first step, so its cart crashes at once.
    if (travelled < cart.trackLength) return;
    // With this set, UpdateMineCarts no longer calls Roll, so the crash effects below come once
    // and the wreck neither moves nor hits anyone.
    cart.crashed = 1;
    cart.elapsed = 0.0f;  // from now on it counts the lifetime
    if (near) {
        EmitBurst(context, cart.position + Vector3{0.0f, 0.8f, 0.0f}, Vector3{0.0f, 3.0f, 0.0f} + direction * 2.0f,
                  kUnstatedBox, kUnstatedJitter, 0.18f, 1.0f, 12.0f, blocks::kHematite, 22);
        EmitBurst(context, cart.position + Vector3{0.0f, 0.8f, 0.0f}, {0.0f, 1.0f, 0.0f}, kUnstatedBox,
                  kUnstatedJitter, 0.15f, 1.6f, 0.0f, blocks::kStoneStairs, 14);
        PlaySoundAt(context, cart.position, audio::kSoundOgreSmash, 1.0f, 0.7f, 70.0f);
        PlaySoundAt(context, cart.position, audio::kSoundBlockBreak, 1.0f, 0.5f, 60.0f);
    }
    AddShakeSource(creatures, cart.position, 0.6f, 14.0f);
}

}  // namespace

void UpdateMineCarts(const EffectContext& context, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    auto& carts = creatures.bossEffects.mineCarts;
    std::size_t i = 0;
    while (i < carts.size()) {
        MineCart& cart = carts[i];
        cart.elapsed += dt;
        if (cart.crashed != 0) {
            // Here the elapsed time counts from the crash, not from the start of the ride.
            if (cart.elapsed >= cart.lifetime) {
                RemoveRecordAt(carts, i);
                continue;
            }
            ++i;
            continue;
        }
        // Measured before the cart moves; Roll uses the same answer for the crash at the end of
        // the track.
        const bool near = HazardNearLocalPlayer(creatures, cart.position);
        Roll(context, cart, TrackDirection(cart), near, dt);
        ++i;
    }
}

}  // namespace game
