// Whirlwinds circle their anchor, closing in from the full orbit to 55 % of it as they age,
// and drag the players within reach once a second.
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

using creatures::Whirlwind;

constexpr float kTurnRate = 0.35f;  // radians per second round the anchor
constexpr float kDragSeconds = 1.0f;
constexpr float kSoundSeconds = 2.5f;

// Up to three wisps spiralling up the funnel, stronger once it has grown and before it dies.
void ShowFunnel(const EffectContext& context, Whirlwind& wind, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    const double clock = creatures.bossEffects.effectsClock;
    // The first factor grows over the first half second, the second fades over the last full
    // second. With a total of 8 and 7.75 remaining, strength is 2 * 0.25 = 0.5.
    const float strength = std::clamp(2.0f * (wind.total - wind.remaining), 0.0f, 1.0f) *
                           std::clamp(wind.remaining, 0.0f, 1.0f);
    for (int k = 0; k < 3; ++k) {
        if (!HazardChance(creatures, 0.5f)) continue;
        // The wrap is done in double, so a large clock value keeps its precision before the cast
        // to float. The step of 2.094 sets the three wisps a third of a turn apart.
        const auto a = static_cast<float>(std::fmod(6.0 * clock + 2.094 * k, 2.0 * M_PI));
        const auto u = static_cast<float>(std::fmod(1.3 * clock + 0.33 * k, 1.0));
        // As u climbs from 0 to 1, the wisp rises from 0.2 to 2.8 blocks and its distance from the
        // axis widens from 0.2 to 0.7 of the radius.
        const float rho = (0.5f * u + 0.2f) * wind.radius * strength;
        const Vector3 at = wind.centre + Vector3{std::sin(a) * rho, 2.6f * u + 0.2f, std::cos(a) * rho};
        const BlockId colour = (k % 2 == 0) ? blocks::kCoralYellowPlaced : blocks::kCoralCyanPlaced;
        // The horizontal velocity is at right angles to the wisp's offset from the axis, so the
        // particle flies round the funnel and not out of it.
        EmitBurst(context, at, {2.5f * std::cos(a), 0.6f, -2.5f * std::sin(a)}, {}, 0.0f, 0.09f, 0.45f, 0.0f, colour,
                  1);
    }
    // This timer runs only while the whirlwind is near the local player, since ShowFunnel is not
    // called otherwise.
    wind.soundTimer -= dt;
    if (wind.soundTimer <= 0.0f) {
        wind.soundTimer = kSoundSeconds;
        PlaySoundAt(context, wind.centre, audio::kSoundOceanWaves, 0.5f, 1.2f, 30.0f);
    }
}

}  // namespace

void UpdateWhirlwinds(const EffectContext& context, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    auto& winds = creatures.bossEffects.whirlwinds;
    std::size_t i = 0;
    while (i < winds.size()) {
        Whirlwind& wind = winds[i];
        wind.remaining -= dt;
        if (wind.remaining <= 0.0f) {
            RemoveRecordAt(winds, i);
            continue;
        }
        wind.orbitAngle += kTurnRate * dt;
        // With half its time left the orbit is 0.55 + 0.225 = 0.775 of the full one. The floor of
        // 0.1 guards against dividing by a zero total.
        const float orbit = (0.55f + 0.45f * wind.remaining / std::max(0.1f, wind.total)) * wind.orbitRadius;
        // Worked out afresh from the anchor, so no error builds up. It must precede the funnel and
        // the hit test, which both read the centre.
        wind.centre = wind.anchor + Vector3{std::sin(wind.orbitAngle), 0.0f, std::cos(wind.orbitAngle)} * orbit;
        if (HazardNearLocalPlayer(creatures, wind.centre)) ShowFunnel(context, wind, dt);
        wind.hitTimer -= dt;
        if (wind.hitTimer <= 0.0f) {
            // Restarted on joined clients too, although they skip the test.
            wind.hitTimer = kDragSeconds;
            if (creatures.joinedClient == 0) {
                for (const BossPlayer& player : BossPlayers(creatures)) HitTestWhirlwind(creatures, wind, player.point);
            }
        }
        ++i;
    }
}

}  // namespace game
