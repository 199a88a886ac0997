/*
 * Gathers what the boss zones and the colossal structures say about the body at its position, each
 * function filling its own part of the answers.
 */
#include "session/play/forces/environment_queries.h"

#include "bosses/effects/boss_hold_queries.h"
#include "bosses/effects/effect_zone_queries.h"
#include "bosses/effects/zone_push_queries.h"
#include "colossal/colossal_runtime.h"
#include "world/body_movement.h"

namespace {

// The slow-fall zones are asked only while the body falls faster than this.
constexpr float kSlowFallAskSpeed = -6.0f;

}  // namespace

void AskBossZones(const creatures::CreatureWorld* creatures, const PhysicsBody& body, EnvironmentAnswers& answers)
{
    if (creatures == nullptr)
        return;
    const Vector3& at = body.position;
    answers.currentPush = game::CurrentPushAt(*creatures, at);
    // Assigned only when a zone pulls, so an earlier pull would stay in reused answers; start each
    // step with fresh ones.
    if (const std::optional<game::MagnetPull> pull = game::PullZonesAt(*creatures, at))
        answers.pullZone = PullZoneAnswer{pull->metalPull, pull->bodyPull};
    answers.dangerZone = game::PointInDangerZones(*creatures, at);
}

void AskColossalStructures(World* world, const PhysicsBody& body, EnvironmentAnswers& answers)
{
    if (world == nullptr)
        return;
    const Vector3& at = body.position;
    // The speed is tested first, so at -5 the zones are not looked up at all, while at -7 they
    // decide.
    answers.slowFall = body.velocity.y < kSlowFallAskSpeed && SlowFallZoneAt(*world, at);
}

std::optional<Vector3> HolderAnchor(const creatures::CreatureWorld* creatures, std::int32_t holder)
{
    if (creatures == nullptr)
        return std::nullopt;
    return game::HeldPlayerAnchor(*creatures, holder);
}
