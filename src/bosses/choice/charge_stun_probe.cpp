#include "bosses/choice/charge_stun_probe.h"

#include "bosses/state/attack_cycle.h"
#include "core/diagnostic_probe.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_queries.h"

namespace game {
namespace {

// The stunned state outlasts the charge's own stun by this much, as after a crash.
constexpr float kStunPastChargeSeconds = 0.6f;

}  // namespace

bool TakeChargeStun(std::atomic<bool>& armed) { return armed.exchange(false); }

std::atomic<bool>& ProcessChargeStunLatch()
{
    // The probe is spent by the first charge of the whole run, whichever session starts it.
    static std::atomic<bool> armed{IsProbeVariableSet("VELK_SONDA_JEFE_ATURDIDA")};
    return armed;
}

void StunChargeAtOnce(BossStep& step, std::int32_t chargeEntry)
{
    const BossAttack& charge = BossAttackAt(step.definition.attacks, static_cast<std::size_t>(chargeEntry));
    step.boss.boss.attackCooldowns[static_cast<std::size_t>(chargeEntry)] = charge.cooldown;
    StartBossAttack(step, kNoBossAttackEntry, kStunnedBossAttack, charge.stun + kStunPastChargeSeconds);
}

}  // namespace game
