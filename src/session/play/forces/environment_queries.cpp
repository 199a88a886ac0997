#include "session/play/forces/environment_queries.h"

void AskBossZones(const PhysicsBody& /*body*/, EnvironmentAnswers& /*answers*/) {}

void AskColossalStructures(const PhysicsBody& /*body*/, const Vector3& /*forward*/,
                           float /*nestClock*/, float /*colossalClock*/, EnvironmentAnswers& /*answers*/)
{
}

std::optional<Vector3> HolderAnchor(std::int32_t /*holder*/) { return std::nullopt; }

namespace game {
Vector3 CurrentPushAt(const Vector3& /*point*/) { return {}; }
}  // namespace game
