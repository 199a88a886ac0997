#include "session/play/forces/environment_queries.h"

#include "colossal/colossal_runtime.h"
#include "world/body_movement.h"

namespace {

// The slow-fall zones are asked only while the body falls faster than this.
constexpr float kSlowFallAskSpeed = -6.0f;

}  // namespace

void AskBossZones(const PhysicsBody& /*body*/, EnvironmentAnswers& /*answers*/) {}

void AskColossalStructures(World* world, const PhysicsBody& body, EnvironmentAnswers& answers)
{
    if (world == nullptr)
        return;
    const Vector3& at = body.position;
    answers.slowFall = body.velocity.y < kSlowFallAskSpeed && SlowFallZoneAt(*world, at);
}

std::optional<Vector3> HolderAnchor(std::int32_t /*holder*/) { return std::nullopt; }

namespace game {
Vector3 CurrentPushAt(const Vector3& /*point*/) { return {}; }
}  // namespace game
