#include "bosses/ground/shock_waves.h"

namespace game {

bool IsGroundEmptyBlock(std::uint16_t) { return false; }
float HeightAboveGround(const BossStep&, const Vector3&) { return 0.0f; }
void ClearWaveMarks(creatures::Creature&, std::uint32_t) {}
void ShockWaveTest(const BossStep&, const ShockWave&, const BossPlayer&) {}
void RunShockWave(const BossStep&, const BossAttack&, std::uint32_t, float) {}
void RunHeartbeatWave(const BossStep&, const BossAttack&) {}
void RunNamedWave(const BossStep&, const BossAttack&, std::uint32_t, float, const Vector3&, float, std::uint8_t, float,
                  const char*)
{
}
bool FallShockTest(const BossStep&, const BossAttack&, const char*) { return false; }

}  // namespace game
