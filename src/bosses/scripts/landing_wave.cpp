/*
 * Strikes the players a ground shock reaches from one impact point. Each player passes a distance
 * test, then a height test, then a sight test, and those left take a blow of the entry's damage
 * scaled by the boss's own. Nothing is remembered between calls, so running it on two simulation
 * steps strikes twice. With the probe on, one line is logged, in the shape's own format.
 */
#include "bosses/scripts/landing_wave.h"

#include <algorithm>

#include "bosses/geometry/body_frame.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

constexpr float kBelowImpact = 2.0f;
constexpr float kAboveImpact = 3.0f;
constexpr float kNoPlayer = 1e9f;
const Vector3 kSightRise{0.0f, 1.0f, 0.0f};
const Vector3 kSourceRise{0.0f, 0.5f, 0.0f};

}  // namespace

bool RunLandingWave(const BossStep& step, const BossAttack& entry, const Vector3& impact,
                    const LandingWaveShape& shape)
{
    const float damage = entry.damage * step.boss.stats.damage;
    const float amount = shape.stunsForEntry ? entry.stun : 0.0f;
    float nearest = kNoPlayer;
    const char* note = "";
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = HorizontalDistance(player.point, impact);
        // Taken before the tests below, so the miss line also counts players ruled out by height
        // or a wall. With no players it stays at kNoPlayer.
        nearest = std::min(nearest, d);
        if (d > entry.radius) continue;
        if (player.point.y < impact.y - kBelowImpact || player.point.y > impact.y + kAboveImpact) {
            // A later rejection overwrites the note, so it tells of the last one only.
            note = " (a otra altura)";
            continue;
        }
        if (!creatures::HasLineOfSight(step.world, impact + kSightRise, player.point + kSightRise)) {
            note = " (una pared en medio)";
            continue;
        }
        hit = true;
        BossHitPlayer(step, player.point, impact + kSourceRise, damage, shape.effectKind, amount);
    }
    if (IsBossProbeOn()) {
        if (hit) {
            LogPrintf(shape.hitLine, step.species.id.c_str());
        } else {
            LogPrintf(shape.missLine, step.species.id.c_str(), static_cast<double>(nearest),
                      static_cast<double>(entry.radius), note);
        }
    }
    return hit;
}

}  // namespace game
