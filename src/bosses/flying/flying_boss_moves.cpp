#include "bosses/flying/flying_boss_moves.h"

namespace game {

void StartFlyingBossAttack(FlyingBossFrame& /*frame*/, std::int32_t /*slot*/, std::uint8_t /*attackId*/,
                           float /*duration*/)
{
}

void NextBossAttackStep(FlyingBossFrame& /*frame*/, float /*duration*/) {}

std::int32_t FindReadyAttackSlot(const FlyingBossFrame& /*frame*/, std::uint8_t /*attackId*/,
                                 std::string_view /*name*/)
{
    return -1;
}

std::uint8_t ForcedFlyerAttackId() { return 0; }

bool IsFlyThroughBlock(BlockId /*block*/) { return false; }

void FlyToward(FlyingBossFrame& /*frame*/, const Vector3& /*point*/, float /*maxSpeed*/, float /*responsiveness*/,
               float /*clearance*/)
{
}

void TurnTowardPoint(FlyingBossFrame& /*frame*/, const Vector3& /*point*/, float /*rate*/) {}

void TurnWithFlight(FlyingBossFrame& /*frame*/, float /*rate*/) {}

float FlyerGroundHeight(const World& /*world*/, float /*x*/, float /*z*/, float /*fromY*/) { return 64.0f; }

Vector3 FlyerGroundPoint(const World& /*world*/, const Vector3& point) { return point; }

std::optional<Vector3> FindPerchSpot(FlyingBossFrame& /*frame*/, const Vector3& /*centre*/, float /*radius*/,
                                     float /*minY*/, float /*maxY*/)
{
    return std::nullopt;
}

void MarkLightningStrike(FlyingBossFrame& /*frame*/, float /*x*/, float /*z*/, float /*y*/) {}

}  // namespace game
